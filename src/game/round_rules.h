// The rules of a round's phases: those tested at the top of every frame, and
// the three that run at their places among the drawing of the frame.
#pragma once

#include <optional>

#include "game/frame.h"

namespace game {

// The rules at the top of a frame, in order; the first that jumps decides
// where the frame goes on. None jumping: on to the sorcerer checks.
Point top_of_frame_rules(World& world, platform::Platform& p);

// Before the floor strip is drawn: the end of the pause after a decided round.
void end_pause(World& world);

// Between the panel's erasers and its numbers: the two-player timer's step
// and the time-out. Nothing counts while a fighter lies dead.
void count_down_timer(World& world);

// Once the goblin has left the screen: the round goes to the survivor.
void decide_round(World& world);

}  // namespace game
