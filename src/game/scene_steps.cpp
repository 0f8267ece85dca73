// The scene after the turns: a severed head and the goblin, then the drawing
// of the frame, with the round's rules that run at their places inside it.
#include "game/frame.h"
#include "game/round_rules.h"
#include "scene/effects.h"
#include "scene/fighters.h"
#include "scene/head_goblin.h"
#include "scene/panel.h"

namespace game {

using platform::Platform;

// The severed head's flight; with nobody beheaded, the goblin's steps.
Point head_flight(World& world, Platform& p) {
  if (fly_head(world, p) == AfterFlight::goblin_step) return Point::goblin_phase_entry;
  return Point::draw_frame;
}

// The goblin's steps.
Point goblin_phase_entry(World& world, Platform&) {
  goblin_step(world);
  return Point::draw_frame;
}

// The floor strip, the panel's erasers and the end-game patches, with the
// end of the pause and the two-player timer at their places among them.
Point draw_frame(World& world, Platform& p) {
  draw_floor_strip(world, p);
  end_of_pause(world);
  erase_panel_fields(p);
  cover_for_end_game(world, p);
  timer_step(world);
  return Point::panel_numbers;
}

// The level or timer, the scores, the energy fields, the version caption,
// both fighters, the blood, the severed head.
Point panel_numbers(World& world, Platform& p) {
  draw_panel(world, p);
  draw_fighters(world, p);
  draw_blood(world, p);
  draw_severed_head(world, p);
  return Point::round_decision;
}

// After the decision: the goblin and the dragged corpse, the foreground
// trees, the sorcerer's fire, the end-of-game messages.
Point round_decision(World& world, Platform& p) {
  decide_round(world);
  draw_goblin(world, p);
  laugh_and_drag(world);
  draw_foreground_trees(world, p);
  draw_sorcerer_fire(world, p);
  print_end_message(world, p);
  return Point::frame_end;
}

}  // namespace game
