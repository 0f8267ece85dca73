// The four stages' scenery painters, shared between the stage family (which
// lays out the fight screen around them) and their art.
#pragma once

#include <array>
#include <string_view>

#include "image_io.h"
#include "model/arena.h"
#include "model/panel.h"
#include "platform/platform.h"

namespace assetgen::stage {

// The fight screen's fixed places, in pixels. The fighters' band and the
// floor strip's left edge are the game's own.
using game::band_bottom;
using game::band_height;
using game::band_top;
using game::floor_left;
inline constexpr int strip_width = 33;     // the foreground tree strip
inline constexpr int tree_layer_width = 64;  // the tree may spread wider above the band
inline constexpr int horizon = 136;        // where the floor the fighters stand on begins

struct Scenery {
  std::string_view name;
  int palette;                                   // index into stage_palettes
  void (*backdrop)(IndexedImage& stage);         // the whole 320x200 scene behind the fighters
  void (*tree)(IndexedImage& layer);             // 64x200 foreground at the left edge, key red = none
};

// The patch places, where the end game paints its flat blocks in colour 2 on
// the arena (the gateways' shut doors); the wasteland and the forest keep a
// feature of that shape there too (a ruined wall, a hunters' stand). In
// pixels, from the game's cells: the top row is a cell short on the outer side.
bool in_patch(bool right, int x, int y);
int notch_x(bool right);  // the top row's missing cell, as the game's cells place it
void fill_patch_shape(IndexedImage& image, bool right, int colour);
inline constexpr int patch_top = platform::cell_top(game::patch_top_row);
inline constexpr int patch_bottom = platform::cell_top(game::patch_top_row + game::patch_rows);
inline constexpr int left_patch_x = platform::cell_left(game::left_patch.column);
inline constexpr int right_patch_x = platform::cell_left(game::right_patch.column);
inline constexpr int patch_width = game::patch_columns * platform::cell_size;

extern const std::array<Scenery, 4> sceneries;

}  // namespace assetgen::stage
