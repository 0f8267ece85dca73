// A backend for the core's tests: a clock that moves only when the core
// sleeps, pictures handed over already decoded, and a record of everything
// the core asked of the backend.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../scratch_folder.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace platform::testing {

namespace fs = std::filesystem;

struct ErrorBox {
  int code;
  std::string text;
  int line;
};

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(const fs::path& root) : Platform(root.string()), root_(root) {}

  // ---- What the test arranges ----
  std::uint64_t clock = 1000;
  std::uint64_t give_up_at = 3'600'000;  // an hour of the fake clock
  bool answer_yes = true;
  std::function<void()> list_pads = [] {};
  std::map<std::string, DecodedPicture> pictures;  // by the file's full path
  std::multimap<std::uint64_t, std::function<void()>> events;  // run when the clock reaches them

  // A file beneath the asset folder that decodes to `picture`.
  void add_picture(const std::string& relative, DecodedPicture picture) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "picture";
    pictures[file.lexically_normal().string()] = std::move(picture);
  }
  void at(std::uint64_t time, std::function<void()> event) {
    events.emplace(time, std::move(event));
  }

  // ---- What the core did ----
  std::vector<std::uint64_t> sleeps;
  std::vector<Frame> presented;
  std::vector<bool> automatic;
  std::vector<bool> fullscreen;
  std::vector<ErrorBox> errors;
  std::vector<std::string> played, opened;
  std::vector<SoundHandle> looped, stopped;
  std::array<Colour, 32 * 32> icon{};
  std::string title;
  int decodes = 0;
  int listings = 0;

  using Platform::asset_file;

 protected:
  std::uint64_t now_ms() override { return clock; }
  void sleep_ms(std::uint64_t ms) override {
    sleeps.push_back(ms);
    const std::uint64_t end = clock + ms;
    while (!events.empty() && events.begin()->first <= end) {
      auto event = events.extract(events.begin());
      clock = std::max(clock, event.key());
      input().tick(clock);
      event.mapped()();
    }
    clock = end;
    input().tick(clock);
    // A wait that never ends is a fault: end the program instead of hanging.
    if (clock > give_up_at) input().request_quit();
  }
  void present(const Frame& frame) override { presented.push_back(frame); }
  void automatic_presentation(bool on) override { automatic.push_back(on); }
  void apply_window_title(const std::string& text) override { title = text; }
  void apply_window_icon(const std::array<Colour, 32 * 32>& rgba) override { icon = rgba; }
  void apply_fullscreen(bool on) override { fullscreen.push_back(on); }
  bool decode_picture(const std::string& file, DecodedPicture& out) override {
    ++decodes;
    auto found = pictures.find(fs::path(file).lexically_normal().string());
    if (found == pictures.end()) return false;
    out = found->second;
    return true;
  }
  void sound_play(const std::string& file) override { played.push_back(file); }
  SoundHandle sound_open(const std::string& file) override {
    opened.push_back(file);
    return SoundHandle(opened.size()) + 1;
  }
  void sound_loop(SoundHandle sound) override { looped.push_back(sound); }
  void sound_stop(SoundHandle sound) override { stopped.push_back(sound); }
  void list_gamepads() override {
    ++listings;
    list_pads();
  }
  bool ask_continue(int code, const std::string& text, int line) override {
    errors.push_back({code, text, line});
    return answer_yes;
  }

 private:
  fs::path root_;
};

// A fresh asset folder and platform for each test, on a 256-colour page.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() : root_(scratch_.path() / "assets"), p(root_) {
    fs::create_directories(root_);
    p.set_screen_mode(ScreenMode::colours_256);
  }

  std::uint8_t pixel(int x, int y) { return p.snapshot().pixels[y * screen_width + x]; }
  Platform::Input& input() { return p.input(); }

  // The asset folder sits in the scratch folder, so a test has room beside it
  // for a file the platform must not reach.
  test_support::ScratchFolder scratch_{"platform"};
  fs::path root_;
  FakePlatform p;
};

inline DecodedPicture paletted(int width, int height, std::vector<std::uint8_t> indices,
                               std::vector<Colour> palette, int transparent = -1) {
  DecodedPicture d;
  d.width = width;
  d.height = height;
  d.paletted = true;
  d.indices = std::move(indices);
  d.palette = std::move(palette);
  d.transparent = transparent;
  return d;
}

inline DecodedPicture true_colour(int width, int height, std::vector<Colour> rgba) {
  DecodedPicture d;
  d.width = width;
  d.height = height;
  d.rgba = std::move(rgba);
  return d;
}

}  // namespace platform::testing
