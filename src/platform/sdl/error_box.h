// The box that asks whether to go on after an error. Main thread only.
#pragma once

#include <SDL.h>

#include <string>

namespace platform::sdl {

// Shows "Unhandled Error #<code>" with "Line:<line>", the error text and
// "Continue?", and answers Yes (true) or No. Where no box can be shown (no
// display), the same words go to standard error and the answer is Yes, so
// the game goes on as far as it can.
bool ask_continue_box(SDL_Window* parent, int code, const std::string& text, int line);

}  // namespace platform::sdl
