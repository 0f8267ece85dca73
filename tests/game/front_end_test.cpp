// The way from the splash through the title and the menus into a fight and
// out of the program, played with real key presses on the headless platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/assets.h"
#include "scenario.h"

namespace {

using namespace scenario;
namespace fs = std::filesystem;

// The screens and rounds a run went through, in order.
std::vector<std::string> screens_and_rounds(const Played& played) {
  std::vector<std::string> found;
  for (const std::string& line : played.flow())
    if (line.starts_with("screen ") || line.starts_with("round ")) found.push_back(line);
  return found;
}

struct SplashCase {
  const char* name;
  Script script;
  std::uint64_t title_at_ms;  // when the title is presented
  std::uint64_t menu_at_ms;   // when the menu is presented, 0: not before the end
};

TEST(Splash, EndsAfterFourSecondsOrOnAKey) {
  const SplashCase cases[] = {
      {"no key: four seconds", Script().at(5000).end(), 4000, 0},
      {"a key ends it at once", Script().at(1000).tap(Key::a).at(3000).end(), 1000, 0},
      // Held on, the key's first repeat (500 ms after the press) ends the title.
      {"a key held on ends the title with its repeat",
       Script().at(1000).down(Key::a).at(1800).up(Key::a).at(3000).end(), 1000, 1500},
  };
  for (const SplashCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Played played = play(c.script);
    const auto& presented = played.platform->frame_log();
    ASSERT_GE(presented.size(), 2u);
    EXPECT_EQ(presented[0].at_ms, 0u);  // the splash
    EXPECT_GE(presented[1].at_ms, c.title_at_ms);
    EXPECT_LT(presented[1].at_ms, c.title_at_ms + 32);
    if (c.menu_at_ms == 0) {
      EXPECT_EQ(presented.size(), 2u);
    } else {
      ASSERT_GE(presented.size(), 3u);
      EXPECT_GE(presented[2].at_ms, c.menu_at_ms);
      EXPECT_LT(presented[2].at_ms, c.menu_at_ms + 32);
    }
  }
}

TEST(Start, SetsTheWindowAndPlaysTheThemeOnTheTitleOnly) {
  const Played played = play(to_main_menu().end());
  EXPECT_EQ(played.platform->window_title(), "KORVALEN PC");
  EXPECT_TRUE(played.platform->window_icon().has_value());
  EXPECT_EQ(played.flow(), (std::vector<std::string>{
                               "screen title_screen",
                               "loop PC/sound/theme.ogg",
                               "stop PC/sound/theme.ogg",
                               "screen main_menu",
                               "exit 0",
                           }));
}

struct MenuCase {
  const char* name;
  Script script;  // from the main menu on
  std::vector<std::string> expected;
};

TEST(MainMenu, KeysLeadWhereTheirEntriesSay) {
  const std::string title = "screen title_screen", menu = "screen main_menu";
  const std::string choice = "screen stage_choice", end = "screen program_end";
  const MenuCase cases[] = {
      {"1 is tested before 2 when both are held",
       Script(to_main_menu()).down(Key::digit2).down(Key::digit1).after(100).end(),
       {title, menu, "round trone solo level 0 timer 0"}},
      {"2 players, then the wasteland",
       Script(to_main_menu()).tap(Key::digit2).at(700).tap(Key::digit1).at(900).end(),
       {title, menu, choice, "round plaine vs level 0 timer 60"}},
      {"2 players, then the throne",
       Script(to_main_menu()).tap(Key::digit2).at(700).tap(Key::digit2).at(900).end(),
       {title, menu, choice, "round trone vs level 0 timer 60"}},
      {"back from the stage choice, then exit",
       Script(to_main_menu()).tap(Key::digit2).at(700).tap(Key::x).at(800).tap(Key::digit6)
           .at(900).tap(Key::digit7).at(1000).tap(Key::space).at(2000).end(),
       {title, menu, choice, menu, end}},
      {"the keypad's digits count with Num Lock on",
       Script(to_main_menu()).tap(Key::numlock).at(600).tap(Key::kp1).at(900).end(),
       {title, menu, "round trone solo level 0 timer 0"}},
      {"the top row's digits still count with Caps Lock on",
       Script(to_main_menu()).tap(Key::capslock).at(600).tap(Key::digit1).at(900).end(),
       {title, menu, "round trone solo level 0 timer 0"}},
      {"a digit let go before the menu looks is not seen",
       Script(to_main_menu()).tap(Key::digit1, 1).at(900).end(), {title, menu}},
      {"with Shift the 1 key types no digit",
       Script(to_main_menu()).down(Key::lshift).after(10).tap(Key::digit1).at(900).end(),
       {title, menu}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(screens_and_rounds(play(c.script)), c.expected);
  }
}

TEST(MainMenu, AWrongKeyRedrawsOnlyTheRows) {
  const Played played =
      play(Script(to_main_menu()).tap(Key::x).at(700).tap(Key::digit1).at(900).end());
  // The menu was entered once and presented twice, the same both times.
  EXPECT_EQ(played.lines("screen main_menu").size(), 1u);
  const auto& presented = played.platform->frame_log();
  ASSERT_GE(presented.size(), 4u);
  EXPECT_EQ(presented[2].hash, presented[3].hash);
  EXPECT_EQ(played.lines("round ").size(), 1u);  // and the menu still answers
}

// The menu prints its rows as a band of white on black over the title picture,
// rows 14 to 22 and columns 8 to 33, and leaves the rest of the picture.
TEST(MainMenu, PrintsItsRowsAsABandOverTheTitle) {
  const Played title = play(Script().at(100).tap(Key::enter).at(300).end());
  const Played menu = play(to_main_menu().end());
  const auto& before = title.platform->last_frame();
  const auto& after = menu.platform->last_frame();
  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->colours, after->colours);
  bool white = false, black = false;
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      const int i = y * platform::screen_width + x;
      const bool in_band = x >= 56 && x < 264 && y >= 104 && y < 176;
      if (!in_band) {
        ASSERT_EQ(before->pixels[i], after->pixels[i]) << "at " << x << "," << y;
        continue;
      }
      ASSERT_TRUE(after->pixels[i] == 0 || after->pixels[i] == 15) << "at " << x << "," << y;
      (after->pixels[i] == 15 ? white : black) = true;
    }
  }
  EXPECT_TRUE(white && black);
}

TEST(ProgramEnd, WaitsForAKeyTypedAfterTheExitEntry) {
  // Keys typed in the menus before "7- EXIT" do not end the program.
  const Script keys_then_exit =
      Script(to_main_menu()).tap(Key::x).at(600).tap(Key::y).at(700).tap(Key::digit7);
  const Played waited = play(Script(keys_then_exit).at(3000).tap(Key::space).at(5000).end());
  EXPECT_EQ(waited.status, 0);
  EXPECT_EQ(waited.trace().back(), "exit 0");
  EXPECT_EQ(waited.lines("screen ").back(), "screen program_end");
  EXPECT_GE(waited.platform->clock_ms(), 3000u);
  EXPECT_LT(waited.platform->clock_ms(), 3100u);

  const Played no_key = play(Script(keys_then_exit).at(5000).end());
  EXPECT_GE(no_key.platform->clock_ms(), 5000u);
}

// A copy of the asset tree with one file missing.
class AssetsLacking : public AssetCopy {
 public:
  explicit AssetsLacking(const std::string& missing) { fs::remove(file(missing)); }
};

struct MissingCase {
  std::string file;
  Script script;
  int boxes;                  // error boxes raised, each "258 Invalid handle"
  const char* reached;        // a line that shows the program went on
};

TEST(MissingPicture, RaisesTheErrorBoxAndYesGoesOn) {
  const MissingCase cases[] = {
      {assets::window_icon, Script().at(100).tap(Key::enter).at(300).end(), 1,
       "screen title_screen"},
      {assets::splash, Script().at(100).tap(Key::enter).at(300).end(), 1, "screen title_screen"},
      // The stage picture: its palette cannot be copied nor the picture drawn.
      {assets::stage_scene("plaine"), Script(to_two_player_fight()).after(100).end(), 2,
       "frame 2 "},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.file);
    const AssetsLacking lacking(c.file);
    const Played played = play(c.script, lacking.root());
    const auto& boxes = played.platform->error_boxes();
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.boxes));
    for (const auto& box : boxes) {
      EXPECT_EQ(box.code, 258);
      EXPECT_EQ(box.text, "Invalid handle");
      EXPECT_GT(box.line, 0);
    }
    EXPECT_FALSE(played.lines(c.reached).empty());
  }
}

TEST(MissingPicture, NoInTheErrorBoxEndsTheProgram) {
  const AssetsLacking lacking(assets::splash);
  const Played played =
      play(Script().box(false).at(100).tap(Key::enter).at(300).end(), lacking.root());
  EXPECT_EQ(played.platform->error_boxes().size(), 1u);
  EXPECT_TRUE(played.lines("screen ").empty());
}

}  // namespace
