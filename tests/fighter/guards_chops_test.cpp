// The guards as they rise and hold, the four chops frame by frame for both
// fighters and both facings, and the clash of two fighters in the same chop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "duel.h"

namespace {

using namespace duel;
using F = SpriteFrame;

// The head guard: two frames as before, a step back with "marche1" on frame
// 2, the guard up and the lock released on frame 11, its picture from 12.
TEST_F(Duel, HeadGuardRisesWithAStepBack) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    place(10, 20, shape.facing);
    Fighter& f = of(shape.who);
    const int column = f.column;
    const int back = -side(shape.who).forward();
    start(shape.who, Posture::protegeH1);
    frames(2);
    EXPECT_EQ(f.column, column);
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::debout));
    frame();  // 2
    EXPECT_EQ(f.column, column + back);
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::marche1));
    frames(8);  // 10
    EXPECT_EQ(f.posture, side(shape.who).posture(Posture::protegeH1));
    EXPECT_TRUE(f.move_lock);
    frame();  // 11
    EXPECT_EQ(f.posture, side(shape.who).posture(Posture::protegeH));
    EXPECT_FALSE(f.move_lock);
    EXPECT_TRUE(f.head_guard_raised);
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::marche1));
    frame();  // 12
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::protegeH));
    EXPECT_EQ(f.column, column + back);
  }
}

// The body guard rises through the head guard's picture and covers the neck
// at once; it is up on frame 6 only for fighter A facing right.
TEST_F(Duel, BodyGuardIsUpOnFrame6OnlyForAFacingRight) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    place(10, 20, shape.facing);
    Fighter& f = of(shape.who);
    const int up_on = shape.who == Who::a && shape.facing == Facing::normal ? 6 : 11;
    start(shape.who, Posture::protegeD1);
    frame();
    EXPECT_FALSE(f.neck_exposed);
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::protegeH));
    frames(up_on - 1);
    EXPECT_EQ(f.posture, side(shape.who).posture(Posture::protegeD1));
    frame();
    EXPECT_EQ(f.posture, side(shape.who).posture(Posture::protegeD));
    EXPECT_EQ(f.frame_name, side(shape.who).frame(F::protegeD));  // shown on that frame
    EXPECT_FALSE(f.move_lock);
    EXPECT_TRUE(f.body_guard_raised);
  }
}

// The attack from a held guard: the web spin from the head guard, the head
// butt from the body guard, as moves begun on that frame.
TEST_F(Duel, AttackFromAHeldGuard) {
  const struct {
    Posture guard;
    Posture attack;
  } cases[] = {{Posture::protegeH, Posture::araignee}, {Posture::protegeD, Posture::coupdetete}};
  for (const auto& c : cases) {
    place(10, 20, Facing::inverse);
    w.a.posture = side(Who::a).posture(c.guard);
    w.a.attack_held = true;
    frame();
    EXPECT_EQ(w.a.posture, side(Who::a).posture(c.attack));
    EXPECT_TRUE(w.a.move_lock);
    EXPECT_EQ(w.a.move_start, w.round.frame_clock);
  }
}

struct ChopTiming {
  Posture chop;
  Who who;
  int swing;
  int strike;
  int reach;
  Posture ends_in;
};

const ChopTiming chop_timings[] = {
    {Posture::cou, Who::a, 31, 61, 7, Posture::debout},
    {Posture::cou, Who::b, 31, 61, 7, Posture::debout},
    {Posture::devant, Who::a, 19, 37, 6, Posture::debout},
    {Posture::devant, Who::b, 21, 41, 6, Posture::debout},
    {Posture::genou, Who::a, 19, 37, 7, Posture::assis2},
    {Posture::genou, Who::b, 21, 41, 7, Posture::assis2},
    {Posture::front, Who::a, 21, 46, 7, Posture::debout},
    {Posture::front, Who::b, 31, 46, 7, Posture::debout},
};

int target_row(Posture chop) {
  if (chop == Posture::cou) return 16;
  if (chop == Posture::devant) return 18;
  if (chop == Posture::genou) return 20;
  return 15;
}

int struck_zone_col(const Fighter& f, Posture chop) {
  if (chop == Posture::cou) return f.neck_col;
  if (chop == Posture::devant) return f.body_col;
  if (chop == Posture::genou) return f.legs_col;
  return f.head_col;
}

// Every chop of either fighter in either facing: one swing sound, the blade
// on its row from the swing, one thrust frame with the struck zone drawn
// back, and the lock released on frame 91 into standing or the crouch.
TEST_F(Duel, ChopsSwingStrikeAndEnd) {
  for (const ChopTiming& c : chop_timings) {
    for (const Facing facing : {Facing::normal, Facing::inverse}) {
      SCOPED_TRACE(std::string(game::name(c.chop)) + (c.who == Who::a ? " A " : " B ") +
                   std::string(game::name(facing)));
      place(4, 30, facing);  // out of each other's reach
      const std::size_t sounds_before = sounds().size();
      Fighter& f = of(c.who);
      const fighter::Side s = side(c.who);
      const int back = f.column + s.back_offset();
      const int thrust = back + c.reach * s.forward();
      start(c.who, c.chop);
      int swung_on = -1, struck_on = -1;
      for (int e = 0; e <= 91; ++e) {
        frame();
        if (sounds().size() > sounds_before && swung_on < 0) swung_on = e;
        if (f.weapon_col == thrust) {
          EXPECT_EQ(struck_on, -1) << "a second thrust on frame " << e;
          struck_on = e;
          EXPECT_EQ(f.weapon_row, target_row(c.chop));
          EXPECT_EQ(struck_zone_col(f, c.chop), back);
        }
        if (e < 91) {
          EXPECT_TRUE(f.move_lock);
        }
      }
      EXPECT_EQ(swung_on, c.swing);
      EXPECT_EQ(struck_on, c.strike);
      EXPECT_EQ(sounds().size(), sounds_before + 1);
      EXPECT_EQ(sounds().back(), "epee.ogg");
      EXPECT_FALSE(f.move_lock);
      EXPECT_EQ(f.posture, s.posture(c.ends_in));
      EXPECT_EQ(f.weapon_row, target_row(c.chop));  // kept until a stance sets it
    }
  }
}

// The pictures of fighter B's body chop and of A's, frame by frame.
TEST_F(Duel, BodyChopPicturesOfEachFighter) {
  const struct {
    Who who;
    int e;
    F frame;
  } cases[] = {
      {Who::a, 0, F::devant1},  {Who::a, 18, F::devant1}, {Who::a, 19, F::devant2},
      {Who::a, 36, F::devant2}, {Who::a, 37, F::devant3}, {Who::a, 75, F::devant2},
      {Who::b, 20, F::devant1}, {Who::b, 21, F::devant2}, {Who::b, 40, F::devant2},
      {Who::b, 41, F::devant3}, {Who::b, 80, F::devant3}, {Who::b, 81, F::devant2},
  };
  for (const auto& c : cases) {
    place(4, 30);
    start(c.who, Posture::devant);
    frames(c.e + 1);
    EXPECT_EQ(of(c.who).frame_name, c.frame) << "frame " << c.e;
  }
}

// The leg chop ends crouched, still showing its last picture on frame 91.
TEST_F(Duel, LegChopEndsInTheCrouch) {
  place(4, 30);
  start(Who::a, Posture::genou);
  frames(92);
  EXPECT_EQ(w.a.posture, Posture::assis2);
  EXPECT_EQ(w.a.frame_name, F::genou2);
}

// Both in the neck chop at once: neither strikes, and only A's clash rings.
TEST_F(Duel, SameChopAtOnceWithholdsBothStrikes) {
  place(10, 16);
  start(Who::a, Posture::cou);
  start(Who::b, Posture::cou);
  frames(62);
  EXPECT_EQ(w.a.posture, Posture::cou);
  EXPECT_EQ(w.b.posture, Posture::cou);
  EXPECT_EQ(w.a.score + w.b.score, 0);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"epee.ogg", "epee.ogg", "cling.ogg"}));
  frames(30);
  EXPECT_EQ(w.a.energy, 12);
  EXPECT_EQ(w.b.energy, 12);
}

// B begins its neck chop 40 frames after A: A's strike meets B in the chop
// and is withheld; B's comes after A's chop has ended, and wounds.
TEST_F(Duel, ClashLooksOnlyAtTheOpponentsPosture) {
  place(10, 16);
  start(Who::a, Posture::cou);
  frames(40);
  start(Who::b, Posture::cou);
  frames(22);  // A's frame 61
  EXPECT_EQ(w.b.posture, Posture::cou);
  const auto played = sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "cling.ogg"), 1);
  frames(40);  // B's frame 61; A stands again since its frame 91
  EXPECT_EQ(w.a.posture, Posture::debout);
  frame();     // A sees B's blow at the top of the next frame
  EXPECT_EQ(w.a.posture, Posture::touche1);
  EXPECT_EQ(w.b.score, 250);
}

// The neck chop of A standing at column 10 reaches B at 17, not at 18.
TEST_F(Duel, NeckChopLandsAt17FallsShortAt18) {
  for (const int b_column : {17, 18}) {
    place(10, b_column);
    start(Who::a, Posture::cou);
    frames(62);
    EXPECT_EQ(w.a.score, b_column == 17 ? 250 : 0);
    EXPECT_EQ(w.b.posture, b_column == 17 ? Posture::touche1 : Posture::debout);
    EXPECT_EQ(w.b.energy, b_column == 17 ? 11 : 12);
  }
}

// A's blow is felt by B in the frame it is struck; B's by A only at the top
// of the next frame.
TEST_F(Duel, BlowsOfBAreSeenByAOneFrameLate) {
  place(10, 16);
  start(Who::b, Posture::devant);
  frames(42);  // B's frame 41: the thrust
  EXPECT_EQ(w.b.weapon_col, 16 + 4 - 6);
  EXPECT_EQ(w.a.posture, Posture::debout);
  frame();
  EXPECT_EQ(w.a.posture, Posture::touche1);

  place(10, 16);
  start(Who::a, Posture::devant);
  frames(38);  // A's frame 37
  EXPECT_EQ(w.b.posture, Posture::touche1);
}

// A guard parries only once it is up: B's overhead chop struck while A's
// head guard is on frame 10 knocks A down; struck a frame later, it rings.
TEST_F(Duel, GuardStillRisingDoesNotParry) {
  for (const int guard_age : {10, 11}) {
    SCOPED_TRACE("guard frame " + std::to_string(guard_age));
    place(10, 16);
    start(Who::b, Posture::front);
    frames(46 - guard_age);
    start(Who::a, Posture::protegeH1);
    frames(guard_age + 1);  // B's strike on its frame 46, A's guard on guard_age
    EXPECT_EQ(w.b.weapon_col, 16 + 4 - 7);
    frame();
    EXPECT_EQ(w.a.posture, guard_age == 10 ? Posture::tombe1 : Posture::protegeH);
    EXPECT_EQ(w.a.energy, guard_age == 10 ? 11 : 12);
  }
}

// A chop's own strike draws back the zone it strikes from: a blow on that
// row tested before the fighter's next block finds nothing.
TEST_F(Duel, StrikeFrameDrawsBackItsOwnZone) {
  place(10, 20);
  start(Who::a, Posture::devant);
  frames(38);  // A's frame 37: A's body zone at its back edge
  EXPECT_EQ(w.a.body_col, 10);
  hold_blow(Who::b, Posture::araignee, 18, 13);
  frame();
  EXPECT_NE(w.a.posture, Posture::touche1);
  EXPECT_EQ(w.a.energy, 12);
}

}  // namespace
