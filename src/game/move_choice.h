// The move choice: a fighter's direction and attack flag turned into its
// posture, on every frame on which its move is not locked. No direction keeps
// the fighter standing (and, after long enough, idling); a direction walks,
// jumps, crouches, rolls, guards, or starts a blow. Before it, the round
// forces a walking direction while the fighters walk in and off.
#pragma once

#include "game/frame.h"
#include "model/records.h"
#include "platform/platform.h"

namespace game {

// Fighter A's choice, after A's controls; goes on at A's state machine.
Point choose_move_a(World& world, platform::Platform& p);

// Fighter B's choice, after B's controls were reset (and, in the two-player
// game, read): the walks forced by the round, then the player's choice; in
// the one-player game the computer's place. Goes on at B's state machine.
Point choose_move_b(World& world, platform::Platform& p);

// B's choice when nothing decided its move: a direction it holds walks,
// none stands or idles.
Point idle_choice_b(World& world, platform::Platform& p);

// B's choice for a direction it holds: in the one-player game, where the
// computer hands it only a walking direction, only the walks.
Point walk_choice_b(World& world, platform::Platform& p);

}  // namespace game
