// The clocks the round and the scene borrow from the fighters. Neither keeps
// a clock of its own: each times itself from a fighter's move start, at a
// moment when that fighter starts no move of its own, so the two uses never
// meet. Each clock says whose move start carries it and why that is safe.
#pragma once

#include "model/records.h"

namespace game {

// The pause after a decided round is timed on fighter A's move start, which
// its rules set when it begins, whoever won. That is safe: every frame of the
// pause goes from the round rules straight to A's state machine, skipping
// A's reaction, controls and move choice, so A starts no new move while it
// runs; A's block runs on, timed from the pause's start.
inline Clock pause_clock(const World& world) {
  return world.round.frame_clock - world.a.move_start;
}
inline void start_pause_clock(World& world) { world.a.move_start = world.round.frame_clock; }

// The death scene clock, frames since fighter A's move start: it times the
// goblin's coming, the head's flight, the goblin's walk and its laugh,
// whichever fighter won. That is safe because neither fighter starts a move
// of its own while the scene reads it: a body starts nothing, the winner's
// pose keeps its lock until the round rules send it walking off, and the
// goblin scene skips both turns until then. (The body's first frames of
// dying restart the winner's pose, which is why the flight after B's
// beheading waits ten frames.) Once the winner walks off, the flight and the
// goblin's steps no longer run, and a kicked head has long come to rest.
inline Clock death_scene_clock(const World& world) {
  return world.round.frame_clock - world.a.move_start;
}
inline void restart_death_scene_clock(World& world) {
  world.a.move_start = world.round.frame_clock;
}

// The kick clock, frames since fighter B's move start: set by the goblin's
// kick, it times the kicked head's roll, for the same reasons.
inline Clock kick_clock(const World& world) { return world.round.frame_clock - world.b.move_start; }
inline void start_kick_clock(World& world) { world.b.move_start = world.round.frame_clock; }

}  // namespace game
