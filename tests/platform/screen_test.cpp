// The screen page: screen modes, the window's colour table, and text.
#include <set>

#include "fake_platform.h"
#include "platform/font.h"
#include "platform/vga_palette.h"

namespace platform::testing {
namespace {

// Opaque ARGB colours (alpha byte 0xFF) that the tests write into palette slots so a changed entry
// can be told apart.
constexpr Colour red = 0xFFFF0000u, green = 0xFF00FF00u;

// Fixture that compares one 8x8 text cell of the page against a glyph built straight from the font
// table.
class Screen : public PlatformTest {
 protected:
  // The 8x8 cell at (row, column) as 64 pixel values.
  std::vector<int> cell(int row, int column) {
    const Frame frame = p.snapshot();
    std::vector<int> values;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Row and column count from 1, so cell (5, 7) starts at pixel y 32, x 48; values come out
        // row by row, left to right.
        values.push_back(frame.pixels[((row - 1) * 8 + y) * screen_width + (column - 1) * 8 + x]);
      }
    }
    return values;
  }
  // What an opaque cell of `character` in `colour` looks like.
  static std::vector<int> glyph(unsigned char character, int colour, int background) {
    std::vector<int> values;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Bit 7 of each font byte is the leftmost pixel: x 0 tests 0x80 and x 7 tests 0x01; a set
        // bit gives the text colour, a clear one the background.
        values.push_back((font8x8[character][y] & (0x80 >> x)) ? colour : background);
      }
    }
    return values;
  }
};

TEST_F(Screen, TheSameModeAgainChangesNothingAtAll) {
  p.set_screen_mode(ScreenMode::colours_16);
  p.clear_screen(6);
  p.set_palette_colour(3, red);
  p.set_text_colour(2);
  p.set_text_background(TextBackground::transparent);
  p.locate_text(5, 7);
  const Frame before = p.snapshot();

  // Setting the mode already in force must leave pixels, colours, cursor, text colour and the
  // transparent background as they were.
  p.set_screen_mode(ScreenMode::colours_16);
  EXPECT_EQ(p.snapshot().pixels, before.pixels);
  EXPECT_EQ(p.snapshot().colours, before.colours);
  p.print_text("A");
  // The transparent background lets the cleared colour 6 show between the glyph's pixels.
  EXPECT_EQ(cell(5, 7), glyph('A', 2, 6)) << "cursor, colour and transparent background kept";
}

TEST_F(Screen, AnotherModeMakesAFreshPage) {
  p.clear_screen(6);
  p.set_palette_colour(3, red);
  p.set_text_colour(2);
  p.set_text_background(TextBackground::transparent);
  p.locate_text(5, 7);

  // Switching from the starting mode resets the page: zero pixels, the standard VGA entries in
  // slots 0-15, the cursor home and an opaque background.
  p.set_screen_mode(ScreenMode::colours_16);
  EXPECT_EQ(p.screen_mode(), ScreenMode::colours_16);
  const Frame fresh = p.snapshot();
  EXPECT_EQ(fresh.pixels, Frame{}.pixels);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(fresh.colours[i], vga::argb(i));
  p.set_text_colour(2);
  p.print_text("A");
  // The background is 0 because the fresh page holds zeros and opaque cells are back.
  EXPECT_EQ(cell(1, 1), glyph('A', 2, 0)) << "cursor home, opaque background";
}

TEST_F(Screen, TheWindowShowsEntriesAbove15OnlyFromA256ColourPage) {
  // The starting page passes entry 20 on to the window, as the 256-colour case requires.
  p.set_palette_colour(20, red);
  p.show_frame();
  EXPECT_EQ(p.presented.back().colours[20], red);

  p.set_screen_mode(ScreenMode::colours_16);
  p.set_palette_colour(20, green);
  p.set_palette_colour(3, green);
  p.show_frame();
  EXPECT_EQ(p.presented.back().colours[3], green);
  // On a 16-colour page an entry above 15 never reaches the window, which still shows red from the
  // earlier frame; the snapshot reports the same.
  EXPECT_EQ(p.presented.back().colours[20], red) << "keeps what the window last showed";
  EXPECT_EQ(p.snapshot().colours[20], red);
}

TEST_F(Screen, ShowFrameEndsAutomaticPresentationOnce) {
  p.clear_screen(4);
  p.show_frame();
  p.show_frame();
  // Each switch of automatic presentation is recorded, so two calls leave a single false.
  EXPECT_EQ(p.automatic, std::vector<bool>{false});
  ASSERT_EQ(p.presented.size(), 2u);
  EXPECT_EQ(p.presented[0].pixels, p.snapshot().pixels);
}

TEST_F(Screen, SetFullscreenSwitchesThenPresentsThePage) {
  p.set_fullscreen(true);
  EXPECT_EQ(p.fullscreen, std::vector<bool>{true});
  // Switching to fullscreen presents the page once.
  EXPECT_EQ(p.presented.size(), 1u);
}

TEST_F(Screen, Rgb32ColourHoldsEachValueTo0To255) {
  EXPECT_EQ(Platform::rgb32_colour(255, 255, 255), 0xFFFFFFFFu);
  EXPECT_EQ(Platform::rgb32_colour(1, 2, 3), 0xFF010203u);
  // Each component is clamped: -4 gives 0x00, 300 gives 0xFF, 128 gives 0x80; alpha is always
  // 0xFF.
  EXPECT_EQ(Platform::rgb32_colour(-4, 300, 128), 0xFF00FF80u);
}

// ---- Text -------------------------------------------------------------------------

TEST_F(Screen, OpaqueCellsPaintTheBackgroundTransparentOnesOnlyTheGlyph) {
  p.clear_screen(9);
  p.set_text_colour(4);
  p.print_text("A");
  EXPECT_EQ(cell(1, 1), glyph('A', 4, 0));
  p.set_text_background(TextBackground::transparent);
  p.print_text("A");
  // Glyph bits take colour 4, and every other pixel keeps the cleared colour 9.
  EXPECT_EQ(cell(2, 1), glyph('A', 4, 9));
  p.print_text(" ");
  EXPECT_EQ(cell(3, 1), glyph(' ', 4, 9)) << "a transparent space paints nothing";
}

TEST_F(Screen, TheFontHasTheFullBlockAndTheArrows) {
  p.set_text_colour(1);
  // Character 219 is the full block, so all 64 pixels take the text colour.
  p.print_text(Platform::repeat_char(1, 219));
  EXPECT_EQ(cell(1, 1), std::vector<int>(64, 1));
  std::set<Glyph> arrows;
  // Codes 24 to 27 must be non-blank, and the set counts them as four distinct glyphs.
  for (int code = 24; code <= 27; ++code) {
    EXPECT_NE(font8x8[code], Glyph{}) << code;
    arrows.insert(font8x8[code]);
  }
  EXPECT_EQ(arrows.size(), 4u);
}

TEST_F(Screen, TheCursorAdvancesByCellsAndLineEndsGoToTheNextRow) {
  p.set_text_colour(3);
  p.locate_text(4, 10);
  // With false no line end follows: A lands at (4, 10) and B at (4, 11); C follows at (4, 12), and
  // its line end sends D to row 5, column 1.
  p.print_text("AB", false);
  p.print_text("C");
  p.print_text("D");
  EXPECT_EQ(cell(4, 11), glyph('B', 3, 0));
  EXPECT_EQ(cell(4, 12), glyph('C', 3, 0));
  EXPECT_EQ(cell(5, 1), glyph('D', 3, 0));
  p.clear_screen(0);
  p.print_text("E");
  EXPECT_EQ(cell(1, 1), glyph('E', 3, 0)) << "clear_screen puts the cursor home";
}

TEST_F(Screen, ACursorPastTheGridDrawsNothing) {
  p.clear_screen(7);
  p.set_text_colour(3);
  p.locate_text(25, 39);
  // Column 41 lies past the grid, so Z is dropped, and the later prints on row 26 and below draw
  // nothing.
  p.print_text("XYZ");  // Z would stand in column 41
  p.print_text("under the page");
  p.print_text("and further", false);
  Frame expected;
  expected.pixels.fill(7);
  for (int column : {39, 40}) {
    const auto g = glyph(column == 39 ? 'X' : 'Y', 3, 0);
    for (int i = 0; i < 64; ++i) {
      // Rows 192-199 are text row 25; i / 8 is the row inside the cell and i % 8 the column.
      expected.pixels[(192 + i / 8) * screen_width + (column - 1) * 8 + i % 8] = std::uint8_t(g[i]);
    }
  }
  EXPECT_EQ(p.snapshot().pixels, expected.pixels);
}

TEST_F(Screen, LocateTextOutsideTheGridIsAnIllegalCall) {
  // Rows run 1-25 and columns 1-40; each case lies one step outside a bound.
  const int cases[][2] = {{0, 1}, {26, 1}, {1, 0}, {1, 41}};
  for (const auto& c : cases) {
    p.errors.clear();
    p.locate_text(c[0], c[1]);
    ASSERT_EQ(p.errors.size(), 1u) << c[0] << "," << c[1];
    EXPECT_EQ(p.errors[0].code, 5);
    EXPECT_EQ(p.errors[0].text, "Illegal function call");
  }
  p.errors.clear();
  p.locate_text(25, 40);
  EXPECT_TRUE(p.errors.empty());
}

TEST_F(Screen, NumbersAndCharacterStrings) {
  const std::pair<long long, const char*> numbers[] = {
      {0, " 0"}, {7, " 7"}, {60, " 60"}, {99999, " 99999"}, {-3, "-3"}};
  for (const auto& [n, text] : numbers) EXPECT_EQ(Platform::number_to_text(n), text);

  EXPECT_EQ(p.char_string(27), "\x1b");
  EXPECT_EQ(p.char_string(0), std::string(1, '\0'));
  // Codes outside 0-255 give an empty string, and each records an error, so 256 and -1 make two.
  EXPECT_EQ(p.char_string(256), "");
  EXPECT_EQ(p.char_string(-1), "");
  ASSERT_EQ(p.errors.size(), 2u);
  EXPECT_EQ(p.errors[0].code, 5);

  EXPECT_EQ(Platform::repeat_char(3, 219), "\xdb\xdb\xdb");
  EXPECT_EQ(Platform::repeat_char(0, 219), "");
  // A count of zero or below gives an empty string.
  EXPECT_EQ(Platform::repeat_char(-2, 219), "");
}

}  // namespace
}  // namespace platform::testing
