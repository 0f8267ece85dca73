// Keyboard and gamepads: key codes, the typed-key buffer, repeats, the pause,
// the end request and the gamepad contract.
#include <thread>
#include <type_traits>

#include "fake_platform.h"

namespace platform::testing {
namespace {

// The event side and the game thread share the one input state the platform
// owns; a copy would own it too and free it twice.
static_assert(!std::is_copy_constructible_v<Platform::Input>);
static_assert(!std::is_copy_assignable_v<Platform::Input>);

// Every key press is stamped with the fake clock's current time, so the repeat and wait timings in
// later tests count from the moment of the press.
class Keys : public PlatformTest {
 protected:
  void press(Key key, int layout_char = -1) { input().key_down(key, p.clock, layout_char); }
  std::vector<std::string> typed() {
    std::vector<std::string> keys;
    // next_typed_key returns an empty string at once when the buffer is empty, so this loop stops
    // there; calling typed() also clears out whatever an earlier step left behind.
    for (std::string k = p.next_typed_key(); !k.empty(); k = p.next_typed_key()) keys.push_back(k);
    return keys;
  }
};

// An extended key enters the typed buffer as two characters: a zero byte, then its code. For
// example, scan(72) is what the up arrow types.
std::string scan(int code) { return std::string{char(0), char(code)}; }

struct KeyCase {
  const char* name;
  Key key;
  bool shift, caps, num_lock;
  KeyCode code;      // what key_held sees
  KeyCode twin;      // what else key_held sees, or 0
  std::string typed;  // what enters the typed-key buffer
};

// Take keypad 8 with Num Lock off as a worked case. It counts as 200264 and also as its twin
// 18432, which is 256 * 72, the up arrow's code. It types scan(72), just as the up arrow does.
TEST_F(Keys, EachKeyCountsAsItsCodeAndItsTwin) {
  const KeyCase cases[] = {
      {"letter", Key::i, false, false, false, 105, 0, "i"},
      {"letter with Shift", Key::i, true, false, false, 105, 0, "I"},
      {"letter with Caps Lock", Key::i, false, true, false, 105, 0, "I"},
      {"letter with both", Key::i, true, true, false, 105, 0, "i"},
      {"digit with Caps Lock", Key::digit1, false, true, false, 49, 0, "1"},
      {"digit with Shift", Key::digit1, true, false, false, 33, 0, "!"},
      {"space", Key::space, false, false, false, 32, 0, " "},
      {"escape", Key::escape, false, false, false, 27, 0, "\x1b"},
      {"enter", Key::enter, false, false, false, 13, 0, "\r"},
      {"up arrow", Key::up, false, false, false, 18432, 0, scan(72)},
      {"F10", Key::f10, false, false, false, 256 * 68, 0, scan(68)},
      {"F12", Key::f12, false, false, false, 256 * 134, 0, scan(134)},
      {"right Shift", Key::rshift, false, false, false, 100303, 0, ""},
      {"Caps Lock", Key::capslock, false, false, false, 100301, 0, ""},
      {"keypad 8, Num Lock on", Key::kp8, false, false, true, 100264, '8', "8"},
      {"keypad 8, Num Lock off", Key::kp8, false, false, false, 200264, 18432, scan(72)},
      {"keypad 0, Num Lock off", Key::kp0, false, false, false, 200256, 256 * 82, scan(82)},
      {"keypad 5, Num Lock off", Key::kp5, false, false, false, 200261, 0, ""},
      {"keypad '.', Num Lock off", Key::kp_period, false, false, false, 200266, 256 * 83, scan(83)},
      {"keypad Enter", Key::kp_enter, false, false, false, 100271, 13, "\r"},
      {"keypad '*', Num Lock off", Key::kp_multiply, false, false, false, 100268, '*', "*"},
  };
  for (const auto& c : cases) {
    input().set_locks(c.caps, c.num_lock);
    if (c.shift) press(Key::lshift);
    // The buffer is drained after any Shift press, so the comparison below sees only what this
    // case's key typed.
    typed();
    press(c.key);
    EXPECT_TRUE(p.key_held(c.code)) << c.name;
    if (c.twin) {
      EXPECT_TRUE(p.key_held(c.twin)) << c.name;
    }
    EXPECT_EQ(typed(), c.typed.empty() ? std::vector<std::string>{} : std::vector{c.typed})
        << c.name;
    // Left Shift is released on every case, whether or not it was pressed, and the locks are set
    // again each time, so no case inherits a held key.
    input().key_up(c.key);
    input().key_up(Key::lshift);
    EXPECT_FALSE(p.key_held(c.code)) << c.name;
    if (c.twin) {
      EXPECT_FALSE(p.key_held(c.twin)) << c.name;
    }
  }
}

// Pressed with Shift down, the digit key counts as '!' until it is released, even after Shift goes
// up. Only a fresh press, with Shift already up, gives '1'.
TEST_F(Keys, ACharacterKeyKeepsTheCodeItTypedUntilReleased) {
  press(Key::rshift);
  press(Key::digit1);
  input().key_up(Key::rshift);
  EXPECT_FALSE(p.key_held('1')) << "typed as ! while Shift was down";
  EXPECT_TRUE(p.key_held('!'));
  input().key_up(Key::digit1);
  press(Key::digit1);
  EXPECT_TRUE(p.key_held('1'));
}

TEST_F(Keys, AWindowsLayoutCharacterReplacesTheUsOne) {
  press(Key::q, 'a');  // the key in the Q place types a on this layout
  EXPECT_TRUE(p.key_held('a'));
  EXPECT_FALSE(p.key_held('q'));
  press(Key::digit1, '&');
  EXPECT_FALSE(p.key_held('1')) << "this layout's top row needs Shift for digits";
  // Right Shift is never released here, so the letter and the é key below are both pressed with
  // Shift held.
  press(Key::rshift);
  press(Key::w, 'z');
  EXPECT_TRUE(p.key_held('z')) << "a letter counts as its key, with Shift too";
  // The buffer still holds the earlier keys of this test, so only the last entry is checked.
  EXPECT_EQ(typed().back(), "Z");
  press(Key::digit2, 0xE9);  // é
  EXPECT_TRUE(p.key_held('2'));
}

// Seventeen keys are typed. The first fifteen, a to o, are kept, and p and q are dropped.
TEST_F(Keys, TheTypedBufferHolds15KeysAndDropsTheRest) {
  const Key keys[] = {Key::a, Key::b, Key::c, Key::d, Key::e, Key::f, Key::g, Key::h,
                      Key::i, Key::j, Key::k, Key::l, Key::m, Key::n, Key::o, Key::p, Key::q};
  for (Key k : keys) {
    press(k);
    input().key_up(k);
  }
  const std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f", "g", "h",
                                             "i", "j", "k", "l", "m", "n", "o"};
  EXPECT_EQ(typed(), expected);
  EXPECT_EQ(p.next_typed_key(), "") << "never waits";
}

// With the press at time T there is no repeat by T+499, and the first repeat comes at T+500. The
// next is due at T+530, so T+529 adds nothing, and by T+560 two more have come, at 530 and 560.
TEST_F(Keys, AHeldKeyRepeatsAfter500msThenEvery30ms) {
  press(Key::x);
  input().tick(p.clock + 499);
  EXPECT_EQ(typed().size(), 1u);
  input().tick(p.clock + 500);
  input().tick(p.clock + 529);
  EXPECT_EQ(typed(), std::vector<std::string>{"x"});
  input().tick(p.clock + 560);
  EXPECT_EQ(typed(), (std::vector<std::string>{"x", "x"}));
  input().key_up(Key::x);
  input().tick(p.clock + 2000);
  EXPECT_TRUE(typed().empty());
}

// The Shift event at +100 runs inside the fourth 32 ms sleep, so the wait ends after 4 × 32 = 128
// ms. The A key, already down when the wait began, never counts.
TEST_F(Keys, WaitKeyLooksEvery32msForAKeyGoingDown) {
  press(Key::a);  // down before the call: not a new key
  p.at(p.clock + 100, [&] { press(Key::lshift); });
  const std::uint64_t start = p.clock;
  p.wait_key();
  EXPECT_EQ(p.clock - start, 128u);
  for (auto slept : p.sleeps) EXPECT_EQ(slept, 32u);
}

// The repeat at 500 ms ends the four-second sleep. The sleep steps in small amounts, so it stops
// before 520 ms.
TEST_F(Keys, AHeldKeysRepeatEndsAWait) {
  press(Key::a);
  const std::uint64_t start = p.clock;
  p.sleep_seconds(4);
  EXPECT_GE(p.clock - start, 500u);
  EXPECT_LT(p.clock - start, 520u);
}

// B ends only the pause: it stays held, but it is never typed. C, at +600, is what ends the wait.
TEST_F(Keys, PauseHoldsTheGameUntilTheNextKeyWhichIsHeldButNotTyped) {
  p.at(p.clock + 100, [&] { press(Key::pause); });
  p.at(p.clock + 300, [&] { press(Key::b); });  // ends the pause only
  p.at(p.clock + 600, [&] { press(Key::c); });  // ends the wait
  const std::uint64_t start = p.clock;
  p.wait_key();
  EXPECT_GE(p.clock - start, 600u);
  EXPECT_TRUE(p.key_held('b'));
  EXPECT_EQ(typed(), std::vector<std::string>{"c"});
}

// The key that ends a pause is not typed, so Space leaves the buffer empty.
TEST_F(Keys, CtrlWithNumLockPausesToo) {
  press(Key::lctrl);
  press(Key::numlock);
  EXPECT_TRUE(input().paused());
  press(Key::space);
  EXPECT_FALSE(input().paused());
  EXPECT_TRUE(typed().empty());
}

TEST_F(Keys, CtrlBreakAndCtrlScrollLockEndTheProgram) {
  for (Key key : {Key::pause, Key::scrolllock}) {
    // Each key gets a platform of its own, so a quit from the first pass cannot make the second
    // pass succeed.
    FakePlatform q(root_);
    q.input().key_down(Key::rctrl, 0);
    q.input().key_down(key, 0);
    EXPECT_TRUE(q.input().quit_requested());
    // Once a quit has been requested, waiting and presenting both throw ProgramEnd rather than
    // return.
    EXPECT_THROW(q.wait_key(), ProgramEnd);
    EXPECT_THROW(q.show_frame(), ProgramEnd);
  }
}

// The quit comes while the game is paused, and the sleep ends with ProgramEnd carrying status 0.
TEST_F(Keys, AQuitEndsAPauseAndAWait) {
  press(Key::pause);
  p.at(p.clock + 50, [&] { input().request_quit(); });
  try {
    p.sleep_seconds(10);
    FAIL() << "sleep_seconds returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST_F(Keys, TheEventSideAndTheGameThreadShareInputAndPageSafely) {
  // Run under a thread sanitizer this shows any unguarded sharing; in a
  // plain build it still checks that no typed key comes out torn.
  std::atomic<bool> done{false};
  // Each pass of the event side presses A, lets 5 ms pass, and releases it, so repeats never
  // start; it also moves an axis and reads the page.
  std::thread event_side([&] {
    for (std::uint64_t t = 0; !done; t += 10) {
      input().key_down(Key::a, t);
      input().tick(t + 5);
      input().key_up(Key::a);
      input().gamepad_axis(0, 0, int(t % 65536) - 32768);
      (void)p.snapshot();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    p.key_held('a');
    // Any key that comes out must be exactly "a"; a torn entry would show as some other string.
    if (const std::string key = p.next_typed_key(); !key.empty()) {
      EXPECT_EQ(key, "a");
    }
    p.set_palette_colour(i % 256, Colour(i));
    p.print_text("x");
    p.joystick_axis(0);
  }
  done = true;
  event_side.join();
}

// ---- Gamepads -----------------------------------------------------------------------

class Gamepads : public PlatformTest {
 protected:
  Gamepads() {
    // The pads are listed lazily. The first query calls list_gamepads, which runs this lambda: pad
    // 0 with two axes and four buttons, and pad 1 with one axis and none.
    p.list_pads = [this] {
      input().gamepad_listed(0, 2, 4);
      input().gamepad_listed(1, 1, 0);  // one axis, no buttons
    };
  }
};

TEST_F(Gamepads, AxisPositionsAndTheGamesThresholds) {
  // Raw values from -327 to 327 fall in the dead zone and read 127, while 328 reads 128 and -328
  // reads 126. Both -32767 and -32768 end at 1, and 32767 reaches 254.
  const struct { int raw; int position; } cases[] = {
      {0, 127}, {327, 127}, {-327, 127}, {328, 128}, {-328, 126},
      {-16126, 64}, {-16125, 65}, {16383, 190}, {16384, 191},
      {32767, 254}, {-32767, 1}, {-32768, 1}};
  for (const auto& c : cases) {
    // Axis index 1 is pad 0's second axis, so an axis index is the pad number times two plus the
    // axis.
    p.joystick_axis(0);
    input().gamepad_axis(0, 1, c.raw);
    EXPECT_EQ(p.joystick_axis(1), c.position) << c.raw;
  }
  EXPECT_EQ(p.listings, 1) << "listed once, at the first query";
}

TEST_F(Gamepads, WhatIsMissingReads128AndARemovedPadRestsAt127) {
  EXPECT_EQ(p.joystick_axis(3), 128) << "the second pad has no vertical axis";
  EXPECT_EQ(p.joystick_axis(4), 128) << "no third pad";
  EXPECT_EQ(p.joystick_button(3), 0);
  EXPECT_EQ(p.joystick_button(2), 0);

  input().gamepad_axis(0, 0, 32767);
  input().gamepad_button(0, 0, true);
  EXPECT_EQ(p.joystick_axis(0), 254);
  // A pressed button reads -1.
  EXPECT_EQ(p.joystick_button(1), -1);
  // Once a pad is removed, its axis rests at 127, unlike a missing axis, which reads 128.
  input().gamepad_removed(0);
  EXPECT_EQ(p.joystick_axis(0), 127);
  EXPECT_EQ(p.joystick_button(1), 0);
}

TEST_F(Gamepads, NoPadAtAllReadsCentredAndUnpressed) {
  // The lister is emptied before the first query, so no pad is ever listed.
  p.list_pads = [] {};
  EXPECT_EQ(p.joystick_axis(0), 128);
  EXPECT_EQ(p.joystick_axis(2), 128);
  EXPECT_EQ(p.joystick_button(1), 0);
}

}  // namespace
}  // namespace platform::testing
