// The scene after the turns: a severed head and the goblin, then the drawing
// of the frame, with the round's rules that run at their places among it.
// Each step at a drawing's point first updates the records, then draws from
// them: nothing it draws reads what its own updates change, and what a later
// step draws sees the updates of every step before it (the trees, for one,
// stand where the dragged body lies this frame).
#include "game/frame.h"
#include "game/round_rules.h"
#include "scene/effects.h"
#include "scene/fighters.h"
#include "scene/head_goblin.h"
#include "scene/panel.h"

namespace game {

using platform::Platform;

// The severed head's flight; with nobody beheaded, the goblin's steps.
Point run_head_flight(World& world, Platform& p) {
  if (fly_head(world, p) == AfterFlight::goblin_step) return Point::goblin_phase_entry;
  return Point::draw_frame;
}

// The goblin's walk or laugh.
Point run_goblin_phase_entry(World& world, Platform&) {
  goblin_step(world);
  return Point::draw_frame;
}

// The end of the pause after a decided round; then the floor strip, the
// panel's erasers and the end-game patches.
Point run_draw_frame(World& world, Platform& p) {
  end_pause(world);

  draw_floor_strip(world, p);
  erase_panel_fields(p);
  cover_for_end_game(world, p);
  return Point::panel_numbers;
}

// The two-player timer, the scores kept to five digits, the fighters'
// pictures and places, the severed head's place, kick and roll; then the
// level or timer, the scores, the energy fields and the version caption, both
// fighters, the blood, the severed head.
Point run_panel_numbers(World& world, Platform& p) {
  count_down_timer(world);
  keep_scores_in_panel(world);
  pose_fighters(world, p);
  move_severed_head(world, p);

  draw_panel(world, p);
  draw_fighters(world, p);
  draw_blood(world, p);
  draw_severed_head(world, p);
  return Point::round_decision;
}

// The decision of the round once the goblin has left the screen, the laugh
// starting and the body dragged behind the goblin; then the goblin, the
// foreground trees, the sorcerer's fire, the end-of-game messages.
Point run_round_decision(World& world, Platform& p) {
  decide_round(world);
  laugh_and_drag(world);

  draw_goblin(world, p);
  draw_foreground_trees(world, p);
  draw_sorcerer_fire(world, p);
  print_end_message(world, p);
  return Point::frame_end;
}

}  // namespace game
