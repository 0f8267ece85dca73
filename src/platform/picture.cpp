// Pictures from decoded files: kept with their own palette, or matched to the
// screen page's palette by nearest colour.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/core.h"

namespace platform {

namespace {

constexpr Colour opaque_black = 0xFF000000u;

int red_of(Colour c) { return int((c >> 16) & 0xFF); }
int green_of(Colour c) { return int((c >> 8) & 0xFF); }
int blue_of(Colour c) { return int(c & 0xFF); }

bool well_formed(const DecodedPicture& d) {
  if (d.width <= 0 || d.height <= 0) return false;
  if (std::int64_t(d.width) * d.height > std::numeric_limits<int>::max()) return false;
  const std::size_t area = std::size_t(d.width) * std::size_t(d.height);
  if (d.paletted) return d.indices.size() == area && d.palette.size() <= 256;
  return d.rgba.size() == area;
}

// The colours of a decoded picture, pixel by pixel; `see_through` marks the
// pixels of its transparent colour.
struct SourceColours {
  std::vector<Colour> colour;
  std::vector<bool> see_through;
  bool has_transparent = false;
};

SourceColours source_colours(const DecodedPicture& d) {
  SourceColours s;
  const std::size_t area = std::size_t(d.width) * std::size_t(d.height);
  s.colour.resize(area);
  s.see_through.resize(area);
  for (std::size_t i = 0; i < area; ++i) {
    if (d.paletted) {
      const int index = d.indices[i];
      s.colour[i] = index < int(d.palette.size()) ? d.palette[index] : opaque_black;
      s.see_through[i] = index == d.transparent;
    } else {
      s.colour[i] = d.rgba[i];
      s.see_through[i] = (d.rgba[i] >> 24) == 0;
    }
  }
  // A GIF transparency counts even when no pixel uses it.
  s.has_transparent = d.paletted ? d.transparent >= 0 : false;
  for (std::size_t i = 0; i < area && !s.has_transparent; ++i) s.has_transparent = s.see_through[i];
  return s;
}

// The entry used by the fewest pixels, the highest one of equals.
int least_used(const std::vector<int>& uses) {
  int best = 0;
  for (int i = 0; i < int(uses.size()); ++i) {
    if (uses[i] <= uses[best]) best = i;
  }
  return best;
}

}  // namespace

int nearest_index(const Palette& palette, int candidates, int red, int green, int blue,
                  int excluded) {
  int best = -1, best_distance = std::numeric_limits<int>::max();
  for (int i = 0; i < candidates; ++i) {
    if (i == excluded) continue;
    const Colour c = palette[i];
    const int distance =
        std::abs(red - red_of(c)) + std::abs(green - green_of(c)) + std::abs(blue - blue_of(c));
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

std::optional<Picture> picture_with_own_palette(const DecodedPicture& decoded) {
  if (!decoded.paletted || !well_formed(decoded)) return std::nullopt;
  Picture picture;
  picture.width = decoded.width;
  picture.height = decoded.height;
  picture.pixels = decoded.indices;
  picture.palette.fill(opaque_black);
  for (std::size_t i = 0; i < decoded.palette.size(); ++i) picture.palette[i] = decoded.palette[i];
  picture.transparent =
      decoded.transparent >= 0 && decoded.transparent < 256 ? decoded.transparent : -1;
  return picture;
}

std::optional<Picture> picture_matched_to(const DecodedPicture& decoded, const Palette& palette,
                                          int candidates) {
  if (!well_formed(decoded)) return std::nullopt;
  const SourceColours source = source_colours(decoded);
  Picture picture;
  picture.width = decoded.width;
  picture.height = decoded.height;
  picture.palette = palette;
  picture.pixels.resize(source.colour.size());

  // Each distinct colour is matched once, found again by a binary search of
  // the sorted colours: the work grows with the picture's size, never with
  // a table that grows with its colours.
  std::vector<Colour> distinct;
  for (std::size_t i = 0; i < source.colour.size(); ++i)
    if (!source.see_through[i]) distinct.push_back(source.colour[i] & 0xFFFFFFu);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const auto slot = [&](Colour c) {
    return std::size_t(std::lower_bound(distinct.begin(), distinct.end(), c & 0xFFFFFFu) -
                       distinct.begin());
  };
  std::vector<std::uint8_t> nearest(distinct.size());
  const auto match = [&](std::size_t k, int excluded) {
    const Colour c = distinct[k];
    nearest[k] = std::uint8_t(
        nearest_index(palette, candidates, red_of(c), green_of(c), blue_of(c), excluded));
  };
  for (std::size_t k = 0; k < distinct.size(); ++k) match(k, -1);
  std::vector<int> uses(candidates, 0);
  for (std::size_t i = 0; i < source.colour.size(); ++i) {
    if (source.see_through[i]) continue;
    picture.pixels[i] = nearest[slot(source.colour[i])];
    ++uses[picture.pixels[i]];
  }
  if (!source.has_transparent) return picture;

  // The see-through pixels take the entry the picture needs least; whatever
  // had matched that entry moves to its next nearest.
  const int transparent = least_used(uses);
  picture.transparent = transparent;
  for (std::size_t k = 0; k < distinct.size(); ++k)
    if (nearest[k] == transparent) match(k, transparent);
  for (std::size_t i = 0; i < source.colour.size(); ++i) {
    if (source.see_through[i]) {
      picture.pixels[i] = std::uint8_t(transparent);
    } else if (picture.pixels[i] == transparent) {
      picture.pixels[i] = nearest[slot(source.colour[i])];
    }
  }
  return picture;
}

}  // namespace platform
