// The game's entry: the whole program, from the splash to the menu's exit,
// run on the calling thread against one platform. It returns only by a
// platform::ProgramEnd thrown out of a platform call.
#pragma once

#include "game/frame.h"
#include "platform/platform.h"

namespace game {

void run_program(platform::Platform& p);

// The same, with a look at the records at the end of every fight frame.
void run_program(platform::Platform& p, const FrameWatcher& watch);

}  // namespace game
