#include "game/controls.h"

#include <algorithm>

#include "fighter/machine.h"

namespace game {
namespace {

using platform::KeyCode;

// A gamepad as the game reads it: joystick_axis numbers two axes a pad,
// joystick_button selects a pad's first button.
struct Pad {
  int vertical_stick, horizontal_stick, button;
};
constexpr Pad first_pad{1, 0, 1};
constexpr Pad second_pad{3, 2, 3};

// One player's inputs. A key and the gamepad are alternatives: either one
// pushes the stick; pushed both ways at once, it stays in the middle.
struct ControlMap {
  KeyCode up, down, left, right, attack;
  Pad pad;
};

// The key codes key_held takes for the keys without a character: 256 times
// the key's PC scan code for the arrows, 100000 and the key's number for a
// modifier.
constexpr KeyCode up_arrow = 256 * 72;
constexpr KeyCode down_arrow = 256 * 80;
constexpr KeyCode left_arrow = 256 * 75;
constexpr KeyCode right_arrow = 256 * 77;
constexpr KeyCode right_shift = 100303;

// A's letters count by the key, with or without Shift or Caps Lock: the two
// players share one keyboard, and B's attack is a Shift key.
constexpr ControlMap keys_a{'i', 'k', 'j', 'l', ' ', first_pad};
constexpr ControlMap keys_b{up_arrow, down_arrow, left_arrow, right_arrow, right_shift, second_pad};
constexpr KeyCode version_key = 'v';

// A gamepad axis reads 1..254 with 127 at rest; a quarter of the way out
// either side counts as pushed.
constexpr int pushed_low = 64;    // up or left at or below
constexpr int pushed_high = 190;  // down or right above

constexpr int centre = 7;  // of each axis of the 3x3 grid

// The grid as the stick stands, rows up/centre/down, columns left/centre/right,
// for fighter B and for fighter A facing right.
constexpr StickDirection grid[3][3] = {
    {StickDirection::hautG, StickDirection::haut, StickDirection::hautD},
    {StickDirection::gauche, StickDirection::neutre, StickDirection::droite},
    {StickDirection::basG, StickDirection::bas, StickDirection::basD},
};

// Fighter A's diagonals point toward ("D") or away from ("G") the opponent,
// so facing left turns them round. B's stay screen diagonals.
StickDirection turned_round(StickDirection direction) {
  switch (direction) {
    case StickDirection::hautG: return StickDirection::hautD;
    case StickDirection::hautD: return StickDirection::hautG;
    case StickDirection::basG: return StickDirection::basD;
    case StickDirection::basD: return StickDirection::basG;
    default: return direction;
  }
}

int grid_index(int stick) {
  if (stick < centre) return 0;
  if (stick > centre) return 2;
  return 1;
}

// Moves the fighter's stick from where it is by the inputs held, and sets
// the direction and the attack flag from them.
void read_stick(Fighter& f, const ControlMap& map, bool diagonals_turned, platform::Platform& p) {
  const Pad& pad = map.pad;
  if (p.joystick_axis(pad.vertical_stick) <= pushed_low || p.key_held(map.up)) f.stick_y -= 1;
  if (p.joystick_axis(pad.vertical_stick) > pushed_high || p.key_held(map.down)) f.stick_y += 1;
  if (p.joystick_axis(pad.horizontal_stick) > pushed_high || p.key_held(map.right)) f.stick_x += 1;
  if (p.joystick_axis(pad.horizontal_stick) <= pushed_low || p.key_held(map.left)) f.stick_x -= 1;
  f.attack_held =
      p.joystick_button(pad.button) == platform::button_pressed || p.key_held(map.attack);
  f.stick_x = std::clamp(f.stick_x, 5, 9);
  f.stick_y = std::clamp(f.stick_y, 5, 9);
  const StickDirection direction = grid[grid_index(f.stick_y)][grid_index(f.stick_x)];
  f.direction = diagonals_turned ? turned_round(direction) : direction;
}

void centre_stick(Fighter& f) {
  f.stick_x = centre;
  f.stick_y = centre;
  f.direction = StickDirection::neutre;
}

// Where a fighter's turn goes on from its lock gate: its state machine while
// a move is locked, else its controls.
struct GateExits {
  Point locked, free;
};
constexpr GateExits gate_exits(fighter::Who who) {
  return who == fighter::Who::a ? GateExits{Point::machine_a, Point::controls_a}
                                : GateExits{Point::machine_b, Point::input_reset_b};
}

}  // namespace

Point lock_gate(World& world, fighter::Who who) {
  const GateExits exits = gate_exits(who);
  Fighter& f = fighter::fighter_of(world, who);
  if (f.move_lock) return exits.locked;
  f.bleeding = false;
  return exits.free;
}

bool b_only_plays_postures(World& world) {
  if (!world.ladder.closing_scene && world.ladder.sorcerer_state != SorcererState::oui)
    return false;
  world.b.bleeding = false;
  return true;
}

void read_controls_a(World& world, platform::Platform& p) {
  centre_stick(world.a);
  read_stick(world.a, keys_a, world.round.facing == Facing::inverse, p);
  world.round.show_version = p.key_held(version_key);
}

void reset_controls_b(World& world) { centre_stick(world.b); }

void read_controls_b(World& world, platform::Platform& p) { read_stick(world.b, keys_b, false, p); }

}  // namespace game
