// Which full-screen mode the game takes, and where Alt+Enter and the display
// option lead from each state. Plain logic over the system's mode list, so
// the rules can be checked without a display.
#pragma once

#include <optional>
#include <vector>

namespace platform::sdl {

struct DisplayMode {
  int width = 0;
  int height = 0;
};

// Positions in the system's mode list.
struct FullscreenChoice {
  std::optional<int> first;   // the smallest mode that holds the doubled page
  std::optional<int> second;  // the smallest such 4:3 mode, when it is another size
};

// The doubled page needs 640x400; of the modes that hold it the one with the
// least width + height wins, and of equals the one listed later.
FullscreenChoice choose_fullscreen_modes(const std::vector<DisplayMode>& modes);

enum class DisplayState { window, first_fullscreen, second_fullscreen };

// Alt+Enter: window -> first full screen -> second full screen (when there
// is one) -> window.
DisplayState after_alt_enter(DisplayState now, const FullscreenChoice& choice);

// The display option: on goes to the first full screen (from the second as
// well), off to the window; with no mode that qualifies the window stays.
DisplayState after_set_fullscreen(DisplayState now, bool on, const FullscreenChoice& choice);

}  // namespace platform::sdl
