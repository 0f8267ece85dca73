#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/decode/picture_files.h"
#include "platform/input.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/main_thread.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"

namespace platform::sdl {
namespace {

// How long the main thread waits for an event before it looks at the clock:
// key repeats come every 30 ms and the page is repainted every 32 ms while
// the game has not yet shown a frame of its own.
constexpr int event_wait_ms = 8;
constexpr Uint32 no_event_type = Uint32(-1);  // SDL_RegisterEvents had none left
constexpr std::uint64_t repaint_interval_ms = 32;

// With no display SDL falls back by itself on a window that is drawn
// nowhere, and the game would play unseen for ever; such a window is taken
// only when asked for by name (as the tests do).
bool invisible_driver_by_default() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return (driver == "offscreen" || driver == "dummy") &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

struct SdlVideo {
  SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("cannot start SDL's video: ") + SDL_GetError());
    if (invisible_driver_by_default()) {
      SDL_Quit();
      throw std::runtime_error("no display to open the game's window on");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

bool is_enter(Key key) { return key == Key::enter || key == Key::kp_enter; }

}  // namespace

std::string program_folder() {
  char* path = SDL_GetBasePath();
  const std::string folder = path ? path : "";
  SDL_free(path);
  return folder;
}

struct SdlPlatform::Backend {
  explicit Backend(SdlPlatform& platform)
      : platform(platform),
        sound([this](const std::string& reason) { say_no_audio(reason); }),
        wake_event(SDL_RegisterEvents(1)),
        queue([this] { wake(); }) {
    SDL_StopTextInput();  // keys only: no input method window over the game
  }

  SdlPlatform& platform;
  SdlVideo video;
  Window window;
  Gamepads gamepads;
  Sound sound;
  Uint32 wake_event;
  MainThreadQueue queue;

  std::atomic<bool> automatic{true};
  std::atomic<bool> alt_enter_pending{false};
  std::atomic<bool> wakes_fail{false};
  std::uint64_t last_repaint_ms = 0;

  std::mutex frame_mutex;
  Frame handed;  // the latest frame the game thread has finished
  bool frame_waiting = false;

  std::mutex sleep_mutex;
  std::condition_variable sleep_ended;  // the program was told to end

  // Hurries the main thread out of its wait for events. A wake that SDL
  // cannot queue (no event type was left to register, or its queue is full)
  // is only late: the main thread looks for work when its wait times out. From
  // then on it waits no more than a millisecond at a time, so that frames and
  // window requests are not held back by wakes that do not come.
  void wake() {
    SDL_Event event{};
    event.type = wake_event;
    if (wake_event == no_event_type || SDL_PushEvent(&event) != 1) wakes_fail = true;
  }

  // The game cannot go on without sound: before the window closes, its error
  // box says why, and how to play without a sound output.
  void say_no_audio(const std::string& reason) {
    const std::string text = "The game cannot open the audio device\n(" + reason +
                             ").\n\nIt needs a working sound output. To play without\n"
                             "sound, start it with SDL_AUDIODRIVER=dummy.";
    queue.run([&] { tell_ending_box(window.handle(), Sound::no_audio_status, text); });
  }

  void quit_may_have_come() {
    std::lock_guard lock(sleep_mutex);
    sleep_ended.notify_all();
  }

  void handle_key(const SDL_KeyboardEvent& key_event) {
    if (key_event.repeat) return;  // the game makes its own repeats
    const SDL_Keysym& keysym = key_event.keysym;
    const Key key = key_for_scancode(keysym.scancode);
    Platform::Input& input = platform.input();
    input.set_locks(keysym.mod & KMOD_CAPS, keysym.mod & KMOD_NUM);
    if (key_event.type == SDL_KEYUP) {
      input.key_up(key);
      return;
    }
    if (is_enter(key) && (keysym.mod & KMOD_ALT)) {
      alt_enter_pending = true;  // carried out as the game shows its next frame
      return;
    }
    input.key_down(key, SDL_GetTicks64(), layout_char(keysym));
    quit_may_have_come();  // Ctrl+Break
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:  // the window closed, or SIGINT / SIGTERM
        platform.input().request_quit();
        quit_may_have_come();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        handle_key(event.key);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          window.show_again();
        break;
      default:
        gamepads.handle(event, platform.input());
        break;
    }
  }

  void show_handed_frame() {
    std::unique_lock lock(frame_mutex);
    if (!frame_waiting) return;
    frame_waiting = false;
    const Frame frame = handed;
    lock.unlock();
    if (alt_enter_pending.exchange(false))
      window.switch_to(after_alt_enter(window.display_state(), window.fullscreen_choice()));
    window.show(frame);
  }

  // One round of the main thread's work.
  void serve(int wait_ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wakes_fail ? 1 : wait_ms)) {
      handle(event);
      while (SDL_PollEvent(&event)) handle(event);
    }
    const std::uint64_t now = SDL_GetTicks64();
    platform.input().tick(now);
    queue.run_waiting();
    show_handed_frame();
    if (automatic && now - last_repaint_ms >= repaint_interval_ms) {
      window.show(platform.snapshot());
      last_repaint_ms = now;
    }
  }
};

SdlPlatform::SdlPlatform(std::string asset_root)
    : Platform(std::move(asset_root)), backend_(std::make_unique<Backend>(*this)) {}

SdlPlatform::~SdlPlatform() = default;

int SdlPlatform::play(const std::function<void(Platform&)>& game) {
  try {
    game(*this);
    return 0;
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    std::cerr << "korvalen: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "korvalen: the game stopped on an unknown error\n";
  }
  return 1;
}

int SdlPlatform::run(const std::function<void(Platform&)>& game) {
  std::atomic<bool> finished{false};
  int status = 0;
  std::thread game_thread([&] {
    status = play(game);
    SDL_TLSCleanup();  // SDL frees its per-thread data (the error text) only on threads it made
    finished = true;
    backend_->wake();
  });
  while (!finished) backend_->serve(event_wait_ms);
  game_thread.join();
  return status;
}

std::vector<Colour> SdlPlatform::window_pixels(int& width, int& height) {
  std::vector<Colour> pixels;
  backend_->queue.run([&] { pixels = backend_->window.read_pixels(width, height); });
  return pixels;
}

DisplayState SdlPlatform::display_state() {
  DisplayState state{};
  backend_->queue.run([&] { state = backend_->window.display_state(); });
  return state;
}

std::uint64_t SdlPlatform::now_ms() { return SDL_GetTicks64(); }

void SdlPlatform::sleep_ms(std::uint64_t ms) {
  std::unique_lock lock(backend_->sleep_mutex);
  backend_->sleep_ended.wait_for(lock, std::chrono::milliseconds(ms),
                                 [&] { return input().quit_requested(); });
}

// The game thread never waits for the display: the main thread shows the
// latest frame handed over, and a frame it had no time for is skipped.
void SdlPlatform::present(const Frame& frame) {
  {
    std::lock_guard lock(backend_->frame_mutex);
    backend_->handed = frame;
    backend_->frame_waiting = true;
  }
  backend_->wake();
}

void SdlPlatform::automatic_presentation(bool on) { backend_->automatic = on; }

void SdlPlatform::apply_window_title(const std::string& title) {
  backend_->queue.run([&] { backend_->window.set_title(title); });
}

void SdlPlatform::apply_window_icon(const std::array<Colour, 32 * 32>& rgba) {
  backend_->queue.run([&] { backend_->window.set_icon(rgba); });
}

// The page is shown in the new state before the display option goes on.
void SdlPlatform::apply_fullscreen(bool on) {
  const Frame page = snapshot();
  backend_->queue.run([&] {
    Window& window = backend_->window;
    if (window.switch_to(
            after_set_fullscreen(window.display_state(), on, window.fullscreen_choice())))
      window.show(page);
  });
}

bool SdlPlatform::decode_picture(const std::string& file, DecodedPicture& out) {
  return decode_picture_file(file, out);
}

void SdlPlatform::sound_play(const std::string& file) { backend_->sound.play(file); }
SoundHandle SdlPlatform::sound_open(const std::string& file) { return backend_->sound.open(file); }
void SdlPlatform::sound_loop(SoundHandle sound) { backend_->sound.loop(sound); }
void SdlPlatform::sound_stop(SoundHandle sound) { backend_->sound.stop(sound); }

void SdlPlatform::list_gamepads() {
  backend_->queue.run([&] { backend_->gamepads.list(input()); });
}

bool SdlPlatform::ask_continue(int code, const std::string& text, int line) {
  bool go_on = true;
  backend_->queue.run(
      [&] { go_on = ask_continue_box(backend_->window.handle(), code, text, line); });
  return go_on;
}

}  // namespace platform::sdl
