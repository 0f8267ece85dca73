#include "scene/panel.h"

#include <string>

#include "model/arena.h"
#include "scene/full_blocks.h"

namespace game {
namespace {

using platform::Platform;
using platform::TextBackground;

void cover_field(Platform& p, int column) {
  for (int row = field_top_row; row < field_top_row + field_rows; ++row)
    print_blocks(p, row, column, field_width);
}

void paint_patch(Platform& p, Patch patch) {
  print_blocks(p, patch_top_row, patch.top_row_column, patch_top_row_columns);
  for (int row = patch_top_row + 1; row < patch_top_row + patch_rows; ++row)
    print_blocks(p, row, patch.column, patch_columns);
}

std::string two_digits(int value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

void print_level_or_timer(const World& world, Platform& p) {
  const int value =
      world.round.game_mode == GameMode::solo ? world.ladder.level : world.round.timer;
  p.locate_text(panel_row, number_column);
  p.print_text(two_digits(value));
}

void print_scores(const World& world, Platform& p) {
  p.locate_text(panel_row, score_a_column);
  p.print_text(score_digits(world.a.score));
  p.locate_text(panel_row, score_b_column);
  p.print_text(score_digits(world.b.score));
}

// Only the block of the current value is painted: the blocks of the higher
// values went on the frames when the energy stood there, one point at a time.
void paint_energy_field(const Fighter& f, bool fighter_b, Platform& p) {
  if (f.energy <= 0) {
    cover_field(p, fighter_b ? field_b_column : field_a_column);
  } else if (const auto block = energy_block(f.energy, fighter_b)) {
    print_blocks(p, block->row, block->column, 1);
  }
}

void print_version_caption(const World& world, Platform& p) {
  if (!world.round.show_version) return;
  p.locate_text(18, 16);
  p.print_text("QM VERSION");
  p.locate_text(19, 19);
  p.print_text("2012");
}

}  // namespace

std::string score_digits(int score) {
  std::string digits = std::to_string(score);
  const auto width = static_cast<std::size_t>(score_width);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

void print_panel_start(const World& world, Platform& p) {
  p.set_text_colour(digit_colour);
  p.locate_text(panel_row, score_a_column);
  p.print_text(score_digits(0));
  p.locate_text(panel_row, score_b_column);
  p.print_text(score_digits(0));
  if (world.round.game_mode == GameMode::solo) {
    p.locate_text(panel_row, number_column);
    p.print_text("0");
    p.locate_text(panel_row, number_column);
    p.print_text(Platform::number_to_text(world.ladder.level) + " ");
  } else {
    // The timer's text starts a column early, with the space before its digits.
    p.locate_text(panel_row, number_column - 1);
    p.print_text(Platform::number_to_text(world.round.timer) + " ");
  }
}

// The floor strip starts at x 32. The band's columns left of it are the
// foreground strip's, which holds the stage's own pixels there (the tree and
// what stands behind it, with no see-through pixel), so it repaints them
// first, under everything: a body dragged out of them or a head kicked away
// leaves nothing behind once the tree in front is no longer drawn. The tree
// in front keeps its own rule.
void draw_floor_strip(const World& world, Platform& p) {
  p.draw_image(world.media.foreground_image, 0, band_top);
  p.draw_image(world.media.floor_image, floor_left, band_top);
}

void erase_panel_fields(Platform& p) {
  p.set_text_colour(eraser_colour);
  print_blocks(p, panel_row, score_a_column, score_width);
  print_blocks(p, panel_row, score_b_column, score_width);
  print_blocks(p, panel_row, number_column, number_width);
}

void cover_for_end_game(const World& world, Platform& p) {
  const LadderState& ladder = world.ladder;
  if (ladder.game_result != GameResult::perdu && ladder.sorcerer_state == SorcererState::non) {
    return;
  }
  p.set_text_colour(patch_colour);
  paint_patch(p, left_patch);
  // The right patch waits for fighter A to come back in to the princess.
  if (!world.a.walking_off && ladder.closing_scene) paint_patch(p, right_patch);
  // No round set-up comes after the last round to draw the fields afresh.
  p.set_text_colour(eraser_colour);
  cover_field(p, field_a_column);
  cover_field(p, field_b_column);
}

// Five digits are all the panel has room for.
void keep_scores_in_panel(World& world) {
  for (Fighter* f : {&world.a, &world.b})
    if (f->score > 99999) f->score = 0;
}

void draw_panel(const World& world, Platform& p) {
  p.set_text_background(TextBackground::transparent);
  p.set_text_colour(digit_colour);
  print_level_or_timer(world, p);
  print_scores(world, p);

  p.set_text_background(TextBackground::opaque);
  p.set_text_colour(eraser_colour);
  paint_energy_field(world.a, false, p);
  paint_energy_field(world.b, true, p);

  print_version_caption(world, p);
}

}  // namespace game
