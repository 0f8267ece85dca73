/*
 * Checks HeadlessPlatform, which plays a Script of timed key, gamepad and error-box events against
 * a clock that moves only when the caller advances it or the game sleeps, limits its rate or
 * waits. It also records what the game does: trace lines, sounds by path, presented frames and
 * their hashes, error boxes and window requests. Most tests either advance the clock by hand and
 * query input, or hand run a game function that loops until the script ends or the game returns.
 * Nothing is traced until start_trace. keep chooses which logs are held in memory, and run returns
 * the exit status and ends the trace with its exit line.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../scratch_folder.h"
#include "../test_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// An asset root of the test's own (tests may run side by side), with the few
// sound files the test asks for, each one that plays.
class AssetFolder {
 public:
  void add(const std::string& path) {
    // Parent folders first, because the write needs them; open_sound gives 0 for a path with no
    // file (see the sound test), so each sound a test plays must be added.
    fs::create_directories((root_.path() / path).parent_path());
    test_support::write_silent_sound(root_.path() / path);
  }
  std::string root() const { return root_.path().string(); }

 private:
  test_support::ScratchFolder root_{"headless-assets"};
};

// Lets the clock run a millisecond at a time and notes when each typed key
// comes out of the buffer.
std::vector<std::uint64_t> typed_times(HeadlessPlatform& p, std::uint64_t until_ms,
                                       const std::string& key) {
  // Advances one millisecond at a time and drains the typed buffer after each step, so each time
  // noted is the clock just after the key came out.
  std::vector<std::uint64_t> times;
  while (p.clock_ms() < until_ms) {
    p.advance(1);
    for (std::string typed = p.next_typed_key(); !typed.empty(); typed = p.next_typed_key())
      if (typed == key) times.push_back(p.clock_ms());
  }
  return times;
}

// key_held takes a character code, as with '1' and 'b' below.
constexpr KeyCode code_a = 'a';

TEST(HeadlessInput, KeyEventsArriveAtTheirOwnTimes) {
  // An event applies when the clock reaches its time: held from exactly 100 ms, released at
  // exactly 250 ms.
  HeadlessPlatform p(".", Script().at(100).down(Key::a).at(250).up(Key::a));
  EXPECT_FALSE(p.key_held(code_a));
  p.advance(99);
  EXPECT_FALSE(p.key_held(code_a));
  p.advance(1);
  EXPECT_TRUE(p.key_held(code_a));
  p.advance(149);
  EXPECT_TRUE(p.key_held(code_a));
  p.advance(1);
  EXPECT_FALSE(p.key_held(code_a));
}

TEST(HeadlessInput, EventsAtTimeZeroAreThereBeforeTheGameStarts) {
  // Events at 0 ms apply in the constructor, before any advance or run.
  HeadlessPlatform p(".", Script().down(Key::digit1));
  EXPECT_TRUE(p.key_held('1'));
  EXPECT_EQ(p.next_typed_key(), "1");
}

TEST(HeadlessInput, HeldKeyRepeatsAfter500ThenEvery30Ms) {
  HeadlessPlatform p(".", Script().at(100).down(Key::a).at(800).up(Key::a));
  // First type at the press (100), first repeat 500 ms later (600), then every 30 ms up to 780;
  // the next one, 810, would fall after the release at 800, so there are 8.
  EXPECT_EQ(typed_times(p, 1000, "a"),
            (std::vector<std::uint64_t>{100, 600, 630, 660, 690, 720, 750, 780}));
}

TEST(HeadlessInput, RepeatsComeDuringOneLongSleep) {
  HeadlessPlatform p(".", Script().at(100).down(Key::a).at(800).up(Key::a));
  // One advance over the whole span gives the same 8 keys, so repeats are produced for the time it
  // skipped, not only at its end.
  p.advance(1000);
  EXPECT_EQ(p.clock_ms(), 1000u);
  int typed = 0;
  while (p.next_typed_key() == "a") ++typed;
  EXPECT_EQ(typed, 8);
}

TEST(HeadlessInput, CapsLockTogglesAsItGoesDown) {
  // With Caps Lock on the a key types "A" (and still counts as the key).
  HeadlessPlatform p(".", Script()
                              .at(10).tap(Key::capslock)
                              .at(100).down(Key::a).at(150).up(Key::a)
                              .at(200).tap(Key::capslock)
                              .at(300).down(Key::a));
  // At 120 Caps Lock has been on since 10, so the press at 100 typed "A", while key_held still
  // reports code 'a'.
  p.advance(120);
  EXPECT_TRUE(p.key_held(code_a));
  EXPECT_EQ(p.next_typed_key(), "A");
  // At 320 Caps Lock has been off since 200, so the press at 300 types "a".
  p.advance(200);
  EXPECT_EQ(p.next_typed_key(), "a");
}

TEST(HeadlessInput, GamepadsAreTheScriptsWithTheStateSoFar) {
  HeadlessPlatform p(".", Script()
                              .at(10).button(0, 0, true)
                              .at(50).axis(1, 1, -20000)
                              .at(200).axis(1, 1, 0)
                              .at(300).button(0, 0, false));
  // At 100 the button went down at 10 and the axis moved at 50, but no pad is listed until a query
  // asks.
  p.advance(100);
  EXPECT_FALSE(p.gamepads_listed());
  EXPECT_EQ(p.joystick_button(1), -1);  // the first query lists the pads
  EXPECT_TRUE(p.gamepads_listed());
  EXPECT_LE(p.joystick_axis(3), 64);  // second pad, vertical axis: up
  EXPECT_EQ(p.joystick_axis(0), 127);  // first pad at rest
  EXPECT_EQ(p.joystick_button(3), 0);
  // At 200 the axis was set back to 0, which reads 127, the same as the first pad at rest.
  p.advance(100);
  EXPECT_EQ(p.joystick_axis(3), 127);
  // At 300 the button was released.
  p.advance(100);
  EXPECT_EQ(p.joystick_button(1), 0);
}

TEST(HeadlessInput, NoPadInTheScriptMeansNoGamepad) {
  HeadlessPlatform p(".", Script().at(10).down(Key::a));
  // With no pad events at all, the axis reads 128 (not the 127 of a listed pad at rest) and the
  // button 0.
  EXPECT_EQ(p.joystick_axis(0), 128);
  EXPECT_EQ(p.joystick_button(1), 0);
}

TEST(HeadlessRun, EndLineEndsTheProgramAtItsTime) {
  // The end line at 500 stops the run at that time; the down at 500 is applied first, and the one
  // at 600 never is.
  HeadlessPlatform p(".", Script().at(500).down(Key::b).end().at(600).down(Key::a));
  p.start_trace();
  // wait_key never returns on its own; only the end of the script stops this loop.
  const int status = p.run([](Platform& game) {
    for (;;) game.wait_key();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(p.clock_ms(), 500u);
  EXPECT_TRUE(p.key_held('b'));  // written before the end, at the same time
  EXPECT_FALSE(p.key_held(code_a));  // nothing after the end is applied
  ASSERT_FALSE(p.trace_lines().empty());
  EXPECT_EQ(p.trace_lines().back(), "exit 0");
}

TEST(HeadlessRun, WithoutAnEndTheRunStopsOneMinuteAfterTheLastEvent) {
  const struct {
    Script script;
    std::uint64_t ends_at;
  } cases[] = {
      {Script(), 60'000},
      {Script().at(1000).tap(Key::enter), 61'050},
  };
  for (const auto& c : cases) {
    HeadlessPlatform p(".", c.script);
    // A fight's frame loop, which would otherwise never stop.
    p.run([](Platform& game) {
      for (;;) {
        game.show_frame();
        // limit_rate moves the clock, so the one-minute limit is reached even though the loop
        // never returns.
        game.limit_rate(100);
        (void)game.next_typed_key();
      }
    });
    EXPECT_EQ(p.clock_ms(), c.ends_at);
  }
}

TEST(HeadlessRun, ProgramThatReturnsExitsWithZero) {
  HeadlessPlatform p(".");
  p.start_trace();
  // A game that returns gets status 0, and the exit line follows its own trace lines.
  EXPECT_EQ(p.run([](Platform& game) { game.trace("screen title_screen"); }), 0);
  EXPECT_EQ(p.trace_lines(), (std::vector<std::string>{"screen title_screen", "exit 0"}));
}

TEST(HeadlessErrorBox, AnswersArriveInOrderAndYesWhenNoneWaits) {
  // Both answers become available at 100 ms, one per box, in order.
  HeadlessPlatform p(".", Script().at(100).box(true).box(false));
  std::vector<std::string> echoed;
  // The callback gets each line as it is written; the test checks that these match trace_lines.
  p.start_trace([&echoed](const std::string& line) { echoed.push_back(line); });
  // Three lines down is the draw_image call, and the box's trace line names that line of the game.
  const int failing_line = __LINE__ + 3;
  const int status = p.run([](Platform& game) {
    for (;;) {
      game.draw_image(-1);  // a picture whose load failed: error 258
      game.sleep_seconds(1);
    }
  });
  // Boxes come at 0, 1000 and 2000 ms: the first comes before any answer and gets yes, the second
  // takes the queued yes, and the third takes the no, which ends the run with 1.
  EXPECT_EQ(status, 1);  // No ends the program
  ASSERT_EQ(p.error_boxes().size(), 3u);
  EXPECT_TRUE(p.error_boxes()[0].answered_yes);  // at 0 ms: no answer yet
  EXPECT_TRUE(p.error_boxes()[1].answered_yes);
  EXPECT_FALSE(p.error_boxes()[2].answered_yes);
  EXPECT_EQ(p.error_boxes()[0].code, 258);
  EXPECT_EQ(p.error_boxes()[0].text, "Invalid handle");
  const std::string box_line = "error 258 Invalid handle line " + std::to_string(failing_line);
  EXPECT_EQ(echoed, (std::vector<std::string>{box_line, box_line, box_line, "exit 1"}));
  EXPECT_EQ(echoed, p.trace_lines());
}

TEST(HeadlessSound, PlaysLoopsAndStopsAreLoggedByPath) {
  AssetFolder assets;
  assets.add("PC/sound/theme.ogg");
  assets.add("PC/sound/coup.wav");
  HeadlessPlatform p(assets.root());
  p.start_trace();
  const SoundHandle theme = p.open_sound("PC/sound/theme.ogg");
  // Handles 0 and 1 are never given for a sound that opened; 0 means the file is missing.
  EXPECT_GE(theme, 2);
  EXPECT_EQ(p.open_sound("PC/sound/missing.ogg"), 0);
  p.loop_sound(theme);
  p.trace("screen main_menu");
  p.play_sound("PC/sound/coup.wav");
  p.stop_sound(theme);
  const std::vector<std::string> sounds{"loop PC/sound/theme.ogg", "sound PC/sound/coup.wav",
                                        "stop PC/sound/theme.ogg"};
  EXPECT_EQ(p.sound_log(), sounds);
  // Sound lines go into the trace in call order, interleaved with the game's own lines.
  EXPECT_EQ(p.trace_lines(), (std::vector<std::string>{sounds[0], "screen main_menu", sounds[1],
                                                       sounds[2]}));
}

TEST(HeadlessSound, NothingIsTracedUntilTracingStarts) {
  AssetFolder assets;
  assets.add("PC/sound/coup.wav");
  HeadlessPlatform p(assets.root());
  EXPECT_FALSE(p.tracing());
  p.play_sound("PC/sound/coup.wav");
  p.trace("screen title_screen");
  EXPECT_TRUE(p.trace_lines().empty());
  // The sound log is kept even while nothing is traced.
  EXPECT_EQ(p.sound_log(), (std::vector<std::string>{"sound PC/sound/coup.wav"}));
}

TEST(HeadlessScreen, EveryPresentedFrameIsCaptured) {
  HeadlessPlatform p(".");
  p.keep({.frame_log = true});
  p.set_screen_mode(ScreenMode::colours_256);
  // True until the first show_frame, after which frames reach the log only through show_frame.
  EXPECT_TRUE(p.presents_automatically());
  p.show_frame();
  EXPECT_FALSE(p.presents_automatically());
  p.limit_rate(100);
  p.show_frame();  // the same page again
  p.limit_rate(100);
  p.clear_screen(4);
  p.show_frame();

  ASSERT_EQ(p.frames_presented(), 3u);
  const auto& log = p.frame_log();
  // The same page presented twice hashes the same; clearing to colour 4 changes the hash, and
  // limit_rate moves the clock between presents, so at_ms increases.
  EXPECT_EQ(log[0].hash, log[1].hash);
  EXPECT_NE(log[1].hash, log[2].hash);
  EXPECT_LT(log[1].at_ms, log[2].at_ms);
  ASSERT_TRUE(p.last_frame().has_value());
  EXPECT_EQ(p.last_frame()->pixels[12345], 4);
  EXPECT_EQ(HeadlessPlatform::frame_hash(*p.last_frame()), log[2].hash);
}

// Recorded runs store these hashes: the same frame must hash to the same
// value in every later build.
TEST(HeadlessScreen, FrameHashesKeepTheirRecordedValues) {
  Frame blank{};
  Frame patterned{};
  // The pattern varies both pixels and palette, so the pinned values cover both; any change to
  // frame_hash or to how Frame is laid out shows up here.
  for (std::size_t i = 0; i < patterned.pixels.size(); ++i)
    patterned.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / screen_width);
  for (int i = 0; i < 256; ++i) patterned.colours[i] = 0xFF000000u | Colour(i * 0x010203);
  EXPECT_EQ(HeadlessPlatform::frame_hash(blank), 1229037943236431257u);
  EXPECT_EQ(HeadlessPlatform::frame_hash(patterned), 8777973943433949026u);
}

// A long run keeps no logs: its frames are counted and its sounds and boxes
// go to the trace alone.
TEST(HeadlessRun, WhatIsNotKeptIsCountedOrTracedOnly) {
  AssetFolder assets;
  assets.add("PC/sound/coup.wav");
  HeadlessPlatform p(assets.root());
  // With every log off, frames are only counted; sounds and boxes still reach the trace.
  p.keep({.frame_log = false, .sound_log = false, .error_boxes = false});
  p.start_trace();
  p.run([](Platform& game) {
    for (int frame = 0; frame < 3; ++frame) {
      game.play_sound("PC/sound/coup.wav");
      game.draw_image(-1);
      game.show_frame();
    }
  });
  EXPECT_EQ(p.frames_presented(), 3u);
  EXPECT_TRUE(p.frame_log().empty());
  EXPECT_TRUE(p.sound_log().empty());
  EXPECT_TRUE(p.error_boxes().empty());
  // Three loops of one sound line and one error line, then "exit 0": 7 lines.
  ASSERT_EQ(p.trace_lines().size(), 7u);
  EXPECT_EQ(p.trace_lines()[0], "sound PC/sound/coup.wav");
  EXPECT_TRUE(p.trace_lines()[1].starts_with("error 258 Invalid handle line "));
  // The last frame is still kept with the frame log off.
  ASSERT_TRUE(p.last_frame().has_value());
}

TEST(HeadlessWindow, TitleIconAndFullScreenAreRecorded) {
  HeadlessPlatform p(".");
  // Before any call the title reads "Untitled".
  EXPECT_EQ(p.window_title(), "Untitled");
  p.set_window_title("KORVALEN PC");
  EXPECT_EQ(p.window_title(), "KORVALEN PC");
  p.set_fullscreen(true);
  p.set_fullscreen(false);
  // Each fullscreen request is kept in call order, not just the latest.
  EXPECT_EQ(p.fullscreen_requests(), (std::vector<bool>{true, false}));
}

// A tiny 8-bit paletted BMP, written byte by byte: the pictures come
// through the same decoder as in the window.
void write_bmp(const fs::path& file, int width, int height, const std::vector<Colour>& palette,
               const std::vector<std::uint8_t>& indices) {
  // BMP rows are padded to a multiple of 4 bytes: width 3 gives 4, one pad byte per row.
  const int row_size = (width + 3) / 4 * 4;
  // 14 bytes of file header, 40 of info header, 4 per palette entry: 70 for the four colours
  // below.
  const int pixels_at = 14 + 40 + 4 * static_cast<int>(palette.size());
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "BM";
  // Little-endian file header: total size, the zero reserved field, and where the pixel rows
  // start.
  put(pixels_at + row_size * height, 4), put(0, 4), put(pixels_at, 4);
  // Info header: its size, width, a positive height (rows stored bottom-up), 1 plane, 8 bits per
  // pixel, no compression.
  put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(8, 2), put(0, 4);
  // Pixel data size, 2835 pixels per metre on each axis, the number of palette entries, and 0
  // important colours.
  put(row_size * height, 4), put(2835, 4), put(2835, 4), put(palette.size(), 4), put(0, 4);
  // Only the low 24 bits of each colour are kept; written little-endian they come out as blue,
  // green, red, 0.
  for (Colour colour : palette) put(colour & 0xFFFFFF, 4);  // blue, green, red, 0
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    for (int x = 0; x < width; ++x) bytes += static_cast<char>(indices[y * width + x]);
    // Fills each row up to row_size.
    bytes.append(row_size - width, '\0');
  }
  test_support::write_file(file, bytes);
}

TEST(HeadlessPictures, AreDecodedFromTheFilesBeneathTheAssetRoot) {
  AssetFolder assets;
  fs::create_directories(fs::path(assets.root()) / "PC/stage");
  write_bmp(fs::path(assets.root()) / "PC/stage/test.bmp", 3, 2,
            {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {1, 2, 3, 3, 2, 1});
  HeadlessPlatform p(assets.root());
  p.set_screen_mode(ScreenMode::colours_256);
  const ImageHandle picture = p.load_image("PC/stage/test.bmp", LoadMode::own_palette);
  // A loaded picture's handle is below -1; -1 is what a failed load returns (see missing.bmp
  // below).
  ASSERT_LT(picture, -1);
  p.draw_image(picture, 10, 20);
  const Frame page = p.snapshot();
  // The picture was drawn with its top-left at column 10, row 20; the next row starts one
  // screen_width further on.
  const std::uint8_t* top = &page.pixels[20 * screen_width + 10];
  const std::uint8_t* bottom = top + screen_width;
  EXPECT_EQ((std::vector<int>{top[0], top[1], top[2], bottom[0], bottom[1], bottom[2]}),
            (std::vector<int>{1, 2, 3, 3, 2, 1}));
  EXPECT_EQ(p.load_image("PC/stage/missing.bmp"), -1);
  p.set_window_icon(picture);
  EXPECT_TRUE(p.window_icon().has_value());
  // A missing picture gives -1 without an error box; a box comes only when -1 is drawn.
  EXPECT_TRUE(p.error_boxes().empty());
}

}  // namespace
}  // namespace platform
