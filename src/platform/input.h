// Keyboard and gamepad state shared between a backend's event side and the
// game thread. The backend reports physical keys and gamepad changes; the core
// turns them into the game's key codes, the held-key set, the typed-key buffer
// with its repeats, the pause and the request to end the program. Every member
// is safe to call from the event thread while the game thread reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

// The physical keys the game can tell apart, independent of any backend.
// clang-format off
enum class Key : int {
  unknown,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
  space, enter, escape, backspace, tab,
  minus, equals, left_bracket, right_bracket, backslash, semicolon, apostrophe,
  grave, comma, period, slash,
  up, down, left, right, home, end, page_up, page_down, insert, delete_key,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  lshift, rshift, lctrl, rctrl, lalt, ralt, lmeta, rmeta,
  capslock, numlock, scrolllock, pause,
  kp0, kp1, kp2, kp3, kp4, kp5, kp6, kp7, kp8, kp9,
  kp_period, kp_divide, kp_multiply, kp_minus, kp_plus, kp_enter,
  count
};
// clang-format on

class Platform::Input {
 public:
  Input();
  ~Input();
  // One input state per platform: a copy would split the event side from
  // the game thread.
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // A key went down. layout_char, when 0-255, is the character the key
  // types on the user's layout without Shift (a window knows it); -1 takes
  // the built-in US layout. The core applies Shift, Caps Lock and Num Lock
  // (on another layout Shift gives upper-case letters, the digits of a digit
  // row that types other characters, and otherwise the US pairs).
  void key_down(Key key, std::uint64_t now_ms, int layout_char = -1);
  void key_up(Key key);
  // The lock keys' state as the system sees it (a window reads it from the
  // system; the headless platform toggles it on Caps Lock and Num Lock).
  void set_locks(bool caps_lock, bool num_lock);
  // Called often by the event side: makes the typed-key buffer's repeats of a
  // held key, 500 ms after it went down and then every 30 ms.
  void tick(std::uint64_t now_ms);

  // Gamepads, numbered 0 and up in the order the system listed them.
  void gamepad_listed(int pad, int axes_with_hats, int buttons);
  void gamepad_axis(int pad, int axis, int raw);         // raw -32768..32767
  void gamepad_button(int pad, int button, bool down);
  void gamepad_removed(int pad);                         // reads as at rest from now on

  void request_quit();
  bool quit_requested() const;
  bool paused() const;

  struct State;
  State& state();

 private:
  std::unique_ptr<State> state_;
};

}  // namespace platform
