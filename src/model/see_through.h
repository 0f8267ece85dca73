// The see-through colour of the pictures drawn over a fight. They are
// painted on pure red, which the game leaves out: as the stage palette's
// entry nearest to it (the fighters, the head and its shadow, the fire, the
// trees), or as the file's own see-through colour. The asset generator
// paints its key with this same red.
#pragma once

#include "platform/platform.h"

namespace game {

struct Rgb {
  int red, green, blue;
};

inline constexpr Rgb see_through_red{255, 0, 0};

// The trees ask for a shade darker; the pure red key is still the nearest
// entry of every stage palette, so they leave out the same one.
inline constexpr Rgb trees_see_through_red{247, 0, 0};

// The palette index a picture painted on `key` is drawn see-through with.
inline int see_through_index(const platform::Platform& p, Rgb key = see_through_red) {
  return p.nearest_palette_index(key.red, key.green, key.blue);
}

}  // namespace game
