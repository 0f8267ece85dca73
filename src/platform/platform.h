// The game platform layer: every service the game logic calls for screen,
// pictures, text, input, sound and timing, and nothing else. The game knows
// only this header; the SDL window and the headless test platform are the two
// backends behind it.
//
// The shared core (page, palettes, font, pictures, drawing, text, input state,
// pacing) is implemented once in src/platform/; a backend supplies the few
// hooks at the bottom of the class: time, presentation, the window, sound,
// gamepad listing, picture decoding and the error box.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using ImageHandle = int;  // a loaded picture is below -1; -1 = the load failed
using SoundHandle = int;  // 2 or more = an opened clip; 0 = none
using KeyCode = int;
using Colour = std::uint32_t;  // 0xAARRGGBB

enum class ScreenMode { colours_256, colours_16 };
enum class LoadMode { match_screen, own_palette };
enum class TextBackground { opaque, transparent };

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;
inline constexpr int text_rows = 25;
inline constexpr int text_columns = 40;

// The text grid's cells are 8x8 pixels, counted from 1 as locate_text counts
// them: the pixel x of a text column's left edge, the pixel y of a text row's top.
inline constexpr int cell_size = 8;
constexpr int cell_left(int column) { return (column - 1) * cell_size; }
constexpr int cell_top(int row) { return (row - 1) * cell_size; }

// Stands for the screen page where copy_palette takes "a picture or the screen
// page"; never a picture's handle.
inline constexpr ImageHandle screen_page = 1;

// What joystick_button reads while the button is held (0 when it is not).
inline constexpr int button_pressed = -1;

// Esc, as key_held knows it and as next_typed_key types it.
inline constexpr KeyCode esc_key = 27;

// Error codes the game can meet, with their texts.
inline constexpr int error_illegal_call = 5;       // "Illegal function call"
inline constexpr int error_invalid_handle = 258;   // "Invalid handle"

// Thrown out of any platform call once the program has to end (window closed,
// Ctrl+Break, No in the error box, end_program). The game lets it pass; the
// program's entry catches it and exits with the status.
struct ProgramEnd {
  int status;
};

// One presented frame: the page's pixel values and the 256 window colours
// they are shown in.
struct Frame {
  std::array<std::uint8_t, screen_width * screen_height> pixels{};
  std::array<Colour, 256> colours{};
};

// A picture file as decoded, before it is matched to any palette. Paletted
// files keep their indices and palette; true-colour files come as RGBA.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool paletted = false;
  std::vector<std::uint8_t> indices;     // paletted: width*height indices
  std::vector<Colour> palette;           // paletted: the file's colours (<= 256)
  int transparent = -1;                  // paletted: the file's transparent index, or -1
  std::vector<Colour> rgba;              // true colour: width*height, alpha 0 = see-through
};

class Platform {
 public:
  // asset_root: the folder that file paths are relative to (the program's
  // folder, where PC/ lies).
  explicit Platform(std::string asset_root);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Where the game called a platform operation: the line the error box names
  // as the failing step. The default argument `Where::current()` takes it
  // from the call, as std::source_location would; this small type builds
  // with every compiler the game supports.
  class Where {
   public:
    static constexpr Where current(int line = __builtin_LINE()) { return Where(line); }
    constexpr int line() const { return line_; }

   private:
    constexpr explicit Where(int line) : line_(line) {}
    int line_;
  };

  // ---- Screen --------------------------------------------------------------
  void set_screen_mode(ScreenMode mode);
  void clear_screen(int colour = 0);
  void set_palette_colour(int index, Colour colour);
  static Colour rgb32_colour(int red, int green, int blue);
  void show_frame();
  void set_fullscreen(bool on);

  // ---- Pictures --------------------------------------------------------------
  ImageHandle load_image(const std::string& path, LoadMode mode = LoadMode::match_screen);
  void draw_image(ImageHandle image, Where where = Where::current());  // over the whole page
  void draw_image(ImageHandle image, double x, double y, Where where = Where::current());
  void draw_image(ImageHandle image, double x1, double y1, double x2, double y2,
                  Where where = Where::current());
  void copy_palette(ImageHandle source, ImageHandle destination, Where where = Where::current());
  int nearest_palette_index(int red, int green, int blue) const;
  void set_transparent_colour(int index, ImageHandle image, Where where = Where::current());

  // ---- Text ----------------------------------------------------------------
  void locate_text(int row, int column, Where where = Where::current());
  void set_text_colour(int index);
  void set_text_background(TextBackground background);
  void print_text(std::string_view text, bool line_end = true);
  static std::string number_to_text(long long number);
  std::string char_string(int code, Where where = Where::current());
  static std::string repeat_char(int count, int code);

  // ---- Input ---------------------------------------------------------------
  bool key_held(KeyCode code);
  std::string next_typed_key();
  void wait_key();
  int joystick_axis(int stick);
  int joystick_button(int selector);

  // ---- Sound ---------------------------------------------------------------
  void play_sound(const std::string& path);
  SoundHandle open_sound(const std::string& path);  // loaded whole, as a clip
  void loop_sound(SoundHandle sound);
  void stop_sound(SoundHandle sound);

  // ---- Timing --------------------------------------------------------------
  void limit_rate(int per_second);
  void sleep_seconds(int seconds);

  // ---- Window and process ----------------------------------------------------
  void set_window_title(const std::string& title);
  void set_window_icon(ImageHandle image, Where where = Where::current());
  [[noreturn]] void end_program();

  // ---- Tracing (the headless runner prints these; a window ignores them) -----
  virtual bool tracing() const { return false; }
  virtual void trace(const std::string& line) { (void)line; }

  // ---- Inspection, for backends and tests ------------------------------------
  Frame snapshot() const;           // the page as show_frame would present it now
  ScreenMode screen_mode() const;

 protected:
  // Backend hooks.
  virtual std::uint64_t now_ms() = 0;                 // monotonic milliseconds
  virtual void sleep_ms(std::uint64_t ms) = 0;        // may end early; input arrives meanwhile
  virtual void present(const Frame& frame) = 0;       // show a finished frame
  virtual void automatic_presentation(bool on) = 0;   // the window repaints the page by itself
  virtual void apply_window_title(const std::string& title) = 0;
  virtual void apply_window_icon(const std::array<Colour, 32 * 32>& rgba) = 0;
  virtual void apply_fullscreen(bool on) = 0;
  virtual bool decode_picture(const std::string& file, DecodedPicture& out) = 0;
  virtual void sound_play(
      const std::string& file) = 0;  // "" (no such file) still cuts the last effect
  virtual SoundHandle sound_open(const std::string& file) = 0;
  virtual void sound_loop(SoundHandle sound) = 0;
  virtual void sound_stop(SoundHandle sound) = 0;
  virtual void list_gamepads() = 0;                   // once, at the first gamepad query
  // The error box; true = Yes (go on), false = No (end the program).
  virtual bool ask_continue(int code, const std::string& text, int line) = 0;

 public:
  // Fed by the backend (any thread): keyboard and gamepads. The core turns key
  // events into key codes, the held-key set and the typed-key buffer.
  class Input;
  Input& input();

 protected:
  void report_error(int code, const char* text, const Where& where);
  // The file a game path names beneath asset_root, matched as written or in
  // any case; "" when there is none, or when the path would leave asset_root.
  std::string asset_file(const std::string& path) const;

 private:
  struct Core;
  std::unique_ptr<Core> core_;
};

// A text as a trace line shows it, always one word: an empty one as "-".
constexpr std::string_view trace_text(std::string_view text) { return text.empty() ? "-" : text; }

}  // namespace platform
