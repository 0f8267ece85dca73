#include "platform/sdl/error_box.h"

#include <iostream>

namespace platform::sdl {

bool ask_continue_box(SDL_Window* parent, int code, const std::string& text, int line) {
  const std::string title = "Unhandled Error #" + std::to_string(code);
  const std::string message = "Line:" + std::to_string(line) + "\n" + text + "\nContinue?";
  enum Answer { no, yes };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, "No"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               parent, title.c_str(), message.c_str(), 2, buttons, nullptr};
  int answer = yes;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    std::cerr << title << '\n' << message << '\n';
    return true;
  }
  return answer != no;
}

}  // namespace platform::sdl
