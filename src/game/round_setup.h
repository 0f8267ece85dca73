// The start of every round: the fighters' and the round's starting values,
// then the stage's pictures, palette and score panel.
#pragma once

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// Gives both fighters and the round their starting values. The scores, the
// stage, the game mode, the timer and the ladder carry over from round to round.
void set_up_round(World& world);

// Switches to the fight's 16-colour page and draws the stage and its panel.
void set_up_stage(World& world, platform::Platform& p);

}  // namespace game
