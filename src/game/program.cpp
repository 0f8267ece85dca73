/*
 * Sets up one World, then loops forever handing control to whichever screen is current; each
 * screen function returns the next screen, and a finished fight always leads back to the main
 * menu.
 */
#include "game/program.h"

#include "frontend/screens.h"

namespace game {

// Runs the program with a default-constructed FrameWatcher.
void run_program(platform::Platform& p) { run_program(p, {}); }

void run_program(platform::Platform& p, const FrameWatcher& watch) {
  World world;
  start_up(world, p);
  Screen at = Screen::title_screen;
  for (;;) {
    switch (at) {
      case Screen::title_screen: at = title_screen(world, p); break;
      case Screen::main_menu: at = main_menu(world, p); break;
      case Screen::stage_choice: at = stage_choice(world, p); break;
      case Screen::round_setup:
        // The fight runs to its end here, with the watcher passed through.
        run_fight(world, p, watch);
        at = Screen::main_menu;
        break;
      case Screen::program_end: program_end(p);
    }
  }
}

}  // namespace game
