// Standing, the idle animation and the walks, run through the fighters' own
// state machines on hand-made records.
#include <gtest/gtest.h>

#include "fighter/machine.h"
#include "game/move_choice.h"
#include "platform/headless/headless_platform.h"

namespace {

using fighter::Side;
using fighter::Who;
using game::Fighter;
using game::Posture;
using game::SpriteFrame;
using P = Posture;
using F = SpriteFrame;

struct Machine : ::testing::Test {
  platform::HeadlessPlatform p{""};
  game::World w;

  Machine() {
    w.round.game_mode = game::GameMode::vs;
    w.round.frame_clock = 1000;
    w.a.column = 10;
    w.b.column = 20;
  }
  Fighter& of(Who who) { return who == Who::a ? w.a : w.b; }
  fighter::MachineExit run(Who who) { return fighter::run_machine(who, w, p); }
};

// Standing puts a fighter back in its plain shape: zones on the front edge,
// weapon at rest on the back edge, legs down, neck bare, no hit blood.
TEST_F(Machine, StandingShapeOnEachSide) {
  const struct Case {
    Side side;
    int weapon_col, zone_col;
  } cases[] = {
      {{Who::a, false}, 10, 14},
      {{Who::a, true}, 14, 10},
      {{Who::b, false}, 24, 20},
      {{Who::b, true}, 20, 24},
  };
  for (const Case& c : cases) {
    Fighter& f = of(c.side.who);
    SCOPED_TRACE(std::string(c.side.who == Who::a ? "A " : "B ") + (c.side.mirrored ? "R" : ""));
    f.posture = c.side.posture(P::debout);
    f.legs_row = 18;
    f.weapon_row = 20;
    f.bleeding = true;
    f.neck_exposed = false;
    f.move_lock = false;
    EXPECT_EQ(run(c.side.who), fighter::MachineExit::end_turn);
    EXPECT_EQ(f.frame_name, c.side.frame(F::debout));
    EXPECT_EQ(f.weapon_col, c.weapon_col);
    EXPECT_EQ(f.weapon_row, 14);
    EXPECT_EQ(f.legs_row, 20);
    EXPECT_EQ(f.head_col, c.zone_col);
    EXPECT_EQ(f.legs_col, c.zone_col);
    EXPECT_TRUE(f.neck_exposed);
    EXPECT_FALSE(f.bleeding);
    EXPECT_EQ(f.posture, c.side.posture(P::debout));
  }
}

// In the closing scene fighter B stands for the princess, who cannot be
// beheaded -- in the plain standing block only.
TEST_F(Machine, PrincessOnlyInBsPlainStanding) {
  w.ladder.closing_scene = true;
  const struct Case {
    Who who;
    Posture posture;
    SpriteFrame frame;
    bool neck_exposed;
  } cases[] = {
      {Who::b, P::debout, F::ysmera, false},
      {Who::b, P::deboutR, F::deboutR, true},
      {Who::a, P::debout, F::debout, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.posture)));
    of(c.who).posture = c.posture;
    run(c.who);
    EXPECT_EQ(of(c.who).frame_name, c.frame);
    EXPECT_EQ(of(c.who).neck_exposed, c.neck_exposed);
  }
  w.ladder.closing_scene = false;
  w.b.posture = P::debout;
  run(Who::b);
  EXPECT_EQ(w.b.frame_name, F::debout);
}

// The computer's B stands still as a locked pause of 41 frames; a second
// player's B is never locked by standing.
TEST_F(Machine, ComputersStandingPauseEndsAfterFortyFrames) {
  for (game::GameMode mode : {game::GameMode::solo, game::GameMode::vs}) {
    w.round.game_mode = mode;
    w.b.posture = P::deboutR;
    w.b.move_lock = true;
    w.b.move_start = 1000;
    for (w.round.frame_clock = 1000; w.round.frame_clock <= 1041; ++w.round.frame_clock) {
      run(Who::b);
      const bool released = mode == game::GameMode::solo && w.round.frame_clock == 1041;
      EXPECT_EQ(w.b.move_lock, !released) << w.round.frame_clock;
    }
  }
}

// The idle animation shifts the weight through its frames, keeping the frame
// shown before for its first 15, and stands on its 101st.
TEST_F(Machine, IdleAnimationFrames) {
  const struct Step {
    int e;
    SpriteFrame frame;
  } steps[] = {{0, F::deboutR},    {15, F::deboutR},   {16, F::attente1R}, {30, F::attente1R},
               {31, F::attente2R}, {45, F::attente2R}, {46, F::attente3R}, {60, F::attente3R},
               {61, F::attente2R}, {75, F::attente2R}, {76, F::attente1R}, {100, F::attente1R}};
  w.a.posture = P::attenteR;
  w.a.frame_name = F::deboutR;
  w.a.move_lock = true;
  w.a.move_start = 1000;
  w.a.idle_frames = 501;
  for (const Step& step : steps) {
    w.round.frame_clock = 1000 + step.e;
    run(Who::a);
    EXPECT_EQ(w.a.frame_name, step.frame) << step.e;
    EXPECT_EQ(w.a.head_col, 10) << step.e;  // the front edge, facing left
    EXPECT_TRUE(w.a.move_lock) << step.e;
  }
  w.round.frame_clock = 1101;
  run(Who::a);
  EXPECT_EQ(w.a.posture, P::deboutR);
  EXPECT_EQ(w.a.frame_name, F::attente1R);  // standing shows from the next frame
  EXPECT_FALSE(w.a.move_lock);
  EXPECT_EQ(w.a.idle_frames, 1);
}

// An attack held in a walk starts the walk's blow in place of the step, and
// the blow's own block runs in the same frame; not while walking in (forward)
// or walking off (back).
TEST_F(Machine, AttackFromAWalk) {
  const struct Case {
    const char* what;
    Posture walk;
    bool walk_in, walking_off;
    Posture after;
    int column;
  } cases[] = {
      {"forward chops", P::avance2, false, false, P::devant, 10},
      {"back spins", P::recule1, false, false, P::decapite, 10},
      {"walking in, the walk goes on", P::avance, true, false, P::avance, 11},
      {"walking off, the walk goes on", P::recule, false, true, P::recule, 9},
      {"walking off, forward still chops", P::avance2, false, true, P::devant, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.round.walk_in = c.walk_in;
    w.a.walking_off = c.walking_off;
    w.a.column = 10;
    w.a.posture = c.walk;
    w.a.move_start = 1000;
    w.a.walk_forward_step = 2;
    w.a.walk_back_step = 1;
    w.a.attack_held = true;
    run(Who::a);
    EXPECT_EQ(w.a.posture, c.after);
    EXPECT_EQ(w.a.column, c.column);
    EXPECT_EQ(w.a.walk_forward_step, c.walk == P::avance ? 1 : 2);
    EXPECT_EQ(w.a.walk_back_step, 1);
  }
}

// B's walks step the other way round: forward is to the left.
TEST_F(Machine, WalkStepsFollowTheSide) {
  const struct Case {
    Who who;
    Posture posture;
    int column;
    SpriteFrame frame;
  } cases[] = {
      {Who::a, P::avance, 11, F::marche1},  {Who::a, P::reculeR, 11, F::marche3R},
      {Who::b, P::avance, 9, F::marche1},   {Who::b, P::avanceR, 11, F::marche1R},
      {Who::b, P::recule, 11, F::marche3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.posture)));
    Fighter& f = of(c.who);
    f.column = 10;
    f.posture = c.posture;
    f.move_start = w.round.frame_clock;
    run(c.who);
    EXPECT_EQ(f.column, c.column);
    EXPECT_EQ(f.frame_name, c.frame);
  }
}

// A walk resumed in its middle (after turning back, or after a blow that
// cut it) is timed from the last move start, so the steps already due come
// on successive frames before the walk finds its rhythm again.
TEST_F(Machine, ResumedWalkMakesTheStepsAlreadyDue) {
  w.a.posture = P::recule1;
  w.a.walk_forward_step = 2;
  w.a.move_start = 900;
  w.a.direction = game::StickDirection::droite;
  const struct Frame {
    int column;
    Posture posture;
  } frames[] = {{11, P::avance2}, {12, P::avance3}, {12, P::debout}, {13, P::avance},
                {13, P::avance1}};
  for (const Frame& frame : frames) {
    ++w.round.frame_clock;
    game::choose_move_a(w, p);
    run(Who::a);
    EXPECT_EQ(w.a.column, frame.column) << w.round.frame_clock;
    EXPECT_EQ(w.a.posture, frame.posture) << w.round.frame_clock;
  }
}

}  // namespace
