// The platform's shared core: the screen page and its presentation, text,
// input, sound, pacing, the window and the error box. The pictures are in
// platform_pictures.cpp.
#include <algorithm>

#include "platform/core.h"
#include "platform/input_state.h"

namespace platform {

namespace {

constexpr std::uint64_t pause_slice_ms = 10;
constexpr std::uint64_t sleep_slice_ms = 10;
constexpr std::uint64_t key_look_ms = 32;  // how often wait_key looks for a key
constexpr int catch_up_ms = 16;            // how late a frame may be and still be caught up

}  // namespace

Platform::Platform(std::string asset_root) : core_(std::make_unique<Core>(std::move(asset_root))) {}

Platform::~Platform() = default;

Platform::Input& Platform::input() { return core_->input; }

void Platform::Core::checkpoint(Platform& platform) {
  auto& state = platform.core_->input.state();
  while (state.paused && !state.quit) platform.sleep_ms(pause_slice_ms);
  if (state.quit) throw ProgramEnd{0};
}

Palette Platform::Core::colour_table() const {
  // The window shows entries 16-255 only from a 256-colour page; under a
  // 16-colour page they keep what they last showed.
  Palette table = window_colours;
  const int live = page.colour_count();
  std::copy_n(page.palette.begin(), live, table.begin());
  return table;
}

void Platform::Core::present_page(Platform& platform) {
  Frame frame;
  {
    std::lock_guard lock(platform.core_->page_mutex);
    frame.pixels = platform.core_->page.pixels;
    frame.colours = platform.core_->colour_table();
    platform.core_->window_colours = frame.colours;
  }
  platform.present(frame);
}

void Platform::report_error(int code, const char* text, const Where& where) {
  if (!ask_continue(code, text, where.line())) throw ProgramEnd{1};
}

// ---- Screen ------------------------------------------------------------------

void Platform::set_screen_mode(ScreenMode mode) {
  std::lock_guard lock(core_->page_mutex);
  if (core_->mode_chosen && core_->page.mode == mode) return;
  core_->page = Page{};
  core_->page.mode = mode;
  core_->mode_chosen = true;
}

void Platform::clear_screen(int colour) {
  std::lock_guard lock(core_->page_mutex);
  core_->page.clear(colour);
}

void Platform::set_palette_colour(int index, Colour colour) {
  if (index < 0 || index > 255) return;
  std::lock_guard lock(core_->page_mutex);
  core_->page.palette[index] = colour;
}

Colour Platform::rgb32_colour(int red, int green, int blue) {
  auto channel = [](int v) { return Colour(std::clamp(v, 0, 255)); };
  return 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

void Platform::show_frame() {
  Core::checkpoint(*this);
  if (!core_->frame_shown) {
    core_->frame_shown = true;
    automatic_presentation(false);  // from now on only the game presents
  }
  Core::present_page(*this);
}

void Platform::set_fullscreen(bool on) {
  Core::checkpoint(*this);
  apply_fullscreen(on);
  Core::present_page(*this);
}

Frame Platform::snapshot() const {
  std::lock_guard lock(core_->page_mutex);
  Frame frame;
  frame.pixels = core_->page.pixels;
  frame.colours = core_->colour_table();
  return frame;
}

ScreenMode Platform::screen_mode() const {
  std::lock_guard lock(core_->page_mutex);
  return core_->page.mode;
}

// ---- Text --------------------------------------------------------------------

void Platform::locate_text(int row, int column, Where where) {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) {
    report_error(error_illegal_call, "Illegal function call", where);
    return;
  }
  std::lock_guard lock(core_->page_mutex);
  core_->page.cursor_row = row;
  core_->page.cursor_column = column;
}

void Platform::set_text_colour(int index) {
  std::lock_guard lock(core_->page_mutex);
  core_->page.text_colour = index;
}

void Platform::set_text_background(TextBackground background) {
  std::lock_guard lock(core_->page_mutex);
  core_->page.background = background;
}

void Platform::print_text(std::string_view text, bool line_end) {
  std::lock_guard lock(core_->page_mutex);
  core_->page.print(text, line_end);
}

std::string Platform::number_to_text(long long number) {
  // Numbers of 0 and more keep a place for the sign, as the panel expects.
  std::string text = number >= 0 ? " " : "";
  text += std::to_string(number);
  return text;
}

std::string Platform::char_string(int code, Where where) {
  if (code < 0 || code > 255) {
    report_error(error_illegal_call, "Illegal function call", where);
    return "";
  }
  return std::string(1, char(code));
}

std::string Platform::repeat_char(int count, int code) {
  return std::string(std::size_t(std::max(count, 0)), char(code));
}

// ---- Input -------------------------------------------------------------------

bool Platform::key_held(KeyCode code) { return core_->input.state().held_code(code); }

std::string Platform::next_typed_key() { return core_->input.state().take_typed(); }

void Platform::wait_key() {
  auto& state = core_->input.state();
  const std::uint64_t before = state.keys_gone_down;
  for (;;) {
    Core::checkpoint(*this);
    if (state.keys_gone_down != before) return;
    sleep_ms(key_look_ms);
  }
}

int Platform::joystick_axis(int stick) {
  if (!core_->gamepads_listed) {
    core_->gamepads_listed = true;
    list_gamepads();
  }
  return core_->input.state().axis_position(stick);
}

int Platform::joystick_button(int selector) {
  if (!core_->gamepads_listed) {
    core_->gamepads_listed = true;
    list_gamepads();
  }
  return core_->input.state().button_value(selector);
}

// ---- Sound -------------------------------------------------------------------

void Platform::play_sound(const std::string& path) {
  // Always handed on: a new effect cuts the last one even when it cannot play.
  sound_play(asset_file(path));
}

SoundHandle Platform::open_sound(const std::string& path) {
  // One clip per file for the whole run: the title and the credits open the
  // theme again and again, and a stop must reach the copy that plays.
  const std::string file = asset_file(path);
  if (file.empty()) return 0;
  if (auto known = core_->sounds.find(file); known != core_->sounds.end()) return known->second;
  const SoundHandle sound = sound_open(file);
  if (sound != 0) core_->sounds.emplace(file, sound);
  return sound;
}

void Platform::loop_sound(SoundHandle sound) {
  if (sound != 0) sound_loop(sound);
}

void Platform::stop_sound(SoundHandle sound) {
  if (sound != 0) sound_stop(sound);
}

// ---- Timing ------------------------------------------------------------------

void Platform::limit_rate(int per_second) {
  Core::checkpoint(*this);
  if (per_second <= 0) return;
  const std::uint64_t period = std::uint64_t(1000 / per_second);
  const std::uint64_t now = now_ms();
  auto& reference = core_->rate_reference;
  if (!reference || *reference > now) {
    reference = now;
    return;
  }
  const std::uint64_t late = now - *reference;
  if (late < period) {
    sleep_ms(period + 1 - late);
    *reference += period;
  } else if (late <= period + catch_up_ms) {
    *reference += period;  // a little late: the next frames catch up
  } else {
    reference = now;  // far behind: the backlog is dropped
  }
}

void Platform::sleep_seconds(int seconds) {
  auto& state = core_->input.state();
  const std::uint64_t before = state.keys_gone_down;
  const std::uint64_t start = now_ms();
  const std::uint64_t length = std::uint64_t(std::max(seconds, 0)) * 1000;
  for (;;) {
    Core::checkpoint(*this);
    if (state.keys_gone_down != before) return;
    const std::uint64_t passed = now_ms() - start;
    if (passed >= length) return;
    sleep_ms(std::min(length - passed, sleep_slice_ms));
  }
}

// ---- Window and process --------------------------------------------------------

void Platform::set_window_title(const std::string& title) { apply_window_title(title); }

void Platform::end_program() {
  automatic_presentation(true);
  {
    std::lock_guard lock(core_->page_mutex);
    Page& page = core_->page;
    const int bottom_row_top = cell_top(text_rows);
    std::fill(page.pixels.begin() + bottom_row_top * screen_width, page.pixels.end(), 0);
    page.cursor_row = text_rows;
    page.cursor_column = 1;
    page.print("Press any key to continue", false);
  }
  auto& state = core_->input.state();
  const std::uint64_t before = state.keys_typed;
  state.clear_typed();  // only a key typed from now on ends the program
  while (state.keys_typed == before) {
    Core::checkpoint(*this);
    sleep_ms(key_look_ms);
  }
  throw ProgramEnd{0};
}

}  // namespace platform
