// The sounds: each opens as the game's mixer would take it, the effects are
// short and audible, the silences silent, and the theme loops without a seam.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "asset_files.h"
#include "model/assets.h"

using namespace assets_test;

namespace {

float peak(const std::vector<float>& samples) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  return loudest;
}

struct Expected {
  const char* file;
  double min_seconds, max_seconds;
  bool silent;
};

const Expected sounds[] = {
    {assets::sword_swing, 0.1, 1.5, false}, {assets::blades_clash, 0.1, 1.5, false},
    {assets::wound, 0.1, 1.5, false}, {assets::fall, 0.1, 1.5, false},
    {assets::head_bounce, 0.05, 1.0, false}, {assets::head_butt, 0.1, 1.5, false},
    {assets::beheading, 0.1, 2.0, false}, {assets::effect_cut, 0.01, 0.5, true},
    {assets::silence_b, 0.01, 0.5, true}, {assets::theme, 20.0, 120.0, false},
};

TEST(Sounds, OpenAtTheMixingRateWithTheirLengthAndLoudness) {
  for (const Expected& expected : sounds) {
    const Sound sound = ogg_sound(expected.file);
    ASSERT_TRUE(sound.opened) << expected.file;
    EXPECT_EQ(sound.rate, 22050) << expected.file;
    EXPECT_GE(sound.seconds(), expected.min_seconds) << expected.file;
    EXPECT_LE(sound.seconds(), expected.max_seconds) << expected.file;
    if (expected.silent)
      EXPECT_LT(peak(sound.samples), 0.001f) << expected.file;
    else
      EXPECT_GT(peak(sound.samples), 0.3f) << expected.file;
  }
}

TEST(Sounds, SilentWaveOpens) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV((root() + "/" + assets::silence_a).c_str(), &format, &buffer, &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(format.freq, 22050);
  EXPECT_GT(length, 0u);
  EXPECT_TRUE(std::all_of(buffer, buffer + length, [](Uint8 b) { return b == 0; }));
  SDL_FreeWAV(buffer);
}

// Looped, the theme's last sample is followed by its first: that step must be
// no bigger than the steps within the tune (a click would stand out).
TEST(Theme, LoopsWithoutAClick) {
  const Sound theme = ogg_sound(assets::theme);
  ASSERT_GT(theme.samples.size(), 1000u);
  std::vector<float> steps;
  for (std::size_t i = 1; i < theme.samples.size(); ++i)
    steps.push_back(std::abs(theme.samples[i] - theme.samples[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const float usual_largest = steps[steps.size() * 999 / 1000];
  EXPECT_LE(std::abs(theme.samples.front() - theme.samples.back()), usual_largest);
  EXPECT_GT(peak({theme.samples.begin(), theme.samples.begin() + 2205}), 0.01f)
      << "the tune starts at once";
}

}  // namespace
