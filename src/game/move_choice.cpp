#include "game/move_choice.h"

#include <array>

#include "fighter/machine.h"
#include "fighter/walks.h"
#include "model/arena.h"
#include "opponent/opponent.h"

namespace game {
namespace {

using fighter::Turn;
using fighter::Who;

// A held direction as the fighter means it, relative to where it faces.
enum class Move { none, forward, back, up, down, up_forward, up_back, down_forward, down_back };

// Fighter A's diagonals already point toward the opponent ("D") or away
// ("G"); B's are screen diagonals, so B's choice mirrors them by the facing.
struct DirectionRow {
  Move move;
  StickDirection a_normal, a_inverse, b_normal, b_inverse;
};
constexpr DirectionRow direction_table[] = {
    {Move::forward, StickDirection::droite, StickDirection::gauche, StickDirection::gauche,
     StickDirection::droite},
    {Move::back, StickDirection::gauche, StickDirection::droite, StickDirection::droite,
     StickDirection::gauche},
    {Move::up, StickDirection::haut, StickDirection::haut, StickDirection::haut,
     StickDirection::haut},
    {Move::down, StickDirection::bas, StickDirection::bas, StickDirection::bas,
     StickDirection::bas},
    {Move::up_forward, StickDirection::hautD, StickDirection::hautD, StickDirection::hautG,
     StickDirection::hautD},
    {Move::up_back, StickDirection::hautG, StickDirection::hautG, StickDirection::hautD,
     StickDirection::hautG},
    {Move::down_forward, StickDirection::basD, StickDirection::basD, StickDirection::basG,
     StickDirection::basD},
    {Move::down_back, StickDirection::basG, StickDirection::basG, StickDirection::basD,
     StickDirection::basG},
};

Move move_of(Who who, Facing facing, StickDirection direction) {
  const bool inverse = facing == Facing::inverse;
  for (const DirectionRow& row : direction_table) {
    const StickDirection means = who == Who::a ? (inverse ? row.a_inverse : row.a_normal)
                                               : (inverse ? row.b_inverse : row.b_normal);
    if (means == direction) return row.move;
  }
  return Move::none;
}

bool holds_a_direction(StickDirection direction) {
  return direction != StickDirection::neutre && direction != StickDirection::none;
}

// The phases of a walk that the step counter continues with.
constexpr std::array<Posture, 4> forward_phases = {Posture::avance1, Posture::avance2,
                                                   Posture::avance3, Posture::avance4};
constexpr std::array<Posture, 4> backward_phases = {Posture::recule1, Posture::recule2,
                                                    Posture::recule3, Posture::recule4};

// How much of the choice a fighter gets: the computer hands fighter B only
// walks; a second player's B chops the legs straight from down with attack.
struct ChoiceRules {
  bool walks_only = false;
  bool down_attack_chops = false;
};

// A walk in progress goes on with its phase, whose block looks for the
// attack; a new one starts its cycle now. True when a new cycle starts: the
// walk's blow, with the attack held, then starts here, before the walk's
// block has taken its first step.
bool walk(Turn& t, int phase, const std::array<Posture, 4>& phases, Posture start) {
  if (phase >= 1 && phase <= 4) {
    t.set(phases[phase - 1]);
    return false;
  }
  t.set(start);
  t.self.move_start = t.world.round.frame_clock;
  return true;
}

// A guard: held once raised, raised otherwise; with the attack, while not yet
// raised, the blow of that guard's direction instead.
void guard(Turn& t, bool raised, Posture held, Posture raise, Posture blow, bool may_attack) {
  if (raised) {
    t.set(held);
    return;
  }
  t.start(raise);
  if (may_attack && t.self.attack_held) t.start(blow);
}

// The posture a held direction chooses. A blow replacing a move in the same
// frame is a second move start, so the blow is what stays.
void choose(Turn& t, Move move, ChoiceRules rules) {
  Fighter& f = t.self;
  const bool attack = f.attack_held && !rules.walks_only;
  switch (move) {
    case Move::forward:
      f.body_guard_raised = false;
      if (walk(t, f.walk_forward_step, forward_phases, Posture::avance) && !rules.walks_only)
        fighter::strike_from_walk(t, fighter::Walking::forward);
      return;
    case Move::back:
      f.head_guard_raised = false;
      if (walk(t, f.walk_back_step, backward_phases, Posture::recule) && !rules.walks_only)
        fighter::strike_from_walk(t, fighter::Walking::back);
      return;
    default: break;
  }
  if (rules.walks_only) return;
  switch (move) {
    case Move::up:
      f.body_guard_raised = false;
      f.head_guard_raised = false;
      t.start(Posture::saute);
      return;
    case Move::down:
      if (rules.down_attack_chops && attack)
        t.start(Posture::genou);
      else if (f.crouched)
        t.set(Posture::assis2);
      else
        t.start(Posture::assis);
      return;
    case Move::down_forward:
      t.start(Posture::rouladeAV);
      if (attack) t.start(Posture::coupdepied);
      return;
    case Move::down_back:
      t.start(Posture::rouladeAR);
      if (attack) t.start(Posture::front);
      return;
    case Move::up_back:
      guard(t, f.head_guard_raised, Posture::protegeH, Posture::protegeH1, Posture::araignee,
            attack);
      return;
    case Move::up_forward:
      guard(t, f.body_guard_raised, Posture::protegeD, Posture::protegeD1, Posture::coupdetete,
            attack);
      return;
    default: return;
  }
}

Turn turn_of(World& world, platform::Platform& p, Who who) {
  return Turn{world, p, fighter::side_in(who, world.round.facing), fighter::fighter_of(world, who),
              fighter::opponent_of(world, who)};
}

// The choice of a fighter that holds no direction: the walks and guards
// are let go, a held crouch stands up, and a fighter left alone long enough
// starts to idle.
constexpr int idle_frames_before_idling = 500;

void idle_choice(Turn t) {
  Fighter& f = t.self;
  f.walk_forward_step = 0;
  f.walk_back_step = 0;
  f.body_guard_raised = false;
  f.head_guard_raised = false;
  f.idle_frames += 1;
  f.direction = StickDirection::neutre;
  f.crouched = false;
  if (f.posture == Posture::assis2)
    t.start_exact(Posture::releve);
  else if (f.posture == Posture::assis2R)
    t.start_exact(Posture::releveR);
  else if (f.idle_frames > idle_frames_before_idling)
    t.start(Posture::attente);
  else
    t.set(Posture::debout);
}

// The round's own walks: in at the start, off at the end, and in to meet the
// sorcerer; they take the place of what the player holds.
enum class Forced { nothing, walk, no_choice };

// The screen directions of a fighter's forced walks, from and back to its own
// edge of the stage: A's is the left, B's the right.
struct EdgeWalks {
  StickDirection in, off;
};
constexpr EdgeWalks edge_walks(Who who) {
  return who == Who::a ? EdgeWalks{StickDirection::droite, StickDirection::gauche}
                       : EdgeWalks{StickDirection::gauche, StickDirection::droite};
}

Forced force_walk(World& world, Who who) {
  Fighter& f = fighter::fighter_of(world, who);
  const EdgeWalks walks = edge_walks(who);
  if (world.round.walk_in) {
    f.direction = walks.in;
    return Forced::walk;
  }
  if (f.walking_off) {
    // The winner walks off backward to its own edge, turned the plain way
    // round; after a time-out with the fighters the other way round, each
    // backs off to the edge behind it, the other's.
    if (world.round.time_out && world.round.facing == Facing::inverse) {
      f.direction = walks.in;
    } else {
      world.round.facing = Facing::normal;
      f.direction = walks.off;
    }
    return Forced::walk;
  }
  // Only fighter A walks in to meet the sorcerer, as far as the arena in play.
  const bool meets_sorcerer = who == Who::a && world.ladder.sorcerer_walk_in;
  if (!meets_sorcerer) return Forced::nothing;
  if (f.column >= first_column_in_play) {  // far enough in to face the sorcerer
    world.ladder.sorcerer_walk_in = false;
    return Forced::no_choice;
  }
  f.direction = walks.in;
  return Forced::walk;
}

}  // namespace

Point choose_move_a(World& world, platform::Platform& p) {
  const Forced forced = force_walk(world, Who::a);
  if (forced == Forced::no_choice) return Point::machine_a;
  if (forced == Forced::walk || holds_a_direction(world.a.direction)) {
    world.a.idle_frames = 1;
    Turn t = turn_of(world, p, Who::a);
    choose(t, move_of(Who::a, world.round.facing, world.a.direction), {});
  } else {
    idle_choice(turn_of(world, p, Who::a));
  }
  return Point::machine_a;
}

Point choose_move_b(World& world, platform::Platform& p) {
  if (force_walk(world, Who::b) == Forced::walk) return walk_choice_b(world, p);
  // In the one-player game the computer opponent decides here: it starts B's
  // moves itself or hands B a walking direction. When it decides nothing,
  // B takes its idle choice.
  switch (opponent::decide(world)) {
    case opponent::Next::machine_b: return Point::machine_b;
    case opponent::Next::walk_choice_b: return walk_choice_b(world, p);
    case opponent::Next::move_choice_b: break;
  }
  return idle_choice_b(world, p);
}

Point idle_choice_b(World& world, platform::Platform& p) {
  if (holds_a_direction(world.b.direction)) return walk_choice_b(world, p);
  idle_choice(turn_of(world, p, Who::b));
  return Point::machine_b;
}

Point walk_choice_b(World& world, platform::Platform& p) {
  world.b.idle_frames = 1;
  const bool solo = world.round.game_mode == GameMode::solo;
  Turn t = turn_of(world, p, Who::b);
  choose(t, move_of(Who::b, world.round.facing, world.b.direction),
         ChoiceRules{.walks_only = solo, .down_attack_chops = !solo});
  return Point::machine_b;
}

}  // namespace game
