// The shared core behind platform.h: the screen page, pictures and the
// platform's own state. Private to src/platform/.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/platform.h"

namespace platform {

using Palette = std::array<Colour, 256>;

Palette vga_default_palette();

// Whole pixels from the game's coordinates: halves go to the even neighbour.
// Far-off values are held to a range that no drawing arithmetic can overflow.
int round_half_even(double value);

// The page the game draws into: one palette index per pixel.
struct Page {
  ScreenMode mode = ScreenMode::colours_256;
  std::array<std::uint8_t, screen_width * screen_height> pixels{};
  Palette palette = vga_default_palette();
  int cursor_row = 1;
  int cursor_column = 1;
  int text_colour = 15;
  TextBackground background = TextBackground::opaque;

  // How many palette entries reach the window, and so take part in matching.
  int colour_count() const { return mode == ScreenMode::colours_16 ? 16 : 256; }

  void clear(int colour);
  void print(std::string_view text, bool line_end);
};

// A loaded picture: palette indices, its palette and the index drawing skips.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  Palette palette{};
  int transparent = -1;
};

// The lowest index among the first `candidates` entries at the least sum of
// absolute red, green and blue differences; `excluded` never wins.
int nearest_index(const Palette& palette, int candidates, int red, int green, int blue,
                  int excluded = -1);

// own_palette: paletted files only, indices and palette as in the file.
std::optional<Picture> picture_with_own_palette(const DecodedPicture& decoded);
// match_screen: every colour becomes its nearest page entry.
std::optional<Picture> picture_matched_to(const DecodedPicture& decoded, const Palette& palette,
                                          int candidates);

// Copies the picture onto the page with its top-left pixel at the first
// corner and its bottom-right pixel at the second (both included), fitted by
// nearest neighbour: a second corner left of (or above) the first mirrors it.
void draw_picture(Page& page, const Picture& picture, int x1, int y1, int x2, int y2);

struct PictureKey {
  std::string path;
  LoadMode mode;
  ScreenMode page_mode;  // match_screen only
  Palette palette;       // match_screen only
  auto operator<=>(const PictureKey&) const = default;
};

struct Platform::Core {
  explicit Core(std::string root) : asset_root(std::move(root)) {}

  std::string asset_root;

  // The page and the window colours are shared with the event side, which
  // presents the page by itself before the first show_frame and at the end.
  mutable std::mutex page_mutex;
  Page page;
  bool mode_chosen = false;
  Palette window_colours = vga_default_palette();

  // Game thread only.
  bool frame_shown = false;
  std::vector<Picture> pictures;  // handle -2 is pictures[0], -3 pictures[1], ...
  std::map<PictureKey, ImageHandle> picture_cache;
  std::map<std::string, SoundHandle> sounds;  // by file
  std::optional<std::uint64_t> rate_reference;
  bool gamepads_listed = false;

  Input input;

  Picture* picture(ImageHandle handle);  // nullptr for any handle never given out

  // The picture behind a handle, or nullptr after reporting "Invalid handle".
  static Picture* usable_picture(Platform& platform, ImageHandle handle, const Where& where);
  static void draw(Platform& platform, ImageHandle handle, int x1, int y1, int x2, int y2,
                   const Where& where);
  Palette colour_table() const;  // the window colours the page shows now (lock held)

  // Waits out a pause, then ends the game if the program has to end.
  static void checkpoint(Platform& platform);
  static void present_page(Platform& platform);
};

}  // namespace platform
