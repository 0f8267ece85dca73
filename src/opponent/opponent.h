// The computer opponent: in the one-player game it drives fighter B. Once a
// frame, on the frames on which B is free to choose, it looks at the distance
// to A, at what A is doing, at the blows B has taken this round, at its own
// move cycle and at the ladder level, and either starts one of B's moves
// itself or hands B a walking direction toward A. When none of its rules has
// anything to say, B is left to its idle choice.
#pragma once

#include "model/records.h"

namespace opponent {

// Where B's turn goes on after the computer's decision.
enum class Next {
  machine_b,      // B's posture was set: its state machine plays it now
  walk_choice_b,  // B's direction points toward A: B walks
  move_choice_b,  // nothing decided (or a second player drives B)
};

// The computer's decision for fighter B on this frame. It writes B's posture,
// move start and move lock, or B's direction, and its own move-cycle step.
Next decide(game::World& world);

}  // namespace opponent
