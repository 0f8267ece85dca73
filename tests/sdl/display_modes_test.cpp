// The choice of full-screen modes and the states Alt+Enter and the display
// option lead to, over made-up mode lists.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sdl/display_modes.h"

namespace {

using platform::sdl::DisplayMode;
using platform::sdl::DisplayState;

// Each case pairs a mode list with the indices expected back. In the second case 640x400 wins
// first, having the least width plus height (1040). The 4:3 640x480 comes second. When the 4:3
// pick is the first mode itself, as 1024x768 in the last case, second stays empty.
TEST(FullscreenModes, ChoiceFromTheListedModes) {
  const struct {
    const char* name;
    std::vector<DisplayMode> modes;
    std::optional<int> first, second;
  } cases[] = {
      {"nothing holds 640x400", {{320, 200}, {639, 480}, {800, 399}}, std::nullopt, std::nullopt},
      {"least width + height; 4:3 second", {{800, 600}, {640, 480}, {640, 400}}, 2, 1},
      {"equal sizes: the one listed later", {{1024, 768}, {640, 480}, {640, 480}}, 2, std::nullopt},
      {"4:3 by whole-number division", {{1283, 960}, {1280, 720}}, 1, 0},
      {"the 4:3 mode is the first: no second",
       {{1920, 1080}, {1280, 1024}, {1024, 768}},
       2,
       std::nullopt},
  };
  // The case name is streamed into each failure so the failing case can be told apart.
  for (const auto& c : cases) {
    const auto choice = platform::sdl::choose_fullscreen_modes(c.modes);
    EXPECT_EQ(choice.first, c.first) << c.name;
    EXPECT_EQ(choice.second, c.second) << c.name;
  }
}

TEST(FullscreenModes, AltEnterAndTheDisplayOption) {
  // both offers two full-screen modes, first_only one, none neither.
  const platform::sdl::FullscreenChoice both{0, 1}, first_only{0, std::nullopt}, none{};
  using platform::sdl::after_alt_enter;
  using platform::sdl::after_set_fullscreen;
  constexpr auto window = DisplayState::window;
  constexpr auto first = DisplayState::first_fullscreen;
  constexpr auto second = DisplayState::second_fullscreen;

  // Alt+Enter cycles window, first, second, back to window, skipping a full-screen state with no
  // mode.
  EXPECT_EQ(after_alt_enter(window, both), first);
  EXPECT_EQ(after_alt_enter(first, both), second);
  EXPECT_EQ(after_alt_enter(second, both), window);
  EXPECT_EQ(after_alt_enter(first, first_only), window);
  EXPECT_EQ(after_alt_enter(window, none), window);

  // Turning the option on goes to the first full-screen mode from any state, or stays windowed
  // without one; turning it off gives a window.
  EXPECT_EQ(after_set_fullscreen(window, true, both), first);
  EXPECT_EQ(after_set_fullscreen(second, true, both), first);
  EXPECT_EQ(after_set_fullscreen(first, true, both), first);
  EXPECT_EQ(after_set_fullscreen(window, true, none), window);
  EXPECT_EQ(after_set_fullscreen(second, false, both), window);
  EXPECT_EQ(after_set_fullscreen(window, false, both), window);
}

}  // namespace
