// Pictures: colour matching, transparency, the load-once cache, file lookup
// and where draw_image puts the pixels.
#include <cstdlib>

#include "fake_platform.h"
#include "platform/vga_palette.h"

namespace platform::testing {
namespace {

constexpr Colour red = 0xFFFF0000u, white = 0xFFFFFFFFu, black = 0xFF000000u;

Colour rgb(int r, int g, int b) { return Platform::rgb32_colour(r, g, b); }

class Pictures : public PlatformTest {};

TEST_F(Pictures, NearestIndexTakesTheLowestOfEqualDistances) {
  p.set_screen_mode(ScreenMode::colours_16);
  for (int i = 0; i < 16; ++i) p.set_palette_colour(i, rgb(0, 0, 255));
  p.set_palette_colour(0, rgb(0, 0, 0));
  p.set_palette_colour(1, rgb(200, 0, 0));
  p.set_palette_colour(2, rgb(255, 40, 0));
  p.set_palette_colour(3, rgb(255, 0, 40));
  EXPECT_EQ(p.nearest_palette_index(255, 0, 0), 2);
  EXPECT_EQ(p.nearest_palette_index(300, -5, 0), 2) << "inputs are held to 0-255";
  p.set_palette_colour(9, red);
  p.set_palette_colour(7, red);
  EXPECT_EQ(p.nearest_palette_index(255, 0, 0), 7);
}

TEST_F(Pictures, A16ColourPageMatchesOnlyItsFirst16Entries) {
  // Pure red is entry 40 of the default palette; among 0-15 dark red (4) is nearest.
  EXPECT_EQ(p.nearest_palette_index(255, 0, 0), 40);
  p.add_picture("PC/red.gif", paletted(1, 1, {0}, {red}));
  EXPECT_EQ(p.snapshot().colours[40], red);
  const ImageHandle on_256 = p.load_image("PC/red.gif");
  p.set_screen_mode(ScreenMode::colours_16);
  EXPECT_EQ(p.nearest_palette_index(255, 0, 0), 4);
  const ImageHandle on_16 = p.load_image("PC/red.gif");
  p.draw_image(on_256, 0, 0);
  p.draw_image(on_16, 1, 0);
  EXPECT_EQ(pixel(0, 0), 40);
  EXPECT_EQ(pixel(1, 0), 4);
}

// Transparent pixels take the entry the picture uses least, the highest of
// equals; the 16 text colours of the default palette serve as the page.
struct TransparencyCase {
  const char* name;
  std::vector<int> opaque_entries;  // one pixel of each entry's exact colour
  int expected_transparent;
};

TEST_F(Pictures, TransparentColourTakesTheLeastUsedEntry) {
  const TransparencyCase cases[] = {
      {"entries 14 and 15 unused: the higher", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 15},
      {"15 used once, 14 unused", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}, 14},
      {"all used once: the highest", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 15},
  };
  p.set_screen_mode(ScreenMode::colours_16);
  int n = 0;
  for (const auto& c : cases) {
    std::vector<Colour> palette{0xFF123456u};  // entry 0 of the file: see-through
    std::vector<std::uint8_t> indices{0};
    for (int entry : c.opaque_entries) {
      palette.push_back(vga::argb(entry));
      indices.push_back(std::uint8_t(palette.size() - 1));
    }
    const std::string file = "PC/t" + std::to_string(n++) + ".gif";
    p.add_picture(file, paletted(int(indices.size()), 1, indices, palette, 0));
    const ImageHandle picture = p.load_image(file);
    p.set_transparent_colour(999, picture);  // skip nothing: show the index it got
    p.draw_image(picture, 0, 0);
    EXPECT_EQ(pixel(0, 0), c.expected_transparent) << c.name;
    for (std::size_t i = 0; i < c.opaque_entries.size(); ++i) {
      const int shown = pixel(int(i) + 1, 0);
      if (c.opaque_entries[i] != c.expected_transparent) {
        EXPECT_EQ(shown, c.opaque_entries[i]) << c.name;
      } else {
        EXPECT_NE(shown, c.expected_transparent) << c.name << ": moved to another entry";
      }
    }
  }
}

TEST_F(Pictures, ColoursOfTheTransparentEntryMoveToTheirNextNearest) {
  p.set_screen_mode(ScreenMode::colours_16);
  // Every entry used twice except light blue (9), used once: 9 becomes the
  // transparent entry, and light blue (85,85,255) moves to dark grey (8),
  // the lowest of its next nearest at distance 170.
  std::vector<Colour> palette{0xFF00FF00u};
  std::vector<std::uint8_t> indices{0};
  for (int entry = 0; entry < 16; ++entry) {
    palette.push_back(vga::argb(entry));
    for (int copy = 0; copy < (entry == 9 ? 1 : 2); ++copy)
      indices.push_back(std::uint8_t(entry + 1));
  }
  p.add_picture("PC/full.gif", paletted(int(indices.size()), 1, indices, palette, 0));
  p.clear_screen(7);
  p.draw_image(p.load_image("PC/full.gif"), 0, 0);
  EXPECT_EQ(pixel(0, 0), 7);
  EXPECT_EQ(pixel(1 + 2 * 9, 0), 8);
}

TEST_F(Pictures, TrueColourPixelsWithNoAlphaAreTransparent) {
  p.add_picture("PC/a.png", true_colour(2, 1, {0x00FFFFFFu, red}));
  p.clear_screen(3);
  p.draw_image(p.load_image("PC/a.png"), 0, 0);
  EXPECT_EQ(pixel(0, 0), 3);
  EXPECT_EQ(pixel(1, 0), 40);
}

TEST_F(Pictures, OwnPaletteKeepsTheFilesIndicesAndPalette) {
  p.add_picture("PC/stage.gif", paletted(2, 1, {1, 7}, {white, red}));
  p.add_picture("PC/photo.png", true_colour(1, 1, {red}));
  EXPECT_EQ(p.load_image("PC/photo.png", LoadMode::own_palette), -1) << "paletted files only";
  const ImageHandle stage = p.load_image("PC/stage.gif", LoadMode::own_palette);
  p.copy_palette(stage, screen_page);
  p.draw_image(stage, 0, 0);
  const Frame frame = p.snapshot();
  EXPECT_EQ(frame.pixels[0], 1);
  EXPECT_EQ(frame.pixels[1], 7);
  EXPECT_EQ(frame.colours[0], white);
  EXPECT_EQ(frame.colours[1], red);
  EXPECT_EQ(frame.colours[7], black) << "entries beyond the file's colours are opaque black";
}

TEST_F(Pictures, TheCacheKeyIsPathModeAndThePagesPalette) {
  p.add_picture("PC/s.gif", paletted(1, 1, {0}, {red}));
  const ImageHandle first = p.load_image("PC/s.gif");
  EXPECT_LT(first, -1);
  p.set_transparent_colour(5, first);
  EXPECT_EQ(p.load_image("PC/s.gif"), first);
  EXPECT_EQ(p.decodes, 1) << "a cached picture is not read again";

  const ImageHandle own = p.load_image("PC/s.gif", LoadMode::own_palette);
  EXPECT_NE(own, first);

  p.set_palette_colour(200, red);  // another palette
  const ImageHandle rematched = p.load_image("PC/s.gif");
  EXPECT_NE(rematched, first);
  EXPECT_EQ(p.load_image("PC/s.gif", LoadMode::own_palette), own) << "own_palette ignores the page";
  p.draw_image(rematched, 0, 0);
  EXPECT_EQ(pixel(0, 0), 40);

  p.set_palette_colour(200, vga::argb(200));  // back to the first palette: the first picture
  EXPECT_EQ(p.load_image("PC/s.gif"), first);
  p.draw_image(first, 1, 0);
  EXPECT_EQ(pixel(1, 0), 40);
  p.set_transparent_colour(40, first);
  p.clear_screen(0);
  p.draw_image(p.load_image("PC/s.gif"), 1, 0);
  EXPECT_EQ(pixel(1, 0), 0) << "the handle keeps the transparent index last given";
}

TEST_F(Pictures, AFailedLoadIsCachedAndReportedOnlyWhenUsed) {
  EXPECT_EQ(p.load_image("PC/none.gif"), -1);
  p.add_picture("PC/broken.gif", paletted(2, 2, {0}, {red}));  // too few pixels
  EXPECT_EQ(p.load_image("PC/broken.gif"), -1);
  EXPECT_EQ(p.load_image("PC/broken.gif"), -1);
  EXPECT_EQ(p.decodes, 1);
  EXPECT_TRUE(p.errors.empty());
}

TEST_F(Pictures, FilesAreFoundInAnyCaseButNeverOutsideTheAssetFolder) {
  p.add_picture("PC/stage/1PLR.gif", paletted(1, 1, {0}, {red}));
  EXPECT_LT(p.load_image("pc/STAGE/1plr.GIF"), -1);
  EXPECT_EQ(p.asset_file("PC/stage/1PLR.gif"), (root_ / "PC/stage/1PLR.gif").string());
  EXPECT_EQ(p.asset_file("PC\\stage\\1plr.gif"), (root_ / "PC/stage/1PLR.gif").string());

  const fs::path outside = root_.parent_path() / (root_.filename().string() + "-outside.gif");
  std::ofstream(outside) << "x";
  const std::string refused[] = {"../" + outside.filename().string(), outside.string(),
                                 "PC/../../" + outside.filename().string(), "PC/stage", ""};
  for (const auto& path : refused) EXPECT_EQ(p.asset_file(path), "") << path;
  fs::remove(outside);
}

TEST_F(Pictures, EveryUseOfABadHandleReportsInvalidHandle) {
  p.add_picture("PC/s.gif", paletted(1, 1, {0}, {red}));
  const ImageHandle good = p.load_image("PC/s.gif");
  const Frame before = p.snapshot();
  for (ImageHandle bad : {-1, 0, good - 1, 7}) {
    p.errors.clear();
    p.draw_image(bad);
    p.draw_image(bad, 0, 0);
    p.draw_image(bad, 0, 0, 9, 9);
    p.copy_palette(bad, screen_page);
    p.copy_palette(screen_page, bad);
    p.set_transparent_colour(0, bad);
    p.set_window_icon(bad);
    ASSERT_EQ(p.errors.size(), 7u) << bad;
    for (const auto& e : p.errors) {
      EXPECT_EQ(e.code, 258);
      EXPECT_EQ(e.text, "Invalid handle");
    }
  }
  EXPECT_EQ(p.snapshot().pixels, before.pixels);
  EXPECT_EQ(p.snapshot().colours, before.colours);
}

// ---- Drawing ---------------------------------------------------------------------

class Drawing : public PlatformTest {
 protected:
  // A picture whose pixel values tell where they came from: value = 1 + x + 10 y.
  ImageHandle numbered(int width, int height) {
    std::vector<Colour> palette;
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) indices.push_back(std::uint8_t(1 + x + 10 * y));
    }
    for (int i = 0; i < 256; ++i) palette.push_back(0xFF000000u | Colour(i));
    const std::string file = "PC/n" + std::to_string(width) + "x" + std::to_string(height) + ".gif";
    p.add_picture(file, paletted(width, height, indices, palette));
    return p.load_image(file, LoadMode::own_palette);
  }
  std::vector<int> row(int y, int from, int to) {
    std::vector<int> values;
    for (int x = from; x <= to; ++x) values.push_back(pixel(x, y));
    return values;
  }
};

TEST_F(Drawing, AtAPointCoordinatesRoundHalfToEven) {
  const ImageHandle dot = numbered(1, 1);
  const struct { double x; int expected; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.49, 3}, {3.51, 4}, {-0.5, 0}};
  for (const auto& c : cases) {
    p.clear_screen(0);
    p.draw_image(dot, c.x, 10.5);
    EXPECT_EQ(pixel(c.expected, 10), 1) << c.x;
  }
}

TEST_F(Drawing, PicturesAreClippedToThePage) {
  const ImageHandle picture = numbered(3, 3);
  p.draw_image(picture, -1, 198);
  EXPECT_EQ(row(198, 0, 2), (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(row(199, 0, 2), (std::vector<int>{12, 13, 0}));
  p.clear_screen(0);
  p.draw_image(picture, 318, -2);
  EXPECT_EQ(row(0, 317, 319), (std::vector<int>{0, 21, 22}));
  Frame frame = p.snapshot();
  frame.pixels[318] = frame.pixels[319] = 0;
  EXPECT_EQ(frame.pixels, Frame{}.pixels) << "nothing wraps to another row";
  p.draw_image(picture, 1e12, -1e12);  // far away: nothing, and no overflow
}

TEST_F(Drawing, ARectangleIsScaledAndMirroredByItsCorners) {
  const ImageHandle strip = numbered(4, 1);
  p.draw_image(strip, 10, 0, 13, 0);
  EXPECT_EQ(row(0, 10, 13), (std::vector<int>{1, 2, 3, 4}));
  p.draw_image(strip, 13, 1, 10, 1);
  EXPECT_EQ(row(1, 10, 13), (std::vector<int>{4, 3, 2, 1})) << "second corner left: mirrored";
  p.draw_image(strip, 0, 2, 7, 2);
  EXPECT_EQ(row(2, 0, 7), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
  p.draw_image(strip, 0, 3, 1, 3);
  EXPECT_EQ(row(3, 0, 1), (std::vector<int>{1, 3}));

  const ImageHandle column = numbered(1, 3);
  p.draw_image(column, 20, 2, 20, 0);
  EXPECT_EQ((std::vector<int>{pixel(20, 0), pixel(20, 1), pixel(20, 2)}),
            (std::vector<int>{21, 11, 1}))
      << "the first corner's row is the picture's top row";
}

TEST_F(Drawing, AMirroredBoxPastTheLeftEdgeShowsItsRightHandPart) {
  // A 73-pixel-wide picture mirrored into the box from x 41 to x -31, as a
  // fighter at the first column is drawn: x 0 shows picture column 41.
  const ImageHandle wide = numbered(73, 1);
  p.draw_image(wide, 41, 96, -31, 96);
  EXPECT_EQ(pixel(41, 96), 1);
  EXPECT_EQ(pixel(0, 96), 1 + 41);
}

TEST_F(Drawing, OverTheWholePageAndWithATransparentIndex) {
  const ImageHandle quarters = numbered(2, 2);
  p.draw_image(quarters);
  EXPECT_EQ(pixel(0, 0), 1);
  EXPECT_EQ(pixel(159, 99), 1);
  EXPECT_EQ(pixel(160, 99), 2);
  EXPECT_EQ(pixel(0, 100), 11);
  EXPECT_EQ(pixel(319, 199), 12);

  p.clear_screen(9);
  p.set_transparent_colour(2, quarters);
  p.draw_image(quarters);
  EXPECT_EQ(pixel(200, 50), 9);
  EXPECT_EQ(pixel(0, 0), 1);
}

TEST_F(Drawing, CopyPaletteMovesAllEntriesBetweenPicturesAndThePage) {
  const ImageHandle picture = numbered(1, 1);
  p.set_palette_colour(255, red);
  p.copy_palette(screen_page, picture);
  p.set_palette_colour(255, white);
  p.copy_palette(picture, screen_page);
  EXPECT_EQ(p.snapshot().colours[255], red);
  EXPECT_EQ(p.snapshot().colours[1], vga::argb(1));
}

TEST_F(Drawing, TheWindowIconIs32By32WithSeeThroughPixels) {
  const ImageHandle quarters = numbered(2, 2);
  p.set_transparent_colour(2, quarters);
  p.set_window_icon(quarters);
  EXPECT_EQ(p.icon[0], 0xFF000001u);
  EXPECT_EQ(p.icon[16] >> 24, 0u) << "the transparent quarter is see-through";
  EXPECT_EQ(p.icon[31 * 32 + 31], 0xFF00000Cu);
}

// ---- Drawing against the rule written plainly -------------------------------------

// A picture's pixels as the test made them.
struct PlainPicture {
  int width, height;
  std::vector<std::uint8_t> pixels;
};

// The drawing rule one pixel at a time: the box runs from the first corner
// to the second, both included, and its step k (counted from the first
// corner) shows the picture's pixel k * picture size / box size, unless that
// pixel has the transparent colour or lands off the page.
void draw_plainly(Frame& page, const PlainPicture& picture, int x1, int y1, int x2, int y2,
                  int transparent) {
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  const int step_x = x2 >= x1 ? 1 : -1, step_y = y2 >= y1 ? 1 : -1;
  for (int ky = 0; ky < height; ++ky) {
    for (int kx = 0; kx < width; ++kx) {
      const int x = x1 + kx * step_x, y = y1 + ky * step_y;
      if (x < 0 || x >= screen_width || y < 0 || y >= screen_height) continue;
      const int value = picture.pixels[(ky * picture.height / height) * picture.width +
                                       kx * picture.width / width];
      if (value != transparent) page.pixels[y * screen_width + x] = std::uint8_t(value);
    }
  }
}

// Where two pages first differ, and in how many pixels; "" when they agree.
std::string difference(const Frame& drawn, const Frame& expected) {
  int first = -1, count = 0;
  for (int i = 0; i < int(drawn.pixels.size()); ++i) {
    if (drawn.pixels[i] == expected.pixels[i]) continue;
    if (first < 0) first = i;
    ++count;
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, the first at x " +
         std::to_string(first % screen_width) + " y " + std::to_string(first / screen_width);
}

class DrawingRule : public PlatformTest {
 protected:
  static constexpr int key = 7;  // the transparent colour of the odd rows

  // Colours 10 to 249 in no simple order, and in every odd row the
  // transparent colour at every third pixel: even rows have none of it.
  PlainPicture make(int width, int height) {
    PlainPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool see_through = y % 2 == 1 && x % 3 == 1;
        picture.pixels.push_back(see_through ? key
                                             : std::uint8_t(10 + (x * 7 + y * 13 + x * y) % 240));
      }
    }
    return picture;
  }

  ImageHandle load(const PlainPicture& picture) {
    std::vector<Colour> palette(256);
    for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | Colour(i);
    const std::string file = "PC/rule" + std::to_string(loaded_++) + ".gif";
    p.add_picture(file, paletted(picture.width, picture.height, picture.pixels, palette));
    return p.load_image(file, LoadMode::own_palette);
  }

 private:
  int loaded_ = 0;
};

TEST_F(DrawingRule, EveryPlacementDrawsWhatThePlainRuleDraws) {
  // Behind every picture a page of its own pattern, so that what the
  // transparent pixels leave shows.
  const PlainPicture backdrop = [] {
    PlainPicture b{screen_width, screen_height, {}};
    for (int y = 0; y < screen_height; ++y)
      for (int x = 0; x < screen_width; ++x) b.pixels.push_back(std::uint8_t(x + 3 * y));
    return b;
  }();
  const ImageHandle backdrop_handle = load(backdrop);

  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {3, 2}, {7, 5}, {40, 80}, {73, 80}, {320, 200}, {321, 3}};
  // A box of the picture's size at (x, y): kept, mirrored either way, scaled.
  struct Box {
    const char* name;
    int x1, y1, x2, y2;
  };
  const auto boxes = [](int x, int y, int w, int h) {
    return std::vector<Box>{
        {"own size", x, y, x + w - 1, y + h - 1},
        {"mirrored", x + w - 1, y, x, y + h - 1},
        {"upside down", x, y + h - 1, x + w - 1, y},
        {"scaled up", x, y, x + 2 * w, y + 3 * h - 1},
        {"scaled down", x, y, x + w / 2, y + h / 3},
        {"mirrored and scaled", x + w + 4, y, x, y + h + 1},
    };
  };
  const int transparents[] = {-1, key, 255};  // none, used, never used

  for (const auto& size : sizes) {
    const PlainPicture picture = make(size.width, size.height);
    const ImageHandle handle = load(picture);
    const int w = size.width, h = size.height;
    // Wholly off, over each edge, inside, and at the far pixel.
    const int xs[] = {-3 * w - 2, -(w / 2) - 1, 0, 137, 319 - w / 2, 319, 320};
    const int ys[] = {-4 * h - 2, -(h / 2) - 1, 0, 61, 199 - h / 2, 199, 200};
    for (int transparent : transparents) {
      p.set_transparent_colour(transparent, handle);
      for (int x : xs) {
        for (int y : ys) {
          for (const Box& box : boxes(x, y, w, h)) {
            p.draw_image(backdrop_handle);
            Frame expected = p.snapshot();
            draw_plainly(expected, picture, box.x1, box.y1, box.x2, box.y2, transparent);
            p.draw_image(handle, box.x1, box.y1, box.x2, box.y2);
            ASSERT_EQ(difference(p.snapshot(), expected), "")
                << w << "x" << h << " " << box.name << " from (" << box.x1 << ", " << box.y1
                << ") to (" << box.x2 << ", " << box.y2 << "), transparent " << transparent;
          }
        }
      }
    }
  }
  // The point form places the picture at its own size.
  const PlainPicture picture = make(73, 80);
  const ImageHandle handle = load(picture);
  p.set_transparent_colour(key, handle);
  p.draw_image(backdrop_handle);
  Frame expected = p.snapshot();
  draw_plainly(expected, picture, 250, -7, 250 + 72, -7 + 79, key);
  p.draw_image(handle, 250, -7);
  EXPECT_EQ(difference(p.snapshot(), expected), "");
  EXPECT_TRUE(p.errors.empty());
}

}  // namespace
}  // namespace platform::testing
