/*
 * Builds the error boxes on SDL_ShowMessageBox. Each box shares one helper that titles it with the
 * error code. When no box can be shown, the helper falls back to standard error and a given
 * answer.
 */
#include "platform/sdl/error_box.h"

#include <iostream>
#include <span>

namespace platform::sdl {
namespace {

// The button chosen, or `unseen` when no box could be shown and its words
// went to standard error instead.
int show_error_box(SDL_Window* parent, int code, const std::string& message,
                   std::span<const SDL_MessageBoxButtonData> buttons, int unseen) {
  const std::string title = "Unhandled Error #" + std::to_string(code);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               parent,
                               title.c_str(),
                               message.c_str(),
                               int(buttons.size()),
                               buttons.data(),
                               nullptr};
  // The preset covers SDL leaving the answer unwritten.
  int answer = unseen;
  // A nonzero result means no box was shown, so its words go to standard error instead.
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    std::cerr << title << '\n' << message << '\n';
    return unseen;
  }
  return answer;
}

}  // namespace

bool ask_continue_box(SDL_Window* parent, int code, const std::string& text, int line) {
  // no = 0 and yes = 1 serve as the button ids.
  enum Answer { no, yes };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, "No"},
  };
  const std::string message = "Line:" + std::to_string(line) + "\n" + text + "\nContinue?";
  // Only an explicit No ends the program. Enter picks Yes, Escape picks No, and an unshown box
  // yields yes.
  return show_error_box(parent, code, message, buttons, yes) != no;
}

void tell_ending_box(SDL_Window* parent, int code, const std::string& text) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"},
  };
  // The answer is ignored, since the program ends either way.
  show_error_box(parent, code, text, ok, 0);
}

}  // namespace platform::sdl
