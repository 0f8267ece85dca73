// The goblin's places along the ground, in pixels, and the start of its
// scene, which both a severed head at rest and a knock-out victory begin.
#pragma once

#include "model/borrowed_clocks.h"
#include "model/records.h"

namespace game {

// From a round's set-up until its scene the goblin waits here, out of play,
// behind every body.
inline constexpr int goblin_waiting_x = 23;
// Its scene sets it walking from the left edge.
inline constexpr int goblin_entry_x = 3;
// Off the page to the right: once past it, the goblin is held there and the
// round is decided.
inline constexpr int goblin_far_off_x = 350;

inline void start_goblin_scene(World& world) {
  world.effects.goblin_phase = true;
  restart_death_scene_clock(world);
  world.effects.goblin_x = goblin_entry_x;
}

}  // namespace game
