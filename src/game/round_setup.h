// The start of every round: the fighters' and the round's starting values.
// The stage's pictures, palette and panel follow (scene/stage.h).
#pragma once

#include "model/records.h"

namespace game {

// Gives both fighters and the round their starting values. The scores, the
// stage, the game mode, the timer and the ladder carry over from round to round.
void set_up_round(World& world);

}  // namespace game
