// The jump, the crouch, both rolls, the end of a forward roll and the turn
// round, frame by frame for both fighters and both facings.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "duel.h"

namespace {

using namespace duel;
using F = SpriteFrame;
using fighter::MachineExit;

struct Evasions : Duel {
  // A frame as the fight plays it: a machine that leaves for the drawing
  // skips everything after it, fighter B's turn included. True then.
  bool frame_to_drawing() {
    ++w.round.frame_clock;
    for (const Who who : {Who::a, Who::b}) {
      fighter::react_to_blow(w, who);
      if (fighter::run_machine(who, w, p) == MachineExit::draw_frame) return true;
    }
    return false;
  }

  // The columns of the front and back edges, and `columns` back from the front.
  int front(Who who) { return of(who).column + side(who).front_offset(); }
  int back(Who who) { return of(who).column + side(who).back_offset(); }
  int behind_front(Who who, int columns) { return front(who) - columns * side(who).forward(); }

  void expect_zones(Who who, int head, int neck, int body, int legs) {
    EXPECT_EQ(of(who).head_col, head);
    EXPECT_EQ(of(who).neck_col, neck);
    EXPECT_EQ(of(who).body_col, body);
    EXPECT_EQ(of(who).legs_col, legs);
  }

  // Frames 0 to 76 of a roll; after each, `check` gets the elapsed frames
  // and the edges of the cell the frame began in. The zones and the blade
  // are placed before the frame's column step, so they trail it by a frame.
  template <typename Check>
  void roll(Who who, Posture plain, Check check) {
    start(who, plain);
    for (int e = 0; e <= 76; ++e) {
      const int front_was = front(who), back_was = back(who);
      frame();
      SCOPED_TRACE("elapsed " + std::to_string(e));
      check(e, front_was, back_was);
      // Rolling, A tucks all of itself behind its blade, B keeps its legs
      // forward; the blade rolls along at leg height.
      EXPECT_EQ(of(who).head_col, back_was);
      EXPECT_EQ(of(who).body_col, back_was);
      EXPECT_EQ(of(who).legs_col, who == Who::a ? back_was : front_was);
      EXPECT_EQ(of(who).weapon_row, 20);
      EXPECT_TRUE(of(who).move_lock);
    }
  }

  // The roller of each shape stands at the outer end: column 10 on the left,
  // 30 on the right, twenty columns from the other.
  Fighter& roller_far_apart(const Shape& shape) {
    place(10, 30, shape.facing);
    return of(shape.who);
  }
};

std::string frame_name(F frame) { return std::string(game::name(frame)); }

// ---- The jump -------------------------------------------------------------------

// The jump's pictures, its body and legs columns behind the front edge, and
// the one stretch in which the neck is bare, for every fighter and facing.
TEST_F(Evasions, JumpFrameByFrame) {
  const struct {
    int e;
    F frame;
    int body_back, legs_back;
    bool neck_bare;
  } rows[] = {
      {0, F::saut1, 0, 0, false},  {5, F::saut1, 0, 0, false},  {6, F::saut1, 0, 3, false},
      {25, F::saut1, 0, 3, false}, {26, F::saut2, 3, 3, false}, {60, F::saut2, 3, 3, false},
      {61, F::saut1, 0, 3, true},  {80, F::saut1, 0, 3, true},  {81, F::debout, 0, 0, false},
      {90, F::debout, 0, 0, false},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    Fighter& f = roller_far_apart(shape);
    start(shape.who, Posture::saute);
    int e = -1;
    for (const auto& row : rows) {
      frames(row.e - e);
      e = row.e;
      SCOPED_TRACE("elapsed " + std::to_string(e));
      EXPECT_EQ(f.posture, side(shape.who).posture(Posture::saute));
      EXPECT_TRUE(f.move_lock);
      EXPECT_EQ(f.frame_name, side(shape.who).frame(row.frame));
      EXPECT_EQ(f.body_col, behind_front(shape.who, row.body_back));
      EXPECT_EQ(f.legs_col, behind_front(shape.who, row.legs_back));
      EXPECT_EQ(f.head_col, front(shape.who));
      EXPECT_EQ(f.neck_col, front(shape.who));
      EXPECT_EQ(f.weapon_col, back(shape.who));
      EXPECT_EQ(f.legs_row, 18);  // out of reach of any blade at leg height
      EXPECT_EQ(f.neck_exposed, row.neck_bare);
    }
    frame();  // 91: on its feet again, the legs lowered from the next frame
    EXPECT_EQ(f.posture, side(shape.who).posture(Posture::debout));
    EXPECT_FALSE(f.move_lock);
    EXPECT_EQ(f.legs_row, 18);
    frame();
    EXPECT_EQ(f.legs_row, 20);
    EXPECT_TRUE(f.neck_exposed);
  }
}

// ---- The crouch -----------------------------------------------------------------

// Down for 21 frames, the lock let go on the first frame of the held crouch;
// up again in 21 frames. Crouched, only the legs stay on the front edge;
// standing up, the body comes forward again first.
TEST_F(Evasions, CrouchHoldAndStandUp) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    Fighter& f = roller_far_apart(shape);
    const fighter::Side s = side(shape.who);
    start(shape.who, Posture::assis);
    frames(21);  // 0-20
    EXPECT_EQ(f.posture, s.posture(Posture::assis));
    EXPECT_EQ(f.frame_name, s.frame(F::assis1));
    EXPECT_EQ(f.body_col, back(shape.who));
    EXPECT_EQ(f.legs_col, front(shape.who));
    frame();  // 21
    EXPECT_EQ(f.posture, s.posture(Posture::assis2));
    EXPECT_TRUE(f.move_lock);
    EXPECT_EQ(f.frame_name, s.frame(F::assis1));
    EXPECT_FALSE(f.crouched);
    frame();  // 22
    EXPECT_FALSE(f.move_lock);
    EXPECT_TRUE(f.crouched);
    EXPECT_EQ(f.frame_name, s.frame(F::assis2));
    const int front_col = front(shape.who), back_col = back(shape.who);
    expect_zones(shape.who, back_col, back_col, back_col, front_col);
    EXPECT_EQ(f.weapon_col, back_col);

    start(shape.who, Posture::releve);
    frames(21);  // 0-20
    EXPECT_EQ(f.posture, s.posture(Posture::releve));
    EXPECT_EQ(f.frame_name, s.frame(F::assis1));
    expect_zones(shape.who, back_col, back_col, front_col, front_col);
    EXPECT_EQ(f.weapon_row, 14);
    frame();  // 21
    EXPECT_EQ(f.posture, s.posture(Posture::debout));
    EXPECT_FALSE(f.move_lock);
  }
}

// The attack from a jump is the neck chop, from any of the three crouch
// postures the leg chop: started at once, and played in the same frame, its
// block coming later in the order (the neck chop's puts the legs back down;
// the jump's first frame leaves its picture). In the held crouch, which
// takes no lock, the attack counts on any frame.
TEST_F(Evasions, AttackFromAJumpOrACrouchIsAChopAtOnce) {
  const struct {
    Posture move;
    int after;  // frames of the move played before the attack
    Posture chop;
    F shown;
  } cases[] = {{Posture::saute, 0, Posture::cou, F::saut1},
               {Posture::assis, 0, Posture::genou, F::genou1},
               {Posture::assis2, 30, Posture::genou, F::genou1},
               {Posture::releve, 0, Posture::genou, F::genou1}};
  for (const Shape& shape : shapes) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(shape.what) + " " + std::string(game::name(c.move)));
      Fighter& f = roller_far_apart(shape);
      start(shape.who, c.move);
      frames(c.after);
      f.attack_held = true;
      frame();
      EXPECT_EQ(f.posture, side(shape.who).posture(c.chop));
      EXPECT_TRUE(f.move_lock);
      EXPECT_EQ(f.move_start, w.round.frame_clock);
      EXPECT_EQ(f.frame_name, side(shape.who).frame(c.shown));
      EXPECT_EQ(f.legs_row, 20);
    }
  }
}

// The computer crouches fighter B as a pause: locked until its 41st frame,
// and never a leg chop from it.
TEST_F(Evasions, ComputerCrouchPauseOfFighterB) {
  for (const Facing facing : {Facing::normal, Facing::inverse}) {
    place(10, 30, facing);
    w.round.game_mode = game::GameMode::solo;
    start(Who::b, Posture::assis2);
    w.b.attack_held = true;
    frames(41);  // 0-40
    EXPECT_TRUE(w.b.move_lock);
    EXPECT_TRUE(w.b.crouched);
    EXPECT_EQ(w.b.posture, side(Who::b).posture(Posture::assis2));
    frame();  // 41
    EXPECT_FALSE(w.b.move_lock);
    EXPECT_EQ(w.b.posture, side(Who::b).posture(Posture::assis2));
  }
}

// ---- The forward roll --------------------------------------------------------------

// Twelve columns in 77 frames: a step on frames 2, 8, ... 62 and one on 77;
// the feet reach one column beyond the front edge on frames 26 and 32 only.
// Fighter A rolls with its neck at leg height (facing left it lifts it from
// frame 67); fighter B keeps its neck, and its legs forward.
TEST_F(Evasions, ForwardRollFrameByFrame) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    Fighter& f = roller_far_apart(shape);
    const fighter::Side s = side(shape.who);
    const int start_column = f.column;
    int steps = 0;
    roll(shape.who, Posture::rouladeAV, [&](int e, int, int back_was) {
      if (e >= 2 && e <= 62 && (e - 2) % 6 == 0) ++steps;
      ASSERT_EQ(f.column, start_column + steps * s.forward());
      const bool kicks = e == 26 || e == 32;  // one column beyond the new front edge
      EXPECT_EQ(f.weapon_col, kicks ? front(shape.who) + s.forward() : back_was);
      const bool neck_down = shape.who == Who::a && (shape.facing == Facing::normal || e <= 66);
      EXPECT_EQ(f.neck_row, neck_down ? 20 : 16);
    });
    frame();  // 77: on its feet, short of the opponent
    EXPECT_EQ(f.column, start_column + 12 * s.forward());
    EXPECT_EQ(f.posture, s.posture(Posture::debout));
    EXPECT_EQ(f.frame_name, s.frame(F::debout));
    EXPECT_FALSE(f.move_lock);
    EXPECT_EQ(f.neck_row, 16);
    EXPECT_EQ(f.weapon_row, 17);
    EXPECT_EQ(f.legs_row, 20);
    EXPECT_EQ(f.head_col, front(shape.who));
    EXPECT_EQ(f.legs_col, front(shape.who));
    EXPECT_EQ(f.weapon_col, back(shape.who));
    frame();  // the standing block puts the blade back to rest
    EXPECT_EQ(f.weapon_row, 14);
  }
}

TEST_F(Evasions, ForwardRollPictures) {
  const struct {
    int e;
    F frame;
  } rows[] = {{1, F::debout},    {2, F::roulade1},  {13, F::roulade1}, {14, F::roulade2},
              {26, F::roulade3}, {38, F::roulade4}, {50, F::roulade5}, {62, F::roulade6},
              {66, F::roulade6}, {67, F::debout}};
  for (const Facing facing : {Facing::normal, Facing::inverse}) {
    place(10, 30, facing);
    start(Who::a, Posture::rouladeAV);
    int e = -1;
    for (const auto& row : rows) {
      frames(row.e - e);
      e = row.e;
      EXPECT_EQ(w.a.frame_name, side(Who::a).frame(row.frame)) << "elapsed " << e;
    }
  }
}

// A step falls on a single frame: a frame on which the roller's block does
// not run loses it for good.
TEST_F(Evasions, ARollStepMissedIsLost) {
  place(10, 30);
  start(Who::a, Posture::rouladeAV);
  frames(8);       // 0-7
  ++w.round.frame_clock;  // 8: fighter A's turn skipped
  frames(69);      // 9-77
  EXPECT_EQ(w.a.column, 21);
  EXPECT_EQ(w.a.posture, Posture::debout);
}

// ---- The end of a forward roll past the opponent, and the turn round ------------------

// A roll that ends on or past the opponent's column turns both round: the
// opponent's move (here a jump) is cut off, the frame goes straight to the
// drawing, and 31 frames later the facing has flipped and both stand in the
// other shape.
TEST_F(Evasions, RollEndingOnOrPastTheOpponentTurnsBothRound) {
  const struct {
    const char* what;
    Who roller;
    Facing facing;
    int left, right;  // the fighters' columns when the roll starts
  } cases[] = {
      {"A ends on B's column", Who::a, Facing::normal, 10, 22},
      {"A ends past B", Who::a, Facing::normal, 10, 18},
      {"A facing left ends past B", Who::a, Facing::inverse, 12, 20},
      {"B ends on A's column", Who::b, Facing::normal, 8, 20},
      {"B facing right ends past A", Who::b, Facing::inverse, 10, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    place(c.left, c.right, c.facing);
    const Who other = c.roller == Who::a ? Who::b : Who::a;
    const fighter::Side roller_side = side(c.roller);
    start(c.roller, Posture::rouladeAV);
    start(other, Posture::saute);
    frames(77);  // 0-76
    ASSERT_EQ(of(c.roller).posture, roller_side.posture(Posture::rouladeAV));
    const Fighter other_before = of(other);

    ASSERT_TRUE(frame_to_drawing());  // 77
    for (const Who who : {Who::a, Who::b}) {
      EXPECT_EQ(of(who).posture, side(who).posture(Posture::retourne));
      EXPECT_TRUE(of(who).move_lock);
      EXPECT_EQ(of(who).move_start, w.round.frame_clock);
      EXPECT_EQ(of(who).weapon_row, 14);
    }
    EXPECT_EQ(of(c.roller).frame_name, roller_side.frame(F::debout));
    if (c.roller == Who::a) {  // B's turn never came: its jump's picture stays
      EXPECT_EQ(w.b.frame_name, other_before.frame_name);
      EXPECT_EQ(w.b.legs_row, 18);
    }

    const Facing turned = c.facing == Facing::normal ? Facing::inverse : Facing::normal;
    const F shown[] = {F::retourne1, F::retourne1, F::retourne2, F::retourne2,
                       F::retourne3, F::retourne3};
    const int at[] = {1, 10, 11, 20, 21, 30};
    int e = 0;
    for (int i = 0; i < 6; ++i) {
      frames(at[i] - e);
      e = at[i];
      for (const Who who : {Who::a, Who::b}) {
        EXPECT_EQ(of(who).frame_name, side(who).frame(shown[i])) << "elapsed " << e;
        EXPECT_EQ(of(who).weapon_col, back(who));
        EXPECT_EQ(of(who).head_col, front(who));
        EXPECT_EQ(of(who).legs_col, front(who));
      }
    }
    EXPECT_EQ(w.round.facing, c.facing);
    frame();  // 31
    EXPECT_EQ(w.round.facing, turned);
    for (const Who who : {Who::a, Who::b}) {
      EXPECT_EQ(of(who).posture, fighter::side_in(who, turned).posture(Posture::debout));
      EXPECT_FALSE(of(who).move_lock);
    }
  }
}

// ---- The backward roll -----------------------------------------------------------

// Ten columns back, one on each of frames 6, 12, ... 60, playing the roll's
// pictures from the last to the first. Fighter A facing left changes its
// picture on a different beat from everyone else's.
TEST_F(Evasions, BackwardRollFrameByFrame) {
  struct Span {
    int from;
    F frame;
  };
  const Span plain[] = {{0, F::debout},    {2, F::roulade6},  {12, F::roulade5},
                        {18, F::roulade4}, {30, F::roulade3}, {42, F::roulade2},
                        {54, F::roulade1}, {67, F::debout}};
  const Span a_mirrored[] = {{0, F::debout},    {2, F::roulade6},  {12, F::roulade5},
                             {24, F::roulade4}, {36, F::roulade3}, {48, F::roulade2},
                             {60, F::roulade1}, {67, F::debout}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    Fighter& f = roller_far_apart(shape);
    // Room to roll back: the roller starts in the middle.
    f.column = 20;
    const fighter::Side s = side(shape.who);
    const bool uses_a_mirrored = shape.who == Who::a && shape.facing == Facing::inverse;
    const std::span<const Span> schedule = uses_a_mirrored ? std::span<const Span>(a_mirrored)
                                                           : std::span<const Span>(plain);
    int steps = 0;
    roll(shape.who, Posture::rouladeAR, [&](int e, int, int back_was) {
      if (e >= 6 && e <= 60 && e % 6 == 0) ++steps;
      ASSERT_EQ(f.column, 20 - steps * s.forward());
      F expected = F::debout;
      for (const Span& span : schedule)
        if (e >= span.from) expected = span.frame;
      EXPECT_EQ(frame_name(f.frame_name), frame_name(s.frame(expected)));
      EXPECT_EQ(f.weapon_col, back_was);
      EXPECT_EQ(f.neck_row, 16);
    });
    frame();  // 77
    EXPECT_EQ(f.column, 20 - 10 * s.forward());
    EXPECT_EQ(f.posture, s.posture(Posture::debout));
    EXPECT_FALSE(f.move_lock);
    EXPECT_EQ(f.neck_col, front(shape.who));
    EXPECT_EQ(f.body_col, front(shape.who));
  }
}

// ---- The neck after a roll cut short ------------------------------------------------

// A blow that lands while fighter A rolls leaves its neck low; once A
// stands again the neck is back at its own row, so that A can be wounded
// there and beheaded again.
TEST_F(Evasions, NeckRowIsBackOnceARollCutShortEnds) {
  for (const Facing facing : {Facing::normal, Facing::inverse}) {
    SCOPED_TRACE(game::name(facing));
    place(10, 30, facing);
    start(Who::a, Posture::rouladeAV);
    frames(10);
    ASSERT_EQ(w.a.neck_row, 20);
    // A blade at body height on A's back edge, where A's body zone rolls;
    // B's own standing block puts it back to rest.
    hold_blow(Who::b, Posture::debout, 18, back(Who::a));
    frame();
    EXPECT_EQ(w.a.posture, side(Who::a).posture(Posture::touche1));
    frames(42);  // the recoil, then a standing frame
    EXPECT_EQ(w.a.posture, side(Who::a).posture(Posture::debout));
    EXPECT_EQ(w.a.neck_row, 16);
  }
}

}  // namespace
