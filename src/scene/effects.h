// The effects of a fight frame around the fighters: blood spurting from a
// beheaded body and blood where a blow has landed (right after the
// fighters), then, once the goblin and the dragged body are drawn, the
// foreground trees at both edges of the arena, the sorcerer's fire and the
// messages that end the one-player game.
//
// The page is never cleared during a fight: an effect left out of a frame is
// gone once the floor strip covers the fighters' band again.
#pragma once

#include <string>

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// After the fighters: the neck spurts of a beheaded body, then the hit
// blood, fighter A's before fighter B's.
void draw_blood(const World& world, platform::Platform& p);

// The trees that stand in front of the fighters at the arena's edges: the
// left one while the goblin has not passed it or a fighter stands by it, the
// right one, mirrored, while anything is near the right edge.
void draw_foreground_trees(const World& world, platform::Platform& p);

// In the sorcerer encounter, the fire on its way across the arena.
void draw_sorcerer_fire(const World& world, platform::Platform& p);

// The one-player game's end: won, or lost to the sorcerer's fire.
void print_end_message(const World& world, platform::Platform& p);

}  // namespace game
