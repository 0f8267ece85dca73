// The menu pictures. The menus show every picture in the nearest colours of
// the standard VGA palette, so these are drawn in that palette's own entries
// (the very table the game's screen uses): what is drawn is what is shown.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "families.h"
#include "fight_colours.h"
#include "figures/canvas.h"
#include "figures/portrait.h"
#include "model/assets.h"
#include "paint.h"
#include "platform/vga_palette.h"

namespace assetgen {
namespace {

using namespace paint;

std::vector<Rgb> vga_colours() {
  std::vector<Rgb> colours;
  for (const auto& c : platform::vga::palette) colours.push_back({c.red, c.green, c.blue});
  return colours;
}

// Named entries of the VGA palette. Its wheels of 24 hues start at 32: three
// brightnesses (bright, middle, dark), each strong, pale and paler.
namespace vga {
constexpr int hue(int wheel, int step) { return 32 + 24 * wheel + step; }
constexpr int grey(int level) { return 16 + level; }  // 0 black to 15 white
enum Wheel { bright = 0, bright_pale = 1, bright_paler = 2, middle = 3, middle_pale = 4, middle_paler = 5,
             dark = 6, dark_pale = 7, dark_paler = 8 };
namespace step {
enum { blue = 0, violet = 2, magenta = 4, red = 8, orange = 10, amber = 11, yellow = 12, green = 16,
       cyan = 20, sky = 22 };
}
constexpr int black = 0, dark_green = 2, white = 15, dark_red = 4, brown = 6;
constexpr int gold = hue(bright, step::amber), gold_light = hue(bright_pale, step::yellow),
              gold_dark = hue(middle, step::orange);
constexpr int leather = hue(dark, step::orange);
constexpr int skin_tan = hue(bright_pale, step::orange), leather_brown = gold_dark;
constexpr int blue_light = hue(bright_pale, step::sky), blue = hue(bright, step::sky),
              blue_dark = hue(middle, step::sky);
constexpr int green = hue(bright, step::green + 1);
constexpr int night = hue(dark, step::blue), dusk = hue(dark_pale, step::blue),
              dusk_light = hue(middle_pale, step::blue);
constexpr int steel = grey(11), steel_light = grey(14), steel_dark = grey(7);
}  // namespace vga

IndexedImage vga_picture(int w, int h, int fill = vga::black) {
  return IndexedImage(w, h, vga_colours(), std::uint8_t(fill));
}

// ---- Shared motifs -----------------------------------------------------------

// A sword pointing up, its cross-guard at (x, guard_y).
void sword(IndexedImage& image, int x, int tip_y, int guard_y, int half_width) {
  fill_polygon(image, {{x, tip_y}, {x + half_width + 1, tip_y + 2 * half_width}, {x + half_width + 1, guard_y},
                       {x - half_width, guard_y}, {x - half_width, tip_y + 2 * half_width}}, vga::steel);
  fill_rect(image, x, tip_y + 2, 1, guard_y - tip_y - 2, vga::steel_light);
  fill_rect(image, x - 3 * half_width - 2, guard_y, 6 * half_width + 5, half_width + 1, vga::gold);
  fill_rect(image, x - 1, guard_y + half_width + 1, 3, 4 * half_width + 2, vga::leather);
  fill_ellipse(image, x, guard_y + 5 * half_width + 4, half_width + 1, half_width + 1, vga::gold);
}

// A sword lying at any slant, from its hilt to its tip: the guard stands
// across the blade and the grip runs on behind it.
void sword_across(IndexedImage& image, Point hilt, Point tip) {
  const double length = std::hypot(tip.x - hilt.x, tip.y - hilt.y);
  const double ux = (tip.x - hilt.x) / length, uy = (tip.y - hilt.y) / length;
  auto at = [&](double along, double side) {
    return Point{int(std::lround(hilt.x + ux * along - uy * side)), int(std::lround(hilt.y + uy * along + ux * side))};
  };
  const Point grip_end = at(-14, 0), guard_a = at(0, -9), guard_b = at(0, 9);
  thick_line(image, hilt.x, hilt.y, tip.x, tip.y, 5, vga::steel);
  line(image, at(2, -1).x, at(2, -1).y, tip.x, tip.y, vga::steel_light);
  thick_line(image, hilt.x, hilt.y, grip_end.x, grip_end.y, 3, vga::leather);
  thick_line(image, guard_a.x, guard_a.y, guard_b.x, guard_b.y, 4, vga::gold);
  fill_ellipse(image, grip_end.x, grip_end.y, 3, 3, vga::gold);
}

// Letters in metal: lit gold at the top running to bronze at the foot, with a
// black outline and a drop shadow. Returns nothing; centred on centre_x.
void metal_title(IndexedImage& image, int centre_x, int top, const char* text, int scale) {
  const int w = text_width(text, scale), h = 7 * scale, x = centre_x - w / 2;
  IndexedImage mask(w + 8, h + 8, image.palette, 0);
  draw_text(mask, 4, 4, text, scale, 1);
  const int ramp[] = {vga::gold_light, vga::gold_light, vga::gold, vga::gold, vga::hue(vga::bright, vga::step::orange),
                      vga::gold_dark, vga::brown};
  for (int pass = 0; pass < 3; ++pass)  // shadow, outline, then the letters
    for (int y = 0; y < mask.height; ++y)
      for (int col = 0; col < mask.width; ++col) {
        if (!mask.at(col, y)) continue;
        const int px = x - 4 + col, py = top - 4 + y;
        if (pass == 0) fill_rect(image, px + 2, py + 3, 2, 2, vga::black);
        if (pass == 1) fill_rect(image, px - 1, py - 1, 3, 3, vga::black);
        if (pass == 2) {
          const int band = std::min((y - 4) * 7 / h, 6);
          image.put(px, py, std::uint8_t(ramp[band]));
        }
      }
}

// A night sky over far mountains: the backdrop of the splash and credits.
void night_backdrop(IndexedImage& image, int horizon, int seed) {
  vertical_gradient(image, 0, 0, image.width, horizon, {vga::black, vga::night, vga::dusk, vga::dusk_light});
  for (int i = 0; i < image.width * horizon / 180; ++i) {
    const int x = noise(i, 0, seed) * image.width / 256, y = noise(i, 1, seed) * horizon / 300;
    image.put(x, y, std::uint8_t(noise(i, 2, seed) < 60 ? vga::white : vga::grey(9)));
  }
  for (int x = 0; x < image.width; ++x) {
    const int top = horizon - 10 - ridge(x, 40, seed) * 34 / 255 - ridge(x, 9, seed + 1) * 6 / 255;
    fill_rect(image, x, top, 1, image.height - top, vga::hue(vga::dark, vga::step::blue + 1));
    const int near = horizon + 4 - ridge(x, 70, seed + 2) * 20 / 255;
    fill_rect(image, x, near, 1, image.height - near, vga::black);
  }
}

// ---- The pictures ----------------------------------------------------------------

IndexedImage splash() {
  IndexedImage image = vga_picture(320, 200);
  night_backdrop(image, 150, 80);
  fill_ellipse(image, 160, 78, 58, 58, vga::black);  // a shield with the maker's mark
  fill_ellipse(image, 160, 78, 55, 55, vga::gold_dark);
  fill_ellipse(image, 160, 78, 51, 51, vga::blue_dark);
  sword(image, 160, 22, 112, 3);
  metal_title(image, 160, 62, "QM", 6);
  metal_title(image, 160, 160, "PRESENTS", 2);
  return image;
}

// The rim of sunset light along the duellists' edges.
constexpr int fencer_rim = vga::hue(vga::middle, vga::step::red - 1);

// The duellist's body en garde, facing right, in points from the middle of
// his stance on the ground (x forward, y down): each limb a tapering capsule
// (radius at its near joint, then at its far one), thigh over calf and upper
// arm over forearm; torso, neck and head as solid masses.
struct Bone {
  figures::Vec from, to;
  double from_radius, to_radius;
};
// Where the blade runs, from the fist to the point, and the pommel below it.
const figures::Vec fencer_fist{20.5, -51}, fencer_point{38, -110}, fencer_pommel{19.5, -46.5};
const Bone fencer_bones[] = {
    {{-2, -35}, {-10, -19.5}, 4.2, 3.0},       // the back leg stretched: thigh,
    {{-10, -19.5}, {-18, -3}, 2.8, 1.6},       // shin
    {{-21, -1.4}, {-15, -1.4}, 1.4, 1.4},      // and the back foot
    {{3, -35}, {13, -20}, 4.6, 3.2},           // the front knee bent over its foot: thigh,
    {{13, -20}, {13.5, -11}, 3.0, 2.5},        // calf
    {{13.5, -11}, {15, -3}, 2.5, 1.6},         // shin
    {{12, -1.4}, {21, -1.4}, 1.5, 1.4},        // and the front foot
    {{-6, -57}, {8, -57}, 3.2, 3.2},           // the shoulders
    {{1.5, -59}, {2.5, -65}, 2.2, 2.0},        // the neck
    {{2, -68.5}, {2.5, -70.5}, 4.1, 4.1},      // the head,
    {{4.5, -67}, {6, -67.5}, 1.8, 1.0},        // the jaw and nose toward the foe
    {{-7, -57}, {-14, -65}, 2.8, 2.2},         // the back arm raised behind: upper arm,
    {{-14, -65}, {-10, -76}, 2.0, 1.5},        // forearm
    {{-10, -76}, {-6.5, -78}, 1.6, 1.6},       // and the hand curved over the head
    {{8, -57}, {12.5, -48}, 2.9, 2.2},         // the sword arm bent forward: upper arm,
    {{12.5, -48}, {20, -51}, 2.0, 1.6},        // forearm
    {fencer_fist, fencer_fist, 2.1, 2.1},      // and the fist on the grip
    {{17.8, -54.4}, {24.6, -52.4}, 0.8, 0.8},  // the cross-guard
};
const std::vector<figures::Vec> fencer_torso = {{-4.5, -38}, {4.5, -38}, {7, -46},  {9, -56},
                                                {3, -61},    {-2, -61},  {-8, -56}, {-6.5, -47}};
const std::vector<figures::Vec> fencer_hips = {{-6, -40}, {6, -40}, {7, -34}, {2, -31}, {-5, -32}};

// The duellist's silhouette, facing right, in black on a see-through canvas
// whose ground point is `origin`.
IndexedImage fencer_body(figures::Vec origin, int width, int height, std::uint8_t clear) {
  figures::Canvas canvas(width, height, clear);
  const figures::Paint black{vga::black, vga::black, vga::black, 0, false};
  figures::Layer body;
  auto placed = [&](std::vector<figures::Vec> points) {
    for (auto& p : points) p = p + origin;
    return figures::Part{figures::Polygon{points}, black};
  };
  body.push_back(placed(fencer_hips));
  body.push_back(placed(fencer_torso));
  for (const Bone& bone : fencer_bones)
    body.push_back({figures::Capsule{bone.from + origin, bone.to + origin, bone.from_radius, bone.to_radius}, black});
  canvas.draw(body);
  return canvas.image();
}

// A duellist in silhouette against the sky, en garde: feet at (x, ground),
// facing right (dir 1) or left (-1), the blade rising toward the other, long
// and steep enough to pass outside the menu box's corner and end below the
// crossed swords.
void fencer(IndexedImage& image, int x, int ground, int dir) {
  constexpr int width = 64, height = 96;
  constexpr std::uint8_t clear = 255;
  const figures::Vec origin{26, 92};
  const IndexedImage backdrop = image;
  auto at = [&](figures::Vec p) { return Point{x + dir * int(std::lround(p.x)), ground + int(std::lround(p.y))}; };
  const Point fist = at(fencer_fist), point = at(fencer_point), pommel = at(fencer_pommel);
  thick_line(image, fist.x, fist.y, point.x, point.y, 2, vga::steel);
  line(image, fist.x, fist.y, point.x, point.y, vga::steel_light);
  thick_line(image, fist.x, fist.y, pommel.x, pommel.y, 2, vga::black);
  const IndexedImage body = fencer_body(origin, width, height, clear);
  const int left = dir > 0 ? x - int(origin.x) : x - (width - 1 - int(origin.x)), top = ground - int(origin.y);
  blit(image, body, left, top, clear, dir < 0);
  // a rim of sunset on every edge that faces forward, toward the sun low
  // between the two, where the sky or the hills lie beyond it
  for (int row = 0; row < height; ++row)
    for (int col = 0; col + 1 < width; ++col) {
      const int px = dir > 0 ? left + col : left + width - 1 - col, py = top + row;
      if (body.at(col, row) == clear || body.at(col + 1, row) != clear || !backdrop.inside(px + dir, py)) continue;
      if (backdrop.at(px + dir, py) != vga::black) image.put(px, py, std::uint8_t(fencer_rim));
    }
}

// The title: the logo over a duel at sundown. Rows 104-175 between x 56 and
// 263 stay free of anything that matters: the menus print over that band.
IndexedImage title() {
  IndexedImage image = vga_picture(320, 200);
  vertical_gradient(image, 0, 0, 320, 160,
                    {vga::black, vga::night, vga::hue(vga::dark, vga::step::violet),
                     vga::hue(vga::middle, vga::step::red - 1), vga::hue(vga::bright, vga::step::orange)});
  // The setting sun sits low on the hills, wholly inside the menu band (its
  // top row 6 below the band's edge), so no sliver of it shows above the
  // menu box.
  for (int ring = 0; ring < 3; ++ring)
    fill_ellipse(image, 160, 150, 40 - 7 * ring, 40 - 7 * ring,
                 ring == 0 ? vga::hue(vga::bright, vga::step::orange) : ring == 1 ? vga::gold : vga::gold_light);
  for (int i = 0; i < 90; ++i)  // the first stars
    image.put(noise(i, 0, 83) * 320 / 256, noise(i, 1, 83) * 60 / 256, std::uint8_t(vga::grey(8 + i % 8)));
  for (int x = 0; x < 320; ++x) {  // mountains, then the ground
    const int top = 122 + ridge(x, 44, 84) * 30 / 255 + ridge(x, 11, 85) * 6 / 255;
    fill_rect(image, x, top, 1, 200 - top, vga::hue(vga::dark, vga::step::violet));
    // the near ground: falling away at both ends, where the duellists
    // stand against the hills, and up to the menu box's bottom edge at least
    // under it, so that no sliver of the hills shows there
    const int falling = std::max({0, 56 - x, x - 263}) * 2 / 3;
    const int near = std::min(166 + ridge(x, 60, 86) * 12 / 255, 176) + std::min(falling, 20);
    fill_rect(image, x, near, 1, 200 - near, vga::black);
  }
  fencer(image, 22, 190, 1);
  fencer(image, 298, 190, -1);
  // crossed behind the logo, points down, hilts high and clear of the duel
  for (int side : {-1, 1}) sword_across(image, {160 - side * 100, 16}, {160 + side * 60, 94});
  metal_title(image, 160, 28, "KORVALEN", 6);
  return image;
}

// The window icon: a shield in the two fighters' colours under a sword.
IndexedImage icon() {
  IndexedImage image = vga_picture(32, 32, 255);
  image.palette[255] = {255, 0, 255};
  image.transparent = 255;
  fill_polygon(image, {{3, 4}, {29, 4}, {29, 16}, {16, 30}, {3, 16}}, vga::black);
  fill_polygon(image, {{5, 6}, {16, 6}, {16, 27}, {5, 15}}, vga::blue);
  fill_polygon(image, {{16, 6}, {27, 6}, {27, 15}, {16, 27}}, vga::green);
  sword(image, 16, 0, 20, 1);
  return image;
}

// A warrior's portrait, drawn as the fighters are, on black. Each fight
// colour is shown in the VGA entry that looks most like it: plain nearest
// matching would turn the green tunic olive and the skin pink.
IndexedImage portrait(char fighter) {
  const IndexedImage drawn = figures::warrior_portrait(fighter);
  IndexedImage image = vga_picture(drawn.width, drawn.height);
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
    switch (drawn.pixels[i]) {
      case fight::skin: image.pixels[i] = vga::skin_tan; break;
      case fight::leather: image.pixels[i] = vga::leather_brown; break;
      case fight::fighter_a: image.pixels[i] = vga::hue(vga::bright, vga::step::blue + 23); break;
      case fight::fighter_b: image.pixels[i] = vga::dark_green; break;
      case fight::steel: image.pixels[i] = vga::steel; break;
      case fight::gold: image.pixels[i] = vga::gold; break;
      case fight::white: image.pixels[i] = vga::white; break;
      default: image.pixels[i] = vga::black; break;  // the outline and the key behind the figure
    }
  }
  return image;
}

// An arrow from the centre out toward (dx, dy) (a unit step of the eight
// directions), its shaft from radius `from` to the tip at radius `to`.
void arrow(IndexedImage& image, int cx, int cy, int dx, int dy, int from, int to, int colour) {
  const double scale = (dx && dy) ? 0.7071 : 1.0;
  auto at = [&](double r, double side) {
    return Point{int(std::lround(cx + (dx * r - dy * side) * scale)),
                 int(std::lround(cy + (dy * r + dx * side) * scale))};
  };
  const Point tip = at(to, 0), base_left = at(to - 10, -7), base_right = at(to - 10, 7);
  const Point start = at(from, 0), neck = at(to - 9, 0);
  thick_line(image, start.x, start.y, neck.x, neck.y, 4, vga::black);
  thick_line(image, start.x, start.y, neck.x, neck.y, 3, colour);
  fill_polygon(image, {tip, base_left, base_right}, colour);
}

// The stick diagrams of the control pages: a stick in the middle and an
// arrow toward each of the eight captions printed around the picture. The
// corners, where the diagonal captions overlap the picture, stay empty.
IndexedImage controls(bool attack) {
  IndexedImage image = vga_picture(120, 120);
  const int cx = 60, cy = 60;
  const int colour = attack ? vga::hue(vga::bright, vga::step::orange) : vga::blue_light;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) arrow(image, cx, cy, dx, dy, 20, (dx && dy) ? 48 : 50, colour);
  fill_ellipse(image, cx, cy + 6, 17, 9, vga::grey(5));   // the base
  fill_ellipse(image, cx, cy + 4, 15, 7, vga::steel_dark);
  fill_rect(image, cx - 2, cy - 10, 5, 14, vga::steel);   // the stick
  fill_ellipse(image, cx, cy - 12, 6, 6, vga::dark_red);
  fill_ellipse(image, cx - 2, cy - 14, 2, 2, vga::hue(vga::bright_pale, vga::step::red));
  if (attack) {  // the attack button, lit
    const int bx = cx + 9, by = cy + 5;
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4;
      line(image, bx, by, bx + int(std::lround(8 * std::cos(a))), by + int(std::lround(6 * std::sin(a))),
           vga::gold_light);
    }
    fill_ellipse(image, bx, by, 4, 3, vga::black);
    fill_ellipse(image, bx, by, 3, 2, vga::hue(vga::bright, vga::step::yellow));
  }
  return image;
}

// ---- The credits picture ------------------------------------------------------

// Moonlit stone, from its mortar to its brightest edge: the moon stands high
// on the right, so faces turned right are lit and faces turned left in shade.
constexpr int stone_ramp[] = {vga::hue(vga::dark_pale, vga::step::blue), vga::hue(vga::dark_paler, vga::step::blue),
                              vga::hue(vga::middle_paler, vga::step::blue), vga::grey(9), vga::grey(12)};
constexpr int slate_ramp[] = {vga::black, vga::hue(vga::dark_pale, vga::step::violet + 1),
                              vga::hue(vga::middle_pale, vga::step::violet),
                              vga::hue(vga::middle_paler, vga::step::violet)};
constexpr int window_glow = vga::hue(vga::bright, vga::step::orange);

// The colour of a ramp at `level` sixteenths along it, dithered between steps.
template <std::size_t n>
int ramp_at(const int (&ramp)[n], int level, int x, int y) {
  level = std::clamp(level, 0, 16 * int(n - 1));
  const int step = std::min(level / 16, int(n) - 2);
  return dither(x, y, level - 16 * step) ? ramp[step + 1] : ramp[step];
}

// Dressed stone over a rectangle, lit column by column by `light(x)` (in
// sixteenths along the stone ramp): courses 4 high, joints a step darker.
template <class Light>
void masonry(IndexedImage& image, int x0, int y0, int w, int h, Light light) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const int course = (y - y0) / 4;
      const bool joint = (y - y0) % 4 == 3 || (x - x0 + course % 2 * 4) % 8 == 7;
      const int level = light(x) - (joint ? 16 : 0) - (noise(x, y, 90) < 40 ? 6 : 0);
      image.put(x, y, std::uint8_t(ramp_at(stone_ramp, level, x, y)));
    }
}

// Merlons along a wall top from x to x + w, in the wall's light.
template <class Light>
void battlements(IndexedImage& image, int x0, int top, int w, Light light) {
  for (int x = x0; x < x0 + w; x += 6) masonry(image, x, top - 4, std::min(4, x0 + w - x), 4, light);
}

// A square tower seen a little from the left: its front face in `light`
// (nearer is lighter) and, narrower, its moonlit right side.
void square_tower(IndexedImage& image, int x, int top, int w, int side, int bottom, int light) {
  auto front = [light](int) { return light; };
  auto lit_side = [light](int) { return light + 20; };
  masonry(image, x, top, w, bottom - top, front);
  masonry(image, x + w, top, side, bottom - top, lit_side);
  battlements(image, x, top, w, front);
  battlements(image, x + w, top, side, lit_side);
  fill_rect(image, x - 1, top - 4, 1, bottom - top + 4, vga::black);
}

// A round tower: shade on its left, moonlight on its right, under a slate
// cone that is lit the same way.
void round_tower(IndexedImage& image, int x, int top, int w, int bottom, int roof_height) {
  auto light = [x, w](int column) { return 10 + 46 * (column - x) / w - (column - x > w * 7 / 8 ? 14 : 0); };
  masonry(image, x, top, w, bottom - top, light);
  for (int y = top - roof_height; y < top + 2; ++y) {
    const int half = (y - (top - roof_height)) * (w / 2 + 3) / roof_height;
    for (int column = x + w / 2 - half; column <= x + w / 2 + half; ++column)
      image.put(column, y, std::uint8_t(ramp_at(slate_ramp, 6 + 40 * (column - x + 3) / (w + 6), column, y)));
  }
}

// A lit window: a small arch of warm light that spills a little on the stone.
void window(IndexedImage& image, int x, int y, int h) {
  for (int dy = -2; dy < h + 2; ++dy)
    for (int dx = -2; dx < 4; ++dx)
      if (dither(x + dx, y + dy, 4)) image.put(x + dx, y + dy, vga::gold_dark);
  fill_rect(image, x, y + 1, 2, h - 1, vga::gold);
  fill_rect(image, x, y + h - 1, 2, 1, window_glow);
  image.put(x, y, vga::gold_dark), image.put(x + 1, y, vga::gold_dark);
}

// A torch by the gate: its flame and the glow around it.
void torch(IndexedImage& image, int x, int y) {
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (dx * dx + dy * dy <= 36 && dither(x + dx, y + dy, 5 - (dx * dx + dy * dy) / 9))
        image.put(x + dx, y + dy, vga::gold_dark);
  fill_rect(image, x, y + 1, 1, 4, vga::leather);
  fill_rect(image, x - 1, y - 2, 3, 3, window_glow);
  fill_rect(image, x, y - 3, 1, 3, vga::gold_light);
}

void banner(IndexedImage& image, int x, int top, int colour, int dark) {
  fill_rect(image, x, top, 1, 14, vga::grey(10));
  fill_polygon(image, {{x + 1, top}, {x + 14, top + 2}, {x + 10, top + 5}, {x + 14, top + 8}, {x + 1, top + 7}},
               colour);
  fill_rect(image, x + 1, top + 6, 10, 1, dark);
}

// The credits picture: the castle the tale ends in, on its crag under the
// moon, its windows lit, torches at the gate, the two fighters' banners on
// its towers. Its right and bottom edges fall away into the page's black, so
// the credits printed beside and below it stand clear.
IndexedImage team() {
  IndexedImage image = vga_picture(240, 160);
  night_backdrop(image, 128, 82);
  for (int y = 2; y <= 46; ++y)  // the moon, its halo and the crescent
    for (int x = 186; x <= 230; ++x) {
      const double from_moon = std::hypot(x - 208, y - 24);
      if (from_moon <= 12 && std::hypot(x - 214, y - 21) > 11) image.put(x, y, vga::grey(14));
      else if (from_moon > 12 && from_moon < 21 && dither(x, y, int(21 - from_moon) / 2))
        image.put(x, y, vga::dusk_light);
    }
  // The crag: dark rock, lit along the tops of its ledges, falling away
  // steeply on either side of the castle.
  for (int x = 10; x < 224; ++x) {
    const int off = std::max(0, std::abs(x - 112) - 58);
    const int top = 121 + off * off / 24 + ridge(x, 9, 91) * 5 / 255;
    for (int y = top; y < 160; ++y) {
      int level = 12 - (y - top) / 2;
      if (y < top + 2 || (noise(x / 3, y / 5, 92) < 40 && (y - top) % 5 == 0)) level += 12;
      if (noise(x, y / 4, 93) < 30) level -= 10;  // cracks
      image.put(x, y, std::uint8_t(ramp_at(stone_ramp, level, x, y)));
    }
    image.put(x, top, vga::black);
  }
  square_tower(image, 90, 26, 30, 8, 80, 22);   // the keep, behind the curtain wall
  masonry(image, 62, 78, 100, 46, [](int) { return 28; });  // the curtain wall
  battlements(image, 62, 78, 100, [](int) { return 28; });
  round_tower(image, 40, 60, 22, 124, 26);      // the towers at its ends
  round_tower(image, 160, 64, 20, 124, 24);
  for (int y = 90; y < 124; ++y)  // the gatehouse's shadow on the wall, cast away from the moon
    for (int x = 92; x < 99; ++x)
      if (dither(x, y, 10)) image.put(x, y, std::uint8_t(stone_ramp[0]));
  square_tower(image, 99, 88, 26, 6, 127, 38);  // the gatehouse, nearest of all
  fill_polygon(image, {{105, 127}, {105, 111}, {112, 104}, {119, 111}, {119, 127}}, vga::black);  // the gate
  for (int x = 107; x < 119; x += 3) fill_rect(image, x, 107, 1, 20, vga::grey(6));  // its portcullis
  for (int y = 111; y < 127; y += 4) fill_rect(image, 106, y, 13, 1, vga::grey(6));
  torch(image, 101, 112);
  torch(image, 123, 112);
  for (Point w : {Point{98, 38}, Point{112, 38}, Point{98, 58}, Point{112, 58}, Point{49, 80}, Point{167, 84},
                  Point{76, 94}, Point{146, 94}})
    window(image, w.x, w.y, 6);
  for (int y = 127; y < 160; ++y)  // the road winding down from the gate
    for (int x = 0; x < 240; ++x) {
      const int centre = 112 - (y - 127) * 3 / 4 + int(5 * std::sin((y - 127) / 5.0)), half = 3 + (y - 127) / 8;
      if (std::abs(x - centre) <= half)
        image.put(x, y, std::uint8_t(ramp_at(stone_ramp, 26 + (x - centre) * 3 - (y - 127) / 3, x, y)));
    }
  banner(image, 51, 20, vga::blue, vga::blue_dark);
  banner(image, 170, 26, vga::green, vga::hue(vga::middle, vga::step::green));
  for (int y = 0; y < 160; ++y)  // the edges the credits are printed against
    for (int x = 0; x < 240; ++x)
      if ((x > 231 && dither(x, y, (x - 231) * 2)) || (y > 151 && dither(x, y, (y - 151) * 2)))
        image.put(x, y, vga::black);
  return image;
}

}  // namespace

void make_menus(const std::string& root) {
  write_gif(root, assets::splash, splash());
  write_gif(root, assets::title, title());
  write_gif(root, assets::window_icon, icon());
  write_png(root, assets::portrait_a, portrait('A'));
  write_png(root, assets::portrait_b, portrait('B'));
  write_gif(root, assets::moving_diagram, controls(false));
  write_gif(root, assets::fighting_diagram, controls(true));
  write_bmp(root, assets::credits, team());
}

}  // namespace assetgen
