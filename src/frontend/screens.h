// The front end: start-up and splash, the title with the theme, the main
// menu, the two-player stage choice and the program's end (the option and
// information pages are in pages.h). Each screen runs from its fixed point
// and returns the one to go on at.
#pragma once

#include "model/records.h"
#include "model/vocab.h"
#include "platform/platform.h"

namespace game {

#define KORVALEN_SCREENS(X)                                                 \
  X(title_screen) X(main_menu) X(stage_choice) X(program_end) X(round_setup) \
  X(sound_options) X(display_options) X(controls_keys) X(moving_controls)    \
  X(fighting_controls) X(story_page) X(credits_page)

// round_setup: a fight begins.
KORVALEN_VOCABULARY(Screen, KORVALEN_SCREENS)

// The program's first steps: the window, the options, the splash.
void start_up(World& world, platform::Platform& p);

Screen title_screen(World& world, platform::Platform& p);
Screen show_main_menu(World& world, platform::Platform& p);
Screen stage_choice(World& world, platform::Platform& p);
[[noreturn]] void program_end(platform::Platform& p);

}  // namespace game
