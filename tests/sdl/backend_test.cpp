// The window backend under SDL's dummy drivers, driven by synthetic SDL
// events: each test plays a small "game" on the game thread while the test's
// own thread is the main thread that polls, presents and answers requests.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../scratch_folder.h"
#include "../test_files.h"
#include "platform/input.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound.h"

namespace {

using platform::Colour;
using platform::Platform;
using platform::sdl::DisplayState;
using platform::sdl::SdlPlatform;

// Polls the condition about once a millisecond until it holds or the deadline passes. The game
// thread needs this because the events it pushes are handled on the main thread in its own time,
// so their effect can only be waited for, not checked at once. A condition that already holds
// returns true without sleeping.
template <typename Condition>
bool eventually(Condition condition, int timeout_ms = 2000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    // The condition is tested before the deadline, so one that turns true during the last sleep
    // still counts as met.
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Builds a synthetic key event and queues it for the main thread. The scancode is the physical
// key, sym is the character the layout gives it, mod carries the modifier and lock state, and
// repeat marks SDL's own auto-repeat.
void push_key(bool down, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE,
              bool repeat = false) {
  // Zero-initialised, so every field not set below stays zero.
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  // The keysym's fields in order: scancode, sym, modifiers, and SDL's unused field.
  event.key.keysym = {scancode, sym, mod, 0};
  SDL_PushEvent(&event);
}

// Pushes the event SDL sends when the window is closed.
void push_quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// Empties the game's typed-key queue in arrival order. next_typed_key returns an empty string once
// nothing is queued, and that ends the loop.
std::vector<std::string> drain_typed(Platform& p) {
  std::vector<std::string> typed;
  for (std::string key = p.next_typed_key(); !key.empty(); key = p.next_typed_key())
    typed.push_back(key);
  return typed;
}

// Members are built in declaration order and destroyed in reverse. The scratch folder therefore
// exists before the platform is built on it, and it is removed only after the platform is gone.
class SdlBackend : public testing::Test {
 protected:
  // The label goes into the folder name; the process id and the per-process count keep each test's
  // folder apart.
  const test_support::ScratchFolder scratch{"sdl-backend"};
  const std::string folder = scratch.path().string();
  SdlPlatform platform{folder};
};

struct Press {
  SDL_Scancode scancode;
  SDL_Keycode sym;
  Uint16 mod;
};

// Runs one case at a time. It presses the case's keys and waits until the first held code shows,
// then checks the held, not-held and typed lists. Finally it releases the keys and waits for the
// release, so no key is left down for the next case.
TEST_F(SdlBackend, KeysBecomeTheGamesKeyCodes) {
  const struct {
    const char* name;
    std::vector<Press> presses;  // held together, released in reverse
    std::vector<int> held, not_held;
    std::vector<std::string> typed = {};  // checked where given
  } cases[] = {
      {"a letter", {{SDL_SCANCODE_A, 'a', KMOD_NONE}}, {97}, {65}},
      {"Shift + a letter types the capital and counts as the key",
       {{SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT}, {SDL_SCANCODE_A, 'a', KMOD_LSHIFT}},
       {97, 100304},
       {65},
       {"A"}},
      {"Caps Lock from the event's lock state",
       {{SDL_SCANCODE_K, 'k', KMOD_CAPS}},
       {107},
       {75},
       {"K"}},
      {"an arrow", {{SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE}}, {18432}, {}},
      {"right Shift", {{SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT}}, {100303}, {100304}},
      {"keypad 8, Num Lock off: the Up arrow's twin",
       {{SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE}},
       {18432},
       {56}},
      {"keypad 8, Num Lock on: the digit's twin",
       {{SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM}},
       {56},
       {18432}},
      {"the layout's own character: a top-row key that types no digit",
       {{SDL_SCANCODE_2, 0xE9, KMOD_NONE}},
       {0xE9},
       {50}},
  };
  // run plays the function as the game and returns the program's exit status.
  const int status = platform.run([&](Platform& p) {
    for (const auto& c : cases) {
      // Clears anything typed by the previous case, so the comparison below sees only this case's
      // keys.
      drain_typed(p);
      for (const Press& press : c.presses) push_key(true, press.scancode, press.sym, press.mod);
      // Only the first held code is waited for; the other codes are checked straight after it is
      // seen.
      EXPECT_TRUE(eventually([&] { return p.key_held(c.held.front()); })) << c.name;
      for (int code : c.held) EXPECT_TRUE(p.key_held(code)) << c.name << ": " << code;
      for (int code : c.not_held) EXPECT_FALSE(p.key_held(code)) << c.name << ": " << code;
      // An empty typed list means the case does not check typing, not that nothing was typed.
      if (!c.typed.empty()) {
        EXPECT_EQ(drain_typed(p), c.typed) << c.name;
      }
      for (auto press = c.presses.rbegin(); press != c.presses.rend(); ++press)
        push_key(false, press->scancode, press->sym, press->mod);
      // Waiting for the release keeps a key that is still held from showing up in the next case.
      EXPECT_TRUE(eventually([&] { return !p.key_held(c.held.front()); })) << c.name;
    }
  });
  // A game function that returns normally ends the program with status 0.
  EXPECT_EQ(status, 0);
}

TEST_F(SdlBackend, TypedKeysRepeatWhileHeldButNotOnSdlsOwnRepeats) {
  platform.run([](Platform& p) {
    // Press and release are pushed back to back. The typed key is still queued although the key is
    // already up when the game looks: a two-byte string that starts with a NUL byte.
    push_key(true, SDL_SCANCODE_UP, SDLK_UP);
    push_key(false, SDL_SCANCODE_UP, SDLK_UP);
    ASSERT_TRUE(eventually([&] { return p.next_typed_key() == std::string("\0H", 2); }));

    push_key(true, SDL_SCANCODE_A, 'a');
    // The same key again with SDL's repeat flag set.
    push_key(true, SDL_SCANCODE_A, 'a', KMOD_NONE, true);  // the system's repeat: ignored
    // 300 ms is short of the game's first repeat at 500 ms, so only the press itself has been
    // typed by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(drain_typed(p), std::vector<std::string>{"a"});

    // The game's own repeats: 500 ms after the press, then every 30 ms.
    std::vector<std::string> repeats;
    // The press's own "a" was drained above, so anything collected here comes from the game's
    // repeating; two keys are enough to show it keeps going.
    EXPECT_TRUE(eventually([&] {
      for (const std::string& key : drain_typed(p)) repeats.push_back(key);
      return repeats.size() >= 2;
    }));
    EXPECT_EQ(repeats.front(), "a");
    push_key(false, SDL_SCANCODE_A, 'a');
    // Waits until the release is seen, then drains whatever repeats arrived before it.
    ASSERT_TRUE(eventually([&] { return !p.key_held(97); }));
    drain_typed(p);
    // 80 ms spans more than two 30 ms repeat periods, so an empty queue shows the repeating
    // stopped with the release.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(drain_typed(p).empty());
  });
}

// wait_key is called in an endless loop, so the game cannot end on its own. If run returns with
// status 0, the quit event ended it from outside. waits of at least 1 shows the game reached
// wait_key before that.
TEST_F(SdlBackend, ClosingTheWindowEndsTheGame) {
  int waits = 0;
  const int status = platform.run([&](Platform& p) {
    push_quit();
    for (;;) {
      ++waits;
      p.wait_key();
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_GE(waits, 1);
  EXPECT_TRUE(platform.input().quit_requested());
}

// Reads the window's pixel at (x, y) from the game thread.
Colour window_pixel(SdlPlatform& platform, int x, int y) {
  int width = 0, height = 0;
  const std::vector<Colour> pixels = platform.window_pixels(width, height);
  if (x >= width || y >= height || pixels.empty()) return 0x12345678;
  // Alpha is forced to opaque, so the pixel compares equal to the opaque colours the tests use.
  // For example, (319, 199) in a 320x200 window is index 199*320 + 319 = 63999, the last pixel.
  return pixels[std::size_t(y) * width + x] | 0xFF000000;
}

TEST_F(SdlBackend, PageIsRepaintedUntilTheFirstFrameThenOnlyFramesShow) {
  const Colour red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;
  platform.run([&](Platform& p) {
    p.set_screen_mode(platform::ScreenMode::colours_256);
    p.set_palette_colour(1, red);
    p.set_palette_colour(2, green);
    p.set_palette_colour(3, blue);
    p.clear_screen(1);  // not shown by the game: the window repaints it by itself
    // (319, 199) is the bottom-right pixel of the 320x200 page, which shows although the game
    // never called show_frame.
    EXPECT_TRUE(eventually([&] { return window_pixel(platform, 319, 199) == red; }));

    p.clear_screen(2);
    p.show_frame();
    EXPECT_TRUE(eventually([&] { return window_pixel(platform, 0, 0) == green; }));
    // In a window the page is shown at its own size, 320x200.
    int width = 0, height = 0;
    platform.window_pixels(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);

    p.clear_screen(3);  // drawn but never shown
    // After 100 ms the window still shows the last shown frame, green: a page drawn after the
    // first frame appears only when a frame is shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(window_pixel(platform, 160, 100), green);
  });
}

TEST_F(SdlBackend, AltEnterSwitchesAtTheNextFrameAndTheOptionSwitchesAtOnce) {
  // The dummy display lists one mode, 1024x768: the first full screen, and
  // being 4:3 itself it leaves no second.
  const Colour white = 0xFFFFFFFF, black = 0xFF000000;
  platform.run([&](Platform& p) {
    p.set_screen_mode(platform::ScreenMode::colours_256);
    // Index 15 is expected to show white with the palette left unchanged.
    p.clear_screen(15);
    p.show_frame();
    ASSERT_TRUE(eventually([&] { return window_pixel(platform, 0, 0) == white; }));

    push_key(true, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    push_key(false, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    // Gives the main thread time to handle the keys. The switch is held back until the next frame,
    // so the window stays a window.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(platform.display_state(), DisplayState::window);
    EXPECT_EQ(p.next_typed_key(), "") << "Alt+Enter is the window's, not the game's";

    p.show_frame();
    ASSERT_TRUE(
        eventually([&] { return platform.display_state() == DisplayState::first_fullscreen; }));
    // The page doubled and centred on black: 640x400 from (192, 184).
    EXPECT_TRUE(eventually([&] { return window_pixel(platform, 192, 184) == white; }));
    // The dummy display is 1024x768, so the 640x400 page is placed at ((1024-640)/2, (768-400)/2)
    // = (192, 184). Its last pixel is at (192+639, 184+399) = (831, 583), and the pixels just
    // outside on either side are black.
    EXPECT_EQ(window_pixel(platform, 831, 583), white);
    EXPECT_EQ(window_pixel(platform, 191, 184), black);
    EXPECT_EQ(window_pixel(platform, 832, 583), black);

    // Only the key press is pushed this time; the press alone toggles back to the window at the
    // next frame.
    push_key(true, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    p.show_frame();
    EXPECT_TRUE(eventually([&] { return platform.display_state() == DisplayState::window; }));

    const Colour red = 0xFFFF0000;
    p.set_palette_colour(1, red);
    p.clear_screen(1);  // the page as it stands, shown in full screen before the call returns
    p.set_fullscreen(true);
    EXPECT_EQ(platform.display_state(), DisplayState::first_fullscreen);
    // Read right after the call with no show_frame and no wait: set_fullscreen has already put the
    // current page on the full screen.
    EXPECT_EQ(window_pixel(platform, 192, 184), red);
    p.set_fullscreen(false);
    EXPECT_EQ(platform.display_state(), DisplayState::window);
  });
}

// SDL under the dummy driver never refuses to leave full screen; the test
// binary is linked with SDL_SetWindowFullscreen wrapped so that it can.
std::atomic<bool> refuse_leaving_fullscreen{false};

}  // namespace

// Uses the linker's symbol wrapping. Calls to SDL_SetWindowFullscreen reach the __wrap_ function,
// and __real_ names the library's own function.
extern "C" int __real_SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags);
extern "C" int __wrap_SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
  // Flags of 0 ask for a plain window, so only leaving full screen is refused. SDL_SetError
  // returns -1, which the caller sees as failure.
  if (flags == 0 && refuse_leaving_fullscreen) return SDL_SetError("refused by the test");
  return __real_SDL_SetWindowFullscreen(window, flags);
}

namespace {

TEST_F(SdlBackend, FullScreenHoldsWhenSdlRefusesToLeaveIt) {
  const Colour white = 0xFFFFFFFF;
  platform.run([&](Platform& p) {
    p.set_screen_mode(platform::ScreenMode::colours_256);
    p.clear_screen(15);
    // Called directly, not through Alt+Enter, so the switch happens before the call returns.
    p.set_fullscreen(true);
    ASSERT_EQ(platform.display_state(), DisplayState::first_fullscreen);

    refuse_leaving_fullscreen = true;
    p.set_fullscreen(false);
    // The refused switch leaves the platform in full screen, matching what SDL left on the
    // display.
    EXPECT_EQ(platform.display_state(), DisplayState::first_fullscreen);
    p.show_frame();  // still shown doubled and centred
    EXPECT_TRUE(eventually([&] { return window_pixel(platform, 192, 184) == white; }));

    refuse_leaving_fullscreen = false;
    // With the refusal lifted, the same call leaves full screen.
    p.set_fullscreen(false);
    EXPECT_EQ(platform.display_state(), DisplayState::window);
  });
}

// Image handle -1 raises error 258, "Invalid handle". With no display for the error box, the
// message goes to standard error, and the game is let go on after it. Capturing starts before run,
// so output written by the game thread is caught too.
TEST_F(SdlBackend, ErrorBoxFallsBackToStandardErrorAndGoesOn) {
  bool went_on = false;
  testing::internal::CaptureStderr();
  const int status = platform.run([&](Platform& p) {
    p.draw_image(platform::ImageHandle(-1), 0.0, 0.0);
    went_on = true;
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(went_on);
  EXPECT_NE(said.find("Unhandled Error #258\nLine:"), std::string::npos) << said;
  EXPECT_NE(said.find("\nInvalid handle\nContinue?"), std::string::npos) << said;
}

TEST_F(SdlBackend, EffectsCutEachOtherAndClipsLoopOnTheirOwnChannel) {
  // A second of silence: still playing when each check looks.
  constexpr std::uint32_t a_second = test_support::pcm16_mono.rate * 2;
  test_support::write_file(std::filesystem::path(folder) / "blip.wav",
                           test_support::wav({test_support::pcm16_mono}, a_second, a_second));
  platform.run([&](Platform& p) {
    p.play_sound("blip.wav");
    // Mix_Playing(-1) counts the mixer channels now playing.
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A sound that cannot be found still stops the effect that was playing.
    p.play_sound("no such sound.ogg");  // cuts the last effect all the same
    EXPECT_EQ(Mix_Playing(-1), 0);

    const platform::SoundHandle clip = p.open_sound("blip.wav");
    // A clip handle is at least 2, while a sound that cannot be opened gives handle 0.
    EXPECT_GE(clip, 2);
    EXPECT_EQ(p.open_sound("no such sound.ogg"), 0);
    p.loop_sound(clip);
    p.play_sound("blip.wav");
    // The looping clip has its own channel, so a new effect adds a channel rather than cutting the
    // clip.
    EXPECT_EQ(Mix_Playing(-1), 2) << "the effect plays over the looping clip";
    p.stop_sound(clip);
    // Stopping the clip leaves the effect playing.
    EXPECT_EQ(Mix_Playing(-1), 1);
  });
}

TEST_F(SdlBackend, ASoundBeyondTheBoundIsRefusedLikeAnUnreadableOne) {
  // 6000 bytes of 16-bit samples at 1 Hz: 50 minutes.
  test_support::write_file(std::filesystem::path(folder) / "slow.wav",
                           test_support::wav({{1, 1, 1, 16}}, 6000, 6000));
  platform.run([&](Platform& p) {
    // A sound longer than the bound is neither played nor opened, just like a file that cannot be
    // read.
    p.play_sound("slow.wav");
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(p.open_sound("slow.wav"), 0);
  });
}

// Whether the driver is missing or the device cannot be opened, the program
// ends with 10001 and leaves no audio subsystem up behind it; first the error
// box (here, with no display, its standard-error fallback) says why and how
// to play without sound.
TEST_F(SdlBackend, NoAudioDeviceEndsTheProgramWithStatus10001) {
  // Saves the driver setting to put back afterwards; an unset variable is saved as an empty
  // string.
  const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  // SDL's disk audio driver writes to the file named by SDL_DISKAUDIOFILE. That file lies in a
  // folder that does not exist, so opening the device fails.
  const std::string unwritable = (std::filesystem::path(folder) / "no folder" / "audio").string();
  setenv("SDL_DISKAUDIOFILE", unwritable.c_str(), 1);
  // Two ways to fail: a driver name SDL does not know, and a known driver whose device cannot be
  // opened.
  for (const char* failing : {"no such driver", "disk"}) {
    SCOPED_TRACE(failing);
    setenv("SDL_AUDIODRIVER", failing, 1);
    testing::internal::CaptureStderr();
    // run is called once per failing driver on the same platform object, and each call must end
    // with status 10001.
    const int status = platform.run([](Platform& p) { p.play_sound("anything.wav"); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 10001);
    // Position 0 means the error heading begins the output, with nothing written before it.
    EXPECT_EQ(said.find("Unhandled Error #10001\nThe game cannot open the audio device\n("), 0u)
        << said;
    // The message names the setting that lets the game run without sound.
    EXPECT_NE(said.find("SDL_AUDIODRIVER=dummy"), std::string::npos) << said;
    // The audio subsystem must be shut down again after the failure, which also lets the second
    // round start from scratch.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  // Puts back the saved driver setting and drops the disk file setting, so later tests see the
  // environment as before.
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  unsetenv("SDL_DISKAUDIOFILE");
}

// A virtual pad with no axes, one button and one hat is attached before run, so the game sees it
// from the start. The hat is read as two axes: 127 at rest, 1 toward left or up, 254 toward right
// or down. Axis 2 belongs to a second pad that does not exist and reads 128.
TEST_F(SdlBackend, GamepadHatsAreAxesAndAnUnpluggedPadReadsAtRest) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 1, 1);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr) << SDL_GetError();

  platform.run([&](Platform& p) {
    EXPECT_EQ(p.joystick_axis(0), 127) << "a hat at rest";
    EXPECT_EQ(p.joystick_axis(2), 128) << "no second pad";

    SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFTUP);
    SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
    EXPECT_TRUE(eventually([&] { return p.joystick_axis(0) == 1 && p.joystick_axis(1) == 1; }));
    // Button 1 reads -1 while the pad's only button is held.
    EXPECT_TRUE(eventually([&] { return p.joystick_button(1) == -1; }));
    SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_RIGHTDOWN);
    EXPECT_TRUE(eventually([&] { return p.joystick_axis(0) == 254 && p.joystick_axis(1) == 254; }));

    // After the pad is detached, its axes go back to rest and its button reads 0 without any
    // release being sent.
    SDL_JoystickDetachVirtual(device);
    EXPECT_TRUE(eventually([&] { return p.joystick_axis(0) == 127 && p.joystick_axis(1) == 127; }));
    EXPECT_EQ(p.joystick_button(1), 0);
  });
  // The handle opened before run is closed only after run returns.
  SDL_JoystickClose(pad);
}

}  // namespace
