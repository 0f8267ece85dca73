/*
 * Rasterises shapes, dithered fills, noise, copies and a 5x7 bitmap font into IndexedImage pixels,
 * always as palette indices. Most drawing reduces to fill_rect, which clips to the image by
 * bounding its loops, or to put for each pixel. line is the base of thick_line, and fill_rect is
 * the base of frame_rect, fill_ellipse, fill_polygon and draw_text. dither supplies the per-pixel
 * threshold that both dither_rect and vertical_gradient use, and noise feeds ridge. crop, scaled
 * and matched build new images, while the other functions draw in place.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace assetgen::paint {

// Clips by bounding the loops, so a rectangle partly off the image draws only its visible part,
// and a w or h of zero or less draws nothing. The colour is narrowed to one byte.
void fill_rect(IndexedImage& image, int x, int y, int w, int h, int colour) {
  for (int row = std::max(y, 0); row < std::min(y + h, image.height); ++row)
    for (int col = std::max(x, 0); col < std::min(x + w, image.width); ++col)
      image.at(col, row) = std::uint8_t(colour);
}

// Draws the four edges as one-pixel strips. The corners are painted twice, and with a w or h of 1
// the opposite edges coincide.
void frame_rect(IndexedImage& image, int x, int y, int w, int h, int colour) {
  fill_rect(image, x, y, w, 1, colour);
  fill_rect(image, x, y + h - 1, w, 1, colour);
  fill_rect(image, x, y, 1, h, colour);
  fill_rect(image, x + w - 1, y, 1, h, colour);
}

// Uses Bresenham's algorithm with one error term for all octants, and both endpoints are drawn. dy
// is kept negative so that error = dx + dy balances the x steps against the y steps. Example, from
// (0,0) to (3,1): dx 3, dy -1, error starts at 2, and the pixels are (0,0), (1,0), (2,1), (3,1).
void line(IndexedImage& image, int x0, int y0, int x1, int y1, int colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    image.put(x0, y0, std::uint8_t(colour));
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    // Both tests can pass in the same iteration, which gives a diagonal step.
    if (twice >= dy) { error += dy; x0 += sx; }
    if (twice <= dx) { error += dx; y0 += sy; }
  }
}

// Draws parallel copies of the line, shifted across its minor axis: sideways for steep lines,
// vertically for shallow ones. Offsets run from low to high, so width 4 gives -1 to 2 and the
// extra copy falls right or below. Width 1 gives only offset 0.
void thick_line(IndexedImage& image, int x0, int y0, int x1, int y1, int width, int colour) {
  const int low = -(width - 1) / 2, high = width / 2;
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  for (int offset = low; offset <= high; ++offset) {
    if (steep)
      line(image, x0 + offset, y0, x1 + offset, y1, colour);
    else
      line(image, x0, y0 + offset, x1, y1 + offset, colour);
  }
}

// For each row dy, the half-width is rx * sqrt(1 - dy²/ry²), rounded, and the row is a centred
// span 2*half+1 wide. Example, rx 4 and ry 2: at dy 1, t is 0.75 and half is lround(3.46) = 3, a
// 7-pixel span. At dy ±2, half is 0, a single pixel.
void fill_ellipse(IndexedImage& image, int cx, int cy, int rx, int ry, int colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    const double t = 1.0 - double(dy) * dy / (double(ry) * ry);
    const int half = int(std::lround(rx * std::sqrt(std::max(t, 0.0))));
    fill_rect(image, cx - half, cy + dy, 2 * half + 1, 1, colour);
  }
}

// Scanline fill: a pixel is inside when its centre is (even-odd rule).
void fill_polygon(IndexedImage& image, const std::vector<Point>& corners, int colour) {
  // Fewer than three corners draws nothing. The rows scanned run from the lowest to the highest
  // corner y.
  if (corners.size() < 3) return;
  int top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    // Corners have integer y and the sample line is at y + 0.5, so no corner lies on it and no
    // vertex is counted twice.
    const double centre = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i], b = corners[(i + 1) % corners.size()];
      // Skips edges that do not straddle the centre line, horizontal ones included. This keeps b.y
      // - a.y nonzero in the division below.
      if ((a.y <= centre) == (b.y <= centre)) continue;
      crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A column is inside when its centre col + 0.5 lies between a pair of crossings, and ceil(x
      // - 0.5) is the first such column. Example: crossings 1.2 and 4.7 give from 1 and to 5, so
      // columns 1 to 4 are filled.
      const int from = int(std::ceil(crossings[i] - 0.5));
      const int to = int(std::ceil(crossings[i + 1] - 0.5));
      fill_rect(image, from, y, to - from, 1, colour);
    }
  }
}

// Returns true when level exceeds the 4x4 threshold at (x & 3, y & 3), so the pattern repeats
// every four pixels. The thresholds are 0 to 15: level 0 never picks the second colour, and level
// 16 always does.
bool dither(int x, int y, int level) {
  static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return bayer[y & 3][x & 3] < level;
}

// Unlike fill_rect it does not clamp its loops, and every pixel goes through put. The pattern is
// anchored to image coordinates, so neighbouring rectangles line up.
void dither_rect(IndexedImage& image, int x, int y, int w, int h, int first, int second, int level) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col)
      image.put(col, row, std::uint8_t(dither(col, row, level) ? second : first));
}

// Maps each row to a position in sixteenths over spans = colours - 1 segments: the span picks the
// colour pair and the remainder is the dither level. Example, 3 colours and h 8: row 5 gives
// 5*2*16/8 = 20, so span 1 at level 4, mixing colour 1 with 4/16 of colour 2.
void vertical_gradient(IndexedImage& image, int x, int y, int w, int h,
                       std::initializer_list<int> colours) {
  const std::vector<int> steps(colours);
  // A single colour, or a height of zero or less, becomes a plain fill; for such heights fill_rect
  // draws nothing.
  if (steps.size() == 1 || h <= 0) {
    fill_rect(image, x, y, w, h, steps.empty() ? 0 : steps[0]);
    return;
  }
  const int spans = int(steps.size()) - 1;
  for (int row = 0; row < h; ++row) {
    const int position = row * spans * 16 / h;  // sixteenths along the whole gradient
    const int span = std::min(position / 16, spans - 1);
    const int level = position - span * 16;
    for (int col = x; col < x + w; ++col)
      image.put(col, y + row, std::uint8_t(dither(col, y + row, level) ? steps[span + 1] : steps[span]));
  }
}

// Mixes x, y and seed in unsigned 32-bit arithmetic, where overflow wraps with defined behaviour.
// It then scrambles the result with shifts and a multiply and keeps the low 8 bits.
int noise(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                    std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return int((h ^ (h >> 16)) & 0xff);
}

// Uses floor division, so negative x fall into the cell to their left: x -1 with period 8 gives
// cell -1 and t = 7/8. period must be positive.
int ridge(int x, int period, int seed) {
  const int cell = x >= 0 ? x / period : (x - period + 1) / period;
  const double t = double(x - cell * period) / period;
  // The smoothstep t²(3-2t) gives zero slope at each cell edge. The result therefore eases between
  // the two noise values a and b and stays within 0 to 255.
  const double smooth = t * t * (3 - 2 * t);
  const int a = noise(cell, 0, seed), b = noise(cell + 1, 0, seed);
  return int(std::lround(a + (b - a) * smooth));
}

void blit(IndexedImage& dst, const IndexedImage& src, int x, int y, int skip, bool mirrored) {
  for (int row = 0; row < src.height; ++row)
    for (int col = 0; col < src.width; ++col) {
      // Mirroring reads the source column from the right, while the destination is still written
      // left to right.
      const int index = src.at(mirrored ? src.width - 1 - col : col, row);
      if (index == src.transparent || index == skip) continue;
      dst.put(x + col, y + row, std::uint8_t(index));
    }
}

IndexedImage crop(const IndexedImage& image, int x, int y, int w, int h) {
  // Source pixels outside the image become index 0, so the cut may extend past the edges.
  IndexedImage out(w, h, image.palette);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      out.at(col, row) = image.inside(x + col, y + row) ? image.at(x + col, y + row) : 0;
  return out;
}

IndexedImage scaled(const IndexedImage& image, int factor) {
  // Nearest-neighbour enlargement: integer division maps each output pixel back to its source, so
  // each source pixel becomes a factor-by-factor block. factor must be positive.
  IndexedImage out(image.width * factor, image.height * factor, image.palette);
  out.transparent = image.transparent;
  for (int row = 0; row < out.height; ++row)
    for (int col = 0; col < out.width; ++col) out.at(col, row) = image.at(col / factor, row / factor);
  return out;
}

int nearest_index(const std::vector<Rgb>& palette, Rgb colour) {
  // With an empty palette the loop does not run and index 0 is returned.
  int best = 0, best_distance = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int distance = std::abs(palette[i].r - colour.r) + std::abs(palette[i].g - colour.g) +
                         std::abs(palette[i].b - colour.b);
    if (distance < best_distance) {
      best = int(i);
      best_distance = distance;
    }
  }
  return best;
}

IndexedImage matched(const IndexedImage& image, const std::vector<Rgb>& palette, int see_through) {
  IndexedImage out(image.width, image.height, palette);
  // Walks the flat pixel buffers in step, since both images have the same size. Each index is
  // resolved to RGB through the source palette and then matched against the new one.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    out.pixels[i] = std::uint8_t(image.pixels[i] == image.transparent
                                     ? see_through
                                     : nearest_index(palette, image.palette[image.pixels[i]]));
  return out;
}

void recolour(IndexedImage& image, int x, int y, int w, int h, int from, int to) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col)
      if (image.inside(col, row) && image.at(col, row) == from) image.at(col, row) = std::uint8_t(to);
}

// ---- Title font ------------------------------------------------------------

namespace {

struct Glyph {
  char character;
  std::uint8_t rows[7];  // five bits a row, the left pixel highest
};

constexpr Glyph title_font[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Linear scan. Characters missing from the table, lowercase ones included, return nullptr.
const Glyph* find(char c) {
  for (const Glyph& glyph : title_font)
    if (glyph.character == c) return &glyph;
  return nullptr;
}

}  // namespace

// Each character takes a 5-pixel glyph plus a 1-pixel gap, and the last gap is dropped: "AB" at
// scale 2 is (12 - 1) * 2 = 22. Every byte counts, matching how draw_text advances even past
// unknown characters.
int text_width(const char* text, int scale) {
  const int n = int(std::strlen(text));
  return n == 0 ? 0 : (n * 6 - 1) * scale;
}

int draw_text(IndexedImage& image, int x, int y, const char* text, int scale, int colour) {
  const int start = x;
  for (const char* c = text; *c; ++c) {
    if (const Glyph* glyph = find(*c))
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (glyph->rows[row] & (0x10 >> col))
            fill_rect(image, x + col * scale, y + row * scale, scale, scale, colour);
    x += 6 * scale;
  }
  // For non-empty text this is (6n - 1) * scale, the same as text_width.
  return x - start - scale;
}

}  // namespace assetgen::paint
