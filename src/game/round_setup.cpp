#include "game/round_setup.h"
#include "model/arena.h"
#include "model/goblin.h"
#include "model/panel.h"
#include "model/zones.h"

namespace game {
namespace {

// A severed head flies from the height it leaves the body at. Until one
// flies, its x stands at the left, away from the right-hand tree it would
// bring up: fighter A's column and three more, read as pixels.
constexpr int head_flight_top_y = 111;
constexpr int head_x_past_a_column = 3;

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
  f.energy = full_energy;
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
  effects.head_y = head_flight_top_y;
  effects.head_x = world.a.column + head_x_past_a_column;
  effects.goblin_phase = false;
  effects.goblin_x = goblin_waiting_x;
  effects.head_frame = 1;
  effects.goblin_frame = 1;
  effects.head_kicked = false;
  effects.laugh_started = false;
  effects.laugh_done = false;
}

}  // namespace game
