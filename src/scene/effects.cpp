#include "scene/effects.h"
#include "model/arena.h"
#include "model/assets.h"
#include "model/goblin.h"
#include "model/see_through.h"
#include "model/sorcerer_fire.h"
#include "scene/full_blocks.h"

#include <array>
#include <string_view>

namespace game {
namespace {

using platform::cell_left;
using platform::cell_top;
using platform::Platform;
using platform::TextBackground;

// ---- Blood -----------------------------------------------------------------------

// A beheaded body spurts three times from the neck, rests, then three times
// from lower down; each spurt shows one of three pictures. A neck spurt's top
// is the top of the row above the head; a lower spurt's lies two pixels over
// the row two above the body.
struct SpurtStep {
  const char* picture;
  int past_cell_edge;  // pixels right of the left edge of the body's cell
  bool from_neck;
};
constexpr std::array<SpurtStep, 6> spurt_steps = {{
    {assets::neck_spurts[0], 9, true},
    {assets::neck_spurts[1], 9, true},
    {assets::neck_spurts[2], 9, true},
    {assets::neck_spurts[0], 8, false},
    {assets::neck_spurts[1], 8, false},
    {assets::neck_spurts[2], 8, false},
}};

void draw_spurt(const Fighter& body, Platform& p) {
  if (body.posture != Posture::mortdecap && body.posture != Posture::mortdecapR) return;
  const int step = body.neck_spurt_frame;  // 0: between spurts
  if (step < 1 || step > int(spurt_steps.size())) return;
  const SpurtStep& spurt = spurt_steps[step - 1];
  const int x = cell_left(body.column) + spurt.past_cell_edge;
  const int y = spurt.from_neck ? cell_top(body.head_row - 1) : cell_top(body.body_row - 2) - 2;
  p.draw_image(p.load_image(spurt.picture), x, y);
}

// The blood shows where the blow came in: from the top of the attacker's
// weapon row, following it as the attacker's arm comes back, `cells_in`
// columns right of the victim's column. Fighter B's lies one cell further
// right within its cell than fighter A's.
void draw_hit_blood(const Fighter& victim, int cells_in, const Fighter& attacker, Platform& p) {
  if (!victim.bleeding) return;
  const int x = cell_left(victim.column + cells_in);
  p.draw_image(p.load_image(assets::hit_blood), x, cell_top(attacker.weapon_row));
}

// ---- The foreground ----------------------------------------------------------------

// The right-hand tree is the strip turned round into 33 columns, its last
// one just off the screen.
constexpr int right_tree_outer_x = 320;
constexpr int right_tree_inner_x = 288;

// A tree is drawn only while something may pass behind it: a fighter near
// its end of the arena, or the head or the goblin near its edge of the page.
// The goblin waits short of the left tree's reach, so that tree is drawn on
// every frame of a fight.
constexpr int goblin_behind_left_tree_below_x = 40;
constexpr int fighter_behind_left_tree_below_column = 5;
constexpr int head_behind_right_tree_beyond_x = 263;
constexpr int fighter_behind_right_tree_beyond_column = 31;
constexpr int goblin_behind_right_tree_beyond_x = 256;
static_assert(goblin_waiting_x < goblin_behind_left_tree_below_x);

bool left_tree_needed(const World& w) {
  return w.effects.goblin_x < goblin_behind_left_tree_below_x ||
         w.a.column < fighter_behind_left_tree_below_column ||
         w.b.column < fighter_behind_left_tree_below_column;
}

bool right_tree_needed(const World& w) {
  return w.effects.head_x > head_behind_right_tree_beyond_x ||
         w.b.column > fighter_behind_right_tree_beyond_column ||
         w.a.column > fighter_behind_right_tree_beyond_column ||
         w.effects.goblin_x > goblin_behind_right_tree_beyond_x;
}

// ---- The end of the one-player game ------------------------------------------------

constexpr int message_row = 18;
constexpr int bar_colour = 1;
constexpr int letter_colour = 3;

// The message in letters over a bar of its own length.
void print_on_bar(Platform& p, int column, std::string_view text) {
  p.set_text_colour(bar_colour);
  print_blocks(p, message_row, column, int(text.size()));
  p.set_text_background(TextBackground::transparent);
  p.set_text_colour(letter_colour);
  p.locate_text(message_row, column);
  p.print_text(text);
  p.set_text_background(TextBackground::opaque);
}

}  // namespace

void draw_blood(const World& world, Platform& p) {
  draw_spurt(world.a, p);
  draw_spurt(world.b, p);
  draw_hit_blood(world.a, 1, world.b, p);
  draw_hit_blood(world.b, 2, world.a, p);
}

void draw_foreground_trees(const World& world, Platform& p) {
  const platform::ImageHandle strip = world.media.foreground_image;
  const int see_through = see_through_index(p, trees_see_through_red);
  if (left_tree_needed(world)) {
    p.set_transparent_colour(see_through, strip);
    p.draw_image(strip, 0, band_top);
  }
  if (right_tree_needed(world)) {
    p.set_transparent_colour(see_through, strip);
    p.draw_image(strip, right_tree_outer_x, band_top, right_tree_inner_x, band_bottom);
  }
}

void draw_sorcerer_fire(const World& world, Platform& p) {
  const Fighter& sorcerer = world.b;
  if (world.ladder.sorcerer_state != SorcererState::oui) return;
  if (world.ladder.game_result != GameResult::encours) return;
  // Between casts the point rests on the sorcerer himself: no fire.
  if (sorcerer.column - 1 <= sorcerer.weapon_col) return;
  const char* picture = fire_picture_at(sorcerer.weapon_col, sorcerer.column);
  if (!picture) return;
  const platform::ImageHandle fire = p.load_image(picture);
  p.set_transparent_colour(see_through_index(p), fire);
  p.draw_image(fire, cell_left(sorcerer.weapon_col), cell_top(sorcerer.weapon_row));
}

void print_end_message(const World& world, Platform& p) {
  const GameResult result = world.ladder.game_result;
  if (result == GameResult::gagne) print_on_bar(p, 10, "THANKS BIG BOY");
  if (result == GameResult::perdu && world.a.posture == Posture::sorcierFINI)
    print_on_bar(p, 12, "YOUR END HAS COME");
}

}  // namespace game
