/*
 * Turns SDL's key events into the game's Key values and into the character a key types on the
 * player's layout. key_for_scancode first looks for the scancode in the ranges of key_runs,
 * working out the key by its distance from the range's start, and only then scans single_keys one
 * by one. layout_char uses that physical key to decide whether the keysym's layout-dependent
 * keycode is reported at all. Both depend on the Key enumeration's order: each run's keys, and the
 * spans tested in types_layout_character, must be consecutive in it.
 */
#include "platform/sdl/key_map.h"

#include <array>
#include <utility>

namespace platform::sdl {
namespace {

// Letters, digits and the keypad digits run in order in both numberings; the
// rest go one by one.
constexpr std::pair<SDL_Scancode, Key> single_keys[] = {
    {SDL_SCANCODE_0, Key::digit0},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_TAB, Key::tab},
    {SDL_SCANCODE_MINUS, Key::minus},
    {SDL_SCANCODE_EQUALS, Key::equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::left_bracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::right_bracket},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},
    {SDL_SCANCODE_NONUSHASH, Key::backslash},
    {SDL_SCANCODE_SEMICOLON, Key::semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::apostrophe},
    {SDL_SCANCODE_GRAVE, Key::grave},
    {SDL_SCANCODE_COMMA, Key::comma},
    {SDL_SCANCODE_PERIOD, Key::period},
    {SDL_SCANCODE_SLASH, Key::slash},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_PAGEUP, Key::page_up},
    {SDL_SCANCODE_PAGEDOWN, Key::page_down},
    {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_DELETE, Key::delete_key},
    {SDL_SCANCODE_LSHIFT, Key::lshift},
    {SDL_SCANCODE_RSHIFT, Key::rshift},
    {SDL_SCANCODE_LCTRL, Key::lctrl},
    {SDL_SCANCODE_RCTRL, Key::rctrl},
    {SDL_SCANCODE_LALT, Key::lalt},
    {SDL_SCANCODE_RALT, Key::ralt},
    {SDL_SCANCODE_LGUI, Key::lmeta},
    {SDL_SCANCODE_RGUI, Key::rmeta},
    {SDL_SCANCODE_CAPSLOCK, Key::capslock},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::numlock},
    {SDL_SCANCODE_SCROLLLOCK, Key::scrolllock},
    {SDL_SCANCODE_PAUSE, Key::pause},
    {SDL_SCANCODE_KP_0, Key::kp0},
    {SDL_SCANCODE_KP_PERIOD, Key::kp_period},
    {SDL_SCANCODE_KP_DIVIDE, Key::kp_divide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::kp_multiply},
    {SDL_SCANCODE_KP_MINUS, Key::kp_minus},
    {SDL_SCANCODE_KP_PLUS, Key::kp_plus},
    {SDL_SCANCODE_KP_ENTER, Key::kp_enter},
};

// An inclusive range of scancodes mapped onto consecutive Key values: a scancode n places past
// first_scancode maps to the Key n places past first_key.
struct KeyRun {
  SDL_Scancode first_scancode;
  SDL_Scancode last_scancode;
  Key first_key;
};

// The digit ranges start at 1, so 0 and keypad 0 are not covered here and come from single_keys.
constexpr KeyRun key_runs[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::a},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::digit1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::kp1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::f1},
};

// No bounds check: the result is a real Key only while the run's keys are consecutive in the
// enumeration.
Key offset(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

// The range tests take in every enumerator between Key::a and Key::digit9 and between Key::minus
// and Key::slash, whatever lies between them.
bool types_layout_character(Key key) {
  const int k = static_cast<int>(key);
  return (k >= static_cast<int>(Key::a) && k <= static_cast<int>(Key::digit9)) ||
         key == Key::space ||
         (k >= static_cast<int>(Key::minus) && k <= static_cast<int>(Key::slash));
}

}  // namespace

// Both searches are linear. For example, SDL_SCANCODE_KP_3 lies two past SDL_SCANCODE_KP_1, so the
// keypad run gives offset(Key::kp1, 2).
Key key_for_scancode(SDL_Scancode scancode) {
  for (const KeyRun& run : key_runs)
    if (scancode >= run.first_scancode && scancode <= run.last_scancode)
      return offset(run.first_key, scancode - run.first_scancode);
  // Several scancodes may share a key: SDL_SCANCODE_NONUSHASH and SDL_SCANCODE_BACKSLASH both give
  // Key::backslash.
  for (const auto& [code, key] : single_keys)
    if (code == scancode) return key;
  return Key::unknown;
}

// Latin-1 characters pass as they are: a key of the top row that types "é"
// on its layout is no digit, as on the player's own keyboard.
int layout_char(const SDL_Keysym& keysym) {
  // The test goes by the physical key, not by the keycode, so arrows, F keys and the keypad give
  // -1 whatever the layout makes them type.
  if (!types_layout_character(key_for_scancode(keysym.scancode))) return -1;
  const SDL_Keycode sym = keysym.sym;
  // Printable ASCII and Latin-1 from 0xA0 pass. Control codes, DEL, 0x80 to 0x9F, other Unicode
  // letters and SDL's scancode-based keycodes, which lie far above 0xFF, give -1.
  const bool latin1 = (sym >= 0x20 && sym < 0x7F) || (sym >= 0xA0 && sym <= 0xFF);
  return latin1 ? int(sym) : -1;
}

}  // namespace platform::sdl
