// Both fighters on the stage, played from real key presses on the headless
// platform: the walk-in, the walk's rhythm, the push-apart at the end of a
// walk, the idle animation and the lock it holds the controls in.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace {

using namespace scenario;
using game::Clock;
using game::Posture;
using game::SpriteFrame;
using game::StickDirection;
using game::World;

Script two_player_fight_from_700ms() {
  Script script = to_main_menu();
  script.tap(Key::digit2).at(700).tap(Key::digit1);
  return script;
}

// A walk cycle's postures, with the standing frame that ends each cycle.
bool walking_forward(Posture posture) {
  return posture == Posture::avance || posture == Posture::avance1 ||
         posture == Posture::avance2 || posture == Posture::avance3 ||
         posture == Posture::avance4 || posture == Posture::debout;
}

// Both fighters walk in whatever the players hold, and the attack keys held
// all along start nothing; the walk-in ends once A reaches column 13.
TEST(WalkIn, NoAttackStartsAndItEndsAtColumnThirteen) {
  const Played played = play(two_player_fight_from_700ms()
                                 .down(Key::space).down(Key::rshift)
                                 .at(ms_of_clock(260)).end());
  const World& first = played.at_clock(2);
  EXPECT_EQ(first.a.column, 2);
  EXPECT_EQ(first.b.column, 35);
  for (Clock clock = 2; clock <= 205; ++clock) {
    const World& w = played.at_clock(clock);
    ASSERT_TRUE(w.round.walk_in) << clock;
    ASSERT_TRUE(walking_forward(w.a.posture)) << clock;
    ASSERT_TRUE(walking_forward(w.b.posture)) << clock;
  }
  EXPECT_TRUE(played.at_clock(100).a.attack_held);
  EXPECT_EQ(played.at_clock(205).a.column, 13);
  EXPECT_EQ(played.at_clock(205).b.column, 24);
  const World& after = played.at_clock(206);
  EXPECT_FALSE(after.round.walk_in);
  // From now on the players' own keys: the attack alone starts nothing.
  EXPECT_EQ(after.a.posture, Posture::debout);
  EXPECT_EQ(after.b.posture, Posture::debout);
  EXPECT_TRUE(after.b.attack_held);
}

struct WalkFact {
  Clock after_start;
  int column;
  Posture posture;
  SpriteFrame frame;
};

// Forward held from frame F: a column on F, F+19, F+37 and F+55, standing on
// F+73 and the next cycle on F+74; four columns from B the steps are taken
// back on the frame they are made.
TEST(Walk, StepsFourColumnsInSeventyFourFramesAndStopsFourFromB) {
  const Played played = play(Script(to_two_player_fight()).at(ms_of_clock(300)).down(Key::l)
                                 .at(ms_of_clock(600)).end());
  Clock start = 0;
  for (Clock clock = 206; clock < 400 && !start; ++clock)
    if (played.at_clock(clock).a.column == 14) start = clock;
  ASSERT_NE(start, 0);
  EXPECT_EQ(played.at_clock(start - 1).a.column, 13);
  const WalkFact facts[] = {
      {0, 14, Posture::avance, SpriteFrame::marche1},
      {18, 14, Posture::avance1, SpriteFrame::marche1},
      {19, 15, Posture::avance1, SpriteFrame::marche2},
      {36, 15, Posture::avance2, SpriteFrame::marche2},
      {37, 16, Posture::avance2, SpriteFrame::marche3},
      {54, 16, Posture::avance3, SpriteFrame::marche3},
      {55, 17, Posture::avance3, SpriteFrame::debout},
      {72, 17, Posture::avance4, SpriteFrame::debout},
      {73, 17, Posture::debout, SpriteFrame::debout},
      {74, 18, Posture::avance, SpriteFrame::marche1},
      {111, 20, Posture::avance2, SpriteFrame::marche3},
      {129, 20, Posture::avance3, SpriteFrame::debout},  // stepped to 21 and pushed back
      {147, 20, Posture::debout, SpriteFrame::debout},
      {148, 20, Posture::avance, SpriteFrame::marche1},
  };
  for (const WalkFact& fact : facts) {
    SCOPED_TRACE("F+" + std::to_string(fact.after_start));
    const World& w = played.at_clock(start + fact.after_start);
    EXPECT_EQ(w.a.column, fact.column);
    EXPECT_EQ(w.a.posture, fact.posture);
    EXPECT_EQ(w.a.frame_name, fact.frame);
    EXPECT_EQ(w.b.column, 24);
  }
}

// Left alone, both fighters idle on their 500th frame without a direction
// and are locked for the 101 frames the animation lasts; then the count
// starts again. While locked, the controls keep what they read last.
TEST(Idle, OnTheFiveHundredthFrameAndLockedForAHundredAndOne) {
  const Played played = play(Script(to_two_player_fight()).at(ms_of_clock(1350))
                                 .down(Key::l).down(Key::space).down(Key::v)
                                 .at(ms_of_clock(1420)).end());
  // The walk-in sets the count to 1 up to clock 205; 206 is the first frame
  // without a direction.
  EXPECT_EQ(played.at_clock(704).a.posture, Posture::debout);
  for (Clock first : {Clock{705}, Clock{1306}}) {
    SCOPED_TRACE(first);
    for (const game::Fighter* f : {&played.at_clock(first).a, &played.at_clock(first).b}) {
      EXPECT_EQ(f->posture, Posture::attente);
      EXPECT_EQ(f->move_start, first);
      EXPECT_TRUE(f->move_lock);
    }
    EXPECT_TRUE(played.at_clock(first + 100).a.move_lock);
    EXPECT_EQ(played.at_clock(first + 101).a.posture, Posture::debout);
    EXPECT_FALSE(played.at_clock(first + 101).a.move_lock);
  }
  EXPECT_EQ(played.at_clock(1305).a.posture, Posture::debout);

  // Keys pressed during the second animation are seen only once it is over:
  // on the frame after the one on which it lets go.
  const World& locked = played.at_clock(1407);
  EXPECT_EQ(locked.a.direction, StickDirection::neutre);
  EXPECT_FALSE(locked.a.attack_held);
  EXPECT_FALSE(locked.round.show_version);
  const World& free = played.at_clock(1408);
  EXPECT_EQ(free.a.direction, StickDirection::droite);
  EXPECT_TRUE(free.a.attack_held);
  EXPECT_TRUE(free.round.show_version);
  EXPECT_EQ(free.a.posture, Posture::devant);  // the attack from a walk's start
}

// In the one-player game the computer plays B: it walks in, comes on to
// nine columns from A and waits there; the arrow keys do nothing.
TEST(OnePlayer, BWalksInThenStands) {
  Script script = to_main_menu();
  script.tap(Key::digit1).at(ms_of_clock(300)).down(Key::left).down(Key::rshift)
      .at(ms_of_clock(400)).end();
  const Played played = play(script);
  const World& w = played.at_clock(390);
  EXPECT_EQ(w.round.game_mode, game::GameMode::solo);
  EXPECT_EQ(w.b.posture, Posture::debout);
  EXPECT_EQ(w.b.column, 22);
  EXPECT_EQ(w.b.direction, StickDirection::neutre);
  EXPECT_FALSE(w.b.attack_held);
}

}  // namespace
