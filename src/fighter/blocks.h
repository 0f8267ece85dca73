// The posture blocks, one table per family of moves. The machine collects
// them; a family's table names each block once by its plain posture.
#pragma once

#include <span>

#include "fighter/machine.h"
#include "model/timing.h"

namespace fighter {

// The shapes every family's timing tables take (model/timing.h).
using game::Event;
using game::event_at;
using game::Events;
using game::FrameRung;
using game::from_the_start;
using game::latest_passed;
using game::Rung;
using game::rung_at;
using game::Rungs;
using game::RungsFromStart;
using game::step_at;
using game::Timing;

// "debout", "attente", and the forward and backward walks.
std::span<const BlockEntry> standing_and_walking_blocks();

// The two guards, raised and held, and the four chops.
std::span<const BlockEntry> guard_and_chop_blocks();

// A blow's outcomes: wound, knock-down, parries, recoil, fall, dying, beheaded.
std::span<const BlockEntry> blow_outcome_blocks();

// The jump, the crouch, both rolls with the forward roll's end, the turn round.
std::span<const BlockEntry> evasion_blocks();

// The web spin, the kick, the head butt and the beheading spin.
std::span<const BlockEntry> special_attack_blocks();

// The winner's poses, the end of the one-player game, the sorcerer's cycle.
std::span<const BlockEntry> victory_and_end_game_blocks();

}  // namespace fighter
