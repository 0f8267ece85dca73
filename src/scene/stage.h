// The fight page at the start of every round: the 16-colour page, the stage's
// three pictures with the stage's palette, the one-player plaque and the
// panel's starting texts.
#pragma once

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// Switches to the fight's 16-colour page, loads the stage's pictures and
// draws the stage and its panel. The page keeps them for the whole round:
// every frame only paints over them.
void set_up_stage(World& world, platform::Platform& p);

}  // namespace game
