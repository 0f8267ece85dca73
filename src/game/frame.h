// The fight loop. One pass is one frame, paced at 100 frames a second. The
// frame runs from fixed point to fixed point: each step runs from its point
// and returns the point to go on at, so a rule that skips part of the frame
// simply returns a later point. A small driver loops until the fight is left.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/records.h"
#include "model/vocab.h"
#include "platform/platform.h"

namespace game {

// The fixed points of a frame, in the order a frame passes them, then the
// two ways out of it.
#define KORVALEN_POINTS(X)                                                       \
  X(frame_top)          /* the frame clock, then the round rules */              \
  X(sorcerer_checks)    /* the sorcerer's fire test, else fighter A's reaction */ \
  X(controls_a)         /* fighter A's controls and move choice */               \
  X(machine_a)          /* fighter A's state machine */                          \
  X(turn_b)             /* the end of A's turn, the start of B's */              \
  X(input_reset_b)      /* fighter B's controls (or the computer), move choice */ \
  X(machine_b)          /* fighter B's state machine */                          \
  X(push_apart)         /* the fighters kept apart and inside the arena */       \
  X(head_flight)        /* a severed head's flight */                            \
  X(goblin_phase_entry) /* the goblin's steps */                                 \
  X(draw_frame)         /* the end of the pause; the floor, the panel's erasers */ \
  X(panel_numbers)      /* the timer; the panel, the fighters, blood, the head */ \
  X(round_decision)     /* the decision of the round; goblin, trees, fire */     \
  X(frame_end)          /* present, pace, one typed key */                       \
  X(round_setup)        /* a new round */                                        \
  X(main_menu)          /* the fight is left */

KORVALEN_VOCABULARY(Point, KORVALEN_POINTS)

// Called once a frame at its end, before it is presented: lets a test or a
// tool look at the records frame by frame.
using FrameWatcher = std::function<void(const World&)>;

// Plays rounds from a round's set-up until the fight is left for the main
// menu (Esc during a game in progress).
void run_fight(World& world, platform::Platform& p, const FrameWatcher& watch = {});

// Runs the step at a fixed point; returns the point to go on at.
Point run_step(Point at, World& world, platform::Platform& p);

// The steps, one per fixed point, each named run_ and its point; what each
// runs stands with its point above. Each returns the point to go on at. The
// steps at the drawing's points first update the records, then draw from them.
Point run_frame_top(World& world, platform::Platform& p);
Point run_sorcerer_checks(World& world, platform::Platform& p);
Point run_controls_a(World& world, platform::Platform& p);
Point run_machine_a(World& world, platform::Platform& p);
Point run_turn_b(World& world, platform::Platform& p);
Point run_input_reset_b(World& world, platform::Platform& p);
Point run_machine_b(World& world, platform::Platform& p);
Point run_push_apart(World& world, platform::Platform& p);
Point run_head_flight(World& world, platform::Platform& p);
Point run_goblin_phase_entry(World& world, platform::Platform& p);
Point run_draw_frame(World& world, platform::Platform& p);
Point run_panel_numbers(World& world, platform::Platform& p);
Point run_round_decision(World& world, platform::Platform& p);
Point run_frame_end(World& world, platform::Platform& p);

// Fighter A's reaction to B's weapon point, ending at A's lock gate; reached
// from the sorcerer checks outside the sorcerer encounter.
Point react_a(World& world, platform::Platform& p);

}  // namespace game
