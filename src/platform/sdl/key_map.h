// From SDL's view of a key to the game's: the physical key, and the
// character it types on the user's layout without Shift.
#pragma once

#include <SDL.h>

#include "platform/input.h"

namespace platform::sdl {

// The physical key at SDL's scancode (its position on the keyboard);
// Key::unknown for keys the game cannot tell apart.
Key key_for_scancode(SDL_Scancode scancode);

// The unshifted character that the key types on the user's layout, for the
// keys whose character depends on the layout (letters, digits, punctuation,
// Space); -1 for every other key, whose meaning is the same on every layout.
int layout_char(const SDL_Keysym& keysym);

}  // namespace platform::sdl
