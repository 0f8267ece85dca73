// Small drawing helpers over indexed pictures: shapes, ordered dithering,
// repeatable noise, copying and cutting. The scenery, menus and effects are
// all drawn with these.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "image_io.h"

namespace assetgen::paint {

struct Point {
  int x, y;
};

void fill_rect(IndexedImage& image, int x, int y, int w, int h, int colour);
void frame_rect(IndexedImage& image, int x, int y, int w, int h, int colour);
void line(IndexedImage& image, int x0, int y0, int x1, int y1, int colour);
void thick_line(IndexedImage& image, int x0, int y0, int x1, int y1, int width, int colour);
void fill_ellipse(IndexedImage& image, int cx, int cy, int rx, int ry, int colour);
void fill_polygon(IndexedImage& image, const std::vector<Point>& corners, int colour);

// Ordered (4x4 Bayer) dithering: true where a mix of `level` sixteenths of the
// second colour puts that colour at (x, y).
bool dither(int x, int y, int level);
// A rectangle mixing two colours, `level` sixteenths of the second.
void dither_rect(IndexedImage& image, int x, int y, int w, int h, int first, int second, int level);
// A vertical gradient through the colours listed, top to bottom, each step
// blended into the next with dithering.
void vertical_gradient(IndexedImage& image, int x, int y, int w, int h,
                       std::initializer_list<int> colours);

// Repeatable noise: the same arguments give the same value, 0-255.
int noise(int x, int y, int seed);
// Smooth one-dimensional noise for skylines and ridges: 0-255.
int ridge(int x, int period, int seed);

// Copies src onto dst at (x, y), skipping src.transparent (when it is set) and
// the index `skip` (when it is >= 0); `mirrored` flips src left to right.
void blit(IndexedImage& dst, const IndexedImage& src, int x, int y, int skip = -1,
          bool mirrored = false);
IndexedImage crop(const IndexedImage& image, int x, int y, int w, int h);
IndexedImage scaled(const IndexedImage& image, int factor);

// The index of the palette colour nearest to `colour` (sum of the absolute
// differences of red, green and blue; the lowest index wins a tie), as the
// game matches pictures to its screen.
int nearest_index(const std::vector<Rgb>& palette, Rgb colour);
// The picture with each colour replaced by its nearest in `palette`; its
// see-through pixels become `see_through`.
IndexedImage matched(const IndexedImage& image, const std::vector<Rgb>& palette, int see_through);

// Replaces every pixel of colour `from` inside a rectangle by `to`.
void recolour(IndexedImage& image, int x, int y, int w, int h, int from, int to);

// A 5x7 capital font for titles (A-Z, 0-9, space and a little punctuation),
// drawn `scale` times larger. Returns the width drawn.
int text_width(const char* text, int scale);
int draw_text(IndexedImage& image, int x, int y, const char* text, int scale, int colour);

}  // namespace assetgen::paint
