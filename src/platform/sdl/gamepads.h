// Gamepads through SDL's joystick interface, which reports each device's own
// axes, hats and buttons as they are (the game reads raw axes, with the hats
// as extra axes). Main thread only.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input.h"

namespace platform::sdl {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens every gamepad the system lists now, numbered in its order, and
  // reports each with its present state. The list is fixed from then on:
  // pads plugged in later are not taken.
  void list(Platform::Input& input);

  // Passes one joystick event of a listed pad on; false when the event is
  // none of theirs.
  bool handle(const SDL_Event& event, Platform::Input& input);

 private:
  struct Pad {
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    int axes = 0;  // real axes; each hat adds two after them
  };

  int pad_of(SDL_JoystickID id) const;
  static void report_hat(const Pad& pad, int number, int pad_index, Uint8 hat,
                         Platform::Input& input);

  std::vector<Pad> pads_;
};

}  // namespace platform::sdl
