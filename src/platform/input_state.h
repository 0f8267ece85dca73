// What Platform::Input keeps: the held keys with the codes they count as,
// the typed-key buffer with its repeats, the pause, the end request and the
// two gamepads that the game reads. Private to src/platform/.
//
// The event side writes while the game thread reads: everything the game
// reads without a lock is atomic; the typed-key buffer and the repeat are
// kept under one mutex.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "platform/input.h"

namespace platform {

inline constexpr int typed_buffer_size = 15;
inline constexpr std::uint64_t repeat_delay_ms = 500;
inline constexpr std::uint64_t repeat_interval_ms = 30;

struct Platform::Input::State {
  static constexpr int key_count = static_cast<int>(Key::count);

  // Per physical key: the code it counts as while it is down (0 when up) and
  // the code of its keypad twin (0 when it has none).
  std::array<std::atomic<KeyCode>, key_count> code{};
  std::array<std::atomic<KeyCode>, key_count> twin{};

  std::atomic<bool> caps_lock{false};
  std::atomic<bool> num_lock{false};
  std::atomic<bool> paused{false};
  std::atomic<bool> quit{false};

  // Counts that the game thread watches for change.
  std::atomic<std::uint64_t> keys_gone_down{0};  // repeats included
  std::atomic<std::uint64_t> keys_typed{0};      // keys that entered the buffer

  struct Repeat {
    bool active = false;
    Key key = Key::unknown;
    std::string typed;  // what each repeat types ("" for none)
    std::uint64_t next_ms = 0;
  };

  std::mutex typed_mutex;
  std::deque<std::string> typed;  // oldest first, at most typed_buffer_size
  Repeat repeat;

  struct Gamepad {
    std::atomic<bool> listed{false};
    std::atomic<bool> removed{false};
    std::atomic<int> axes{0};
    std::atomic<int> buttons{0};
    std::array<std::atomic<int>, 2> raw{};  // the horizontal and vertical axes
    std::atomic<bool> first_button{false};
  };
  std::array<Gamepad, 2> gamepads;  // the game reads two

  bool held(Key key) const { return code[static_cast<int>(key)].load() != 0; }
  bool held_code(KeyCode wanted) const;
  void type(const std::string& text);  // typed_mutex held
  std::string take_typed();
  void clear_typed();
  int axis_position(int stick) const;
  int button_value(int selector) const;
};

}  // namespace platform
