// An input script for the headless platform: what a player does, and when,
// in virtual milliseconds from program start. Written as text (the runner's
// script files, one event a line) or built in code by tests:
//
//   Script().at(1000).down(Key::digit2).at(1100).up(Key::digit2).at(9000).end()
//
// Text form, one event a line (blank lines and lines starting with '#' are
// ignored; times never go backwards and never pass Script::latest_ms; the text
// and each line keep within Script::max_text_bytes and Script::max_line_bytes):
//   <ms> down <key>          <ms> up <key>
//   <ms> axis <pad> <axis> <raw -32768..32767>
//   <ms> button <pad> <button> <0|1>
//   <ms> box <yes|no>        the answer to the next error box
//   <ms> end                 the player ends the program
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace platform {

// A line of a script text that cannot be read; line is 1-based.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

struct ScriptEvent {
  enum class Kind { key_down, key_up, axis, button, box, end };
  std::uint64_t at_ms = 0;
  Kind kind = Kind::end;
  Key key = Key::unknown;  // key_down, key_up
  int pad = 0;             // axis, button
  int index = 0;           // the axis or button number
  int value = 0;           // axis: raw value; button: 1 down, 0 up; box: 1 Yes, 0 No

  friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;
};

// A gamepad as the headless system lists it.
struct PadShape {
  int axes = 2;
  int buttons = 1;
};

class Script {
 public:
  // Limits that keep a typo from declaring thousands of gamepads.
  static constexpr int max_pads = 8;
  static constexpr int max_axes = 32;
  static constexpr int max_buttons = 32;
  // The latest time a script may name: three days of virtual time, far
  // beyond any play a script describes. A later time is a bad script, so
  // that every run ends by itself (by latest_ms + tail_ms at the latest)
  // in a bounded real time, and no time plus the tail can wrap round.
  static constexpr std::uint64_t latest_ms = 3ull * 24 * 60 * 60 * 1000;
  // A script without an end line ends this long after its last event, so a
  // headless run always stops by itself.
  static constexpr std::uint64_t tail_ms = 60'000;
  // The most bytes a script text and one of its lines (without its newline,
  // "\n" or "\r\n") may hold, so that reading any file or pipe as a script
  // costs bounded memory and time. The longest script random-script writes,
  // a day of play, is about 8 MB; the longest line of the golden scripts
  // under 100 bytes.
  static constexpr std::size_t max_text_bytes = 16 << 20;
  static constexpr std::size_t max_line_bytes = 4096;

  // Reads the text form; throws ScriptError naming the first bad line.
  static Script parse(std::string_view text);

  // The builder: events land at the cursor, which only moves forward and
  // never past latest_ms. A bad argument throws std::invalid_argument.
  Script& at(std::uint64_t ms);
  Script& after(std::uint64_t ms);
  Script& down(Key key);
  Script& up(Key key);
  Script& tap(Key key,
              std::uint64_t hold_ms = 50);  // down, then up hold_ms later (the cursor follows)
  Script& axis(int pad, int axis, int raw);
  Script& button(int pad, int button, bool down);
  // Declares a gamepad with the given shape (an axis or button event
  // declares its pad, and every pad below it, with at least the default shape).
  Script& pad(int pad, int axes, int buttons);
  Script& box(bool yes);
  Script& end();

  const std::vector<ScriptEvent>& events() const { return events_; }
  // The gamepads the system lists, numbered from 0.
  const std::vector<PadShape>& pads() const { return pads_; }
  // When the run ends: the first end line, else tail_ms after the last event.
  std::uint64_t end_ms() const;

 private:
  Script& add(ScriptEvent event);
  void declare_pad(int pad, int axes, int buttons);

  std::uint64_t cursor_ = 0;
  std::vector<ScriptEvent> events_;
  std::vector<PadShape> pads_;
};

// Reads the text form as it comes, a piece at a time (from a file or a pipe),
// holding no more of the text than one line: the same script, bounds and
// errors as Script::parse on the whole text.
class ScriptReader {
 public:
  // The next piece of the text; throws ScriptError naming the first bad line,
  // or the line where the text passes Script::max_text_bytes.
  void feed(std::string_view piece);
  // The script, once the text has ended.
  Script finish();

 private:
  void take_line();

  Script script_;
  std::string line_;       // the line read so far, without its "\n"
  int line_number_ = 1;    // of that line
  std::size_t bytes_ = 0;  // of the text so far
};

// The script names of keys ("a", "7", "space", "kp4", "rshift", ...).
std::optional<Key> key_from_name(std::string_view name);

}  // namespace platform
