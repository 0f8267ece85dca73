#include "portrait.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "../fight_colours.h"
#include "body.h"
#include "warrior.h"

namespace assetgen::figures {

namespace {

// Portrait space, for the warrior facing right and turned a little toward
// the viewer: the skull's centre and radius.
constexpr Vec head_centre{18, 24};
constexpr double head_radius = 10.5;

Part limb(Vec a, Vec b, double ra, double rb, std::uint8_t colour, double darkness = 0) {
  return {Capsule{a, b, ra, rb}, paint_of(colour, darkness)};
}

// What the head's surface shows at a pixel, in head radii from the skull's
// centre (u forward, v down), as the fighters' heads have it: hair over the
// crown and down the back, the band across the brow, the beard on the jaw.
std::uint8_t head_colour(const Look& look, double u, double v, std::uint8_t skin_or_shade) {
  const double brow = v + 0.12 * u;
  if (look.band != look.skin && brow >= -0.62 && brow <= -0.4) return look.band;
  if (brow < -0.4 || (u < -0.3 && v < 0.55) || (u < -0.1 && v < 0.1)) return look.hair;
  if (look.beard != Beard::none && v > 0.36 && u > -0.2) return look.hair;
  return skin_or_shade;
}

void paint_head(Canvas& canvas, const Look& look) {
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const std::uint8_t now = canvas.at(x, y);
      if (now != look.skin && now != fight::leather) continue;
      const double u = (x + 0.5 - head_centre.x) / head_radius, v = (y + 0.5 - head_centre.y) / head_radius;
      if (u * u + v * v > 1.6) continue;  // the neck below the jaw keeps its skin
      canvas.pixel(x, y, head_colour(look, u, v, now));
    }
}

// Eyes under their brows, the far one half hidden by the nose, and the mouth
// (a dark line in the beard).
void paint_face(Canvas& canvas, const Look& look) {
  const int eyes = int(head_centre.y) - 1, brows = eyes - 3;
  for (int x = 22; x <= 25; ++x) canvas.pixel(x, brows, look.hair);
  canvas.pixel(28, brows, look.hair);
  canvas.pixel(23, eyes, fight::white);
  canvas.pixel(24, eyes, fight::black);
  canvas.pixel(24, eyes + 1, fight::black);
  canvas.pixel(28, eyes, fight::black);
  const std::uint8_t mouth = look.beard == Beard::none ? fight::leather : fight::black;
  for (int x = 24; x <= 26; ++x) canvas.pixel(x, eyes + 7, mouth);
}

// The portrait stands in a round-headed frame, inset from the picture's
// edges, so that it keeps clear of the screen's edge and of the caption
// under it: outside the frame the picture is black.
void cameo_frame(Canvas& canvas, std::uint8_t rim) {
  constexpr double left = 2, right = 38, top = 2, bottom = 68, radius = (right - left) / 2;
  IndexedImage& image = canvas.image();
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const double px = x + 0.5, py = y + 0.5, cx = left + radius, spring = top + radius;
      // how far inside the frame's edge the pixel lies
      double in = std::min({px - left, right - px, bottom - py});
      if (py < spring) in = std::min(in, radius - std::hypot(px - cx, py - spring));
      if (in < 0)
        image.at(x, y) = fight::black;
      else if (in < 1)
        image.at(x, y) = rim;
      else if (in < 2)
        image.at(x, y) = fight::black;
    }
}

}  // namespace

IndexedImage warrior_portrait(char fighter) {
  const Look look = warrior_look(fighter);
  Canvas canvas(40, 72, fight::key_red);
  canvas.draw({limb({31, 50}, {35, 72}, 5.5, 5, look.skin, 0.45)});  // the far shoulder
  // The neck and the shoulders' slope, outlined as one.
  canvas.draw({limb({17, 34}, {19, 46}, 5, 5, look.skin, 0.3),
               {Polygon{{{13, 40}, {24, 40}, {33, 47}, {32, 72}, {5, 72}, {4, 47}}}, paint_of(look.skin)}});
  canvas.draw(
      {{Polygon{{{8, 50}, {12, 45}, {18.5, 52}, {25, 45}, {30, 49}, {33, 72}, {6, 72}}}, paint_of(look.garment)}});
  canvas.draw({limb({8, 50}, {4, 72}, 6, 5.5, look.skin)});  // the near shoulder
  canvas.draw({limb({6, 46}, {31, 72}, 1.5, 1.5, fight::leather), limb({19, 59}, {19, 59}, 1.8, 1.8, look.trim)});
  // The skull, jaw and nose outlined as one; the ear and face over them.
  canvas.draw({limb(head_centre, head_centre, head_radius, head_radius, look.skin),
               limb({20, 30}, {25, 31.5}, 4, 4, look.skin), limb({26.5, 22}, {29.5, 26.5}, 1.3, 1.3, look.skin)});
  paint_head(canvas, look);
  Paint ear = paint_of(look.skin);
  ear.outlined = false;
  canvas.draw({{Capsule{{15.5, 24.5}, {15.5, 27}, 1.5, 1.5}, ear}});
  paint_face(canvas, look);
  // The sword held two-handed in guard, as the fighters hold it: the fists
  // on the grip before the belly, the blade slanting up across the chest
  // over the near shoulder, a plain steel blade lit along its upper edge.
  const Vec guard{27, 60}, tip{9, 34};
  const Vec along = (tip - guard).unit(), across{-along.y, along.x};
  const double length = (tip - guard).length();
  Paint blade = paint_of(fight::steel);
  blade.shade = blade.light = fight::steel;
  const Vec shoulder = tip - along * 4;
  canvas.draw(
      {{Polygon{{guard + across * 1.6, shoulder + across * 1.6, tip, shoulder - across * 1.6, guard - across * 1.6}},
        blade}});
  for (double t = 1.5; t < length - 4; t += 0.5) {
    const Vec edge = guard + along * t + across * 0.7;
    canvas.pixel(int(edge.x), int(edge.y), fight::white);
  }
  const Vec first_fist = guard - along * 3, second_fist = guard - along * 6.5;
  canvas.draw({limb(guard - across * 4, guard + across * 4, 1.2, 1.2, look.trim),
               limb(guard, guard - along * 10, 1.1, 1.1, fight::leather)});
  // Each fist closes across the grip, its fingers' creases in shadow; the
  // near arm's fist above the far one's.
  for (const auto& [fist, elbow] : {std::pair{second_fist, Vec{35, 72}}, std::pair{first_fist, Vec{17, 72}}}) {
    canvas.draw({limb(fist, elbow, 2.4, 2.8, look.skin, -0.6),
                 limb(fist - across * 1.6, fist + across * 1.6, 2.4, 2.4, look.skin, -0.6)});
    for (double k : {-1.0, 1.0}) {
      const Vec crease = fist + across * k;
      canvas.pixel(int(crease.x), int(crease.y), fight::leather);
    }
  }
  cameo_frame(canvas, look.trim);
  return fighter == 'A' ? canvas.image() : mirrored(canvas.image());
}

}  // namespace assetgen::figures
