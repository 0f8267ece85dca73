#include "game/frame.h"
#include "model/fight_sound.h"

#include "game/round_setup.h"
#include "game/trace.h"
#include "model/arena.h"
#include "model/assets.h"
#include "scene/stage.h"

namespace game {
namespace {

using platform::Platform;

// The fighters' and the round's starting values, then the stage.
Point run_round_setup(World& world, Platform& p) {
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
  world.round.stage = one_player_first_stage;
  return Point::round_setup;
}

}  // namespace

Point run_step(Point at, World& world, Platform& p) {
  switch (at) {
    case Point::frame_top: return run_frame_top(world, p);
    case Point::sorcerer_checks: return run_sorcerer_checks(world, p);
    case Point::controls_a: return run_controls_a(world, p);
    case Point::machine_a: return run_machine_a(world, p);
    case Point::turn_b: return run_turn_b(world, p);
    case Point::input_reset_b: return run_input_reset_b(world, p);
    case Point::machine_b: return run_machine_b(world, p);
    case Point::push_apart: return run_push_apart(world, p);
    case Point::head_flight: return run_head_flight(world, p);
    case Point::goblin_phase_entry: return run_goblin_phase_entry(world, p);
    case Point::draw_frame: return run_draw_frame(world, p);
    case Point::panel_numbers: return run_panel_numbers(world, p);
    case Point::round_decision: return run_round_decision(world, p);
    case Point::frame_end: return run_frame_end(world, p);
    case Point::round_setup: return run_round_setup(world, p);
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

Point run_frame_end(World& world, Platform& p) {
  if (p.tracing()) p.trace(frame_trace_line(world));
  p.show_frame();
  p.limit_rate(100);
  // One typed key a frame, oldest first: an Esc typed a few frames after
  // another key still leaves the fight, only later. The fight begins with no
  // key waiting (the front end forgets those typed on its screens).
  if (p.next_typed_key() != p.char_string(platform::esc_key)) return Point::frame_top;
  return leave_on_esc(world, p);
}

}  // namespace game
