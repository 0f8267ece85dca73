// The fight's effect pictures: the blood spurting from a beheaded body, the
// blood where a blow lands, and the sorcerer's fire. All are drawn in fight
// colours that every stage palette holds exactly, so they look the same on
// every stage.
#include <algorithm>
#include <cmath>

#include "families.h"
#include "fight_colours.h"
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

// Blood leaving the neck in an arc, forward and down: phase 1 the first
// jet, 2 the full arc, 3 the arc falling apart into drops.
IndexedImage spurt(int phase) {
  IndexedImage image = blood_picture(28, 44);
  const double reach = phase == 1 ? 0.55 : 1.0;
  for (int step = 0; step < 60; ++step) {
    const double t = step / 60.0;
    if (t > reach) break;
    const double x = 1 + 26 * t, y = 1 + 40 * t * t;
    const bool apart = phase == 3 ? t > 0.2 : (phase == 2 && t > 0.8);
    if (apart && noise(step, phase, 61) < 190) continue;
    const int size = apart ? 1 : (t < 0.25 ? 2 : 1);
    fill_ellipse(image, int(x), int(y) + size, size, size, dark);
  }
  for (int i = 0; i < 3 * phase; ++i) {  // a few drops flung off the jet
    const double t = std::min(reach, 0.2 + noise(i, phase, 62) / 320.0);
    image.put(int(1 + 26 * t) + noise(i, phase, 63) % 5 - 2, int(4 + 40 * t * t) + noise(i, phase, 64) % 7, dark);
  }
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
    write_gif(root, "PC/sprites/gicle" + std::to_string(phase) + ".gif", spurt(phase));
    write_gif(root, "PC/sprites/feu" + std::to_string(phase) + ".gif", fire(phase));
  }
  write_gif(root, "PC/sprites/sang.gif", hit_blood());
}

}  // namespace assetgen
