// The game's window: the 320x200 page shown 1:1, or doubled and centred on
// black in full screen, with its caption and icon. Main thread only.
#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/display_modes.h"

namespace platform::sdl {

class Window {
 public:
  // Opens the window, captioned "Untitled"; throws std::runtime_error with
  // SDL's reason when it cannot.
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }

  void show(const Frame& frame);
  void show_again();  // the last frame, after the system has spoilt the window
  void set_title(const std::string& title);
  void set_icon(const std::array<Colour, 32 * 32>& argb);

  // Moves to the display state (window or one of the two full screens);
  // false when the display stays as it was. Nothing is shown: the caller
  // shows the frame that belongs to the new state.
  bool switch_to(DisplayState target);
  DisplayState display_state() const { return state_; }
  FullscreenChoice fullscreen_choice() const;

  // What the window shows now, row by row, as 0xAARRGGBB (for tests: read
  // straight after a frame was shown).
  std::vector<Colour> read_pixels(int& width, int& height) const;

 private:
  void release();
  std::vector<SDL_DisplayMode> listed_modes() const;
  static FullscreenChoice choice_among(const std::vector<SDL_DisplayMode>& modes);
  bool enter_fullscreen(const SDL_DisplayMode& mode);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  DisplayState state_ = DisplayState::window;
  Frame last_frame_{};
};

}  // namespace platform::sdl
