// The boxes that report an error to the player. Main thread only.
#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// Shows "Unhandled Error #<code>" with "Line:<line>", the error text and
// "Continue?", and answers Yes (true) or No. Where no box can be shown (no
// display), the same words go to standard error and the answer is Yes, so
// the game goes on as far as it can.
bool ask_continue_box(SDL_Window* parent, int code, const std::string& text, int line);

// Shows "Unhandled Error #<code>" with the text and an OK button, for an
// error that ends the program whatever the answer; where no box can be shown
// the same words go to standard error.
void tell_ending_box(SDL_Window* parent, int code, const std::string& text);

}  // namespace platform::sdl
