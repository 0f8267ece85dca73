// The four stages' 16-colour palettes. Entries 0, 3-10 and 15 are the fight
// colours every stage shares (fight_colours.h), so the fighters keep their
// exact colours everywhere; 1 and 2 are each stage's panel and patch colours,
// and 11-14 its own scenery tones, from the lightest (sky or wall light) to
// the ground.
#pragma once

#include <array>
#include <string_view>

#include "fight_colours.h"

namespace assetgen::stage {

// The stage's own tones, at the same index in every stage.
inline constexpr int light = 11;   // sky, lit wall
inline constexpr int middle = 12;  // distant land, wall
inline constexpr int deep = 13;    // shade, foliage, wall shadow
inline constexpr int ground = 14;  // the floor the fighters stand on

using Palette = std::array<Rgb, 16>;

struct StagePalette {
  std::string_view name;  // the stage's file name stem
  Rgb panel;              // entry 1: the energy trays' dark sockets, under gold digits
  Rgb patch;              // entry 2: the closed gates / plinths of the end game
  Rgb light, middle, deep, ground;
};

// Builds the full 16 entries of one stage from its own six colours.
constexpr Palette full_palette(const StagePalette& own) {
  using namespace fight;
  Palette p{};
  p[black] = black_rgb;
  p[panel] = own.panel;
  p[patch] = own.patch;
  p[gold] = gold_rgb;
  p[key_red] = key_red_rgb;
  p[blood] = blood_rgb;
  p[skin] = skin_rgb;
  p[steel] = steel_rgb;
  p[fighter_a] = fighter_a_rgb;
  p[fighter_b] = fighter_b_rgb;
  p[leather] = leather_rgb;
  p[light] = own.light;
  p[middle] = own.middle;
  p[deep] = own.deep;
  p[ground] = own.ground;
  p[white] = white_rgb;
  return p;
}

inline constexpr std::array<StagePalette, 4> stage_colours = {{
    // A wasteland plain at dusk: amber sky, rust hills, dry ochre earth.
    {"plaine", {72, 40, 48}, {92, 76, 72}, {240, 196, 136}, {180, 112, 84}, {116, 72, 64}, {168, 132, 80}},
    // A forest: cool green-grey light through blue-green woods, mossy floor.
    {"foret", {32, 64, 60}, {72, 84, 60}, {172, 204, 196}, {72, 120, 108}, {28, 68, 60}, {100, 92, 56}},
    // A throne hall: violet-grey stone, purple hangings, warm flagstones.
    {"trone", {60, 36, 72}, {64, 48, 72}, {152, 144, 164}, {96, 84, 112}, {108, 36, 96}, {124, 100, 76}},
    // An arena under a blue sky: sandstone walls, pale sand.
    {"arene", {48, 52, 64}, {64, 40, 28}, {124, 172, 220}, {196, 156, 104}, {136, 96, 64}, {220, 196, 140}},
}};

inline constexpr std::array<Palette, 4> stage_palettes = {
    full_palette(stage_colours[0]), full_palette(stage_colours[1]),
    full_palette(stage_colours[2]), full_palette(stage_colours[3])};

}  // namespace assetgen::stage
