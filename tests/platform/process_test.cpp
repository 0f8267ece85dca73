// Pacing, waits, the error box, sounds and the end of the program.
#include "fake_platform.h"

namespace platform::testing {
namespace {

class Process : public PlatformTest {};

// limit_rate at 100 per second: a period of 10 ms, measured from a
// reference time that the call moves on.
TEST_F(Process, LimitRateSleepsCatchesUpOrDropsTheBacklog) {
  const struct {
    std::uint64_t late;  // ms since the reference
    std::vector<std::uint64_t> sleeps;
    std::uint64_t reference;  // relative to the first call
  } cases[] = {
      {0, {11}, 10}, {9, {2}, 10},          // early: sleep out the period, and 1 ms more
      {10, {}, 10},  {26, {}, 10},          // up to 16 ms late: no wait, the loop catches up
      {27, {}, 27},                          // later: start afresh from now
  };
  for (const auto& c : cases) {
    FakePlatform q(root_);
    const std::uint64_t start = q.clock;
    q.limit_rate(100);
    EXPECT_TRUE(q.sleeps.empty()) << "the first call never waits";
    q.clock = start + c.late;
    q.limit_rate(100);
    EXPECT_EQ(q.sleeps, c.sleeps) << c.late;
    // The reference shows in the next wait: 5 ms after it, 6 ms are left.
    q.sleeps.clear();
    q.clock = start + c.reference + 5;
    q.limit_rate(100);
    EXPECT_EQ(q.sleeps, std::vector<std::uint64_t>{6}) << c.late;
  }
}

TEST_F(Process, LimitRateStartsAfreshWhenTheReferenceLiesAhead) {
  p.limit_rate(100);
  p.clock += 3;
  p.limit_rate(100);  // sleeps 8 ms, reference now start + 10, clock start + 11
  p.clock -= 5;       // a clock behind the reference
  p.sleeps.clear();
  p.limit_rate(100);
  EXPECT_TRUE(p.sleeps.empty());
  p.clock += 4;
  p.limit_rate(100);
  EXPECT_EQ(p.sleeps, std::vector<std::uint64_t>{7});
}

TEST_F(Process, SleepSecondsRunsItsTimeOrEndsAtAKey) {
  std::uint64_t start = p.clock;
  p.sleep_seconds(2);
  EXPECT_EQ(p.clock - start, 2000u);
  start = p.clock;
  p.at(start + 1234, [&] { input().key_down(Key::escape, p.clock); });
  p.sleep_seconds(4);
  EXPECT_GE(p.clock - start, 1234u);
  EXPECT_LE(p.clock - start, 1244u);
  EXPECT_EQ(p.next_typed_key(), "\x1b") << "the key stays for the game";
}

TEST_F(Process, TheErrorBoxGoesOnWithYesAndEndsWithNo) {
  const int line = __LINE__ + 1;
  p.draw_image(-1);
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_EQ(p.errors[0].line, line) << "the line of the failing step";
  p.answer_yes = false;
  try {
    p.draw_image(-1);
    FAIL() << "No went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
}

TEST_F(Process, EndProgramPromptsOnTheBottomRowAndWaitsForANewKey) {
  p.show_frame();
  p.clear_screen(9);
  p.set_text_colour(15);
  input().key_down(Key::a, p.clock);  // typed before: does not end it
  p.at(p.clock + 300, [&] { input().key_down(Key::b, p.clock); });
  const std::uint64_t start = p.clock;
  try {
    p.end_program();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_GE(p.clock - start, 300u);
  EXPECT_EQ(p.automatic, (std::vector<bool>{false, true}));
  EXPECT_EQ(p.next_typed_key(), "b");

  const Frame frame = p.snapshot();
  const std::string prompt = "Press any key to continue";
  for (int x = 0; x < screen_width; ++x) {
    for (int y = 192; y < 200; ++y) {
      const int value = frame.pixels[y * screen_width + x];
      if (x >= int(prompt.size()) * 8) {
        EXPECT_EQ(value, 0) << x << "," << y;
      } else {
        EXPECT_TRUE(value == 0 || value == 15) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(frame.pixels[191 * screen_width], 9) << "the row above stays";
}

TEST_F(Process, OneClipPerSoundFileForTheWholeRun) {
  std::ofstream((root_ / "theme.ogg").string()) << "ogg";
  const SoundHandle theme = p.open_sound("theme.ogg");
  EXPECT_GE(theme, 2);
  EXPECT_EQ(p.open_sound("THEME.OGG"), theme) << "found in any case, opened once";
  EXPECT_EQ(p.open_sound("theme.ogg"), theme);
  EXPECT_EQ(p.opened.size(), 1u);
  p.loop_sound(theme);
  p.stop_sound(theme);
  EXPECT_EQ(p.looped, std::vector<SoundHandle>{theme});
  EXPECT_EQ(p.stopped, std::vector<SoundHandle>{theme});

  EXPECT_EQ(p.open_sound("missing.ogg"), 0);
  p.loop_sound(0);
  p.stop_sound(0);
  EXPECT_EQ(p.looped.size(), 1u);
  EXPECT_EQ(p.stopped.size(), 1u);
}

TEST_F(Process, AnEffectThatCannotPlayStillCutsTheLastOne) {
  std::ofstream((root_ / "cling.ogg").string()) << "ogg";
  p.play_sound("cling.ogg");
  p.play_sound("missing.ogg");
  EXPECT_EQ(p.played, (std::vector<std::string>{(root_ / "cling.ogg").string(), ""}));
}

TEST_F(Process, WindowTitleGoesToTheBackend) {
  p.set_window_title("KORVALEN PC");
  EXPECT_EQ(p.title, "KORVALEN PC");
}

}  // namespace
}  // namespace platform::testing
