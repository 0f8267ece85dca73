#include "game/round_rules.h"

#include <array>

#include "game/controls.h"
#include "model/arena.h"
#include "model/borrowed_clocks.h"
#include "model/goblin.h"
#include "model/timing.h"

namespace game {
namespace {

using Jump = std::optional<Point>;
using platform::Platform;

// Whether a fighter walking off has left the arena, on the left or the right
// (a body dragged by the goblin counts as out on the right).
bool out_left(const Fighter& f) { return f.column < walked_out_left_column; }
bool out_right(const Fighter& f) { return f.column >= walked_out_right_column; }

// Stages come in pairs: a fight moves to the other stage of its pair with
// every round won, and back.
Stage other_stage_of_pair(Stage stage) {
  switch (stage) {
    case Stage::plaine: return Stage::foret;
    case Stage::foret: return Stage::plaine;
    case Stage::trone: return Stage::arene;
    case Stage::arene: return Stage::trone;
  }
  return stage;
}

void begin_pause(World& w) {
  w.round.round_pause = true;
  start_pause_clock(w);
}

// After a decided round: the pause, then on the frame after it the advance
// that `advance` makes, which returns where the frame goes on.
template <typename Advance>
Point pause_then(World& w, Advance advance) {
  if (w.round.round_pause) return Point::machine_a;
  if (w.round.round_pause_done) return advance();
  begin_pause(w);
  return Point::machine_a;
}

// The next round of a two-player fight: a fresh timer on the other stage.
Point next_two_player_round(World& w) {
  return pause_then(w, [&w] {
    w.round.timer = round_time;
    w.round.stage = other_stage_of_pair(w.round.stage);
    return Point::round_setup;
  });
}

void back_to_first_opponent(World& w) {
  w.ladder.level = 0;
  w.a.score = 0;
  w.b.score = 0;
}

// The last guardian beaten: the sorcerer waits on the same stage.
Point begin_sorcerer_encounter(World& w) {
  w.ladder.level = last_ladder_level;
  w.ladder.sorcerer_state = SorcererState::oui;
  w.round.facing = Facing::normal;
  w.b.posture = Posture::sorcier;
  w.a.posture = Posture::debout;
  w.a.column = left_edge_column;
  w.b.column = sorcerer_column;
  w.round.walk_in = false;
  w.a.walking_off = false;
  w.ladder.sorcerer_walk_in = true;
  w.b.move_lock = true;
  w.b.move_start = w.round.frame_clock;
  return Point::machine_a;
}

// ---- The rules at the top of a frame -----------------------------------------

Jump game_won(World& w, Platform&) {
  if (w.ladder.game_result == GameResult::gagne) return Point::sorcerer_checks;
  return {};
}

Jump final_victory_pose(World& w, Platform&) {
  if (w.a.posture == Posture::victoire) return Point::machine_a;
  return {};
}

// Fighter A walks off to the left, is brought back in, and poses once he
// reaches the princess.
Jump closing_scene(World& w, Platform&) {
  if (!w.ladder.closing_scene) return {};
  Fighter& a = w.a;
  if (a.column <= left_edge_column) {
    a.walking_off = false;
    w.b.column = princess_column;
    w.round.walk_in = true;
  }
  if (a.walking_off || a.column < final_pose_column) return Point::sorcerer_checks;
  a.posture = Posture::victoire;
  a.column = final_pose_column;
  a.move_lock = true;
  a.move_start = w.round.frame_clock;
  return Point::machine_a;
}

// Fighter A gets past the sorcerer's fire by reaching the column beyond it.
Jump sorcerer_encounter(World& w, Platform&) {
  if (w.ladder.sorcerer_state != SorcererState::oui) return {};
  if (w.a.column < past_sorcerer_column) return Point::sorcerer_checks;
  w.a.walking_off = true;
  w.a.posture = Posture::debout;
  w.a.move_lock = false;
  w.b.posture = Posture::debout;
  w.b.column = right_edge_column;
  w.ladder.closing_scene = true;
  w.ladder.sorcerer_state = SorcererState::mort;
  w.b.move_lock = true;
  return Point::machine_b;
}

// The winner of a two-player round is paid 10 points a frame for the time
// left. The last unit is taken back, so it pays nothing. Once the timer is
// spent and the corpse has been dragged out, the winner walks off.
void pay_time_bonus(World& w, Fighter& winner, const Fighter& loser) {
  if (!winner.time_bonus) return;
  winner.score += 10;
  w.round.timer -= 1;
  if (w.round.timer > 0) return;
  w.round.timer = 0;
  winner.score -= 10;
  if (out_right(loser)) {
    winner.walking_off = true;
    winner.move_lock = false;
  }
}

Jump time_bonus_a(World& w, Platform&) {
  pay_time_bonus(w, w.a, w.b);
  return {};
}

Jump time_bonus_b(World& w, Platform&) {
  pay_time_bonus(w, w.b, w.a);
  return {};
}

Jump walk_in_end(World& w, Platform&) {
  if (w.round.walk_in && (w.b.column <= walked_in_column_b || w.a.column >= walked_in_column_a))
    w.round.walk_in = false;
  return {};
}

// Fighter A has won the one-player round and walked out: the next opponent,
// on the other stage, after a pause (none after the last guardian).
Point a_won_one_player_round(World& w) {
  if (w.round.round_pause) return Point::machine_a;
  if (w.ladder.level == last_ladder_level) w.round.round_pause_done = true;
  if (!w.round.round_pause_done) {
    begin_pause(w);
    return Point::machine_a;
  }
  w.ladder.level += 1;
  if (w.ladder.level > last_ladder_level) return begin_sorcerer_encounter(w);
  w.round.stage = other_stage_of_pair(w.round.stage);
  return Point::round_setup;
}

bool both_out_after_time_out(const World& w) {
  if (w.round.facing == Facing::normal) return out_right(w.b) && out_left(w.a);
  return out_right(w.a) && out_left(w.b);
}

Jump a_walks_off(World& w, Platform& p) {
  if (!w.a.walking_off) return {};
  if (!w.round.time_out && out_right(w.b) && out_left(w.a)) {
    if (!w.round.round_pause) p.sleep_seconds(1);
    if (w.round.game_mode == GameMode::solo) return a_won_one_player_round(w);
    return next_two_player_round(w);
  }
  if (w.round.time_out && both_out_after_time_out(w)) {
    // Nobody won: the same round again on the same stage.
    p.sleep_seconds(1);
    w.round.timer = round_time;
    return Point::round_setup;
  }
  return Point::controls_a;  // no reaction while walking off
}

// Fighter B won the one-player round: the player goes back to the first
// opponent. On the first stage at once; on the other of its pair after the
// pause, and back to the first.
Jump b_won_one_player_round(World& w) {
  if (w.round.stage == one_player_first_stage) {
    back_to_first_opponent(w);
    return Point::round_setup;
  }
  if (w.round.stage != other_stage_of_pair(one_player_first_stage)) return {};
  return pause_then(w, [&w] {
    back_to_first_opponent(w);
    w.round.stage = one_player_first_stage;
    return Point::round_setup;
  });
}

Jump b_walks_off(World& w, Platform& p) {
  if (!w.b.walking_off) return {};
  // Until B is out, A's turn is skipped: its body is being dragged away.
  if (w.round.time_out || !out_right(w.b) || !out_right(w.a)) {
    return Point::input_reset_b;
  }
  if (!w.round.round_pause) p.sleep_seconds(1);
  if (w.round.game_mode == GameMode::solo) return b_won_one_player_round(w);
  return next_two_player_round(w);
}

Jump goblin_scene(World& w, Platform&) {
  if (w.effects.goblin_phase) return Point::goblin_phase_entry;
  return {};
}

using Rule = Jump (*)(World&, Platform&);
constexpr std::array<Rule, 10> top_rules = {
    game_won,     final_victory_pose, closing_scene, sorcerer_encounter,
    time_bonus_a, time_bonus_b,       walk_in_end,   a_walks_off,
    b_walks_off,  goblin_scene,
};

// The fire's point touches fighter A's neck or legs zone: three columns wide.
bool fire_touches(int zone_col, int zone_row, const Fighter& sorcerer) {
  return sorcerer.weapon_col >= zone_col - 2 && sorcerer.weapon_col <= zone_col &&
         zone_row == sorcerer.weapon_row;
}

void fire_hits(World& w) {
  const Clock now = w.round.frame_clock;
  w.a.posture = Posture::mortSORCIER;
  w.b.posture = Posture::sorcierFINI;
  for (Fighter* f : {&w.a, &w.b}) {
    f->move_lock = true;
    f->move_start = now;
    f->bleeding = false;
  }
  w.ladder.game_result = GameResult::perdu;
}

}  // namespace

Point top_of_frame_rules(World& world, Platform& p) {
  for (Rule rule : top_rules) {
    if (Jump next = rule(world, p)) return *next;
  }
  return Point::sorcerer_checks;
}

Point run_frame_top(World& world, Platform& p) {
  world.round.frame_clock += 1;
  return top_of_frame_rules(world, p);
}

// In the sorcerer encounter the fire is the only thing that can touch
// fighter A: its test takes the place of A's reaction.
Point run_sorcerer_checks(World& world, Platform& p) {
  if (world.ladder.sorcerer_state != SorcererState::oui) return react_a(world, p);
  const Fighter& a = world.a;
  const bool within_reach = a.column > out_of_fire_column;
  if (within_reach && (fire_touches(a.neck_col, a.neck_row, world.b) ||
                       fire_touches(a.legs_col, a.legs_row, world.b))) {
    world.effects.goblin_phase = false;
    if (world.ladder.game_result != GameResult::perdu) fire_hits(world);
    return Point::machine_a;
  }
  return lock_gate(world, fighter::Who::a);
}

namespace {

// The last frames of the pause: the winner is put back at its edge for the
// next round's walk-in, and then the pause is over.
struct PauseStep {
  bool winner_back;
  bool over;
};
constexpr Rung<PauseStep> pause_end_rungs[] = {{111, {true, true}}};
constexpr Event<PauseStep> pause_end_events[] = {{111, {true, false}}};
constexpr Timing<PauseStep> pause_end{pause_end_rungs, pause_end_events};

}  // namespace

void end_pause(World& world) {
  RoundState& round = world.round;
  if (!round.round_pause) return;
  const PauseStep* step = step_at(pause_end, pause_clock(world));
  if (!step) return;
  if (step->winner_back) {
    if (is_dead(world.b.posture)) world.a.column = left_edge_column;
    if (is_dead(world.a.posture)) world.b.column = right_edge_column;
  }
  if (step->over) {
    round.round_pause = false;
    round.round_pause_done = true;
  }
}

void count_down_timer(World& world) {
  if (is_dead(world.a.posture) || is_dead(world.b.posture)) return;
  RoundState& round = world.round;
  if (round.frame_clock > round.timer_tick + 100) {  // one unit every 101 frames
    round.timer -= 1;
    round.timer_tick = round.frame_clock;
  }
  if (round.timer >= 0) return;
  round.timer = 0;
  // The one-player timer counts unseen and never ends a round.
  if (round.game_mode != GameMode::vs) return;
  for (Fighter* f : {&world.a, &world.b}) {
    f->walking_off = true;
    f->move_lock = false;
  }
  round.time_out = true;
}

namespace {

// The corpse is gone: in the two-player game the winner is paid for the time
// left; in the one-player game it walks off once the corpse is out of sight.
void award_round(World& w, Fighter& winner, const Fighter& loser) {
  if (w.round.game_mode == GameMode::vs) {
    winner.time_bonus = true;
  } else if (out_right(loser)) {
    winner.walking_off = true;
    winner.move_lock = false;
  }
}

}  // namespace

void decide_round(World& world) {
  EffectsState& effects = world.effects;
  if (!effects.goblin_phase || effects.goblin_x <= goblin_far_off_x) return;
  effects.goblin_x = goblin_far_off_x;  // held at the edge; its next step takes it past again
  if (is_dead(world.b.posture)) award_round(world, world.a, world.b);
  if (is_dead(world.a.posture)) award_round(world, world.b, world.a);
}

}  // namespace game
