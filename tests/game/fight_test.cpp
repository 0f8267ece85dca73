// A fight as a player meets it: the round's clock and timer, the time-out,
// Esc, the trace of the frames and the page of a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame.h"
#include "scenario.h"

namespace {

using namespace scenario;
using game::World;

struct TimerFact {
  game::Clock clock;
  int timer;
  bool time_out;
};

// Nobody dies in this round: the timer steps every 101 frames from clock 102,
// shows 00 for one whole step and runs out on the frame with clock 6162.
TEST(TwoPlayerRound, TimerStepsAndRunsOut) {
  const Played played = play(Script(to_two_player_fight()).at(64000).end());
  ASSERT_FALSE(played.frames.empty());
  EXPECT_EQ(played.frames.front().round.frame_clock, 2);

  const TimerFact facts[] = {
      {2, 60, false},   {101, 60, false}, {102, 59, false}, {202, 59, false},
      {203, 58, false}, {6060, 1, false}, {6061, 0, false}, {6161, 0, false},
      {6162, 0, true},
  };
  for (const TimerFact& fact : facts) {
    SCOPED_TRACE("clock " + std::to_string(fact.clock));
    const World& world = played.at_clock(fact.clock);
    EXPECT_EQ(world.round.timer, fact.timer);
    EXPECT_EQ(world.round.time_out, fact.time_out);
    EXPECT_EQ(world.a.walking_off, fact.time_out);
    EXPECT_EQ(world.b.walking_off, fact.time_out);
  }
}

// What a person reads in the runner's trace of the same round: a line a
// frame with the clock, the facing, the timer and both fighters.
TEST(TwoPlayerRound, TraceShowsTheRoundFrameByFrame) {
  const Played played = play(Script(to_two_player_fight()).at(2200).end());
  const auto rounds = played.lines("round ");
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0], "round plaine vs level 0 timer 60");
  const auto frames = played.lines("frame ");
  ASSERT_GT(frames.size(), 101u);
  struct Expected {
    std::size_t index;
    const char* clock;
    const char* timer;
  };
  for (const Expected& e :
       {Expected{0, "2", "60"}, Expected{99, "101", "60"}, Expected{100, "102", "59"}}) {
    SCOPED_TRACE(frames[e.index]);
    std::istringstream line(frames[e.index]);
    const std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    ASSERT_EQ(words.size(), 22u);
    EXPECT_EQ(words[1], e.clock);
    EXPECT_EQ(words[2], "normal");
    EXPECT_EQ(words[3], e.timer);
    EXPECT_EQ(words[4], "A");
    EXPECT_EQ(words[13], "B");
    // Both fighters start the round with 12 energy points and no score.
    EXPECT_EQ(words[10], "12");
    EXPECT_EQ(words[19], "12");
    EXPECT_EQ(words[11], "0");
  }
}

// A round runs at 100 frames a second of the platform's clock.
TEST(TwoPlayerRound, RunsAtAHundredFramesASecond) {
  const Played played = play(Script(to_two_player_fight()).at(12000).end());
  const auto& presented = played.platform->frame_log();
  ASSERT_GT(presented.size(), 1000u);
  const auto& from = presented[presented.size() - 1000];
  EXPECT_EQ(presented.back().at_ms - from.at_ms, 9990u);
}

// The stage is drawn with its panel's starting texts, in the fight's 16
// colours with entry 15 made white.
TEST(TwoPlayerRound, PageShowsTheStageAndItsPanel) {
  const Played played = play(Script(to_two_player_fight()).at(1000).end());
  const auto& page = played.platform->last_frame();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->colours[15], 0xFFFFFFFFu);
  // Row 6 of the panel: "00000" at columns 13 and 24, the timer " 60 " at 19.
  const auto colour_3_in_cell = [&](int row, int column) {
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
      for (int x = 8 * (column - 1); x < 8 * column; ++x)
        if (page->pixels[y * platform::screen_width + x] == 3) return true;
    return false;
  };
  for (int column : {13, 17, 20, 21, 24, 28}) EXPECT_TRUE(colour_3_in_cell(6, column)) << column;
  EXPECT_FALSE(colour_3_in_cell(6, 19));  // the timer's leading space
}

TEST(Esc, LeavesTheFightForTheMenu) {
  const Played played = play(Script(to_two_player_fight()).at(1500).tap(Key::escape)
                                 .at(1700).tap(Key::digit2).at(1900).tap(Key::digit2)
                                 .at(2100).end());
  const std::vector<std::string> flow = played.flow();
  const std::vector<std::string> expected = {
      "screen title_screen", "loop PC/sound/theme.ogg", "stop PC/sound/theme.ogg",
      "screen main_menu", "screen stage_choice", "round plaine vs level 0 timer 60",
      "sound PC/sound/nothing.ogg", "screen main_menu", "screen stage_choice",
      "round trone vs level 0 timer 60", "exit 0",
  };
  EXPECT_EQ(flow, expected);
}

struct KeysBeforeAFight {
  const char* name;
  std::vector<Key> keys;  // tapped from the main menu on, the last held for last_hold_ms
  std::uint64_t last_hold_ms = 50;
};

// Keys typed on the menus and pages belong to them: a fight started right
// after an Esc left a page plays on, and the Esc typed two seconds into it
// leaves it.
TEST(Esc, TypedBeforeTheFightDoesNotReachIt) {
  using enum Key;
  const KeysBeforeAFight cases[] = {
      {"the story", {digit5, escape}},
      {"the credits", {digit6, escape}},
      {"the three control pages", {digit4, escape, escape, escape}},
      {"the story, Esc held on into the menu (its repeats fill the buffer)", {digit5, escape}, 900},
  };
  for (const KeysBeforeAFight& c : cases) {
    SCOPED_TRACE(c.name);
    Script script = to_main_menu();
    for (std::size_t i = 0; i < c.keys.size(); ++i)
      script.tap(c.keys[i], i + 1 == c.keys.size() ? c.last_hold_ms : 50).after(150);
    script.tap(digit2).after(150).tap(digit1).after(2000).tap(escape).after(500).end();
    const Played played = play(script);

    EXPECT_GT(played.lines("frame ").size(), 190u);
    std::vector<std::string> flow = played.flow();
    const auto round = std::find(flow.begin(), flow.end(), "round plaine vs level 0 timer 60");
    ASSERT_NE(round, flow.end());
    const std::vector<std::string> after_round(round + 1, flow.end());
    const std::vector<std::string> expected = {"sound PC/sound/nothing.ogg", "screen main_menu",
                                               "exit 0"};
    EXPECT_EQ(after_round, expected);
  }
}

struct EscCase {
  const char* name;
  bool music;
  std::vector<std::string> sounds;
};

// Esc during a game in progress: both scores back to 0, and the effect still
// playing cut, unless the theme plays as music.
TEST(Esc, SetsTheScoresToZeroAndCutsTheEffect) {
  const EscCase cases[] = {
      {"sound effects", false, {"sound PC/sound/nothing.ogg"}},
      {"music", true, {}},
  };
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessPlatform p(asset_root(), Script().at(50).tap(Key::escape).at(1000).end());
    World world;
    world.round.game_mode = game::GameMode::vs;
    world.round.stage = game::Stage::arene;
    world.round.timer = 60;
    world.options.music = c.music;
    world.a.score = 1250;
    world.b.score = 300;
    game::run_fight(world, p);
    EXPECT_EQ(world.a.score, 0);
    EXPECT_EQ(world.b.score, 0);
    EXPECT_EQ(p.sound_log(), c.sounds);
  }
}

}  // namespace
