#include "platform/sdl/gamepads.h"

namespace platform::sdl {

Gamepads::~Gamepads() {
  for (Pad& pad : pads_)
    if (pad.joystick) SDL_JoystickClose(pad.joystick);
}

void Gamepads::list(Platform::Input& input) {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;  // no pads: the keyboard plays
  const int count = SDL_NumJoysticks();
  for (int device = 0; device < count; ++device) {
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    if (!joystick) continue;
    const Pad pad{joystick, SDL_JoystickInstanceID(joystick), SDL_JoystickNumAxes(joystick)};
    const int number = int(pads_.size());
    const int hats = SDL_JoystickNumHats(joystick);
    const int buttons = SDL_JoystickNumButtons(joystick);
    pads_.push_back(pad);

    input.gamepad_listed(number, pad.axes + 2 * hats, buttons);
    for (int axis = 0; axis < pad.axes; ++axis)
      input.gamepad_axis(number, axis, SDL_JoystickGetAxis(joystick, axis));
    for (int hat = 0; hat < hats; ++hat)
      report_hat(pad, hat, number, SDL_JoystickGetHat(joystick, hat), input);
    for (int button = 0; button < buttons; ++button)
      input.gamepad_button(number, button, SDL_JoystickGetButton(joystick, button) != 0);
  }
}

int Gamepads::pad_of(SDL_JoystickID id) const {
  for (int i = 0; i < int(pads_.size()); ++i)
    if (pads_[i].joystick && pads_[i].id == id) return i;
  return -1;
}

// A hat is two axes at full travel: left and up read as the far low end,
// right and down as the far high end, like a stick pushed all the way.
void Gamepads::report_hat(const Pad& pad, int number, int pad_index, Uint8 hat,
                          Platform::Input& input) {
  auto travel = [](bool low, bool high) { return low ? -32767 : high ? 32767 : 0; };
  const int horizontal = pad.axes + 2 * number;
  input.gamepad_axis(pad_index, horizontal, travel(hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT));
  input.gamepad_axis(pad_index, horizontal + 1, travel(hat & SDL_HAT_UP, hat & SDL_HAT_DOWN));
}

bool Gamepads::handle(const SDL_Event& event, Platform::Input& input) {
  switch (event.type) {
    case SDL_JOYAXISMOTION: {
      const int pad = pad_of(event.jaxis.which);
      if (pad >= 0) input.gamepad_axis(pad, event.jaxis.axis, event.jaxis.value);
      return true;
    }
    case SDL_JOYHATMOTION: {
      const int pad = pad_of(event.jhat.which);
      if (pad >= 0) report_hat(pads_[pad], event.jhat.hat, pad, event.jhat.value, input);
      return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const int pad = pad_of(event.jbutton.which);
      if (pad >= 0)
        input.gamepad_button(pad, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
      return true;
    }
    case SDL_JOYDEVICEREMOVED: {
      // An unplugged pad reads at rest, so a stick that was pushed as the
      // cable came out does not keep the fighter walking.
      const int pad = pad_of(event.jdevice.which);
      if (pad >= 0) {
        input.gamepad_removed(pad);
        SDL_JoystickClose(pads_[pad].joystick);
        pads_[pad].joystick = nullptr;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform::sdl
