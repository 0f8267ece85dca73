// The scene after a decided round: a severed head flies off the body in an
// arc, bounces twice and comes to rest with its shadow under it; then the
// goblin walks in from the left, kicks the head out of its way, laughs once
// it has passed the body and drags the body off to the right. The round is
// decided once the goblin has left the screen.
//
// Two clocks are borrowed from the fighters: fighter A's move start times the
// flight, the goblin's walk and its laugh (whichever fighter won), fighter
// B's the kicked head's roll.
#pragma once

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// The head's pictures 1-6 and the goblin's: 1-4 walking, 5-6 laughing.
std::string head_picture(int head_frame);
std::string goblin_picture(int goblin_frame);

// Where the frame goes on after the flight step.
enum class AfterFlight { goblin_step, drawing };

// After the push-apart: the severed head's flight, one step a frame. Nobody
// beheaded: the goblin's step comes next. The flight over, the goblin scene
// begins.
AfterFlight fly_head(World& world, platform::Platform& p);

// The goblin's walk, and its laugh once it has passed the body.
void goblin_step(World& world);

// After the fighters and the blood: the kick and the roll of the head in the
// goblin scene, then the head and its shadow.
void draw_severed_head(World& world, platform::Platform& p);

// After the round's decision: the goblin's picture, then the laugh starting
// and the body dragged one column behind the goblin.
void draw_goblin(World& world, platform::Platform& p);
void laugh_and_drag(World& world);

}  // namespace game
