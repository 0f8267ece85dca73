// The screen page: clearing, text in the 8x8 font, and pictures copied onto it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core.h"
#include "platform/font.h"
#include "platform/vga_palette.h"

namespace platform {

Palette vga_default_palette() {
  Palette palette{};
  for (int i = 0; i < 256; ++i) palette[i] = vga::argb(i);
  return palette;
}

int round_half_even(double value) {
  // Nothing the game draws lies a million pixels away; holding values there
  // keeps every later product well inside an int.
  constexpr double far = 1e6;
  if (std::isnan(value)) return 0;
  value = std::clamp(value, -far, far);
  const double floor = std::floor(value);
  const double fraction = value - floor;
  const int whole = static_cast<int>(floor);
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return (whole % 2 == 0) ? whole : whole + 1;
}

void Page::clear(int colour) {
  pixels.fill(static_cast<std::uint8_t>(colour));
  cursor_row = 1;
  cursor_column = 1;
}

namespace {

bool on_page(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

void draw_glyph(Page& page, unsigned char character) {
  const Glyph& glyph = font8x8[character];
  const int left = (page.cursor_column - 1) * 8;
  const int top = (page.cursor_row - 1) * 8;
  const bool opaque = page.background == TextBackground::opaque;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const int x = left + column, y = top + row;
      if (!on_page(x, y)) continue;  // a cursor past the grid draws nothing
      const bool ink = glyph[row] & (0x80 >> column);
      if (ink) {
        page.pixels[y * screen_width + x] = static_cast<std::uint8_t>(page.text_colour);
      } else if (opaque) {
        page.pixels[y * screen_width + x] = 0;  // the background colour
      }
    }
  }
}

}  // namespace

void Page::print(std::string_view text, bool line_end) {
  // The cursor may run past the grid (it is only ever drawn clipped); it
  // stops one step beyond so that it can never grow without bound.
  for (char c : text) {
    draw_glyph(*this, static_cast<unsigned char>(c));
    cursor_column = std::min(cursor_column + 1, text_columns + 1);
  }
  if (line_end) {
    cursor_column = 1;
    cursor_row = std::min(cursor_row + 1, text_rows + 1);
  }
}

namespace {

// The steps k = 0..length-1 from `first` in direction `step` that land
// within 0..limit-1.
struct Span {
  int begin, end;  // k from begin to end - 1
};

Span visible_span(int first, int step, int length, int limit) {
  int begin = 0, end = length;
  if (step > 0) {
    begin = std::max(begin, -first);
    end = std::min(end, limit - first);
  } else {
    begin = std::max(begin, first - (limit - 1));
    end = std::min(end, first + 1);
  }
  return {begin, std::max(begin, end)};
}

}  // namespace

void draw_picture(Page& page, const Picture& picture, int x1, int y1, int x2, int y2) {
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  const int step_x = x2 >= x1 ? 1 : -1, step_y = y2 >= y1 ? 1 : -1;
  const Span columns = visible_span(x1, step_x, width, screen_width);
  const Span rows = visible_span(y1, step_y, height, screen_height);
  for (int ky = rows.begin; ky < rows.end; ++ky) {
    const int source_row = int(std::int64_t(ky) * picture.height / height);
    const std::uint8_t* source = &picture.pixels[std::size_t(source_row) * picture.width];
    std::uint8_t* target = &page.pixels[std::size_t(y1 + ky * step_y) * screen_width];
    for (int kx = columns.begin; kx < columns.end; ++kx) {
      const std::uint8_t value = source[std::int64_t(kx) * picture.width / width];
      if (value == picture.transparent) continue;
      target[x1 + kx * step_x] = value;
    }
  }
}

}  // namespace platform
