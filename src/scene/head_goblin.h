// The scene after a decided round: a severed head flies off the body in an
// arc, bounces twice and comes to rest with its shadow under it; then the
// goblin walks in from the left, kicks the head out of its way, laughs once
// it has passed the body and drags the body off to the right. The round is
// decided once the goblin has left the screen.
//
// The updates below move the head, the goblin and the body; the drawings
// only read the records.
#pragma once

#include "model/borrowed_clocks.h"
#include "model/records.h"
#include "platform/platform.h"

namespace game {

// The head's pictures 1-6 and the goblin's: 1-4 walking, 5-6 laughing.
std::string head_picture(int head_frame);
std::string goblin_picture(int goblin_frame);

// ---- Updates ---------------------------------------------------------------------

// Where the frame goes on after the flight step.
enum class AfterFlight { goblin_step, drawing };

// After the push-apart: the severed head's flight, one step a frame. Nobody
// beheaded: the goblin's step comes next. The flight over, the goblin scene
// begins.
AfterFlight fly_head(World& world, platform::Platform& p);

// The goblin's walk, and its laugh once it has passed the body.
void goblin_step(World& world);

// Before the head is drawn: the flying head's place in pixels and its
// shadow's picture; in the goblin scene, the kick and the roll of the head.
void move_severed_head(World& world, platform::Platform& p);

// After the round's decision: the laugh starting and the body dragged one
// column behind the goblin.
void laugh_and_drag(World& world);

// ---- Drawings --------------------------------------------------------------------

// After the fighters and the blood: the head and its shadow.
void draw_severed_head(const World& world, platform::Platform& p);

// After the round's decision: the goblin.
void draw_goblin(const World& world, platform::Platform& p);

}  // namespace game
