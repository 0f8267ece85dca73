/*
 * Owns the SDL window, its renderer and a streaming texture of the screen's size. It turns palette
 * frames into ARGB texels and draws them centred on black, at their own size in the window state
 * and doubled in the others. The last frame shown is kept, so that expose and resize events can
 * redraw without the game. switch_to moves state_ between the window and the full-screen states,
 * with choose_fullscreen_modes picking by index among the display's listed modes.
 */
#include "platform/sdl/window.h"

#include <stdexcept>

namespace platform::sdl {

// Each object is made only if the one before it was, so a failure at any step leaves texture_ null
// and one check covers all three.
Window::Window() {
  // The game paces itself at 100 frames a second; waiting for the display's
  // refresh would hold it to the display's rate.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  window_ = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen_width, screen_height, 0);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 screen_width, screen_height);
  if (!texture_) {
    // The reason is read before release makes further SDL calls.
    const std::string reason = SDL_GetError();
    release();
    throw std::runtime_error("cannot open the game's window: " + reason);
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  // Shows the default last_frame_, so the window has a picture from the start.
  show(last_frame_);
}

Window::~Window() { release(); }

void Window::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void Window::show(const Frame& frame) {
  // When called from show_again, the frame is last_frame_ itself, and copying it onto itself is
  // skipped.
  if (&frame != &last_frame_) last_frame_ = frame;
  void* pixels = nullptr;
  int pitch = 0;
  // If the lock fails, the texture's earlier texels are presented again.
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < screen_height; ++y) {
      // Rows are pitch bytes apart, which may be more than the width, and each pixel is a palette
      // index looked up in frame.colours.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      for (int x = 0; x < screen_width; ++x)
        row[x] = frame.colours[frame.pixels[y * screen_width + x]];
    }
    SDL_UnlockTexture(texture_);
  }
  int output_width = 0, output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  const int scale = state_ == DisplayState::window ? 1 : 2;
  // For example, a 320x200 screen at full screen on a 1920x1080 output is drawn as 640x400 at
  // (640, 340).
  const SDL_Rect page{(output_width - scale * screen_width) / 2,
                      (output_height - scale * screen_height) / 2, scale * screen_width,
                      scale * screen_height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &page);
  SDL_RenderPresent(renderer_);
}

void Window::show_again() { show(last_frame_); }

void Window::set_title(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::set_icon(const std::array<Colour, 32 * 32>& argb) {
  // The surface borrows the array's pixels, at 128 bytes a row. const_cast is there only because
  // SDL's parameter is not const.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Colour*>(argb.data()), 32, 32, 32, 32 * sizeof(Colour), SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

std::vector<SDL_DisplayMode> Window::listed_modes() const {
  std::vector<SDL_DisplayMode> modes;
  // A failed display lookup gives no modes, and a mode that cannot be read is skipped. The indices
  // therefore refer to this vector, not to SDL's mode numbers.
  const int display = SDL_GetWindowDisplayIndex(window_);
  const int count = display < 0 ? 0 : SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(mode);
  }
  return modes;
}

FullscreenChoice Window::choice_among(const std::vector<SDL_DisplayMode>& modes) {
  std::vector<DisplayMode> sizes;
  for (const SDL_DisplayMode& mode : modes) sizes.push_back({mode.w, mode.h});
  return choose_fullscreen_modes(sizes);
}

FullscreenChoice Window::fullscreen_choice() const { return choice_among(listed_modes()); }

// The mode itself where the system lets the game change it; where it does
// not (a compositor that owns the screen), the desktop's own mode with the
// doubled page centred all the same.
bool Window::enter_fullscreen(const SDL_DisplayMode& mode) {
  // Exclusive full screen at the mode is tried first. Desktop full screen is the fallback, so
  // false means both failed.
  if (SDL_SetWindowDisplayMode(window_, &mode) == 0 &&
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0)
    return true;
  return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

bool Window::switch_to(DisplayState target) {
  // False means nothing changed, and apply_fullscreen then does not redraw.
  if (target == state_) return false;
  if (target == DisplayState::window) {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) return false;  // still full screen
    SDL_SetWindowSize(window_, screen_width, screen_height);
    SDL_ShowCursor(SDL_ENABLE);
    state_ = target;
  } else {
    // The modes are listed once, so the chosen index points into the same list it was chosen from.
    const std::vector<SDL_DisplayMode> modes = listed_modes();
    const FullscreenChoice choice = choice_among(modes);
    const std::optional<int> wanted =
        target == DisplayState::first_fullscreen ? choice.first : choice.second;
    // state_ changes only when a mode was found and entered.
    if (!wanted || !enter_fullscreen(modes[*wanted])) return false;  // no mode: the window stays
    SDL_ShowCursor(SDL_DISABLE);
    state_ = target;
  }
  return true;
}

std::vector<Colour> Window::read_pixels(int& width, int& height) const {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // On a failed read the vector is emptied, but width and height still hold the output size.
  std::vector<Colour> pixels(std::size_t(width) * height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           width * int(sizeof(Colour))) != 0)
    pixels.clear();
  return pixels;
}

}  // namespace platform::sdl
