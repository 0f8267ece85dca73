/*
 * Picks the full-screen modes from the system's list and steps the display state for Alt+Enter and
 * the display option. choose_fullscreen_modes fills the FullscreenChoice that both stepping
 * functions read.
 */
#include "platform/sdl/display_modes.h"

namespace platform::sdl {
namespace {

template <typename Accept>
std::optional<int> least_mode(const std::vector<DisplayMode>& modes, Accept accept) {
  std::optional<int> best;
  for (int i = 0; i < int(modes.size()); ++i) {
    const DisplayMode& mode = modes[i];
    // Modes too small for the doubled 640x400 page are skipped.
    if (mode.width < 640 || mode.height < 400 || !accept(mode)) continue;
    const int size = mode.width + mode.height;
    // With <=, a later mode of equal size replaces an earlier one.
    if (!best || size <= modes[*best].width + modes[*best].height) best = i;
  }
  return best;
}

}  // namespace

FullscreenChoice choose_fullscreen_modes(const std::vector<DisplayMode>& modes) {
  FullscreenChoice choice;
  choice.first = least_mode(modes, [](const DisplayMode&) { return true; });
  choice.second =
      least_mode(modes, [](const DisplayMode& m) { return m.width / 4 == m.height / 3; });
  // A second mode of the same size as the first is dropped.
  if (choice.second && modes[*choice.second].width == modes[*choice.first].width &&
      modes[*choice.second].height == modes[*choice.first].height)
    choice.second.reset();
  return choice;
}

DisplayState after_alt_enter(DisplayState now, const FullscreenChoice& choice) {
  switch (now) {
    case DisplayState::window:
      return choice.first ? DisplayState::first_fullscreen : DisplayState::window;
    case DisplayState::first_fullscreen:
      return choice.second ? DisplayState::second_fullscreen : DisplayState::window;
    case DisplayState::second_fullscreen:
      // The second full screen always returns to the window.
      break;
  }
  return DisplayState::window;
}

DisplayState after_set_fullscreen(DisplayState now, bool on, const FullscreenChoice& choice) {
  if (!on) return DisplayState::window;
  // Turning it on with no qualifying mode leaves the state as it is.
  return choice.first ? DisplayState::first_fullscreen : now;
}

}  // namespace platform::sdl
