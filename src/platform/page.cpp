// The screen page: clearing, text in the 8x8 font, and pictures copied onto it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// Cells lie on the page's 8-pixel grid, 40 by 25 of them filling it: a cell
// is wholly on the page or wholly off it.
void draw_glyph(Page& page, unsigned char character) {
  const Glyph& glyph = font8x8[character];
  const int left = cell_left(page.cursor_column);
  const int top = cell_top(page.cursor_row);
  if (left < 0 || left + cell_size > screen_width || top < 0 || top + cell_size > screen_height)
    return;  // a cursor past the grid draws nothing
  const bool opaque = page.background == TextBackground::opaque;
  const auto ink_colour = static_cast<std::uint8_t>(page.text_colour);
  for (int row = 0; row < 8; ++row) {
    std::uint8_t* target = &page.pixels[std::size_t(top + row) * screen_width + left];
    for (int column = 0; column < 8; ++column) {
      const bool ink = glyph[row] & (0x80 >> column);
      if (ink) target[column] = ink_colour;
      else if (opaque) target[column] = 0;  // the background colour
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

// The picture's pixel for the steps k, k + 1, ... of a box, picked by
// nearest neighbour as k * size / box (rounded down), kept as a quotient and
// a remainder so that moving on a step divides nothing.
class NearestSteps {
 public:
  NearestSteps(int k, int size, int box)
      : whole_(size / box), part_(size % box), box_(box),
        index_(std::int64_t(k) * size / box), remainder_(std::int64_t(k) * size % box) {}
  int index() const { return int(index_); }
  void next() {
    index_ += whole_;
    remainder_ += part_;
    if (remainder_ >= box_) {
      remainder_ -= box_;
      ++index_;
    }
  }

 private:
  std::int64_t whole_, part_, box_, index_, remainder_;
};

// One row of the picture copied straight across, skipping the transparent
// colour: a row without it (most rows of most pictures) is one plain copy,
// a row with it goes eight pixels at a time, keeping the page's pixel in
// each byte where the picture has the transparent colour.
void copy_row(std::uint8_t* target, const std::uint8_t* source, int count, int transparent) {
  const bool keyed = transparent >= 0 && transparent <= 255 &&
                     std::memchr(source, transparent, std::size_t(count)) != nullptr;
  if (!keyed) {
    std::memcpy(target, source, std::size_t(count));
    return;
  }
  constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t keys = 0x0101010101010101ull * std::uint64_t(transparent);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t from, onto;
    std::memcpy(&from, source + i, 8);
    std::memcpy(&onto, target + i, 8);
    const std::uint64_t zero_where_key = from ^ keys;
    // 0x80 in exactly the bytes that are zero, then 0xFF in those bytes.
    const std::uint64_t key_bytes =
        ~(((zero_where_key & low_bits) + low_bits) | zero_where_key | low_bits);
    const std::uint64_t keep = (key_bytes >> 7) * 0xFF;
    onto = (onto & keep) | (from & ~keep);
    std::memcpy(target + i, &onto, 8);
  }
  for (; i < count; ++i) {
    if (source[i] != transparent) target[i] = source[i];
  }
}

}  // namespace

void draw_picture(Page& page, const Picture& picture, int x1, int y1, int x2, int y2) {
  if (picture.width <= 0 || picture.height <= 0) return;
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  const int step_x = x2 >= x1 ? 1 : -1, step_y = y2 >= y1 ? 1 : -1;
  const Span columns = visible_span(x1, step_x, width, screen_width);
  const Span rows = visible_span(y1, step_y, height, screen_height);
  const int count = columns.end - columns.begin;
  if (count == 0) return;

  // The page's visible columns run from `left` rightward. A box of the
  // picture's own width, not mirrored, takes the picture's columns in
  // order; any other box looks each column up in a map made once and
  // gathers each row's pixels in page order before copying them.
  const int left = step_x > 0 ? x1 + columns.begin : x1 - (columns.end - 1);
  const bool straight = step_x > 0 && width == picture.width;
  std::array<int, screen_width> source_column;
  std::array<std::uint8_t, screen_width> row_pixels;
  if (!straight) {
    NearestSteps column(columns.begin, picture.width, width);
    for (int k = columns.begin; k < columns.end; column.next(), ++k)
      source_column[step_x > 0 ? k - columns.begin : x1 - k - left] = column.index();
  }
  NearestSteps row(rows.begin, picture.height, height);
  for (int ky = rows.begin; ky < rows.end; row.next(), ++ky) {
    const std::uint8_t* source = &picture.pixels[std::size_t(row.index()) * picture.width];
    std::uint8_t* target = &page.pixels[std::size_t(y1 + ky * step_y) * screen_width + left];
    if (!straight) {
      for (int i = 0; i < count; ++i) row_pixels[i] = source[source_column[i]];
      source = row_pixels.data();
    } else {
      source += columns.begin;
    }
    copy_row(target, source, count, picture.transparent);
  }
}

}  // namespace platform
