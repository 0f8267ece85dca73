#include "game/round_setup.h"
#include "model/arena.h"
#include "model/assets.h"
#include "model/zones.h"

#include <string>

namespace game {
namespace {

// zone_col: the front edge of the cell, toward the opponent.
void set_up_fighter(Fighter& f, int column, int weapon_col, int zone_col) {
  f.column = column;
  // The blade starts low, on no zone's row: no blow can land before a
  // fighter strikes.
  f.weapon_row = rows::weapon_low;
  f.weapon_col = weapon_col;
  f.head_row = rows::head;
  f.neck_row = rows::neck;
  f.body_row = rows::body;
  f.legs_row = rows::legs;
  f.head_col = f.neck_col = f.body_col = f.legs_col = zone_col;
  f.posture = Posture::debout;
  f.neck_exposed = true;
  f.energy = 12;
  f.idle_frames = 1;
  f.draw_variant = DrawVariant::normal;
  f.move_lock = false;
  f.walk_forward_step = 0;
  f.walk_back_step = 0;
  f.bleeding = false;
  f.neck_spurt_frame = 0;
  f.walking_off = false;
  f.body_guard_raised = false;
  f.head_guard_raised = false;
  f.time_bonus = false;
  f.attack_held = false;
}

}  // namespace

void set_up_round(World& world) {
  // A stands at the left edge facing right, B at the right facing left.
  set_up_fighter(world.a, left_edge_column, 15, left_edge_column + 4);
  world.a.move_start = 1;  // B's move start carries over: B's moves set their own
  set_up_fighter(world.b, 36, 27, 36);

  RoundState& round = world.round;
  round.facing = Facing::normal;
  round.frame_clock = 1;  // so the first frame of a round runs with 2
  round.walk_in = true;
  round.timer_tick = 1;
  round.time_out = false;
  round.round_pause = false;
  round.round_pause_done = false;

  world.ladder.game_result = GameResult::encours;
  world.ladder.sorcerer_walk_in = false;

  world.opponent = OpponentMemory{};

  EffectsState& effects = world.effects;
  effects.head_y = 111;
  effects.head_x = world.a.column + 3;
  effects.goblin_phase = false;
  effects.goblin_x = 23;
  effects.head_frame = 1;
  effects.goblin_frame = 1;
  effects.head_kicked = false;
  effects.laugh_started = false;
  effects.laugh_done = false;
}

void set_up_stage(World& world, platform::Platform& p) {
  using platform::LoadMode;
  p.set_screen_mode(platform::ScreenMode::colours_16);
  p.clear_screen(0);

  // Each stage is a picture with its own 16 colours, a floor strip and a
  // foreground strip of trees, all three in the stage's palette.
  const std::string_view stage = name(world.round.stage);
  MediaHandles& media = world.media;
  const auto scene = p.load_image(assets::stage_scene(stage), LoadMode::own_palette);
  p.copy_palette(scene, platform::screen_page);
  p.draw_image(scene);
  media.floor_image = p.load_image(assets::stage_floor(stage), LoadMode::own_palette);
  media.foreground_image = p.load_image(assets::stage_trees(stage), LoadMode::own_palette);

  const bool solo = world.round.game_mode == GameMode::solo;
  if (solo) {
    p.draw_image(p.load_image(assets::one_player_plaque), 142, 192);
  }

  // The panel's starting texts; the first frame paints its fields over them.
  p.set_text_colour(3);
  p.locate_text(6, 13);
  p.print_text("00000");
  p.locate_text(6, 24);
  p.print_text("00000");
  if (solo) {
    p.locate_text(6, 20);
    p.print_text("0");
    p.locate_text(6, 20);
    p.print_text(platform::Platform::number_to_text(world.ladder.level) + " ");
  } else {
    p.locate_text(6, 19);
    p.print_text(platform::Platform::number_to_text(world.round.timer) + " ");
  }

  // The fight's texts are white whatever the stage's own entry 15 holds.
  p.set_palette_colour(15, platform::Platform::rgb32_colour(255, 255, 255));
}

}  // namespace game
