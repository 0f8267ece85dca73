// The pages the main menu leads to besides the fights: the sound and display
// options, the three pages of control help, the story and the credits. Each
// draws itself, waits for a key and tests the keys it knows; any other key
// draws it again. Each returns the screen to go on at.
#pragma once

#include "frontend/screens.h"

namespace game {

// Theme music or sound effects, then always on to the display options.
Screen sound_options(World& world, platform::Platform& p);
// Full screen or window; full screen chosen anew shows the title again.
Screen display_options(World& world, platform::Platform& p);

// Control help: the keys, the moves without and with the attack key. Esc or
// Enter moves from each page to the next, from the last to the main menu.
Screen controls_keys(World& world, platform::Platform& p);
Screen moving_controls(World& world, platform::Platform& p);
Screen fighting_controls(World& world, platform::Platform& p);

// Esc or Enter leaves them for the main menu.
Screen story_page(World& world, platform::Platform& p);
Screen credits_page(World& world, platform::Platform& p);

}  // namespace game
