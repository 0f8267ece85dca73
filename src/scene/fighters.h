// The fighters' pictures: every fight frame draws both fighters from their
// frame names. Each fighter's sprite table gives a frame name its picture
// and the way it is placed, unmirrored at the picture's own size or mirrored
// into a box 80 pixels high; the state machines only ever set frame names.
#pragma once

#include <optional>
#include <string>

#include "fighter/side.h"
#include "model/records.h"
#include "platform/platform.h"

namespace game {

struct SpriteEntry {
  std::string file;  // beneath the program's folder
  DrawVariant variant;
};

// The entry of `who`'s sprite table for a frame name; none for a hold frame,
// which keeps the picture shown before.
std::optional<SpriteEntry> sprite_entry(fighter::Who who, SpriteFrame frame);

// Where a picture goes: with its top-left pixel at (x1, y1), unmirrored at
// its own size, or fitted mirrored between (x1, y1) and (x2, y2), x1 being
// right of x2.
struct Placement {
  bool mirrored;
  int x1, y1, x2, y2;
};
Placement placement(fighter::Who who, DrawVariant variant, int x, int y);

// The fighter's sprite image where its draw variant and place put it; its
// see-through colour is the caller's to set.
void draw_fighter(const Fighter& f, fighter::Who who, platform::Platform& p);

// Each fighter's picture for its frame name (a hold frame keeps the one
// before) and its place on the page, from its column and head row. The
// goblin's drag reads the place later in the frame.
void pose_fighters(World& world, platform::Platform& p);

// A, then B, then A once more over B while A kneels in the leg chop or lies
// dead.
void draw_fighters(const World& world, platform::Platform& p);

}  // namespace game
