// The fight controls: each player's keys or gamepad turned into the two
// values a fighter's turn works from, its direction and its attack flag; and
// the gates around them, which leave a fighter in a locked move without
// controls or move choice until the move lets go.
#pragma once

#include "fighter/side.h"
#include "game/frame.h"
#include "model/records.h"
#include "platform/platform.h"

namespace game {

// A fighter's lock gate, after its reaction: a locked move plays on at the
// fighter's state machine; otherwise its hit blood stops and its controls
// run (B's start from rest, for the computer or the second player).
Point lock_gate(World& world, fighter::Who who);

// The start of B's turn: in the sorcerer encounter and the closing scene B
// neither reacts nor is controlled, it only plays its postures. True then
// (the turn goes on at B's state machine).
bool b_only_plays_postures(World& world);

// Fighter A's keys (i, k, j, l, Space) or first gamepad, and the version key.
void read_controls_a(World& world, platform::Platform& p);

// B's controls at rest: what the computer finds before it decides.
void reset_controls_b(World& world);

// Fighter B's keys (the arrows, right Shift) or second gamepad: a person
// plays B only in the two-player game.
void read_controls_b(World& world, platform::Platform& p);

}  // namespace game
