// Reading the generated asset tree back, for the asset suites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace assets_test {

// The folder that holds PC/ in the build tree.
std::string root();

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
int distance(Rgb a, Rgb b);  // the game's colour distance: |dr| + |dg| + |db|
Rgb rgb(platform::Colour colour);

// A picture beneath the root, decoded as the game decodes it; fails the
// calling test (and comes back empty) when it cannot be read.
platform::DecodedPicture picture(const std::string& relative_path);
Rgb colour_at(const platform::DecodedPicture& picture, int x, int y);
int index_at(const platform::DecodedPicture& picture, int x, int y);

// The entry of `palette` nearest to `colour` as the game finds it: the lowest
// index wins a tie.
int nearest(const std::vector<platform::Colour>& palette, Rgb colour);

struct Sound {
  bool opened = false;
  int rate = 0;
  std::vector<float> samples;  // the first channel
  double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};
Sound ogg_sound(const std::string& relative_path);

}  // namespace assets_test
