// The fight's effect pictures: the blood spurting from a beheaded body, the
// blood where a blow lands, and the sorcerer's fire. All are drawn in fight
// colours that every stage palette holds exactly, so they look the same on
// every stage.
#include <algorithm>
#include <cmath>

#include "families.h"
#include "fight_colours.h"
#include "model/assets.h"
#include "paint.h"

namespace assetgen {
namespace {

using namespace paint;

// Blood pictures carry their own see-through colour (the game sets none for
// them); index 0 is it, and its colour never shows.
enum BloodColour { clear = 0, dark = 1, outline = 2 };
const std::vector<Rgb> blood_palette = {{255, 0, 255}, fight::blood_rgb, fight::black_rgb};

IndexedImage blood_picture(int w, int h) {
  IndexedImage image(w, h, blood_palette, clear);
  image.transparent = clear;
  return image;
}

// Blood leaving the neck of a beheaded body. The game draws these pictures
// unmirrored for both fighters and both facings, so the blood fountains up
// from the stump and falls to both sides: phase 1 the first jet, 2 the full
// fountain, 3 the fountain falling apart into drops. The stump stands at
// (11, 18) of the picture wherever the game places it.
IndexedImage spurt(int phase) {
  IndexedImage image = blood_picture(28, 44);
  constexpr double neck_x = 11, neck_y = 18;
  // Each stream leaves the neck with its own sideways speed; time runs to
  // where the phase has got.
  constexpr double streams[] = {-0.45, -0.2, 0.05, 0.3, 0.55};
  const double from = phase == 3 ? 0.45 : 0.0;
  const double to = phase == 1 ? 0.35 : 1.0;
  for (double vx : streams) {
    for (int step = 0; step < 40; ++step) {
      const double t = step / 40.0;
      if (t < from || t > to) continue;
      const double x = neck_x + vx * 20 * t;
      const double y = neck_y - 56 * t + 80 * t * t;  // up, then down past the stump
      const bool drop = phase == 3 || t > 0.8;
      if (drop && noise(step, int(vx * 100), 61 + phase) < 170) continue;
      const int px = int(std::lround(x)), py = int(std::lround(y));
      if (!drop && t < 0.15)
        fill_ellipse(image, px, py, 1, 1, dark);  // thick where it leaves the neck
      else
        image.put(px, py, dark);
    }
  }
  for (int i = 0; i < 3 * phase; ++i)  // a few drops flung off the fountain
    image.put(2 + noise(i, phase, 63) % 24, 20 + noise(i, phase, 64) % 20, dark);
  return image;
}

// A splash where the blade went in: a burst of drops around a centre.
IndexedImage hit_blood() {
  IndexedImage image = blood_picture(16, 16);
  fill_ellipse(image, 8, 8, 3, 2, dark);
  for (int i = 0; i < 10; ++i) {
    const double angle = i * 0.628 + noise(i, 0, 64) / 255.0;
    const double r = 3.5 + noise(i, 1, 64) % 4;
    const int x = 8 + int(std::lround(r * std::cos(angle))), y = 8 + int(std::lround(r * std::sin(angle)));
    line(image, 8, 8, x, y, dark);
    image.put(x, y + 1, dark);
  }
  image.put(8, 8, outline);
  return image;
}

// The sorcerer's fire flies left toward fighter A: a bright head on the left
// trailing tongues to the right. Drawn on pure red, which the game makes
// see-through; no flame colour is near that red.
IndexedImage fire(int phase) {
  enum { key = 0, white = 1, gold = 2, ember = 3 };
  IndexedImage image(24, 16, {fight::key_red_rgb, fight::white_rgb, fight::gold_rgb, fight::blood_rgb}, key);
  const double head_x = 7, middle_y = 7.5, head_radius = 7;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      const double dx = x - head_x;
      const double dy = y - middle_y + (dx > 0 ? 1.8 * std::sin(dx / 2.5 + phase * 2.1) * dx / 16 : 0);
      double distance;  // 0 at the heart of the fire, 1 at its edge
      if (dx < 0) {
        distance = std::sqrt(dx * dx + dy * dy) / head_radius;
      } else {
        const double half = head_radius * (1 - dx / 18.0) + 0.8;
        distance = std::abs(dy) / half + dx / 30.0;
      }
      const double heat = 1.0 - distance + (noise(x, y, 70 + phase) - 128) / 700.0;
      if (heat > 0.55) image.at(x, y) = white;
      else if (heat > 0.28) image.at(x, y) = gold;
      else if (heat > 0.05) image.at(x, y) = ember;
    }
  return image;
}

}  // namespace

void make_effects(const std::string& root) {
  for (int phase = 1; phase <= 3; ++phase) {
    write_gif(root, assets::neck_spurts[phase - 1], spurt(phase));
    write_gif(root, assets::fire[phase - 1], fire(phase));
  }
  write_gif(root, assets::hit_blood, hit_blood());
}

}  // namespace assetgen
