/*
 * Tests the text script reader and builder. Script::parse turns a whole text into timed key, pad
 * axis, pad button, box and end events. ScriptReader takes the same text in pieces through feed
 * and then finish, and the Script builder appends events through a time cursor that only moves
 * forward. Every bad input must throw ScriptError, which carries the number of the first bad line
 * and a message that begins "line N: ". The tests also fix the bounds on times, line length and
 * text length, and the end time, which is the first end event or Script::tail_ms after the last
 * event.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
namespace {

using Kind = ScriptEvent::Kind;

// The error that reading gives; if it reads, a test failure and an error of
// line 0, which no expectation takes.
template <typename Read>
ScriptError error_of(Read read) {
  // Only a ScriptError is caught and returned; any other exception passes through to gtest and
  // fails the test there.
  try {
    read();
  } catch (const ScriptError& error) {
    return error;
  }
  ADD_FAILURE() << "read without an error";
  return ScriptError(0, "read");
}

ScriptError parse_error(std::string_view text) {
  // The view is captured by value, and the parsed script is thrown away; only the throw matters.
  return error_of([text] { Script::parse(text); });
}

bool says(const ScriptError& error, std::string_view words) {
  // A substring match, so each expectation names only a telling fragment of the message rather
  // than the whole text.
  return std::string_view(error.what()).find(words) != std::string_view::npos;
}

// One input line and the single event it must give. Fields left out of the designated initializer
// keep ScriptEvent's defaults, so comparing every field also checks that a line sets nothing
// beyond its own kind.
struct GoodLine {
  const char* text;
  ScriptEvent expected;
};

TEST(ScriptParse, ReadsEveryKindOfLine) {
  // Tabs and runs of spaces split words, a trailing "\r" is dropped, "0" names digit0 and "esc"
  // names escape; axis values reach both ends of the signed 16-bit range.
  const GoodLine cases[] = {
      {"0 down a", {.at_ms = 0, .kind = Kind::key_down, .key = Key::a}},
      {"15 up rshift", {.at_ms = 15, .kind = Kind::key_up, .key = Key::rshift}},
      {"  20\tdown   kp7  ", {.at_ms = 20, .kind = Kind::key_down, .key = Key::kp7}},
      {"21 down 0\r", {.at_ms = 21, .kind = Kind::key_down, .key = Key::digit0}},
      {"22 down esc", {.at_ms = 22, .kind = Kind::key_down, .key = Key::escape}},
      {"23 down scrolllock", {.at_ms = 23, .kind = Kind::key_down, .key = Key::scrolllock}},
      {"30 axis 1 0 -32768",
       {.at_ms = 30, .kind = Kind::axis, .pad = 1, .index = 0, .value = -32768}},
      {"31 axis 0 1 32767",
       {.at_ms = 31, .kind = Kind::axis, .pad = 0, .index = 1, .value = 32767}},
      {"40 button 0 2 1", {.at_ms = 40, .kind = Kind::button, .pad = 0, .index = 2, .value = 1}},
      {"41 button 1 0 0", {.at_ms = 41, .kind = Kind::button, .pad = 1, .index = 0, .value = 0}},
      {"50 box no", {.at_ms = 50, .kind = Kind::box, .value = 0}},
      {"51 box yes", {.at_ms = 51, .kind = Kind::box, .value = 1}},
      {"60 end", {.at_ms = 60, .kind = Kind::end}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Script script = Script::parse(std::string("# a comment\n\n   \n") + c.text + "\n");
    // ASSERT ends the case before events()[0] is read from an empty list.
    ASSERT_EQ(script.events().size(), 1u);
    const ScriptEvent& e = script.events()[0];
    EXPECT_EQ(e.at_ms, c.expected.at_ms);
    EXPECT_EQ(e.kind, c.expected.kind);
    EXPECT_EQ(e.key, c.expected.key);
    EXPECT_EQ(e.pad, c.expected.pad);
    EXPECT_EQ(e.index, c.expected.index);
    EXPECT_EQ(e.value, c.expected.value);
  }
}

// Each bad text, the line the error must name, and a fragment its message must hold; with two bad
// lines, only the first counts.
TEST(ScriptParse, NamesTheFirstBadLine) {
  const struct {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"10 down", 1, "<ms> down <key>"},
      {"10", 1, "<ms> <event>"},
      {"x down a", 1, "bad time"},
      {"-5 down a", 1, "bad time"},
      {"99999999999999999999999 down a", 1, "after the latest"},
      {"0 down a\n259200001 up a", 2, "after the latest"},
      {"10 jump a", 1, "unknown event 'jump'"},
      {"10 down shift", 1, "unknown key 'shift'"},
      {"# header\n\n10 down A", 3, "unknown key 'A'"},
      {"10 down a b", 1, "<ms> down <key>"},
      {"10 down a # held", 1, "<ms> down <key>"},
      {"10 axis 0 0 40000", 1, "raw value"},
      {"10 axis 0 0 -32769", 1, "raw value"},
      {"10 axis 0 0 1.5", 1, "bad raw value"},
      {"10 axis 8 0 0", 1, "pad must be"},
      {"10 axis -1 0 0", 1, "pad must be"},
      {"10 axis 0 32 0", 1, "axis must be"},
      {"10 axis 0 0", 1, "<ms> axis"},
      {"10 button 0 0 2", 1, "0 or 1"},
      {"10 button 0 99 1", 1, "button must be"},
      {"10 box maybe", 1, "yes or no"},
      {"10 end now", 1, "<ms> end"},
      {"20 down a\n10 up a", 2, "before 20"},
  };
  // Each case gets its own trace so that a failure names its text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ScriptError error = parse_error(c.text);
    EXPECT_EQ(error.line(), c.line);
    EXPECT_TRUE(says(error, c.says)) << error.what();
    EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
  }
}

// Three days is the latest time; whatever lies beyond it, in 64 bits or not,
// is a bad line, so every run ends by itself.
TEST(ScriptParse, TimesReachThreeDaysAndNoFurther) {
  // Leading zeros are read by value, so 39 digits can still be valid; values past 64 bits are
  // refused, not wrapped round into range.
  const struct {
    const char* time;
    bool accepted;
  } cases[] = {
      {"0", true},
      {"259200000", true},
      {"259200001", false},
      {"9223372036854775807", false},   // 2^63 - 1
      {"18446744073709551615", false},  // 2^64 - 1
      {"18446744073709551616", false},  // 2^64
      {"000000000000000000000000000000259200000", true},
      {"99999999999999999999999999999999999999999999999999999999999999999999999999", false},
  };
  // Pins the constant so that the literal times below stay on either side of it.
  ASSERT_EQ(Script::latest_ms, 259'200'000u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    const std::string text = std::string(c.time) + " down space\n";
    if (c.accepted) {
      const Script script = Script::parse(text);
      // The end lies tail_ms after the one event, so an event at 259200000 ends past latest_ms
      // itself.
      EXPECT_EQ(script.end_ms(), script.events().at(0).at_ms + Script::tail_ms);
      continue;
    }
    const ScriptError error = parse_error(text);
    EXPECT_EQ(error.line(), 1);
    // Overflowing digit strings give the same message as times just over the bound.
    EXPECT_TRUE(says(error, "after the latest, 259200000 ms")) << error.what();
  }
}

// at sets the cursor to an absolute time and after adds to it; both refuse a cursor past
// latest_ms.
TEST(Script, BuilderStopsAtTheLatestTime) {
  constexpr std::uint64_t latest = Script::latest_ms;
  EXPECT_EQ(Script().at(latest).end().end_ms(), latest);
  // latest - 10 + 10 lands exactly on the bound, which is allowed; the end then adds tail_ms.
  EXPECT_EQ(Script().at(latest - 10).after(10).down(Key::a).end_ms(), latest + Script::tail_ms);
  EXPECT_THROW(Script().at(latest + 1), std::invalid_argument);
  EXPECT_THROW(Script().at(latest).after(1), std::invalid_argument);
  EXPECT_THROW(Script().at(5).after(UINT64_MAX - 4), std::invalid_argument);  // wraps round to 0
  // The tap's hold of 11 would put its key_up at latest + 1.
  EXPECT_THROW(Script().at(latest - 10).tap(Key::a, 11), std::invalid_argument);
}

TEST(ScriptParse, EmptyTextIsAnEmptyScript) {
  EXPECT_TRUE(Script::parse("").events().empty());
  // A "\r\n" empty line and a comment give no events, just like an empty text.
  EXPECT_TRUE(Script::parse("\n# nothing\n\r\n").events().empty());
}

TEST(Script, EndsAtItsFirstEndOrOneMinuteAfterItsLastEvent) {
  // With no events, the end is tail_ms after time 0.
  EXPECT_EQ(Script().end_ms(), 60'000u);
  EXPECT_EQ(Script().at(1000).down(Key::a).at(2500).up(Key::a).end_ms(), 62'500u);
  // The first end wins: the end at 900 does not move the end time off 700.
  EXPECT_EQ(Script().at(700).end().at(900).end().end_ms(), 700u);
  // Events after the first end are kept, but they do not push the end time past it.
  EXPECT_EQ(Script::parse("100 down a\n400 end\n900 up a\n").end_ms(), 400u);
}

TEST(Script, BuilderMovesItsCursorForwardOnly) {
  Script script;
  // tap adds a down at the cursor and an up 30 ms later, leaving the cursor at 130; after(20) then
  // moves it to 150.
  script.at(100).tap(Key::space, 30).after(20).down(Key::enter);
  ASSERT_EQ(script.events().size(), 3u);
  EXPECT_EQ(script.events()[0].at_ms, 100u);
  EXPECT_EQ(script.events()[1].at_ms, 130u);
  EXPECT_EQ(script.events()[1].kind, Kind::key_up);
  EXPECT_EQ(script.events()[2].at_ms, 150u);
  // 149 is before the cursor at 150, so it throws; the cursor never moves back.
  EXPECT_THROW(script.at(149), std::invalid_argument);
  EXPECT_THROW(script.down(Key::unknown), std::invalid_argument);
}

TEST(Script, PadsAreListedFromZeroUpToTheHighestNamed) {
  // Pad sizes come from the highest index named on them: axis 3 gives 4 axes and button 4 gives 5
  // buttons.
  const Script script = Script::parse("5 axis 1 3 100\n6 button 1 4 1\n");
  ASSERT_EQ(script.pads().size(), 2u);
  EXPECT_EQ(script.pads()[0].axes, 2);  // implied by pad 1: the default shape
  EXPECT_EQ(script.pads()[0].buttons, 1);
  EXPECT_EQ(script.pads()[1].axes, 4);
  EXPECT_EQ(script.pads()[1].buttons, 5);

  // pad() sets a shape outright, even one with no axes.
  const Script hat_only = Script().pad(0, 0, 2);
  ASSERT_EQ(hat_only.pads().size(), 1u);
  EXPECT_EQ(hat_only.pads()[0].axes, 0);
  EXPECT_EQ(hat_only.pads()[0].buttons, 2);
  // A script that names no pad lists no pads.
  EXPECT_TRUE(Script().at(9).down(Key::up).pads().empty());
}

// The text as a file or a pipe hands it over: in pieces that end anywhere,
// even inside a line or between a line and its "\r\n".
TEST(ScriptReader, PiecesReadAsTheWholeText) {
  const std::string text =
      "# header\r\n0 down a\r\n\n  15 axis 1 3 -200\n20 button 0 2 1\n30 box no\n40 end";
  const Script whole = Script::parse(text);
  ASSERT_EQ(whole.events().size(), 5u);
  // A size of 1 splits every "\r\n"; a size of 64 covers more than one line per piece.
  for (const std::size_t size : {1, 2, 3, 7, 64}) {
    SCOPED_TRACE(size);
    ScriptReader reader;
    // substr clamps the last piece, which may be shorter than size.
    for (std::size_t at = 0; at < text.size(); at += size)
      reader.feed(std::string_view(text).substr(at, size));
    const Script pieces = reader.finish();
    // Events are compared whole, but pads only by their count.
    EXPECT_EQ(pieces.events(), whole.events());
    EXPECT_EQ(pieces.pads().size(), whole.pads().size());
  }

  ScriptReader bad;
  bad.feed("0 down a\n10 do");
  EXPECT_EQ(error_of([&bad] { bad.feed("wn nokey\n"); }).line(), 2);
}

// What reading a text may hold: Script::max_line_bytes to a line (its
// newline, "\n" or "\r\n", aside) and Script::max_text_bytes in all; one
// byte more is a bad line, found before more than that has been taken in.
TEST(ScriptReader, LinesAndTextKeepWithinTheirBounds) {
  const std::size_t line_bytes = Script::max_line_bytes;
  // Exactly max_line_bytes long, the longest line that is allowed.
  const std::string longest_comment = "#" + std::string(line_bytes - 1, 'x');
  const struct {
    std::string text;
    int bad_line;  // 0: read
  } cases[] = {
      {"0 down a\n" + longest_comment + "\n10 up a\n", 0},
      {"0 down a\n" + longest_comment + "\r\n10 up a\n", 0},
      {"0 down a\n" + longest_comment + "\r", 0},
      {"0 down a\n" + longest_comment + "\r\r\n10 up a\n", 2},
      {"0 down a\n" + longest_comment + "\rx\n", 2},
      {"0 down a\n" + longest_comment + "x", 2},
      {"\n\n" + std::string(line_bytes - 5, ' ') + "0 end", 0},
      {"\n\n" + std::string(line_bytes - 4, ' ') + "0 end", 3},
  };
  // Whole, and a byte at a time, so that a CR and its "\n" come apart.
  const auto read_bytewise = [](std::string_view text) {
    ScriptReader reader;
    for (std::size_t at = 0; at < text.size(); ++at) reader.feed(text.substr(at, 1));
    reader.finish();
  };
  for (const auto& c : cases) {
    // The texts share long prefixes, so their last 12 bytes tell the cases apart.
    SCOPED_TRACE(c.text.substr(c.text.size() - 12));
    if (c.bad_line == 0) {
      EXPECT_NO_THROW(Script::parse(c.text));
      EXPECT_NO_THROW(read_bytewise(c.text));
      continue;
    }
    // The whole-text parse and the byte-at-a-time reader must name the same line with the same
    // message.
    for (const ScriptError& error :
         {parse_error(c.text), error_of([&c, &read_bytewise] { read_bytewise(c.text); })}) {
      EXPECT_EQ(error.line(), c.bad_line);
      EXPECT_TRUE(says(error, "the line is longer than 4096 bytes")) << error.what();
    }
  }

  // An endless line is refused once it passes the bound.
  ScriptReader endless;
  std::size_t fed = 0;
  EXPECT_THROW(
      while (fed <= line_bytes) {
        endless.feed("0000000000");
        fed += 10;
      },
      ScriptError);
  // With 4096-byte lines, 409 pieces leave fed at 4090. The 410th piece takes the line to 4100,
  // throws before fed is raised, and so leaves fed at 4090.
  EXPECT_EQ(fed, line_bytes / 10 * 10);

  // The text: lines of the longest comment up to the bound, then one byte more.
  const std::string line = longest_comment.substr(0, line_bytes - 1) + "\n";
  ASSERT_EQ(Script::max_text_bytes % line.size(), 0u);
  const std::size_t lines = Script::max_text_bytes / line.size();
  ScriptReader full;
  for (std::size_t n = 0; n < lines; ++n) full.feed(line);
  // The text is already full, so any more bytes are refused, and the error names the line they
  // start.
  const ScriptError error = error_of([&full] { full.feed("0 end\n"); });
  EXPECT_EQ(error.line(), static_cast<int>(lines + 1));
  EXPECT_TRUE(says(error, "the script is longer than 16777216 bytes")) << error.what();
  // max_text_bytes + 1 empty lines: the error names the last line, 16777217, so even a newline
  // counts toward the bound.
  EXPECT_EQ(parse_error(std::string(Script::max_text_bytes + 1, '\n')).line(),
            static_cast<int>(Script::max_text_bytes + 1));
}

// A message shows a bad word cut short, with its control bytes (and anything
// else that is not printable ASCII) escaped.
TEST(ScriptParse, ShowsABadWordShortAndPrintable) {
  // 40 bytes, so a message shows its first 32 followed by "...".
  const std::string long_key(40, 'k');
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"10 down a\x1b[2J", "unknown key 'a\\x1b[2J'"},
      {"10 jump\x07\x7f a", "unknown event 'jump\\x07\\x7f'"},
      {"1\\0 down a", "bad time '1\\x5c0'"},
      {"10 axis 0 0 \xff\xfe", "bad raw value '\\xff\\xfe'"},
      {"10 down " + long_key, "unknown key '" + long_key.substr(0, 32) + "...'"},
      {std::string(4000, '9') + " end", "time " + std::string(32, '9') + "... is after the latest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const ScriptError error = parse_error(c.text);
    EXPECT_TRUE(says(error, c.says)) << error.what();
  }
  // "10 down " is 8 bytes, so this line is exactly max_line_bytes long. Each control byte becomes
  // four characters when escaped, but the cut to 32 still keeps the message under 200 bytes.
  const std::string controls(Script::max_line_bytes - 8, '\x1b');
  EXPECT_LT(std::string(parse_error("10 down " + controls).what()).size(), 200u);
}

}  // namespace
}  // namespace platform
