#include "game/frame.h"
#include "model/fight_sound.h"

#include "game/round_setup.h"
#include "game/trace.h"
#include "model/assets.h"
#include "scene/stage.h"

namespace game {
namespace {

using platform::Platform;

// The fighters' and the round's starting values, then the stage.
Point begin_round(World& world, Platform& p) {
  set_up_round(world);
  if (p.tracing()) p.trace(round_trace_line(world));
  set_up_stage(world, p);
  return Point::frame_top;
}

// Esc ends a game in progress and goes back to the menu. After a one-player
// game is won or lost, it plays the game again from the first opponent.
Point leave_on_esc(World& world, Platform& p) {
  if (world.ladder.game_result == GameResult::encours) {
    play_fight_sound(world, p, assets::effect_cut);  // silences the effect still playing
    world.a.score = 0;
    world.b.score = 0;
    return Point::main_menu;
  }
  world.ladder.level = 0;
  world.a.score = 0;
  world.b.score = 0;
  world.ladder.sorcerer_state = SorcererState::non;
  world.ladder.closing_scene = false;
  world.ladder.game_result = GameResult::encours;
  world.round.stage = Stage::trone;
  return Point::round_setup;
}

}  // namespace

Point run_step(Point at, World& world, Platform& p) {
  switch (at) {
    case Point::frame_top: return count_frame_and_apply_round_rules(world, p);
    case Point::sorcerer_checks: return test_fire_or_react_a(world, p);
    case Point::controls_a: return choose_move_from_controls_a(world, p);
    case Point::machine_a: return run_machine_a(world, p);
    case Point::turn_b: return start_turn_b(world, p);
    case Point::input_reset_b: return choose_move_from_controls_b(world, p);
    case Point::machine_b: return run_machine_b(world, p);
    case Point::push_apart: return keep_fighters_apart(world, p);
    case Point::head_flight: return fly_severed_head(world, p);
    case Point::goblin_phase_entry: return step_goblin(world, p);
    case Point::draw_frame: return end_pause_and_draw_floor(world, p);
    case Point::panel_numbers: return count_down_and_draw_fighters(world, p);
    case Point::round_decision: return decide_round_and_draw_goblin(world, p);
    case Point::frame_end: return present_frame(world, p);
    case Point::round_setup: return begin_round(world, p);
    case Point::main_menu: break;
  }
  return Point::main_menu;
}

void run_fight(World& world, Platform& p, const FrameWatcher& watch) {
  Point at = Point::round_setup;
  while (at != Point::main_menu) {
    if (at == Point::frame_end && watch) watch(world);
    at = run_step(at, world, p);
  }
}

Point present_frame(World& world, Platform& p) {
  if (p.tracing()) p.trace(frame_trace_line(world));
  p.show_frame();
  p.limit_rate(100);
  // One typed key a frame, oldest first: an Esc typed in the menus and still
  // waiting ends the next fight on one of its first frames.
  if (p.next_typed_key() != p.char_string(platform::esc_key)) return Point::frame_top;
  return leave_on_esc(world, p);
}

}  // namespace game
