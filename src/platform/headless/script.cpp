/*
 * Turns the script text, or a chain of builder calls, into a time-ordered list of input events and
 * the gamepads they need. ScriptReader::feed cuts incoming text into lines while holding to the
 * byte limits, and take_line passes each meaningful line to parse_line. parse_line moves the
 * cursor with Script::at and then calls the builder method its verb names. The builder methods
 * check their arguments and stamp each event with the cursor time. Any std::invalid_argument
 * raised on the way is rethrown as a ScriptError carrying that line's number.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Searched in order by key_from_name, only after the letter, digit and keypad-digit ranges fail to
// match.
constexpr NamedKey named_keys[] = {
    {"space", Key::space},     {"enter", Key::enter},         {"esc", Key::escape},
    {"up", Key::up},           {"down", Key::down},           {"left", Key::left},
    {"right", Key::right},     {"lshift", Key::lshift},       {"rshift", Key::rshift},
    {"lctrl", Key::lctrl},     {"capslock", Key::capslock},   {"numlock", Key::numlock},
    {"pause", Key::pause},     {"scrolllock", Key::scrolllock},
};

// Counts forward through the Key enumeration from first, so "c" gives Key::a plus 2.
Key offset_key(Key first, int offset) {
  return static_cast<Key>(static_cast<int>(first) + offset);
}

// Splits on runs of spaces and tabs and never yields an empty word, so "  5\tdown a" gives "5",
// "down", "a".
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) return words;
    // For the last word find_first_of returns npos, and min clamps it to the line's length.
    const std::size_t stop = std::min(line.find_first_of(" \t", pos), line.size());
    words.push_back(line.substr(pos, stop - pos));
    pos = stop;
  }
}

// A word of the script as a message shows it: its first bytes only, and every
// byte that is not printable ASCII (or is a backslash) as \xNN, so that no line
// can flood the terminal or write control codes to it.
std::string shown(std::string_view word) {
  constexpr std::size_t longest = 32;
  std::string text;
  for (const unsigned char byte : word.substr(0, longest)) {
    // Space, control bytes and bytes from 0x7f up are escaped: a tab shows as \x09.
    if (byte > ' ' && byte < 0x7f && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    }
  }
  if (word.size() > longest) text += "...";
  return text;
}

template <typename Number>
Number number(std::string_view word, std::string_view what) {
  Number value{};
  // The whole word must parse: "12x" fails because rest stops at 'x', and a value outside Number's
  // range fails with an error code.
  const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || rest != word.data() + word.size())
    throw std::invalid_argument("bad " + std::string(what) + " '" + shown(word) + "'");
  return value;
}

// The time comes as text so a caller can show a sum such as "1000 + 5".
std::invalid_argument after_the_latest(std::string_view time) {
  return std::invalid_argument("time " + std::string(time) + " is after the latest, " +
                               std::to_string(Script::latest_ms) + " ms (three days)");
}

// A time in milliseconds; one too large for 64 bits is too late as well.
std::uint64_t time_ms(std::string_view word) {
  std::uint64_t ms = 0;
  const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), ms);
  // Overflow is told apart from bad syntax, so a 25-digit time is reported as too late rather than
  // as malformed; a time that fits in 64 bits but passes latest_ms is caught later by Script::at.
  const bool too_large = error == std::errc::result_out_of_range;
  if (rest != word.data() + word.size() || (error != std::errc{} && !too_large))
    throw std::invalid_argument("bad time '" + shown(word) + "'");
  if (too_large) throw after_the_latest(shown(word));
  return ms;
}

Key named_key(std::string_view word) {
  if (const auto key = key_from_name(word)) return *key;
  throw std::invalid_argument("unknown key '" + shown(word) + "'");
}

void expect_words(const std::vector<std::string_view>& words, std::size_t count,
                  std::string_view form) {
  // count includes the time word, which is why the expected form is shown after "<ms> ".
  if (words.size() != count)
    throw std::invalid_argument("expected '<ms> " + std::string(form) + "'");
}

void require(bool holds, const std::string& message) {
  if (!holds) throw std::invalid_argument(message);
}

// One non-blank, non-comment line, added to the script.
void parse_line(Script& script, std::string_view line) {
  const auto words = split_words(line);
  require(words.size() >= 2, "expected '<ms> <event> ...'");
  // The time is checked and applied before the verb, so a line with a backwards time fails on its
  // time even when its verb is unknown.
  script.at(time_ms(words[0]));
  const std::string_view verb = words[1];
  if (verb == "down" || verb == "up") {
    expect_words(words, 3, std::string(verb) + " <key>");
    const Key key = named_key(words[2]);
    verb == "down" ? script.down(key) : script.up(key);
  } else if (verb == "axis") {
    expect_words(words, 5, "axis <pad> <axis> <raw value>");
    script.axis(number<int>(words[2], "pad"), number<int>(words[3], "axis"),
                number<int>(words[4], "raw value"));
  } else if (verb == "button") {
    expect_words(words, 5, "button <pad> <button> <0|1>");
    const std::string_view state = words[4];
    // Only the exact words "0" and "1" pass; "01" is rejected.
    require(state == "0" || state == "1", "button state must be 0 or 1");
    script.button(number<int>(words[2], "pad"), number<int>(words[3], "button"), state == "1");
  } else if (verb == "box") {
    expect_words(words, 3, "box <yes|no>");
    require(words[2] == "yes" || words[2] == "no", "box answer must be yes or no");
    script.box(words[2] == "yes");
  } else if (verb == "end") {
    expect_words(words, 2, "end");
    script.end();
  } else {
    throw std::invalid_argument("unknown event '" + shown(verb) + "'");
  }
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

// Only lower-case names match: "A" and "kp10" both give nullopt.
std::optional<Key> key_from_name(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return offset_key(Key::a, name[0] - 'a');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return offset_key(Key::digit0, name[0] - '0');
  if (name.size() == 3 && name.starts_with("kp") && name[2] >= '0' && name[2] <= '9')
    return offset_key(Key::kp0, name[2] - '0');
  for (const auto& named : named_keys)
    if (named.name == name) return named.key;
  return std::nullopt;
}

// Goes through the streaming reader so that whole-text parsing has the same limits and error
// messages.
Script Script::parse(std::string_view text) {
  ScriptReader reader;
  reader.feed(text);
  return reader.finish();
}

void ScriptReader::feed(std::string_view piece) {
  // bytes_ never passes max_text_bytes, so this subtraction cannot wrap. Only the part that fits
  // is read, so a bad line inside it is reported before the size error.
  const bool too_large = piece.size() > Script::max_text_bytes - bytes_;
  if (too_large) piece = piece.substr(0, Script::max_text_bytes - bytes_);
  bytes_ += piece.size();
  while (!piece.empty()) {
    const std::size_t stop = piece.find('\n');
    const std::string_view part = piece.substr(0, stop);
    // A line may hold one byte more when that byte is a carriage return: the
    // CR of a CRLF belongs to the newline, not to the line. Whether it ends
    // the line shows only once the next byte comes, so a line held here may
    // end in a CR that is still undecided.
    const bool ends_in_cr = part.empty() ? line_.ends_with('\r') : part.back() == '\r';
    // With max_line_bytes at 4096, a line of 4096 bytes followed by a CR is held as 4097 bytes and
    // accepted. When part is empty the newline came straight after held text, so the held text's
    // last byte decides.
    if (line_.size() + part.size() > Script::max_line_bytes + ends_in_cr)
      throw ScriptError(line_number_, "the line is longer than " +
                                          std::to_string(Script::max_line_bytes) + " bytes");
    line_ += part;
    // Without a newline the partial line waits in line_ for the next piece.
    if (stop == std::string_view::npos) break;
    take_line();
    piece.remove_prefix(stop + 1);
  }
  // Thrown only after the complete lines that fit are taken, so it names the line where the text
  // overflows.
  if (too_large)
    throw ScriptError(line_number_, "the script is longer than " +
                                        std::to_string(Script::max_text_bytes) + " bytes");
}

Script ScriptReader::finish() {
  // A final line without a newline is still read. The script is moved out, so the reader's script
  // is left moved-from.
  if (!line_.empty()) take_line();
  return std::move(script_);
}

void ScriptReader::take_line() {
  std::string_view line = line_;
  // Only one trailing CR is removed, the one belonging to a CRLF.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] != '#') {
    try {
      parse_line(script_, line);
    } catch (const std::invalid_argument& error) {
      throw ScriptError(line_number_, error.what());
    }
  }
  line_.clear();
  // Skipped blank and comment lines are counted too, so the numbers match the file's lines.
  ++line_number_;
}

Script& Script::at(std::uint64_t ms) {
  // An equal time is allowed, so several events may share one moment.
  require(ms >= cursor_, "time " + std::to_string(ms) + " is before " + std::to_string(cursor_));
  if (ms > latest_ms) throw after_the_latest(std::to_string(ms));
  cursor_ = ms;
  return *this;
}

Script& Script::after(std::uint64_t ms) {
  // Written as latest_ms - cursor_ so the check itself cannot overflow; cursor_ never exceeds
  // latest_ms.
  if (ms > latest_ms - cursor_)
    throw after_the_latest(std::to_string(cursor_) + " + " + std::to_string(ms));
  return at(cursor_ + ms);
}

Script& Script::down(Key key) {
  require(key != Key::unknown && key != Key::count, "not a key");
  return add({.kind = ScriptEvent::Kind::key_down, .key = key});
}

Script& Script::up(Key key) {
  require(key != Key::unknown && key != Key::count, "not a key");
  return add({.kind = ScriptEvent::Kind::key_up, .key = key});
}

// With the cursor at 1000, this gives down at 1000 and up at 1050, and leaves the cursor at 1050.
Script& Script::tap(Key key, std::uint64_t hold_ms) { return down(key).after(hold_ms).up(key); }

Script& Script::axis(int pad, int axis, int raw) {
  require(axis >= 0 && axis < max_axes, "axis must be 0-" + std::to_string(max_axes - 1));
  require(raw >= -32768 && raw <= 32767, "raw value must be -32768..32767");
  // axis + 1 grows the pad to hold this axis: axis 3 makes at least 4 axes.
  declare_pad(pad, axis + 1, 0);
  return add({.kind = ScriptEvent::Kind::axis, .pad = pad, .index = axis, .value = raw});
}

Script& Script::button(int pad, int button, bool down) {
  require(button >= 0 && button < max_buttons,
          "button must be 0-" + std::to_string(max_buttons - 1));
  declare_pad(pad, 0, button + 1);
  return add({.kind = ScriptEvent::Kind::button, .pad = pad, .index = button, .value = down});
}

Script& Script::pad(int pad, int axes, int buttons) {
  require(axes >= 0 && axes <= max_axes && buttons >= 0 && buttons <= max_buttons,
          "a gamepad has 0-" + std::to_string(max_axes) + " axes and 0-" +
              std::to_string(max_buttons) + " buttons");
  declare_pad(pad, 0, 0);
  // declare_pad checks the number and fills the pads below it, then the shape is set exactly;
  // later axis or button events can still grow it.
  pads_[pad] = {axes, buttons};
  return *this;
}

Script& Script::box(bool yes) { return add({.kind = ScriptEvent::Kind::box, .value = yes}); }

Script& Script::end() { return add({.kind = ScriptEvent::Kind::end}); }

std::uint64_t Script::end_ms() const {
  const auto explicit_end = std::find_if(events_.begin(), events_.end(), [](const ScriptEvent& e) {
    return e.kind == ScriptEvent::Kind::end;
  });
  if (explicit_end != events_.end()) return explicit_end->at_ms;
  // An empty script ends at tail_ms, 60000. Since the last time is at most latest_ms, the sum
  // cannot wrap.
  return (events_.empty() ? 0 : events_.back().at_ms) + tail_ms;
}

Script& Script::add(ScriptEvent event) {
  // The cursor never moves back, so events_ stays in time order.
  event.at_ms = cursor_;
  events_.push_back(event);
  return *this;
}

// Pads are numbered in the order the system lists them, so naming pad 1
// means a pad 0 is there too. A pad grows to hold the axes and buttons that
// events name.
void Script::declare_pad(int pad, int axes, int buttons) {
  require(pad >= 0 && pad < max_pads, "pad must be 0-" + std::to_string(max_pads - 1));
  // New pads take PadShape's default, 2 axes and 1 button, and std::max keeps whichever count is
  // larger, so an axis 0 event leaves a fresh pad with 2 axes.
  if (static_cast<int>(pads_.size()) <= pad) pads_.resize(pad + 1);
  pads_[pad].axes = std::max(pads_[pad].axes, axes);
  pads_[pad].buttons = std::max(pads_[pad].buttons, buttons);
}

}  // namespace platform
