// The fighters' turns, one step per fixed point: each is the place where its
// part of a fighter's turn runs, returning the point the frame goes on at.
#include "fighter/machine.h"
#include "fighter/reaction.h"
#include "game/controls.h"
#include "game/frame.h"
#include "game/move_choice.h"
#include "game/push_apart.h"

namespace game {

using platform::Platform;

// Fighter A's reaction to B's weapon point: a blow that lands hands A's
// turn straight to its state machine. Otherwise A's lock gate.
Point react_a(World& world, Platform&) {
  if (fighter::react_to_blow(world, fighter::Who::a)) return Point::machine_a;
  return lock_gate(world, fighter::Who::a);
}

// Fighter A's controls, then A's move choice.
Point run_controls_a(World& world, Platform& p) {
  read_controls_a(world, p);
  return choose_move_a(world, p);
}

namespace {

// Where a fighter's state machine leaves the frame.
Point after_machine(fighter::Who who, World& world, Platform& p) {
  switch (fighter::run_machine(who, world, p)) {
    case fighter::MachineExit::end_turn: break;
    case fighter::MachineExit::push_apart: return Point::push_apart;
    case fighter::MachineExit::draw_frame: return Point::draw_frame;
  }
  return who == fighter::Who::a ? Point::turn_b : Point::push_apart;
}

}  // namespace

// Fighter A's state machine; it ends A's turn.
Point run_machine_a(World& world, Platform& p) { return after_machine(fighter::Who::a, world, p); }

// The start of B's turn: B's reaction to A's weapon point, then B's lock gate.
// In the sorcerer encounter and the closing scene B only plays its postures.
Point run_turn_b(World& world, Platform&) {
  if (b_only_plays_postures(world)) return Point::machine_b;
  if (fighter::react_to_blow(world, fighter::Who::b)) return Point::machine_b;
  return lock_gate(world, fighter::Who::b);
}

// Fighter B's controls (the computer's in the one-player game), then B's
// move choice.
Point run_input_reset_b(World& world, Platform& p) {
  reset_controls_b(world);
  if (world.round.game_mode == GameMode::vs) read_controls_b(world, p);
  return choose_move_b(world, p);
}

// Fighter B's state machine; it ends B's turn.
Point run_machine_b(World& world, Platform& p) { return after_machine(fighter::Who::b, world, p); }

// The push-apart rule and the column limits.
Point run_push_apart(World& world, Platform&) {
  keep_apart(world);
  return Point::head_flight;
}

}  // namespace game
