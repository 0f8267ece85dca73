// The fight screens: for each stage its picture, floor strip and foreground
// tree strip, all three on the stage's own 16 colours; and the one-player
// panel. The stage picture carries the full energy fields and the score
// panel's frame, which the fight then only paints over.
#include <string>

#include "families.h"
#include "fight_colours.h"
#include "model/assets.h"
#include "model/panel.h"
#include "paint.h"
#include "stage_palettes.h"
#include "stages.h"

namespace assetgen {
namespace {

using namespace paint;
using namespace stage;
namespace f = fight;
using platform::cell_left;
using platform::cell_size;
using platform::cell_top;

std::vector<Rgb> palette_of(const Scenery& scenery) {
  const Palette& p = stage_palettes[scenery.palette];
  return {p.begin(), p.end()};
}

// The energy trays. Each block is a bead that fills its whole 8x8 cell,
// rimmed in black on its lower and right-hand sides (the next bead's rim, or
// the tray's frame, closes the other two); a taken block, painted flat in
// colour 1, leaves the tray's dark empty socket. The frame stands outside
// the cells, so it stays whole however many beads are gone.
void energy_bead(IndexedImage& stage, int x, int y, int colour) {
  fill_rect(stage, x, y, 8, 8, f::black);
  fill_rect(stage, x, y + 1, 7, 5, colour);
  fill_rect(stage, x + 1, y, 5, 7, colour);
  fill_rect(stage, x + 1, y + 1, 2, 1, f::white);
  stage.at(x + 1, y + 2) = f::white;
  fill_rect(stage, x + 2, y + 5, 3, 1, f::steel);
  fill_rect(stage, x + 5, y + 2, 1, 3, f::steel);
}

// The tray's frame along the cells' bottom and inner side (the screen's
// edges close the other two): a gold rim between two black lines, growing
// `outward` (+1 or -1) from the column `inner_x` next to the cells.
void tray_frame(IndexedImage& stage, int inner_x, int outward) {
  static constexpr int rims[] = {f::black, f::gold, f::black};
  const int below = cell_top(game::field_top_row + game::field_rows);
  for (int i = 0; i < 3; ++i) {
    const int x = inner_x + i * outward;
    fill_rect(stage, x, 0, 1, below + 1 + i, rims[i]);
    const int from = outward > 0 ? 0 : x, to = outward > 0 ? x : stage.width - 1;
    fill_rect(stage, from, below + i, to - from + 1, 1, rims[i]);
  }
}

// A bead in every cell of both energy fields, one per energy point.
void energy_fields(IndexedImage& stage) {
  for (int row = game::field_top_row; row < game::field_top_row + game::field_rows; ++row)
    for (int block = 0; block < game::field_width; ++block) {
      energy_bead(stage, cell_left(game::field_a_column + block), cell_top(row), f::fighter_a);
      energy_bead(stage, cell_left(game::field_b_column + block), cell_top(row), f::fighter_b);
    }
  tray_frame(stage, cell_left(game::field_a_column + game::field_width), 1);
  tray_frame(stage, cell_left(game::field_b_column) - 1, -1);
}

// The score panel's plaque around its row, from the first score's left edge
// to the second's right edge: a black edge, a gold rim and leather within,
// with a gold rivet in each corner. A slot for each score and one for the
// level or timer, a cell wider on either side: the cells the round's starting
// text can leave black.
void score_plaque(IndexedImage& stage) {
  const int left = cell_left(game::score_a_column) - 10;
  const int right = cell_left(game::score_b_column + game::score_width) + 10;
  const int top = cell_top(game::panel_row) - 9, bottom = cell_top(game::panel_row + 1) + 9;
  static constexpr int layers[] = {f::black, f::gold, f::leather};
  for (int i = 0; i < 3; ++i)
    fill_rect(stage, left + i, top + i, right - left - 2 * i, bottom - top - 2 * i, layers[i]);
  for (int x : {left + 4, right - 6})
    for (int y : {top + 4, bottom - 6}) fill_rect(stage, x, y, 2, 2, f::gold);
  struct Slot {
    int column, cells;
  };
  const Slot slots[] = {{game::score_a_column, game::score_width},
                        {game::number_column - 1, game::number_width + 2},
                        {game::score_b_column, game::score_width}};
  for (Slot slot : slots) {
    const int x = cell_left(slot.column) - 2, w = slot.cells * cell_size + 4;
    fill_rect(stage, x, cell_top(game::panel_row) - 2, w, cell_size + 4, f::black);
    fill_rect(stage, x, cell_top(game::panel_row + 1) + 2, w, 1, f::gold);
  }
}

// The foreground tree goes in front at the left edge and, mirrored, at the
// right; the strip keeps the band of the left one, opaque over all its 33
// columns, which the tree fills down the band: columns 0-31 are repainted by
// nothing else, and a figure that has left the fight waits behind the strip
// (the winner walked off to the left, the body dragged off to the right), so
// none of it may show through, and what hides it is the tree itself.
IndexedImage compose_trees(IndexedImage& stage, const Scenery& scenery) {
  IndexedImage layer(tree_layer_width, stage.height, stage.palette, f::key_red);
  scenery.tree(layer);
  blit(stage, layer, 0, 0, f::key_red);
  // mirrored so that the layer's column c lands at x = 320 - c, as the game
  // mirrors the strip into its right-hand box
  blit(stage, layer, 320 - (tree_layer_width - 1), 0, f::key_red, true);
  IndexedImage strip = crop(stage, 0, band_top, strip_width, band_height);
  // The right edge of the band shows what the mirrored strip paints there,
  // backdrop and all, so drawing it in front changes nothing but the order.
  blit(stage, strip, 320 - strip_width + 1, band_top, f::key_red, true);
  return strip;
}

// ---- Contact sheet views ---------------------------------------------------

// A plain stand-in fighter, 40x80, facing right (or left when mirrored).
void stand_in(IndexedImage& view, int column, int tunic, bool facing_left) {
  IndexedImage figure(40, 80, view.palette, f::key_red);
  fill_ellipse(figure, 14, 8, 5, 6, f::skin);
  fill_rect(figure, 9, 15, 11, 30, tunic);
  fill_rect(figure, 9, 44, 11, 3, f::leather);
  fill_rect(figure, 10, 47, 4, 30, f::leather);
  fill_rect(figure, 16, 47, 4, 30, f::leather);
  fill_rect(figure, 8, 77, 7, 3, f::black);
  fill_rect(figure, 15, 77, 7, 3, f::black);
  thick_line(figure, 20, 30, 36, 14, 2, f::steel);
  fill_rect(figure, 18, 29, 4, 3, f::gold);
  blit(view, figure, 8 * (column - 1), band_top, f::key_red, facing_left);
}

void fill_cells(IndexedImage& view, int row, int column, int count, int colour) {
  fill_rect(view, cell_left(column), cell_top(row), count * cell_size, cell_size, colour);
}

// Digits on the panel's row as the fight prints them: on their erasers.
void panel_text(IndexedImage& view, int column, const char* digits) {
  const int count = int(std::string(digits).size());
  fill_cells(view, game::panel_row, column, count, f::panel);
  for (int i = 0; i < count; ++i) {
    const char one[2] = {digits[i], 0};
    draw_text(view, cell_left(column + i) + 1, cell_top(game::panel_row), one, 1, f::gold);
  }
}

// What a one-player round shows: floor, panel, two fighters, the trees.
IndexedImage fight_view(const IndexedImage& stage, const IndexedImage& floor,
                        const IndexedImage& strip, const IndexedImage& panel) {
  IndexedImage view = stage;
  blit(view, matched(panel, stage.palette, f::key_red), game::one_player_plaque_x, game::one_player_plaque_y,
       f::key_red);
  blit(view, floor, floor_left, band_top);
  panel_text(view, game::score_a_column, "00250");
  panel_text(view, game::number_column, "03");
  panel_text(view, game::score_b_column, "01000");
  fill_cells(view, game::panel_row, game::number_column + game::number_width, 1, f::black);
  const game::TextCell lost = *game::energy_block(game::full_energy - 1, false);
  fill_cells(view, lost.row, lost.column, 1, f::panel);  // fighter A has lost a point
  stand_in(view, 10, f::fighter_a, false);
  stand_in(view, 26, f::fighter_b, true);
  blit(view, strip, 0, band_top, f::key_red);
  blit(view, strip, 320 - strip_width + 1, band_top, f::key_red, true);
  return view;
}

// What the end game shows: both patches and both energy fields covered.
IndexedImage end_game_view(const IndexedImage& stage) {
  IndexedImage view = stage;
  fill_patch_shape(view, false, f::patch);
  fill_patch_shape(view, true, f::patch);
  for (int row = game::field_top_row; row < game::field_top_row + game::field_rows; ++row) {
    fill_cells(view, row, game::field_a_column, game::field_width, f::panel);
    fill_cells(view, row, game::field_b_column, game::field_width, f::panel);
  }
  fill_cells(view, 18, 12, 17, f::panel);
  draw_text(view, 8 * 11 + 1, 136, "YOUR END HAS COME", 1, f::gold);
  return view;
}

// The one-player panel: "1 PLR" in gold on a black plate, as the score
// panel's digits stand in its black slots, centred under it. The plate is
// its own backing: the same gold on black reads on every stage's floor, the
// pale sand as well as the dark carpet.
IndexedImage one_player_panel() {
  IndexedImage panel(36, 8, {f::black_rgb, f::gold_rgb}, 0);
  draw_text(panel, 4, 1, "1 PLR", 1, 1);
  return panel;
}

}  // namespace

void make_stages(const std::string& root) {
  const IndexedImage panel = one_player_panel();
  write_gif(root, assets::one_player_plaque, panel);
  for (const Scenery& scenery : sceneries) {
    IndexedImage stage(320, 200, palette_of(scenery));
    scenery.backdrop(stage);
    const IndexedImage strip = compose_trees(stage, scenery);
    energy_fields(stage);
    score_plaque(stage);
    const IndexedImage floor = crop(stage, floor_left, band_top, 320 - floor_left, band_height);
    write_gif(root, assets::stage_scene(scenery.name), stage);
    write_gif(root, assets::stage_floor(scenery.name), floor);
    write_gif(root, assets::stage_trees(scenery.name), strip);
    add_sheet_panel(std::string(scenery.name) + " fight view", fight_view(stage, floor, strip, panel));
    // The end game is played on the arena only: it follows the last round.
    if (scenery.name == "arene") add_sheet_panel(std::string(scenery.name) + " end game view", end_game_view(stage));
  }
}

}  // namespace assetgen
