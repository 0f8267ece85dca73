#include "game/push_apart.h"

#include <algorithm>

#include "fighter/side.h"
#include "model/arena.h"

namespace game {
namespace {

// Closer than this, an advancing fighter gives way.
constexpr int min_gap = 4;

// The rule seen from the facing: the names of the facing's own shape, and
// the way each fighter steps back. Names of the other shape match nothing.
struct Rule {
  int toward_b;         // +1 while A stands on the left
  fighter::Side names;  // the plain names, or their mirrored twins

  int gap(const World& w) const { return (w.b.column - w.a.column) * toward_b; }

  bool in(const Fighter& f, Posture plain) const { return f.posture == names.posture(plain); }
  // Rushing in with a spin or a roll, or walking toward the other.
  bool advances(const Fighter& f, StickDirection toward) const {
    return in(f, Posture::decapite) || in(f, Posture::rouladeAV) || f.direction == toward;
  }
  // A forward roll passes under a jump.
  bool passes_under(const World& w) const {
    return (in(w.b, Posture::rouladeAV) && in(w.a, Posture::saute)) ||
           (in(w.a, Posture::rouladeAV) && in(w.b, Posture::saute));
  }
};

Rule rule_of(Facing facing) {
  const int toward_b = facing == Facing::inverse ? -1 : +1;
  return Rule{toward_b, fighter::side_in(fighter::Who::a, facing)};
}

StickDirection screen_direction(int step) {
  return step > 0 ? StickDirection::droite : StickDirection::gauche;
}

void keep_in_arena(World& w) {
  const bool walking =
      w.round.walk_in || w.ladder.sorcerer_walk_in || w.a.walking_off || w.b.walking_off;
  const int first = walking ? left_edge_column : first_column_in_play;
  const int last = walking ? right_edge_column : last_column_in_play;
  for (Fighter* f : {&w.a, &w.b}) f->column = std::clamp(f->column, first, last);
}

}  // namespace

void keep_apart(World& w) {
  const Rule rule = rule_of(w.round.facing);
  if (!rule.passes_under(w)) {
    // Each test sees the columns as the one before it left them.
    if (rule.advances(w.a, screen_direction(rule.toward_b)) && rule.gap(w) < min_gap)
      w.a.column -= rule.toward_b;
    if (rule.advances(w.b, screen_direction(-rule.toward_b)) && rule.gap(w) < min_gap)
      w.b.column += rule.toward_b;
    if (rule.in(w.a, Posture::debout) && rule.in(w.b, Posture::debout) && rule.gap(w) < min_gap) {
      w.a.column -= rule.toward_b;
      w.b.column += rule.toward_b;
    }
  }
  keep_in_arena(w);
}

}  // namespace game
