// Keyboard and gamepad state: physical keys become the game's key codes, the
// held-key set and the typed-key buffer.
//
// Key codes, as the game tests them with key_held:
// - a letter key: the lower-case letter it types on the layout, whatever
//   Shift and Caps Lock make it type;
// - any other key that types a character: that character as typed when the
//   key went down (Shift included), kept until that key is released;
// - a key without a character: 256 x its PC scan code; it types the
//   character 0 followed by the scan code's character;
// - modifier and lock keys: 100000 + their key number; they type nothing;
// - keypad keys with Num Lock on: 100000 + 256..271, counting as the
//   character they type; with Num Lock off the digit and "." keys are
//   200000 + the same number and count as the cursor key they stand for.
#include <algorithm>

#include "platform/core.h"
#include "platform/input_state.h"

namespace platform {

namespace {

enum class Kind { none, character, scan, modifier, keypad };

struct KeyInfo {
  Kind kind = Kind::none;
  int plain = 0;      // character: typed without Shift (US layout)
  int shifted = 0;    // character: typed with Shift
  int number = 0;     // scan: scan code; modifier and keypad: key number
  int keypad_char = 0;  // keypad with Num Lock on: the character typed
  int cursor_scan = 0;  // keypad with Num Lock off: the cursor key's scan code, 0 for none
};

// clang-format off
struct CharacterKey { Key key; int plain, shifted; };
struct ScanKey { Key key; int scan; };
struct NumberedKey { Key key; int number; };
struct KeypadKey { Key key; int number; int character; int cursor_scan; };

constexpr CharacterKey character_keys[] = {
    {Key::digit0, '0', ')'}, {Key::digit1, '1', '!'}, {Key::digit2, '2', '@'},
    {Key::digit3, '3', '#'}, {Key::digit4, '4', '$'}, {Key::digit5, '5', '%'},
    {Key::digit6, '6', '^'}, {Key::digit7, '7', '&'}, {Key::digit8, '8', '*'},
    {Key::digit9, '9', '('}, {Key::space, ' ', ' '}, {Key::enter, 13, 13},
    {Key::escape, 27, 27}, {Key::backspace, 8, 8}, {Key::tab, 9, 9},
    {Key::minus, '-', '_'}, {Key::equals, '=', '+'}, {Key::left_bracket, '[', '{'},
    {Key::right_bracket, ']', '}'}, {Key::backslash, '\\', '|'}, {Key::semicolon, ';', ':'},
    {Key::apostrophe, '\'', '"'}, {Key::grave, '`', '~'}, {Key::comma, ',', '<'},
    {Key::period, '.', '>'}, {Key::slash, '/', '?'}};

constexpr ScanKey scan_keys[] = {
    {Key::up, 72}, {Key::down, 80}, {Key::left, 75}, {Key::right, 77},
    {Key::home, 71}, {Key::end, 79}, {Key::page_up, 73}, {Key::page_down, 81},
    {Key::insert, 82}, {Key::delete_key, 83},
    {Key::f1, 59}, {Key::f2, 60}, {Key::f3, 61}, {Key::f4, 62}, {Key::f5, 63},
    {Key::f6, 64}, {Key::f7, 65}, {Key::f8, 66}, {Key::f9, 67}, {Key::f10, 68},
    {Key::f11, 133}, {Key::f12, 134}};

constexpr NumberedKey modifier_keys[] = {
    {Key::numlock, 300}, {Key::capslock, 301}, {Key::scrolllock, 302},
    {Key::rshift, 303}, {Key::lshift, 304}, {Key::rctrl, 305}, {Key::lctrl, 306},
    {Key::ralt, 307}, {Key::lalt, 308}, {Key::rmeta, 309}, {Key::lmeta, 310}};

// With Num Lock off the digits and "." act as the cursor keys printed on
// them (0 Insert, 1 End, 2 Down, 3 Page Down, 4 Left, 6 Right, 7 Home,
// 8 Up, 9 Page Up, "." Delete); 5 stands for none. The other keypad keys
// type the same whatever Num Lock says.
constexpr KeypadKey keypad_keys[] = {
    {Key::kp0, 256, '0', 82}, {Key::kp1, 257, '1', 79}, {Key::kp2, 258, '2', 80},
    {Key::kp3, 259, '3', 81}, {Key::kp4, 260, '4', 75}, {Key::kp5, 261, '5', 0},
    {Key::kp6, 262, '6', 77}, {Key::kp7, 263, '7', 71}, {Key::kp8, 264, '8', 72},
    {Key::kp9, 265, '9', 73}, {Key::kp_period, 266, '.', 83},
    {Key::kp_divide, 267, '/', -1}, {Key::kp_multiply, 268, '*', -1},
    {Key::kp_minus, 269, '-', -1}, {Key::kp_plus, 270, '+', -1}, {Key::kp_enter, 271, 13, -1}};
// clang-format on

constexpr int modifier_base = 100000;
constexpr int cursor_keypad_base = 200000;
constexpr int no_cursor_key = -1;  // keypad keys that Num Lock does not change

using KeyTable = std::array<KeyInfo, static_cast<std::size_t>(Key::count)>;

KeyTable make_key_table() {
  KeyTable table{};
  auto at = [&](Key key) -> KeyInfo& { return table[static_cast<std::size_t>(key)]; };
  for (int letter = 0; letter < 26; ++letter) {
    at(Key(int(Key::a) + letter)) = {Kind::character, 'a' + letter, 'A' + letter};
  }
  for (const auto& k : character_keys) at(k.key) = {Kind::character, k.plain, k.shifted};
  for (const auto& k : scan_keys) at(k.key) = {Kind::scan, 0, 0, k.scan};
  for (const auto& k : modifier_keys) at(k.key) = {Kind::modifier, 0, 0, k.number};
  for (const auto& k : keypad_keys) {
    at(k.key) = {Kind::keypad, 0, 0, k.number, k.character, k.cursor_scan};
  }
  return table;
}

const KeyTable key_table = make_key_table();

const KeyInfo& info(Key key) { return key_table[static_cast<std::size_t>(key)]; }

bool valid(Key key) { return key > Key::unknown && key < Key::count; }

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int flip_case(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c - 'A' + 'a'; }

int lower_case(int c) { return (c >= 'A' && c <= 'Z') ? flip_case(c) : c; }

// What Shift makes of an unshifted character: the US layout's pairs, for
// whichever key types that character.
int shift_of(int plain) {
  for (const auto& k : character_keys) {
    if (k.plain == plain) return k.shifted;
  }
  return plain;
}

bool own_layout(int layout_char) { return layout_char >= 0 && layout_char <= 255; }

// What the key types on the layout without Shift or Caps Lock.
int plain_character(const KeyInfo& key, int layout_char) {
  return own_layout(layout_char) ? layout_char : key.plain;
}

int typed_character(const KeyInfo& key, int layout_char, bool shift, bool caps) {
  const int plain = plain_character(key, layout_char);
  if (is_letter(plain)) {
    const bool upper = shift != caps;  // Shift undoes Caps Lock
    const bool is_upper = plain >= 'A' && plain <= 'Z';
    return upper == is_upper ? plain : flip_case(plain);
  }
  if (!shift) return plain;
  if (!own_layout(layout_char)) return key.shifted;
  // Layouts whose digit row types other characters put the digits on Shift.
  const bool digit_row = key.plain >= '0' && key.plain <= '9';
  if (digit_row && plain != key.plain) return key.plain;
  return shift_of(plain);
}

// Two players share one keyboard, and B attacks on right Shift: were a
// letter the character it typed, A's letters would stop counting whenever B
// attacks, and all of them under Caps Lock. So a letter key counts as the
// key it is. Every other character key counts as what it typed: a top-row
// key is a digit for the menus only where it types one.
int character_key_code(const KeyInfo& key, int layout_char, int typed) {
  const int plain = plain_character(key, layout_char);
  return is_letter(plain) ? lower_case(plain) : typed;
}

std::string scan_text(int scan) { return std::string{char(0), char(scan)}; }

// What one key going down means: the code it counts as, its twin's code and
// what it types.
struct Press {
  KeyCode code = 0;
  KeyCode twin = 0;
  std::string typed;
};

Press press_of(const KeyInfo& key, int layout_char, bool shift, bool caps, bool num_lock) {
  switch (key.kind) {
    case Kind::character: {
      const int c = typed_character(key, layout_char, shift, caps);
      return {character_key_code(key, layout_char, c), 0, std::string(1, char(c))};
    }
    case Kind::scan:
      return {256 * key.number, 0, scan_text(key.number)};
    case Kind::modifier:
      return {modifier_base + key.number, 0, ""};
    case Kind::keypad:
      if (num_lock || key.cursor_scan == no_cursor_key) {
        return {modifier_base + key.number, key.keypad_char, std::string(1, char(key.keypad_char))};
      }
      if (key.cursor_scan == 0) return {cursor_keypad_base + key.number, 0, ""};
      return {cursor_keypad_base + key.number, 256 * key.cursor_scan, scan_text(key.cursor_scan)};
    case Kind::none:
      break;
  }
  return {};
}

}  // namespace

// ---- State --------------------------------------------------------------------

bool Platform::Input::State::held_code(KeyCode wanted) const {
  if (wanted == 0) return false;
  for (int k = 0; k < key_count; ++k) {
    if (code[k].load(std::memory_order_relaxed) == wanted ||
        twin[k].load(std::memory_order_relaxed) == wanted) {
      return true;
    }
  }
  return false;
}

void Platform::Input::State::type(const std::string& text) {
  // A full buffer drops the key, as the PC's keyboard buffer does.
  if (text.empty() || typed.size() >= typed_buffer_size) return;
  typed.push_back(text);
  keys_typed.fetch_add(1);
}

std::string Platform::Input::State::take_typed() {
  std::lock_guard lock(typed_mutex);
  if (typed.empty()) return "";
  std::string oldest = std::move(typed.front());
  typed.pop_front();
  return oldest;
}

void Platform::Input::State::clear_typed() {
  std::lock_guard lock(typed_mutex);
  typed.clear();
}

int Platform::Input::State::axis_position(int stick) const {
  constexpr int missing = 128, at_rest = 127;
  if (stick < 0 || stick / 2 >= int(gamepads.size())) return missing;
  const Gamepad& pad = gamepads[stick / 2];
  const int axis = stick % 2;
  if (!pad.listed || axis >= pad.axes) return missing;
  if (pad.removed) return at_rest;
  const int raw = std::max(pad.raw[axis].load(), -32767);
  double v = std::clamp(raw / 32767.0, -1.0, 1.0);
  if (v > -0.01 && v <= 0.01) v = 0;  // the stick's dead centre
  const int position = round_half_even(v * 127) + 127;
  return std::clamp(position, 1, 254);
}

int Platform::Input::State::button_value(int selector) const {
  if (selector != 1 && selector != 3) return 0;
  const Gamepad& pad = gamepads[selector / 2];
  if (!pad.listed || pad.removed || pad.buttons < 1) return 0;
  return pad.first_button ? button_pressed : 0;
}

// ---- Input --------------------------------------------------------------------

Platform::Input::Input() : state_(std::make_unique<State>()) {}

Platform::Input::~Input() = default;  // State is complete only here

Platform::Input::State& Platform::Input::state() { return *state_; }

void Platform::Input::key_down(Key key, std::uint64_t now_ms, int layout_char) {
  State& s = *state_;
  const bool ctrl = s.held(Key::lctrl) || s.held(Key::rctrl);
  if (ctrl && (key == Key::pause || key == Key::scrolllock)) {  // Ctrl+Break
    request_quit();
    return;
  }
  std::lock_guard lock(s.typed_mutex);
  const Press press = valid(key) ? press_of(info(key), layout_char,
                                            s.held(Key::lshift) || s.held(Key::rshift),
                                            s.caps_lock, s.num_lock)
                                 : Press{};
  if (valid(key)) {
    s.code[int(key)] = press.code;
    s.twin[int(key)] = press.twin;
  }
  if (s.paused) {
    // The key that ends a pause only ends it: it is held, but neither typed
    // nor seen as a key going down.
    s.repeat.active = false;
    s.paused = false;
    return;
  }
  if (key == Key::pause || (ctrl && key == Key::numlock)) {
    s.repeat.active = false;
    s.paused = true;
    return;
  }
  s.keys_gone_down.fetch_add(1);
  s.type(press.typed);
  s.repeat = {true, key, press.typed, now_ms + repeat_delay_ms};
}

void Platform::Input::key_up(Key key) {
  State& s = *state_;
  if (!valid(key)) return;
  s.code[int(key)] = 0;
  s.twin[int(key)] = 0;
  std::lock_guard lock(s.typed_mutex);
  if (s.repeat.active && s.repeat.key == key) s.repeat.active = false;
}

void Platform::Input::set_locks(bool caps_lock, bool num_lock) {
  state_->caps_lock = caps_lock;
  state_->num_lock = num_lock;
}

void Platform::Input::tick(std::uint64_t now_ms) {
  State& s = *state_;
  std::lock_guard lock(s.typed_mutex);
  while (s.repeat.active && now_ms >= s.repeat.next_ms) {
    s.keys_gone_down.fetch_add(1);
    s.type(s.repeat.typed);
    s.repeat.next_ms += repeat_interval_ms;
  }
}

void Platform::Input::gamepad_listed(int pad, int axes_with_hats, int buttons) {
  if (pad < 0 || pad >= int(state_->gamepads.size())) return;
  State::Gamepad& p = state_->gamepads[pad];
  p.axes = axes_with_hats;
  p.buttons = buttons;
  p.removed = false;
  p.listed = true;
}

void Platform::Input::gamepad_axis(int pad, int axis, int raw) {
  if (pad < 0 || pad >= int(state_->gamepads.size()) || axis < 0 || axis >= 2) return;
  state_->gamepads[pad].raw[axis] = std::clamp(raw, -32768, 32767);
}

void Platform::Input::gamepad_button(int pad, int button, bool down) {
  if (pad < 0 || pad >= int(state_->gamepads.size()) || button != 0) return;
  state_->gamepads[pad].first_button = down;
}

void Platform::Input::gamepad_removed(int pad) {
  if (pad < 0 || pad >= int(state_->gamepads.size())) return;
  state_->gamepads[pad].removed = true;
}

void Platform::Input::request_quit() { state_->quit = true; }

bool Platform::Input::quit_requested() const { return state_->quit; }

bool Platform::Input::paused() const { return state_->paused; }

}  // namespace platform
