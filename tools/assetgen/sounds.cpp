// The fight's sound effects and silences, each built from a few layers of
// synthesis (swept noise, falling thuds, ringing metal), and the theme.
#include <cmath>
#include <numbers>
#include <span>

#include "families.h"
#include "model/assets.h"
#include "sound_io.h"
#include "sounds_theme.h"

namespace assetgen {
namespace {

using namespace sound;

enum class Kind {
  whoosh,  // noise through a band that sweeps from_hz to to_hz, swelling and fading
  thud,    // a sine falling from from_hz to to_hz, dying away
  rumble,  // noise under a low-pass falling from from_hz to to_hz, dying away
  ring,    // struck metal: inharmonic partials over from_hz, the high ones dying first
};

struct Layer {
  Kind kind;
  double start, length;  // seconds
  double from_hz, to_hz;
  double level;
};

struct Effect {
  const char* file;
  std::vector<Layer> layers;
};

const std::vector<Effect> effects = {
    {assets::sword_swing, {{Kind::whoosh, 0, 0.30, 500, 2600, 1.0}}},
    {assets::blades_clash, {{Kind::ring, 0, 0.9, 1180, 0, 1.0}, {Kind::whoosh, 0, 0.03, 5000, 7000, 0.5}}},
    {assets::wound, {{Kind::thud, 0, 0.25, 150, 60, 1.0}, {Kind::rumble, 0, 0.2, 1000, 300, 0.8}}},
    {assets::fall,
     {{Kind::thud, 0, 0.35, 95, 40, 1.0}, {Kind::rumble, 0, 0.5, 500, 150, 0.9},
      {Kind::thud, 0.13, 0.3, 75, 35, 0.6}}},
    {assets::head_bounce, {{Kind::thud, 0, 0.13, 330, 180, 1.0}, {Kind::rumble, 0, 0.05, 1600, 800, 0.4}}},
    {assets::head_butt,
     {{Kind::thud, 0, 0.2, 170, 70, 1.0}, {Kind::whoosh, 0, 0.05, 2600, 1400, 0.7},
      {Kind::rumble, 0, 0.15, 700, 300, 0.5}}},
    {assets::beheading,
     {{Kind::whoosh, 0, 0.18, 1500, 5200, 0.8}, {Kind::rumble, 0.08, 0.35, 1300, 250, 0.9},
      {Kind::thud, 0.08, 0.3, 120, 50, 0.8}}},
};

// A bell-like spectrum: the partials of a struck bar, loud to faint.
constexpr double partial_ratios[] = {1.0, 2.76, 5.40, 8.93, 13.34};
constexpr double partial_levels[] = {1.0, 0.7, 0.45, 0.3, 0.2};

void render(const Layer& layer, Samples& out, std::uint32_t seed) {
  const int first = to_samples(layer.start), count = to_samples(layer.length);
  if (out.size() < std::size_t(first + count)) out.resize(first + count, 0.0f);
  Noise noise(seed);
  Filter filter;
  double phase = 0;
  const double attack = to_samples(0.002);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / count;
    const double hz = layer.from_hz * std::pow(layer.to_hz / std::max(layer.from_hz, 1.0), t);
    const double fade = std::min(1.0, i / attack) * std::pow(1 - t, 3);
    double value = 0;
    switch (layer.kind) {
      case Kind::whoosh:
        filter.set(hz, 3.0);
        value = filter.band(noise.next()) * std::pow(std::sin(std::numbers::pi * t), 2);
        break;
      case Kind::rumble:
        filter.set(hz, 0.8);
        value = filter.low(noise.next()) * fade;
        break;
      case Kind::thud:
        phase += 2 * std::numbers::pi * hz / rate;
        value = std::sin(phase) * fade;
        break;
      case Kind::ring:
        for (std::size_t p = 0; p < std::size(partial_ratios); ++p)
          value += partial_levels[p] * std::exp(-t * (3 + 4.0 * p)) *
                   std::sin(2 * std::numbers::pi * layer.from_hz * partial_ratios[p] * i / rate);
        value *= std::min(1.0, i / attack) * 0.4;
        break;
    }
    out[first + i] += float(value * layer.level);
  }
}

Samples synthesise(const Effect& effect) {
  Samples out;
  std::uint32_t seed = 7;
  for (const Layer& layer : effect.layers) render(layer, out, seed++);
  normalise(out, 0.85f);
  return out;
}

}  // namespace

void make_sounds(const std::string& root) {
  for (const Effect& effect : effects) write_ogg(root, effect.file, synthesise(effect));
  // The silences are played only to cut the effect still sounding.
  write_ogg(root, assets::effect_cut, silence(0.1));
  write_ogg(root, assets::silence_b, silence(0.1));
  write_wav(root, assets::silence_a, silence(0.1));
  write_ogg(root, assets::theme, sound::theme());
}

}  // namespace assetgen
