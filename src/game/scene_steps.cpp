// The scene after the turns: a severed head and the goblin, then the drawing
// of the frame, with the round's rules that run at their places inside it.
// A step whose drawing is not written yet goes straight on to what follows.
#include "game/frame.h"
#include "game/round_rules.h"
#include "scene/fighters.h"
#include "scene/panel.h"

namespace game {

using platform::Platform;

// The severed head's flight.
Point head_flight(World&, Platform&) { return Point::goblin_phase_entry; }

// The goblin's steps.
Point goblin_phase_entry(World&, Platform&) { return Point::draw_frame; }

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
  return Point::round_decision;
}

// After the decision: the goblin and the dragged corpse, the foreground
// trees, the sorcerer's fire, the end-of-game messages.
Point round_decision(World& world, Platform&) {
  decide_round(world);
  return Point::frame_end;
}

}  // namespace game
