#include "frontend/program.h"

#include "frontend/pages.h"
#include "frontend/screens.h"

namespace game {

namespace {

// Keys typed on the menus and pages belong to them: the Esc that left a
// control, story or credits page would otherwise end the next fight on one of
// its first frames. A fight reads only the keys typed once it has begun.
void forget_typed_keys(platform::Platform& p) {
  while (!p.next_typed_key().empty()) {
  }
}

}  // namespace

void run_program(platform::Platform& p) { run_program(p, {}); }

void run_program(platform::Platform& p, const FrameWatcher& watch) {
  World world;
  start_up(world, p);
  Screen at = Screen::title_screen;
  for (;;) {
    switch (at) {
      case Screen::title_screen: at = title_screen(world, p); break;
      case Screen::main_menu: at = show_main_menu(world, p); break;
      case Screen::stage_choice: at = stage_choice(world, p); break;
      case Screen::round_setup:
        forget_typed_keys(p);
        run_fight(world, p, watch);
        at = Screen::main_menu;
        break;
      case Screen::program_end: program_end(p);
      case Screen::sound_options: at = sound_options(world, p); break;
      case Screen::display_options: at = display_options(world, p); break;
      case Screen::controls_keys: at = controls_keys(world, p); break;
      case Screen::moving_controls: at = moving_controls(world, p); break;
      case Screen::fighting_controls: at = fighting_controls(world, p); break;
      case Screen::story_page: at = story_page(world, p); break;
      case Screen::credits_page: at = credits_page(world, p); break;
    }
  }
}

}  // namespace game
