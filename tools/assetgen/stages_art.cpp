// The scenery of the four stages. Each is drawn on its own 16 colours: the
// shared fight colours (black, gold, steel, leather, skin, white) and its
// four own tones, from `light` (sky, lit stone) down to `ground` (the floor).
// The fighters' band (y 96-175) is kept calm behind the fighters: the busy
// detail stands above it and at its far edges.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "fight_colours.h"
#include "paint.h"
#include "stage_palettes.h"
#include "stages.h"

namespace assetgen::stage {
namespace {

using namespace paint;
namespace f = fight;

// ---- Shared pieces ---------------------------------------------------------

// A floor seen in perspective: dithered into `far` near the horizon, with
// specks of `speck` that grow sparser toward the front.
void floor_plane(IndexedImage& s, int top, int base, int far, int speck, int seed) {
  vertical_gradient(s, 0, top, 320, 10, {far, base});
  fill_rect(s, 0, top + 10, 320, 200 - top - 10, base);
  for (int y = top; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (noise(x, y, seed) < 10 + (200 - y) / 6) s.at(x, y) = std::uint8_t(speck);
}

// Bark: vertical grooves in `groove` over `wood`, lit on the left.
int bark(int x, int y, int left, int wood, int groove, int lit, int seed) {
  const int streak = noise(x, y / 5, seed) + noise(x, (y + 2) / 5 + 7, seed) / 2;
  if (streak > 300) return groove;
  if (x - left < 3 && noise(x, y, seed + 1) < 150) return lit;
  return wood;
}

// A trunk over the whole height between x = 0 and right_edge(y).
template <class Edge>
void trunk(IndexedImage& layer, Edge right_edge, int wood, int groove, int lit, int seed) {
  for (int y = 0; y < layer.height; ++y) {
    const int right = right_edge(y);
    for (int x = 0; x <= right && x < layer.width; ++x)
      layer.at(x, y) = std::uint8_t(x == right ? f::black : bark(x, y, 0, wood, groove, lit, seed));
  }
}

// Only the strip's 33 columns may reach into the band: clear the rest there.
void keep_band_narrow(IndexedImage& layer) {
  fill_rect(layer, strip_width, band_top, layer.width, band_height, f::key_red);
}

// The strip hides a fighter at the arena's edge over all its columns, so
// down the band the thing in front fills them all: its outline stands on the
// strip's outer column, and a fighter walks in from behind that edge.
inline constexpr int outer_column = strip_width - 1;

// A trunk's right-hand outline: tapering from `top_edge` at the picture's
// top (`wobble` swaying it there), it reaches the outer column at the band,
// stands straight down it and spreads into roots on the ground below it.
int trunk_edge(int y, int top_edge, double wobble) {
  if (y < band_top) {
    const double up = double(band_top - y) / band_top;  // 1 at the top, 0 at the band
    return std::min(outer_column, outer_column - int((outer_column - top_edge) * up * up + wobble * up));
  }
  const int below = y - band_bottom;
  return outer_column + std::max(0, below) * std::max(0, below) / 30;
}

// A leafy clump: overlapping blobs in `dark`, lit in `lit` at their tops.
void foliage(IndexedImage& image, int cx, int cy, int rx, int ry, int dark, int lit, int seed) {
  for (int i = 0; i < 14; ++i) {
    const int bx = cx + (noise(i, 1, seed) - 128) * rx / 128;
    const int by = cy + (noise(i, 2, seed) - 128) * ry / 128;
    const int r = 4 + noise(i, 3, seed) % 6;
    fill_ellipse(image, bx, by, r + 1, r, f::black);
  }
  for (int i = 0; i < 14; ++i) {
    const int bx = cx + (noise(i, 1, seed) - 128) * rx / 128;
    const int by = cy + (noise(i, 2, seed) - 128) * ry / 128;
    const int r = 4 + noise(i, 3, seed) % 6;
    fill_ellipse(image, bx, by, r, r - 1, dark);
    for (int y = by - r + 1; y < by; ++y)
      for (int x = bx - r / 2; x < bx + r / 2; ++x)
        if (dither(x, y, 8) && image.inside(x, y) && image.at(x, y) == dark) image.at(x, y) = std::uint8_t(lit);
  }
}

// A ring one pixel outside the patch shape, so the flat block the end game
// paints there keeps the outline every thing of the scene has.
void outline_patch(IndexedImage& s, bool right, int colour) {
  const int x0 = right ? right_patch_x : left_patch_x;
  for (int y = patch_top - 1; y <= patch_bottom; ++y)
    for (int x = x0 - 1; x <= x0 + patch_width; ++x) {
      if (in_patch(right, x, y)) continue;
      if (in_patch(right, x - 1, y) || in_patch(right, x + 1, y) || in_patch(right, x, y - 1) ||
          in_patch(right, x, y + 1))
        s.put(x, y, std::uint8_t(colour));
    }
}

// A loose block of stone with its lit top, in outline.
void stone_block(IndexedImage& s, int x, int y, int w, int h, int face, int lit) {
  fill_rect(s, x - 1, y - 1, w + 2, h + 2, f::black);
  fill_rect(s, x, y, w, h, face);
  fill_rect(s, x, y, w, 1, lit);
}

// ---- The wasteland plain ---------------------------------------------------

// Where the end game paints its patches, two stretches of a ruined wall
// stand on knolls of the near ridge, dressed stone gone dark against the low
// sun, an arrow slit showing the sky through. The patches flatten their faces
// into the same shadow; the outline, the sunlit edge and the rubble at their
// feet stay.
void ruined_wall(IndexedImage& s, bool right) {
  const int x0 = right ? right_patch_x : left_patch_x, seed = right ? 61 : 60;
  // Rough courses of uneven stones: each stone's top worn light, a dark
  // seam under it and between it and the next.
  static constexpr int course_heights[] = {5, 7, 6, 8, 6};
  for (int course = 0, top = patch_top; top < patch_bottom; top += course_heights[course++]) {
    const int h = course_heights[course];
    int left = x0 - noise(course, 0, seed) % 6;
    while (left < x0 + patch_width) {
      const int w = 6 + noise(left, course, seed) % 6;
      for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) {
          if (!in_patch(right, x, y)) continue;
          int colour = f::patch;
          if (y == top + h - 1) colour = f::black;
          else if (x == left + w - 1) colour = f::leather;
          else if (y == top) colour = deep;
          else if (noise(x, y, seed) < 24) colour = f::leather;
          s.at(x, y) = std::uint8_t(colour);
        }
      left += w;
    }
  }
  fill_rect(s, x0 + 15, patch_top + 13, 3, 12, f::black);  // the arrow slit
  fill_rect(s, x0 + 16, patch_top + 15, 1, 8, light);
  outline_patch(s, right, f::black);
  // The broken top: a few stones still standing proud of it.
  auto outer = [&](int from_outer_edge) { return right ? x0 + patch_width - from_outer_edge : x0 + from_outer_edge; };
  // The wall's top at column x: a cell lower where the top row is missing.
  auto top_at = [&](int x) { return in_patch(right, x, patch_top) ? patch_top : patch_top + platform::cell_size; };
  for (const auto& [from, w, rise] : {std::tuple{2, 5, 2}, std::tuple{10, 6, 3}, std::tuple{20, 5, 2}}) {
    const int x = right ? outer(from) - w : outer(from);
    stone_block(s, x, top_at(x) - rise, w, rise + 1, f::patch, deep);
  }
  // The sun is low on the right: the wall's right-hand edge catches it.
  const int lit_top = top_at(x0 + patch_width - 1);
  fill_rect(s, x0 + patch_width, lit_top, 1, patch_bottom - lit_top, middle);
  fill_rect(s, x0 + patch_width + 1, lit_top - 1, 1, patch_bottom - lit_top + 1, f::black);
}

void plaine_backdrop(IndexedImage& s) {
  vertical_gradient(s, 0, 0, 320, 120, {deep, middle, light, light});
  fill_ellipse(s, 256, 80, 17, 17, f::gold);
  fill_ellipse(s, 256, 80, 13, 13, f::white);
  for (int x = 0; x < 320; ++x) {  // far mountains, hazy at their feet
    const int top = 66 + ridge(x, 46, 1) * 30 / 255 + ridge(x, 9, 2) * 7 / 255;
    for (int y = top; y < horizon; ++y)
      s.at(x, y) = std::uint8_t(y > 112 && dither(x, y, (y - 112) / 2) ? light : middle);
    s.at(x, top) = f::black;
  }
  for (bool right : {false, true}) ruined_wall(s, right);
  auto ridge_top = [](int x) {  // the near ridge, rising into a knoll under each wall
    int top = 108 + ridge(x, 64, 3) * 14 / 255;
    for (int x0 : {left_patch_x, right_patch_x})
      top = std::min(top, 101 + std::max(0, std::abs(2 * x - 2 * x0 - patch_width + 1) / 2 - 15) / 2);
    return top;
  };
  for (int x = 0; x < 320; ++x) {
    const int top = ridge_top(x);
    for (int y = top; y < horizon; ++y)
      if (!in_patch(false, x, y) && !in_patch(true, x, y))
        s.at(x, y) = std::uint8_t(y < top + 2 ? f::leather : (dither(x, y, 4) ? f::leather : deep));
    if (!in_patch(false, x, top) && !in_patch(true, x, top)) s.at(x, top) = f::black;
  }
  for (int x0 : {left_patch_x, right_patch_x}) {
    // the walls' shadows, cast away from the sun on the ridge (never on the sky behind it)
    for (int y = patch_bottom; y < patch_bottom + 4; ++y)
      for (int x = x0 - 18 + (y - patch_bottom) * 4; x < x0 + 4; ++x)
        if (dither(x, y, 6) && y > ridge_top(x)) s.put(x, y, f::black);
    // rubble fallen from the broken tops
    stone_block(s, x0 - 7, 99, 6, 4, f::patch, deep);
    stone_block(s, x0 - 3, 102, 5, 3, f::patch, deep);
    stone_block(s, x0 + 29, 103, 7, 3, f::patch, deep);
    stone_block(s, x0 + 36, 101, 4, 3, f::patch, deep);
    stone_block(s, x0 + 9, 104, 5, 2, f::patch, deep);
  }
  floor_plane(s, horizon, ground, deep, f::leather, 6);
  for (int i = 0; i < 18; ++i) {  // cracks in the dry earth
    const int x = noise(i, 0, 7) * 320 / 256, y = horizon + 8 + noise(i, 1, 7) * 56 / 256;
    line(s, x, y, x + 6 + noise(i, 2, 7) % 10, y + noise(i, 3, 7) % 5 - 2, f::leather);
  }
}

void plaine_tree(IndexedImage& layer) {
  auto edge = [](int y) { return trunk_edge(y, 21, 3 * std::sin(y / 11.0)); };
  trunk(layer, edge, f::leather, f::black, deep, 11);
  // two bare limbs reaching in over the plain
  thick_line(layer, 18, 52, 48, 20, 4, f::leather);
  thick_line(layer, 40, 28, 60, 22, 2, f::leather);
  thick_line(layer, 16, 80, 44, 66, 3, f::leather);
  thick_line(layer, 34, 72, 40, 56, 2, f::leather);
  line(layer, 18, 55, 48, 23, f::black);
  line(layer, 16, 83, 44, 69, f::black);
  // Boulders at its foot: in the band within the trunk's width, out on the
  // ground among the roots below it.
  for (const auto& [cx, cy, r] : {std::tuple{24, 171, 4}, std::tuple{12, 178, 9}, std::tuple{3, 191, 6},
                                  std::tuple{28, 187, 7}, std::tuple{41, 194, 5}, std::tuple{52, 198, 4}}) {
    fill_ellipse(layer, cx, cy, r + 1, r, f::black);
    fill_ellipse(layer, cx, cy, r, r - 1, deep);
    fill_ellipse(layer, cx - 1, cy - 1, r - 2, r - 3, f::patch);
    fill_ellipse(layer, cx - r / 2, cy - r / 2, 2, 1, middle);
  }
  keep_band_narrow(layer);
}

// ---- The forest --------------------------------------------------------------

// Where the end game paints its patches, two hunters' stands look out over
// the clearing: a plank hide on posts, roofed with branches, a ladder up to
// its porch. The patches shut the hides into plain weathered wood; the roof,
// the posts and the ladder stay.
void hunters_stand(IndexedImage& s, bool right) {
  // Drawn as the left one; the right one is its mirror image about the middle.
  auto X = [right](int dx) { return right ? 319 - left_patch_x - dx : left_patch_x + dx; };
  auto outlined = [&](int dx0, int y0, int dx1, int y1, int width, int colour) {
    thick_line(s, X(dx0), y0, X(dx1), y1, width + 2, f::black);
    thick_line(s, X(dx0), y0, X(dx1), y1, width, colour);
  };
  for (int y = patch_top; y < patch_bottom; ++y)  // upright planks
    for (int dx = 0; dx < patch_width; ++dx) {
      const int x = X(dx);
      if (!in_patch(right, x, y)) continue;
      const int plank = dx % 4;
      int colour = plank == 3 ? f::black : plank == 0 ? ground : f::patch;
      if (colour == f::patch && noise(dx, y / 3, 70) < 40) colour = f::leather;
      s.at(x, y) = std::uint8_t(colour);
    }
  for (int y : {patch_top + 8, patch_bottom - 3})  // the rails that hold them
    for (int dx = 0; dx < patch_width; ++dx) {
      s.put(X(dx), y, f::leather);
      s.put(X(dx), y + 1, f::black);
    }
  for (int dx = 12; dx < 28; ++dx)  // the shooting window and its sill
    for (int y = patch_top + 12; y < patch_top + 18; ++y)
      s.put(X(dx), y, std::uint8_t(y == patch_top + 17 ? f::leather : f::black));
  outline_patch(s, right, f::black);
  // Corner posts, and the bark roof they hold, sloping down over the porch
  // and clear of the patch.
  outlined(33, 66, 33, patch_bottom, 2, f::leather);
  outlined(-2, 72, -2, patch_bottom, 2, f::leather);
  fill_polygon(s, {{X(-4), 75}, {X(-4), 69}, {X(37), 60}, {X(37), 68}}, f::black);
  fill_polygon(s, {{X(-3), 74}, {X(-3), 70}, {X(36), 61}, {X(36), 67}}, f::leather);
  line(s, X(-3), 70, X(36), 61, ground);
  for (int dx = 1; dx < 36; dx += 5) line(s, X(dx), 73 - dx / 5, X(dx + 2), 72 - dx / 5, f::black);
  // The beam it rests on, its posts and braces, and the ladder to the porch.
  outlined(-2, patch_bottom + 1, 33, patch_bottom + 1, 2, f::leather);
  for (int dx : {1, 15, 30}) outlined(dx, patch_bottom + 3, dx, 128, 2, f::leather);
  outlined(3, patch_bottom + 4, 14, 118, 1, f::leather);
  outlined(28, patch_bottom + 4, 17, 118, 1, f::leather);
  outlined(-11, 128, -6, 81, 1, f::leather);
  outlined(-6, 128, -1, 81, 1, f::leather);
  for (int y = 85; y < 128; y += 6) {
    const int shift = (128 - y) * 5 / 47;
    line(s, X(-10 + shift), y, X(-6 + shift), y, ground);
  }
}

void foret_backdrop(IndexedImage& s) {
  vertical_gradient(s, 0, 0, 320, horizon, {light, light, middle});
  for (int i = 0; i < 22; ++i) {  // far trunks, pale in the mist
    const int x = noise(i, 0, 21) * 320 / 256, w = 4 + noise(i, 1, 21) % 6;
    for (int y = 0; y < horizon; ++y)
      for (int c = x; c < x + w; ++c)
        if (s.inside(c, y)) s.at(c, y) = std::uint8_t(dither(c, y, 10) ? middle : light);
  }
  for (int i = 0; i < 9; ++i) {  // nearer trunks
    const int x = 20 + i * 34 + noise(i, 0, 22) % 14, w = 10 + noise(i, 1, 22) % 7;
    for (int y = 0; y < horizon; ++y)
      for (int c = x; c < x + w; ++c) {
        const int colour = c == x + w - 1 ? f::black : bark(c, y, x, deep, f::black, middle, 23);
        if (s.inside(c, y)) s.at(c, y) = std::uint8_t(colour);
      }
  }
  for (int x = 0; x < 320; x += 26)  // the canopy
    foliage(s, x + noise(x, 0, 24) % 12, 12 + noise(x, 1, 24) % 14, 22, 10, deep, middle, x + 25);
  for (bool right : {false, true}) hunters_stand(s, right);
  for (int x = -10; x < 330; x += 18)  // undergrowth along the back of the clearing
    foliage(s, x, 118 + noise(x, 2, 28) % 8, 14, 5, deep, middle, x + 29);
  floor_plane(s, horizon, ground, deep, f::leather, 30);
  for (int i = 0; i < 40; ++i) {  // grass tufts
    const int x = noise(i, 0, 31) * 320 / 256, y = horizon + 4 + noise(i, 1, 31) * 60 / 256;
    for (int b = -2; b <= 2; ++b) line(s, x, y, x + b, y - 3 - (b == 0), deep);
  }
}

void foret_tree(IndexedImage& layer) {
  auto edge = [](int y) { return trunk_edge(y, 24, 2 * std::sin(y / 14.0)); };
  trunk(layer, edge, f::leather, f::black, middle, 32);
  foliage(layer, 26, 14, 28, 12, deep, middle, 33);
  foliage(layer, 44, 40, 14, 8, deep, middle, 34);
  // Ferns among the roots, on the ground under the band: standing in it they
  // would be cut off along the strip's edge.
  for (int x = 4; x < 44; x += 12) foliage(layer, x, 190, 6, 3, deep, middle, x + 35);
  keep_band_narrow(layer);
}

// ---- The throne hall ---------------------------------------------------------

void stone_wall(IndexedImage& s, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < 320; ++x) {
      const int course = (y - top) / 12, within = (y - top) % 12;
      const int joint = (x + (course % 2) * 12) % 24;
      int colour = middle;
      if (within == 11 || joint == 23) colour = f::black;
      else if (within == 0 || joint == 0) colour = light;
      else if (noise(x, y, course + 40) < 20) colour = deep;
      s.at(x, y) = std::uint8_t(colour);
    }
}

void hanging(IndexedImage& s, int x, int top, int w, int h) {
  fill_rect(s, x - 1, top - 2, w + 2, 3, f::gold);
  fill_polygon(s, {{x, top}, {x + w, top}, {x + w, top + h}, {x + w / 2, top + h - 8}, {x, top + h}}, deep);
  for (int y = top + 2; y < top + h - 6; ++y) s.put(x + 2, y, f::gold), s.put(x + w - 3, y, f::gold);
  fill_ellipse(s, x + w / 2, top + h / 3, 4, 4, f::gold);
}

void pillar(IndexedImage& s, int x, int w, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int c = x; c < x + w; ++c) {
      const int across = c - x;
      int colour = across < w / 4 ? light : middle;
      if (across > w * 3 / 4 && dither(c, y, 8)) colour = f::patch;
      if (across == w - 1) colour = f::black;
      s.put(c, y, std::uint8_t(colour));
    }
  fill_rect(s, x - 3, top, w + 6, 4, light);
  fill_rect(s, x - 3, bottom - 4, w + 6, 4, light);
  fill_rect(s, x - 3, bottom - 1, w + 6, 1, f::black);
}

// The throne, seen from the front on its dais: a tall back of purple
// cushion in a gold frame under a crest, a padded armrest on either side, the
// seat's cushion and its front. The light comes from the left, as on the
// pillars: right-hand faces fall into shade. Its crest stops a few rows under
// the score panel, so it reads as a seat of its own.
void throne(IndexedImage& s) {
  const int cx = 160;
  // A part of the throne across cx - half .. cx + half - 1, mirror-symmetric
  // about the hall's middle (x 159.5) as the niches and hangings are.
  auto box = [&](int half, int top, int bottom, int colour) {
    fill_rect(s, cx - half, top, 2 * half, bottom - top, colour);
  };
  auto shade_right = [&](int from_x, int to_x, int top, int bottom, int lit, int shade) {
    for (int y = top; y < bottom; ++y)
      for (int x = from_x; x < to_x; ++x)
        if (s.at(x, y) == lit && dither(x, y, (x - from_x) * 16 / std::max(1, to_x - from_x)))
          s.at(x, y) = std::uint8_t(shade);
  };
  // The crest: a pointed gable in gold with a white gem, over the back.
  fill_polygon(s, {{cx - 19, 72}, {cx, 61}, {cx - 1, 61}, {cx + 18, 72}}, f::black);
  fill_polygon(s, {{cx - 17, 72}, {cx, 63}, {cx - 1, 63}, {cx + 16, 72}}, f::gold);
  shade_right(cx, cx + 17, 62, 73, f::gold, f::leather);
  fill_ellipse(s, cx - 1, 68, 2, 2, f::black);
  fill_rect(s, cx - 2, 67, 2, 2, f::white);
  // The back: gold frame, purple cushion buttoned in gold, its right side in shade.
  box(18, 71, 106, f::black);
  box(17, 72, 106, f::gold);
  shade_right(cx + 8, cx + 17, 72, 106, f::gold, f::leather);
  box(14, 75, 106, f::patch);
  box(13, 76, 106, deep);
  shade_right(cx, cx + 13, 76, 106, deep, f::patch);
  for (int y = 82; y < 104; y += 7)
    for (int dx : {-8, 0, 7}) s.at(cx + dx, y) = f::gold;
  // The armrests: a padded arm on each side at elbow height, on a post down to the seat.
  for (int side : {-1, 1}) {
    const int x0 = side < 0 ? cx - 24 : cx + 17;
    fill_rect(s, x0 - 1, 91, 9, 7, f::black);
    fill_rect(s, x0, 92, 7, 3, deep);
    fill_rect(s, x0, 92, 7, 1, light);
    fill_rect(s, x0, 95, 7, 2, f::gold);
    fill_rect(s, x0 + 1, 97, 5, 8, f::black);
    fill_rect(s, x0 + 2, 97, 3, 8, f::gold);
    fill_rect(s, x0 + 4, 97, 1, 8, f::leather);
  }
  // The seat, wider than the back: its cushion lit along the top, then its
  // front in the frame's gold on two short feet.
  box(25, 104, 111, f::black);
  box(24, 105, 110, deep);
  box(24, 105, 106, light);
  shade_right(cx, cx + 24, 106, 110, deep, f::patch);
  box(25, 110, 119, f::black);
  box(24, 111, 118, f::gold);
  box(21, 113, 116, f::leather);
  shade_right(cx + 6, cx + 24, 111, 118, f::gold, f::leather);
  for (int side : {-1, 1}) {
    const int foot = side < 0 ? cx - 24 : cx + 19;
    fill_rect(s, foot - 1, 118, 7, 3, f::black);
    fill_rect(s, foot, 118, 5, 2, f::gold);
  }
  for (int step = 0; step < 3; ++step) {  // the dais
    const int y = 120 + step * 5, half = 34 + step * 10;
    fill_rect(s, cx - half, y, 2 * half, 5, light);
    fill_rect(s, cx - half, y + 4, 2 * half, 1, f::black);
  }
}

// A round-headed shape: a half circle of radius `half` springing at
// `spring`, straight sides down to `bottom`.
void arch(IndexedImage& s, int cx, int spring, int half, int bottom, int colour) {
  fill_ellipse(s, cx, spring, half, half, colour);
  fill_rect(s, cx - half, spring, 2 * half + 1, bottom - spring, colour);
}

// A niche carved into the wall: a dressed stone surround with its keystone,
// the recess in shadow but for the glow of the candle that stands on the
// projecting sill in a gold dish.
void candle_niche(IndexedImage& s, int cx) {
  const int spring = 76, sill = 94;  // its keystone a few rows under the score panel
  arch(s, cx, spring, 14, sill, f::black);
  arch(s, cx, spring, 13, sill, light);
  for (int a = -60; a <= 60; a += 30) {  // the joints of the arch's voussoirs
    const double t = a * 3.14159 / 180;
    line(s, cx + int(std::lround(9 * std::sin(t))), spring - int(std::lround(9 * std::cos(t))),
         cx + int(std::lround(13 * std::sin(t))), spring - int(std::lround(13 * std::cos(t))), middle);
  }
  for (int y = spring + 6; y < sill; y += 7) {  // and of the jambs
    line(s, cx - 13, y, cx - 10, y, middle);
    line(s, cx + 10, y, cx + 13, y, middle);
  }
  arch(s, cx, spring, 9, sill, f::black);
  arch(s, cx, spring, 8, sill, f::patch);
  for (int y = spring - 8; y < sill; ++y)  // candlelight on the back of the recess
    for (int x = cx - 8; x <= cx + 8; ++x) {
      const int dx = x - cx, dy = y - (sill - 16);
      if (s.at(x, y) == f::patch && dither(x, y, std::max(0, 14 - (dx * dx + dy * dy) / 6))) s.at(x, y) = middle;
    }
  fill_rect(s, cx - 8, spring - 6, 2, sill - spring + 6, f::black);  // the shadowed side
  fill_rect(s, cx - 2, spring - 15, 5, 4, light);                    // the keystone
  frame_rect(s, cx - 3, spring - 16, 7, 6, f::black);
  fill_rect(s, cx - 15, sill, 31, 4, light);  // the sill, its shadow under it
  fill_rect(s, cx - 15, sill + 3, 31, 1, middle);
  frame_rect(s, cx - 16, sill - 1, 33, 6, f::black);
  fill_rect(s, cx - 13, sill + 5, 27, 1, f::black);
  fill_rect(s, cx - 2, sill - 15, 5, 14, f::black);  // the candle
  fill_rect(s, cx - 1, sill - 14, 3, 13, f::white);
  s.at(cx + 1, sill - 12) = std::uint8_t(light);
  fill_rect(s, cx - 4, sill - 2, 9, 2, f::gold);  // its dish
  fill_rect(s, cx - 3, sill - 1, 7, 1, f::leather);
  s.at(cx, sill - 16) = f::black;  // the wick and the flame
  fill_ellipse(s, cx, sill - 19, 1, 3, f::gold);
  s.at(cx, sill - 19) = f::white;
  s.at(cx, sill - 23) = f::gold;
}

void trone_backdrop(IndexedImage& s) {
  stone_wall(s, 0, horizon);
  for (int x : {44, 252}) pillar(s, x, 24, 0, horizon);
  for (int x : {78, 218}) hanging(s, x, 8, 24, 80);
  throne(s);
  for (int cx : {117, 202}) candle_niche(s, cx);
  for (int y = horizon; y < 200; ++y)  // flagstones in perspective, seen from the front
    for (int x = 0; x < 320; ++x) {
      const double depth = 1.0 / (y - horizon + 12);
      const double across = (x - 160) * depth * 2.2, along = depth * 260;
      const bool joint = std::abs(across - std::round(across)) < 0.6 * depth * 4 ||
                         std::abs(along - std::round(along)) < 0.5 * depth * 12;
      const bool dark = (int(std::floor(across)) + int(std::floor(along))) % 2 != 0;
      s.at(x, y) = std::uint8_t(joint ? f::leather : (dark && dither(x, y, 5) ? f::patch : ground));
    }
  for (int y = horizon; y < 200; ++y) {  // the carpet down from the dais
    const int half = 14 + (y - horizon) / 3;
    fill_rect(s, 160 - half, y, 2 * half, 1, deep);
    s.put(160 - half, y, f::gold), s.put(160 + half - 1, y, f::gold);
  }
}

// The pillar at the hall's end, and in front of it a hanging drawn back from
// the corner in a swag, falling to the floor over the strip's outer columns:
// its gold-trimmed hem is the edge a fighter passes behind.
void trone_tree(IndexedImage& layer) {
  pillar(layer, 0, 26, 0, 200);
  constexpr int hem = outer_column, fall = 56;  // where the swag reaches the hem
  fill_polygon(layer, {{26, 20}, {60, 20}, {hem + 1, fall}, {hem + 1, 200}, {22, 200}, {22, 40}}, deep);
  for (int x : {25, 28}) line(layer, x, 48, x, 199, f::patch);  // its folds
  line(layer, 26, 20, 60, 20, f::gold);
  line(layer, 61, 20, hem + 1, fall - 1, f::black);
  line(layer, 60, 20, hem, fall, f::gold);
  line(layer, hem, fall, hem, 199, f::gold);
  line(layer, hem - 1, fall, hem - 1, 199, f::black);
  fill_rect(layer, 22, 168, hem - 22, 3, f::gold);  // the cord that gathers it
  keep_band_narrow(layer);
}

// ---- The arena -------------------------------------------------------------

// One spectator, head and shoulders, standing with its feet at `base`.
void spectator(IndexedImage& s, int x, int base, int tunic, int hair) {
  fill_rect(s, x, base - 3, 6, 3, tunic);  // shoulders, rounded at the top
  fill_rect(s, x + 1, base - 4, 4, 1, tunic);
  fill_rect(s, x + 2, base - 7, 3, 3, f::skin);  // the head, its hair on top
  fill_rect(s, x + 2, base - 8, 3, 1, hair);
  s.put(x + 5, base - 3, f::black);  // the shoulder in shade
}

// The stands: tiers of spectators behind stone benches, the back tiers
// first, every other tier shifted by half a seat.
void crowd(IndexedImage& s, int top, int bottom) {
  static constexpr int tunics[] = {f::fighter_a, f::fighter_b, f::gold, f::white, f::steel, f::leather, f::blood};
  static constexpr int hairs[] = {f::leather, f::black, f::gold, f::leather, f::skin};
  fill_rect(s, 0, top, 320, bottom - top, deep);
  for (int tier = 0, y = top; y + 9 <= bottom; ++tier, y += 9) {
    for (int x = -3 + (tier % 2) * 4; x < 320; x += 8) {
      if (noise(x, tier, 50) < 24) continue;  // an empty seat
      spectator(s, x + noise(x, tier, 51) % 2, y + 7, tunics[noise(x, tier, 52) % 7], hairs[noise(x, tier, 53) % 5]);
    }
    fill_rect(s, 0, y + 7, 320, 1, middle);  // the bench in front of them
    fill_rect(s, 0, y + 8, 320, 1, f::black);
  }
}

// A gateway under the stands whose opening is the end game's patch: open,
// a dark passage under the raised portcullis; shut, the patch is its door of
// dark timber, hung on the pins and barred in the brackets of its jambs.
void gateway(IndexedImage& s, bool right) {
  const int x0 = right ? right_patch_x : left_patch_x;
  const int outer = notch_x(right);  // the lower side of the stepped lintel
  fill_rect(s, x0 - 5, patch_top - 5, patch_width + 10, patch_bottom - patch_top + 5, f::black);
  fill_rect(s, x0 - 4, patch_top - 4, patch_width + 8, patch_bottom - patch_top + 4, ground);
  fill_rect(s, x0 - 4, patch_top - 4, patch_width + 8, 1, f::white);
  for (int y = patch_top + 4; y < patch_bottom; y += 8) {  // joints of the dressed stone
    fill_rect(s, x0 - 4, y, 4, 1, middle);
    fill_rect(s, x0 + patch_width, y, 4, 1, middle);
  }
  fill_rect(s, outer, patch_top, 8, 8, ground);  // the lintel's step, a corbel stone
  fill_rect(s, outer, patch_top + 7, 8, 1, middle);
  fill_patch_shape(s, right, f::black);                  // the passage
  for (int y = patch_bottom - 6; y < patch_bottom; ++y)  // daylight at its far end
    for (int x = x0 + 6; x < x0 + patch_width - 6; ++x)
      if (dither(x, y, (y - patch_bottom + 7) * 2)) s.at(x, y) = std::uint8_t(deep);
  for (int x = x0; x < x0 + patch_width; ++x) {  // the raised portcullis, its spikes showing
    const int top = in_patch(right, x, patch_top) ? patch_top : patch_top + 8;
    s.at(x, top + 1) = f::steel;
    if ((x - x0) % 4 == 1) {
      fill_rect(s, x, top, 1, 4, f::steel);
      s.at(x, top + 4) = f::white;
    }
  }
  for (int side : {x0 - 2, x0 + patch_width}) {  // hinge pins and the bar's brackets
    for (int y : {patch_top + 12, patch_bottom - 8}) fill_rect(s, side, y, 2, 2, f::black);
    fill_rect(s, side, patch_top + 17, 2, 4, f::steel);
    fill_rect(s, side + (side < x0 ? 0 : 1), patch_top + 18, 1, 2, f::black);
  }
}

void arene_backdrop(IndexedImage& s) {
  vertical_gradient(s, 0, 0, 320, 40, {light, light});
  for (int i = 0; i < 6; ++i)
    for (int b = 0; b < 4; ++b)
      fill_ellipse(s, noise(i, 0, 52) * 320 / 256 + b * 9, 8 + noise(i, 1, 52) % 18 - (b % 2) * 3, 9, 4, f::white);
  crowd(s, 26, 64);
  for (int y = 64; y < patch_bottom; ++y)  // the upper wall with the two gates
    for (int x = 0; x < 320; ++x)
      s.at(x, y) = std::uint8_t(((y - 64) % 10 == 9 || (x + ((y - 64) / 10) * 8) % 16 == 0) ? deep : middle);
  fill_rect(s, 0, 64, 320, 2, light);
  for (bool right : {false, true}) gateway(s, right);
  for (int y = patch_bottom; y < horizon; ++y)  // the arena wall
    for (int x = 0; x < 320; ++x)
      s.at(x, y) = std::uint8_t(y < patch_bottom + 2 ? light : (dither(x, y, 5) ? f::leather : deep));
  // Shields hung on the upper wall beside the gates, above the fighters'
  // band: down at head height they would ring the fighters' heads like haloes.
  const std::pair<int, int> shields[] = {
      {48, f::steel}, {80, f::gold}, {160, f::steel}, {239, f::gold}, {271, f::steel}};
  for (const auto& [x, colour] : shields) {
    fill_ellipse(s, x, 85, 7, 7, f::black);
    fill_ellipse(s, x, 85, 6, 6, colour);
    fill_ellipse(s, x, 85, 2, 2, f::leather);
  }
  floor_plane(s, horizon, ground, middle, middle, 53);
}

void arene_tree(IndexedImage& layer) {
  for (int y = 0; y < 200; ++y)  // the end of the stand: a sandstone tower, in shade on its inner side
    for (int x = 0; x <= outer_column; ++x) {
      int colour = x < 4 ? light : x > outer_column - 3 ? f::black : middle;
      if (y % 12 == 11 || (x + (y / 12) % 2 * 12) % 24 == 12) colour = deep;
      layer.at(x, y) = std::uint8_t(colour);
    }
  for (int x = 0; x < strip_width; x += 8) fill_rect(layer, x, 0, 5, 6, middle);  // battlements
  fill_rect(layer, 0, 6, strip_width, 3, deep);
  line(layer, 22, 0, 22, 24, f::leather);  // a pennant over the stand
  fill_polygon(layer, {{23, 1}, {40, 5}, {34, 8}, {40, 12}, {23, 14}}, f::gold);
  keep_band_narrow(layer);
}

}  // namespace

int notch_x(bool right) {
  const game::Patch& patch = right ? game::right_patch : game::left_patch;
  const bool notch_first = patch.top_row_column > patch.column;
  return platform::cell_left(notch_first ? patch.column : patch.column + game::patch_top_row_columns);
}

bool in_patch(bool right, int x, int y) {
  const int x0 = right ? right_patch_x : left_patch_x;
  if (x < x0 || x >= x0 + patch_width || y < patch_top || y >= patch_bottom) return false;
  const int notch = notch_x(right);
  return y >= patch_top + platform::cell_size || x < notch || x >= notch + platform::cell_size;
}

void fill_patch_shape(IndexedImage& image, bool right, int colour) {
  for (int y = patch_top; y < patch_bottom; ++y)
    for (int x = 0; x < image.width; ++x)
      if (in_patch(right, x, y)) image.at(x, y) = std::uint8_t(colour);
}

const std::array<Scenery, 4> sceneries = {{
    {"plaine", 0, plaine_backdrop, plaine_tree},
    {"foret", 1, foret_backdrop, foret_tree},
    {"trone", 2, trone_backdrop, trone_tree},
    {"arene", 3, arene_backdrop, arene_tree},
}};

}  // namespace assetgen::stage
