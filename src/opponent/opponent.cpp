#include "opponent/opponent.h"

#include <cstddef>

#include "fighter/side.h"
#include "model/arena.h"
#include "opponent/rules.h"

namespace opponent {
namespace {

using game::Fighter;
using game::Posture;
using game::SpriteFrame;
using game::StickDirection;
using game::World;

// A fighter A that has held no direction for longer than this is waiting to
// be attacked.
constexpr int idle_long_frames = 200;

// How B sees the fight on this frame: the side it plays from (which way it
// faces, and whether the fighters use the mirrored "R" names), the distance
// to A along its facing (0 or less once one has rolled past the other and
// they have not yet turned round), and the way toward A, which is also A's
// way of backing off.
struct Sight {
  fighter::Side b;
  int gap;
  StickDirection toward_a;

  Posture name(Posture plain) const { return b.posture(plain); }
};

Sight sight_of(const World& w) {
  const fighter::Side b = fighter::side_in(fighter::Who::b, w.round.facing);
  const int step = b.forward();  // one column toward A
  return {b, (w.a.column - w.b.column) * step,
          step > 0 ? StickDirection::droite : StickDirection::gauche};
}

const RuleGroup* group_of_level(int level) {
  if (level < 0 || level > game::last_ladder_level) return nullptr;
  for (const RuleGroup& group : rule_groups())
    if (group.levels & only_level(level)) return &group;
  return nullptr;
}

bool a_shows(const Rule& rule, const Fighter& a, const Sight& s) {
  if (s.b.mirrored && rule.a_frame_when_mirrored != SpriteFrame::none)
    return a.frame_name == s.b.frame(rule.a_frame_when_mirrored);
  if (rule.a_posture[0] == Posture::none) return true;
  for (Posture plain : rule.a_posture)
    if (plain != Posture::none && a.posture == s.name(plain)) return true;
  return false;
}

std::span<const CycleStep> cycle_of(const RuleGroup& group, Act act) {
  return act == Act::middle_cycle ? group.middle_cycle : group.close_cycle;
}

bool is_cycle_act(Act act) { return act == Act::middle_cycle || act == Act::close_cycle; }

// A cycle plays only the steps it has: the step count shared with the
// other cycle can stand past its end.
bool cycle_has_step(const RuleGroup& group, Act act, int step) {
  return step >= 0 && static_cast<std::size_t>(step) < cycle_of(group, act).size();
}

bool rule_holds(const Rule& rule, const RuleGroup& group, const World& w, const Sight& s) {
  const Fighter& a = w.a;
  if (!rule.band.holds(s.gap)) return false;
  if (!(rule.levels & only_level(w.ladder.level))) return false;
  if (rule.taken.blows && w.opponent.*rule.taken.blows <= rule.taken.above) return false;
  if (!a_shows(rule, a, s)) return false;
  if (rule.a_moves_away && a.direction != s.toward_a) return false;
  if (rule.a_idle_long && a.idle_frames <= idle_long_frames) return false;
  if (rule.a_locked && !a.move_lock) return false;
  if (is_cycle_act(rule.act) && !cycle_has_step(group, rule.act, w.opponent.cycle_step))
    return false;
  return true;
}

Next perform(World& w, const RuleGroup& group, const Sight& s, Act act, Posture plain) {
  Fighter& b = w.b;
  switch (act) {
    case Act::start:
      b.posture = s.name(plain);
      b.move_start = w.round.frame_clock;
      b.move_lock = true;
      return Next::machine_b;
    case Act::guard:
      // Raised afresh on every frame the rule holds; with no lock, B lowers
      // it as soon as the rule stops holding.
      b.posture = s.name(plain);
      b.move_start = w.round.frame_clock;
      return Next::machine_b;
    case Act::set:
      b.posture = s.name(plain);
      return Next::machine_b;
    case Act::walk:
      b.direction = s.toward_a;
      return Next::walk_choice_b;
    case Act::middle_cycle:
    case Act::close_cycle: {
      int& step = w.opponent.cycle_step;
      const CycleStep& next = cycle_of(group, act)[static_cast<std::size_t>(step)];
      step = next.act == Act::walk ? 0 : step + 1;
      return perform(w, group, s, next.act, next.move);
    }
  }
  return Next::move_choice_b;
}

}  // namespace

Next decide(World& w) {
  if (w.round.game_mode != game::GameMode::solo) return Next::move_choice_b;
  const RuleGroup* group = group_of_level(w.ladder.level);
  if (!group) return Next::move_choice_b;
  const Sight s = sight_of(w);
  for (const Rule& rule : group->rules)
    if (rule_holds(rule, *group, w, s)) return perform(w, *group, s, rule.act, rule.move);
  return Next::move_choice_b;
}

}  // namespace opponent
