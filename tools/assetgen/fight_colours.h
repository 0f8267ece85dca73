// Colours that stand at the same palette index in every stage, so that every
// picture drawn on the fight page (fighters, head, goblin, blood, fire,
// sorcerer, princess) finds exactly its colours whatever the stage: the game
// matches those pictures to the stage palette's 16 entries by nearest colour.
// The other entries (1, 2 and 11-14) are each stage's own scenery colours.
#pragma once

#include "image_io.h"
#include "model/panel.h"
#include "model/see_through.h"

namespace assetgen::fight {

inline constexpr int black = 0;        // outlines; the clear colour and text cell background
inline constexpr int panel = game::eraser_colour;  // panel erasers, energy covers (a stage colour)
inline constexpr int patch = game::patch_colour;   // end-game patches (a stage colour)
inline constexpr int gold = game::digit_colour;    // panel digits; hilts, trims
inline constexpr int key_red = 4;      // pure red: the see-through key of figures
inline constexpr int blood = 5;
inline constexpr int skin = 6;
inline constexpr int steel = 7;
inline constexpr int fighter_a = 8;    // fighter A's tunic
inline constexpr int fighter_b = 9;    // fighter B's tunic
inline constexpr int leather = 10;     // belts, boots, hair, shading
inline constexpr int white = 15;

inline constexpr Rgb black_rgb{0, 0, 0};
inline constexpr Rgb gold_rgb{232, 184, 48};
inline constexpr Rgb key_red_rgb{game::see_through_red.red, game::see_through_red.green, game::see_through_red.blue};
inline constexpr Rgb blood_rgb{136, 0, 0};
inline constexpr Rgb skin_rgb{224, 164, 116};
inline constexpr Rgb steel_rgb{176, 184, 200};
inline constexpr Rgb fighter_a_rgb{40, 88, 200};
inline constexpr Rgb fighter_b_rgb{64, 148, 48};
inline constexpr Rgb leather_rgb{88, 56, 32};
inline constexpr Rgb white_rgb{255, 255, 255};

}  // namespace assetgen::fight
