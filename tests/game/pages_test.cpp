// The option and information pages as a player meets them from the main menu:
// where each key leads, what happens to the theme and the display, and the
// pictures shown whole around their captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/pages.h"
#include "model/assets.h"
#include "scenario.h"

namespace {

using namespace scenario;

// Presses from the main menu on, one every 100 ms; the keys of one press go
// down together and come up together.
Script from_menu(std::initializer_list<std::vector<Key>> presses) {
  Script script = to_main_menu();
  for (const std::vector<Key>& keys : presses) {
    for (Key key : keys) script.down(key).after(5);
    script.after(40);
    for (Key key : keys) script.up(key);
    script.after(60);
  }
  return script.after(200).end();
}

// The screens and the theme's starts and stops after the first main menu.
std::vector<std::string> after_first_menu(const Played& played) {
  std::vector<std::string> flow = played.flow();
  const auto menu = std::find(flow.begin(), flow.end(), "screen main_menu");
  flow.erase(flow.begin(), menu == flow.end() ? menu : menu + 1);
  std::erase(flow, "exit 0");
  return flow;
}

const std::string menu = "screen main_menu", title = "screen title_screen";
const std::string sound = "screen sound_options", display = "screen display_options";
const std::string loop = "loop PC/sound/theme.ogg", stop = "stop PC/sound/theme.ogg";
const std::string credits = "screen credits_page";

struct PageCase {
  const char* name;
  Script script;
  std::vector<std::string> flow;
  std::vector<bool> fullscreen = {};  // the display switches asked of the platform
};

TEST(Options, ChoicesSetTheThemeAndTheDisplay) {
  using enum Key;
  const PageCase cases[] = {
      {"1 and 2 held together: music on the first page, full screen on the second",
       from_menu({{digit3}, {digit2, digit1}, {digit1, digit2}, {enter}}),
       {sound, loop, display, title, loop, stop, menu}, {true}},
      {"music already on goes straight on; window mode while not full screen does nothing",
       from_menu({{digit3}, {x}, {digit2}, {digit2}, {digit3}, {digit2}, {digit2}}),
       {sound, loop, display, menu, sound, display, menu}},
      {"sound effects stop the music, and stop nothing once it is off",
       from_menu({{digit3}, {digit2}, {digit2}, {digit3}, {digit1}, {digit2}, {digit3},
                  {digit1}, {digit2}}),
       {sound, loop, display, menu, sound, stop, display, menu, sound, display, menu}},
      {"full screen anew shows the title and its theme; again, only the menu; then window",
       from_menu({{digit3}, {digit1}, {digit1}, {space}, {digit3}, {digit1}, {digit1},
                  {digit3}, {digit1}, {x}, {digit2}}),
       {sound, display, title, loop, stop, menu, sound, display, menu, sound, display, menu},
       {true, false}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Played played = play(c.script);
    EXPECT_EQ(after_first_menu(played), c.flow);
    EXPECT_EQ(played.platform->fullscreen_requests(), c.fullscreen);
  }
}

// Sound effects give up any claim of the credits on the theme, and stop the
// theme only when it played as music.
TEST(Options, SoundEffectsClearTheCreditsTheme) {
  for (const bool music : {false, true}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    platform::HeadlessPlatform p(asset_root(), Script().at(50).tap(Key::digit1).at(500).end());
    game::World world;
    world.options.music = music;
    world.options.credits_theme = true;
    world.media.theme_sound = p.open_sound(assets::theme);
    EXPECT_EQ(game::sound_options(world, p), game::Screen::display_options);
    EXPECT_FALSE(world.options.music);
    EXPECT_FALSE(world.options.credits_theme);
    EXPECT_EQ(p.sound_log(), music ? std::vector<std::string>{stop} : std::vector<std::string>{});
  }
}

TEST(InformationPages, EscOrEnterLeaveAndOtherKeysRedraw) {
  using enum Key;
  const PageCase cases[] = {
      {"the control pages one after the other",
       from_menu({{digit4}, {x}, {escape}, {digit1}, {enter}, {space}, {escape}}),
       {"screen controls_keys", "screen moving_controls", "screen fighting_controls", menu}},
      {"the story",
       from_menu({{digit5}, {digit5}, {enter}}), {"screen story_page", menu}},
      {"the credits start the theme, play it on over a redraw, stop it, start it next time",
       from_menu({{digit6}, {x}, {digit6}, {enter}, {digit6}, {escape}}),
       {credits, loop, stop, menu, credits, loop, stop, menu}},
      {"the credits leave the theme alone while it plays as music",
       from_menu({{digit3}, {digit2}, {digit2}, {digit6}, {x}, {enter}}),
       {sound, loop, display, menu, credits, menu}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(after_first_menu(play(c.script)), c.flow);
  }
}

struct PictureCase {
  const char* name;
  Key entry;  // the main menu's entry
  int pages_on;  // Enter presses from that entry's first page
  const char* file;
  int x, y;
};

// The page's texts are printed over its pictures in opaque cells: each
// picture must keep every one of its drawn pixels, so the captions stand
// around the diagrams and beside the player and team pictures.
TEST(InformationPages, PicturesShowWholeBesideTheirTexts) {
  const PictureCase cases[] = {
      {"player A", Key::digit4, 0, assets::portrait_a, 0, 0},
      {"player B", Key::digit4, 0, assets::portrait_b, 280, 0},
      {"moving diagram", Key::digit4, 1, assets::moving_diagram, 100, 40},
      {"fighting diagram", Key::digit4, 2, assets::fighting_diagram, 100, 40},
      {"team", Key::digit6, 0, assets::credits, 0, 0},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Script script = to_main_menu();
    script.tap(c.entry).after(100);
    for (int i = 0; i < c.pages_on; ++i) script.tap(Key::enter).after(100);
    const Played played = play(script.after(100).end());
    ASSERT_TRUE(played.platform->last_frame());
    const auto& page = played.platform->last_frame()->pixels;

    platform::HeadlessPlatform alone_on(asset_root());
    alone_on.set_screen_mode(platform::ScreenMode::colours_256);
    alone_on.draw_image(alone_on.load_image(c.file), c.x, c.y);
    const auto alone = alone_on.snapshot().pixels;
    int drawn = 0;
    for (std::size_t i = 0; i < alone.size(); ++i) {
      if (alone[i] == 0) continue;
      ++drawn;
      ASSERT_EQ(page[i], alone[i]) << "at " << i % platform::screen_width << ","
                                   << i / platform::screen_width;
    }
    EXPECT_GT(drawn, 100);
  }
}

}  // namespace
