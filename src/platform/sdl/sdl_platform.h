// The game in a real window: SDL2 for the window, keyboard, gamepads and
// timing, SDL_mixer for sound (pictures are read by the decoder folder).
//
// Threads: the thread that makes the SdlPlatform is the main thread; `run`
// plays the game on a thread of its own while the main thread polls events,
// feeds the input state, shows the frames the game hands over and does the
// window work the game thread asks of it (SDL's window, renderer, event and
// message-box calls all stay on the main thread).
//
// This header includes no SDL header: the program's entry includes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/display_modes.h"

namespace platform::sdl {

// The folder that holds the program ("" when the system cannot say).
std::string program_folder();

class SdlPlatform : public Platform {
 public:
  // Starts SDL's video and opens the 320x200 window captioned "Untitled";
  // throws std::runtime_error with the reason when it cannot.
  explicit SdlPlatform(std::string asset_root);
  ~SdlPlatform() override;

  // Plays `game` on the game thread until it returns (status 0) or ends the
  // program (ProgramEnd's status), and returns that status. Main thread.
  int run(const std::function<void(Platform&)>& game);

  // For tests: what the window shows now, and the display state.
  std::vector<Colour> window_pixels(int& width, int& height);
  DisplayState display_state();

 protected:
  std::uint64_t now_ms() override;
  void sleep_ms(std::uint64_t ms) override;
  void present(const Frame& frame) override;
  void automatic_presentation(bool on) override;
  void apply_window_title(const std::string& title) override;
  void apply_window_icon(const std::array<Colour, 32 * 32>& rgba) override;
  void apply_fullscreen(bool on) override;
  bool decode_picture(const std::string& file, DecodedPicture& out) override;
  void sound_play(const std::string& file) override;
  SoundHandle sound_open(const std::string& file) override;
  void sound_loop(SoundHandle sound) override;
  void sound_stop(SoundHandle sound) override;
  void list_gamepads() override;
  bool ask_continue(int code, const std::string& text, int line) override;

 private:
  struct Backend;

  int play(const std::function<void(Platform&)>& game);

  std::unique_ptr<Backend> backend_;
};

}  // namespace platform::sdl
