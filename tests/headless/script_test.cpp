#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

using Kind = ScriptEvent::Kind;

struct GoodLine {
  const char* text;
  ScriptEvent expected;
};

TEST(ScriptParse, ReadsEveryKindOfLine) {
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Script::parse(c.text);
      ADD_FAILURE() << "parsed";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
    }
  }
}

// Three days is the latest time; whatever lies beyond it, in 64 bits or not,
// is a bad line, so every run ends by itself.
TEST(ScriptParse, TimesReachThreeDaysAndNoFurther) {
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
  ASSERT_EQ(Script::latest_ms, 259'200'000u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    const std::string text = std::string(c.time) + " down space\n";
    if (c.accepted) {
      const Script script = Script::parse(text);
      EXPECT_EQ(script.end_ms(), script.events().at(0).at_ms + Script::tail_ms);
      continue;
    }
    try {
      Script::parse(text);
      ADD_FAILURE() << "parsed";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line(), 1);
      EXPECT_NE(std::string(error.what()).find("after the latest, 259200000 ms"), std::string::npos)
          << error.what();
    }
  }
}

TEST(Script, BuilderStopsAtTheLatestTime) {
  constexpr std::uint64_t latest = Script::latest_ms;
  EXPECT_EQ(Script().at(latest).end().end_ms(), latest);
  EXPECT_EQ(Script().at(latest - 10).after(10).down(Key::a).end_ms(), latest + Script::tail_ms);
  EXPECT_THROW(Script().at(latest + 1), std::invalid_argument);
  EXPECT_THROW(Script().at(latest).after(1), std::invalid_argument);
  EXPECT_THROW(Script().at(5).after(UINT64_MAX - 4), std::invalid_argument);  // wraps round to 0
  EXPECT_THROW(Script().at(latest - 10).tap(Key::a, 11), std::invalid_argument);
}

TEST(ScriptParse, EmptyTextIsAnEmptyScript) {
  EXPECT_TRUE(Script::parse("").events().empty());
  EXPECT_TRUE(Script::parse("\n# nothing\n\r\n").events().empty());
}

TEST(Script, EndsAtItsFirstEndOrOneMinuteAfterItsLastEvent) {
  EXPECT_EQ(Script().end_ms(), 60'000u);
  EXPECT_EQ(Script().at(1000).down(Key::a).at(2500).up(Key::a).end_ms(), 62'500u);
  EXPECT_EQ(Script().at(700).end().at(900).end().end_ms(), 700u);
  EXPECT_EQ(Script::parse("100 down a\n400 end\n900 up a\n").end_ms(), 400u);
}

TEST(Script, BuilderMovesItsCursorForwardOnly) {
  Script script;
  script.at(100).tap(Key::space, 30).after(20).down(Key::enter);
  ASSERT_EQ(script.events().size(), 3u);
  EXPECT_EQ(script.events()[0].at_ms, 100u);
  EXPECT_EQ(script.events()[1].at_ms, 130u);
  EXPECT_EQ(script.events()[1].kind, Kind::key_up);
  EXPECT_EQ(script.events()[2].at_ms, 150u);
  EXPECT_THROW(script.at(149), std::invalid_argument);
  EXPECT_THROW(script.down(Key::unknown), std::invalid_argument);
}

TEST(Script, PadsAreListedFromZeroUpToTheHighestNamed) {
  const Script script = Script::parse("5 axis 1 3 100\n6 button 1 4 1\n");
  ASSERT_EQ(script.pads().size(), 2u);
  EXPECT_EQ(script.pads()[0].axes, 2);  // implied by pad 1: the default shape
  EXPECT_EQ(script.pads()[0].buttons, 1);
  EXPECT_EQ(script.pads()[1].axes, 4);
  EXPECT_EQ(script.pads()[1].buttons, 5);

  const Script hat_only = Script().pad(0, 0, 2);
  ASSERT_EQ(hat_only.pads().size(), 1u);
  EXPECT_EQ(hat_only.pads()[0].axes, 0);
  EXPECT_EQ(hat_only.pads()[0].buttons, 2);
  EXPECT_TRUE(Script().at(9).down(Key::up).pads().empty());
}

}  // namespace
}  // namespace platform
