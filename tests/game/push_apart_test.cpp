// The push-apart and the column limits on hand-made records.
#include "game/push_apart.h"

#include <gtest/gtest.h>

namespace {

using game::Facing;
using game::Posture;
using game::StickDirection;
using D = StickDirection;
using P = Posture;

// The three fields of one fighter that each case sets before keep_apart runs.
struct Stance {
  int column;
  Posture posture;
  StickDirection direction;
};

// Both fighters' starting stances and the columns expected after a single keep_apart call; with
// Facing::inverse the cases put A at the higher column, on the right.
struct Case {
  const char* what;
  Facing facing;
  Stance a, b;
  int a_after, b_after;
  bool walking = false;  // a walk-in or walk-off in progress
};

// Each case is one frame of pushing: in "both standing at 3" A steps from 10 to 9 and B from 13 to
// 14, opening the gap to 5, while a gap of 4 is left as it is.
TEST(PushApart, KeepsAdvancingAndStandingFightersApart) {
  const Case cases[] = {
      {"A walking in at a gap of 3 goes back", Facing::normal, {10, P::avance1, D::droite},
       {13, P::debout, D::neutre}, 9, 13},
      {"both advancing at 2: A first, then B", Facing::normal, {10, P::avance, D::droite},
       {12, P::avance, D::gauche}, 9, 13},
      {"both advancing at 3: only A", Facing::normal, {10, P::avance, D::droite},
       {13, P::avance, D::gauche}, 9, 13},
      {"both standing at 3 step apart", Facing::normal, {10, P::debout, D::neutre},
       {13, P::debout, D::neutre}, 9, 14},
      {"both standing at 2 end at 4", Facing::normal, {10, P::debout, D::neutre},
       {12, P::debout, D::neutre}, 9, 13},
      {"a gap of 4 is left alone", Facing::normal, {10, P::avance, D::droite},
       {14, P::debout, D::neutre}, 10, 14},
      {"a spin advances", Facing::normal, {10, P::decapite, D::neutre},
       {12, P::touche, D::neutre}, 9, 12},
      {"a locked move keeps the direction it began with", Facing::normal,
       {10, P::saute, D::droite}, {13, P::assis, D::neutre}, 9, 13},
      {"facing inverse: A on the right", Facing::inverse, {13, P::avanceR, D::gauche},
       {10, P::deboutR, D::neutre}, 14, 10},
      {"facing inverse: both standing", Facing::inverse, {12, P::deboutR, D::neutre},
       {10, P::deboutR, D::neutre}, 13, 9},
      {"plain names mean nothing facing inverse", Facing::inverse, {12, P::debout, D::neutre},
       {10, P::rouladeAV, D::neutre}, 12, 10},
      {"a roll under a jump is not pushed", Facing::normal, {10, P::rouladeAV, D::neutre},
       {10, P::saute, D::gauche}, 10, 10},
      {"... nor the jumper over the roll", Facing::inverse, {10, P::sauteR, D::neutre},
       {12, P::rouladeAVR, D::neutre}, 10, 12},
      {"once the jump is over the roll is pushed back, past or not", Facing::normal,
       {12, P::rouladeAV, D::neutre}, {11, P::debout, D::neutre}, 11, 11},
      {"a fighter at the edge does not give way", Facing::normal, {4, P::debout, D::neutre},
       {6, P::debout, D::neutre}, 4, 7},
      {"... and the next frame", Facing::normal, {4, P::debout, D::neutre},
       {7, P::debout, D::neutre}, 4, 8},
      {"the right edge of play", Facing::normal, {20, P::debout, D::neutre},
       {35, P::recule, D::droite}, 20, 33},
      {"walking in or off, columns 1 to 39", Facing::normal, {0, P::recule, D::gauche},
       {40, P::recule, D::droite}, 1, 39, true},
      {"walking in or off, 3 and 36 stand", Facing::normal, {3, P::recule, D::gauche},
       {36, P::recule, D::droite}, 3, 36, true},
  };
  // Every case starts from a default World, so any field not set here keeps its default value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::World world;
    world.round.facing = c.facing;
    world.round.walk_in = c.walking;
    world.a.column = c.a.column;
    world.a.posture = c.a.posture;
    world.a.direction = c.a.direction;
    world.b.column = c.b.column;
    world.b.posture = c.b.posture;
    world.b.direction = c.b.direction;
    // One call per case; the two edge cases show B moving a single column per call, from 6 to 7
    // and then from 7 to 8, while A stays at 4.
    game::keep_apart(world);
    EXPECT_EQ(world.a.column, c.a_after);
    EXPECT_EQ(world.b.column, c.b_after);
  }
}

// Any of the four walks widens the limits.
TEST(PushApart, WideLimitsWhileAnyoneWalksInOrOff) {
  // Flag 0 sets no walk and gets the narrow limits, pulling A up from 2 to 4 and B down from 38 to
  // 33; flags 1 to 4 each set one of the four walk flags and leave both columns where they are.
  for (int flag = 0; flag < 5; ++flag) {
    game::World world;
    world.round.walk_in = flag == 1;
    world.ladder.sorcerer_walk_in = flag == 2;
    world.a.walking_off = flag == 3;
    world.b.walking_off = flag == 4;
    world.a.column = 2;
    world.b.column = 38;
    game::keep_apart(world);
    EXPECT_EQ(world.a.column, flag ? 2 : 4) << flag;
    EXPECT_EQ(world.b.column, flag ? 38 : 33) << flag;
  }
}

}  // namespace
