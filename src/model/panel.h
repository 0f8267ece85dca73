// The score panel, the energy fields and the end-game patches: where a fight
// paints them on the page, in text cells (rows 1-25, columns 1-40, 8x8 pixels
// each). The game prints its digits and full blocks on these cells; the stage
// pictures are drawn to fit them, with a plaque around the panel's fields,
// the energy fields' blocks as beads in their cells and the patches' shapes
// in the scenery.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace game {

// A text cell of the page: row 1-25, column 1-40.
struct TextCell {
  int row;
  int column;
};

// The palette entries of the fight page the panel paints with: the erasers
// and the energy fields' covers, the end-game patches, and the digits.
inline constexpr int eraser_colour = 1;
inline constexpr int patch_colour = 2;
inline constexpr int digit_colour = 3;

// The score panel, on one row: each fighter's score in five digits and,
// between them, the level (one-player) or the timer (two-player) in two.
inline constexpr int panel_row = 6;
inline constexpr int score_a_column = 13;
inline constexpr int score_b_column = 24;
inline constexpr int score_width = 5;
inline constexpr int number_column = 20;  // the level or the timer
inline constexpr int number_width = 2;

// The one-player game's plaque, drawn on the stage under the panel: its
// top-left pixel.
inline constexpr int one_player_plaque_x = 142;
inline constexpr int one_player_plaque_y = 192;

// The energy fields in the top corners: two rows of six blocks, one block
// per energy point. Fighter B's field is fighter A's moved 34 columns to the
// right.
inline constexpr int field_top_row = 1;
inline constexpr int field_rows = 2;
inline constexpr int field_width = 6;
inline constexpr int field_a_column = 1;
inline constexpr int field_b_column = 35;
inline constexpr int full_energy = field_rows * field_width;

// Both fields empty the same way, not mirrored: the lower row from its
// right-hand end, then the upper row. For energy 0 to 11, the block of
// fighter A's field painted over at that value (energy 0 covers the whole
// field; its entry is not used), a row of the field a line.
// clang-format off
inline constexpr std::array<TextCell, full_energy> energy_blocks_a = {{
    {0, 0},
    {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
    {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
}};
// clang-format on

// The block of an energy field that is painted over while the fighter's
// energy stands at `energy` (11 down to 1): none at 12 or more, and none at
// 0 or less, where the whole field goes.
constexpr std::optional<TextCell> energy_block(int energy, bool fighter_b) {
  if (energy <= 0 || energy >= full_energy) return std::nullopt;
  TextCell cell = energy_blocks_a[static_cast<std::size_t>(energy)];
  if (fighter_b) cell.column += field_b_column - field_a_column;
  return cell;
}

// The end-game patches, painted over the stage's two gateways: four cells
// wide on their lower rows, and on their top row three, one short on the
// outer side. The two mirror each other about the middle of the page.
struct Patch {
  int top_row_column;  // the top row's first column
  int column;          // the lower rows' first column
};
inline constexpr int patch_top_row = 10;
inline constexpr int patch_rows = 4;
inline constexpr int patch_columns = 4;
inline constexpr int patch_top_row_columns = patch_columns - 1;
inline constexpr Patch left_patch = {15, 14};
inline constexpr Patch right_patch = {24, 24};

}  // namespace game
