// The named places and lengths of a fight that several parts of the game
// share. A column is a text column (8 pixels), the left edge of a fighter's
// 40-pixel cell.
#pragma once

#include "model/vocab.h"

namespace game {

// The columns a fighter's cell is held within while the fight is on.
inline constexpr int first_column_in_play = 4;
inline constexpr int last_column_in_play = 33;

// The edges of the stage, where the fighters walk in from and off to: the
// column limits while anyone walks in or off.
inline constexpr int left_edge_column = 1;
inline constexpr int right_edge_column = 39;

// The walk-in at a round's start is over once fighter A has come this far
// in from the left or fighter B this far from the right.
inline constexpr int walked_in_column_a = 13;
inline constexpr int walked_in_column_b = 22;

// A fighter walking off to the left is out of the arena once its column is
// below the left one; to the right, once it is at the right one or beyond.
// A body is out of the way once the goblin has dragged it to the right one.
inline constexpr int walked_out_left_column = 2;
inline constexpr int walked_out_right_column = 37;

// Where the sorcerer stands, between his casts, at the far end of the arena.
inline constexpr int sorcerer_column = 33;
// His fire falls short of a fighter at this column or nearer the left edge;
// a fighter that reaches the second column has got past him.
inline constexpr int out_of_fire_column = 6;
inline constexpr int past_sorcerer_column = 28;

// The closing scene: the princess waits at her column while fighter A
// walks back in, and he poses for her once he reaches his.
inline constexpr int princess_column = 30;
inline constexpr int final_pose_column = 25;

// The one-player ladder's levels run from 0 to this, the last guardian; the
// sorcerer waits after it.
inline constexpr int last_ladder_level = 7;
// The one-player game meets its first opponent on this stage, and starts
// there again after a loss.
inline constexpr Stage one_player_first_stage = Stage::trone;

// The two-player timer at the start of a round, in units of 101 frames
// (about a second each).
inline constexpr int round_time = 60;

// The band of the page the fighters stand in, in pixels: every fighter's
// picture has its top on the band's top, and a mirrored one is fitted to the
// band's height. At the start of every frame the floor strip, its left edge
// at x 32, and left of it the foreground strip are drawn over the band:
// whatever a frame draws inside it lasts that frame only.
inline constexpr int band_top = 96;
inline constexpr int band_height = 80;
inline constexpr int band_bottom = band_top + band_height - 1;
inline constexpr int floor_left = 32;

}  // namespace game
