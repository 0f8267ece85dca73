// The reaction to a weapon point: which zone is reached, what the blow does
// by zone, blow and guard, who scores, and what the computer remembers.
#include "fighter/reaction.h"

#include <gtest/gtest.h>

#include <string>

#include "duel.h"
#include "game/round_setup.h"
#include "model/zones.h"

namespace {

using fighter::Who;
using game::Facing;
using game::Fighter;
using game::OpponentMemory;
using game::Posture;
using game::World;

constexpr int head_row = game::rows::head, neck_row = game::rows::neck,
              body_row = game::rows::body, legs_row = game::rows::legs;

// Two standing fighters ten columns apart in the facing's order, as a
// round's set-up leaves them.
World fight(Facing facing) {
  World w;
  game::set_up_round(w);
  w.round.walk_in = false;
  w.round.facing = facing;
  const bool normal = facing == Facing::normal;
  duel::stand(w.a, normal ? 10 : 20, fighter::side_in(Who::a, facing));
  duel::stand(w.b, normal ? 20 : 10, fighter::side_in(Who::b, facing));
  return w;
}

Fighter& victim_of(World& w, Who who) { return who == Who::a ? w.a : w.b; }
Fighter& attacker_of(World& w, Who who) { return who == Who::a ? w.b : w.a; }

// The attacker's point on a row, at the victim's front edge.
void strike(World& w, Who victim, int row, Posture attacker_posture) {
  Fighter& attacker = attacker_of(w, victim);
  attacker.posture = attacker_posture;
  attacker.weapon_row = row;
  attacker.weapon_col = victim_of(w, victim).head_col;
}

// The example of a neck chop: A at 10 strikes at column 17; B standing at 17
// is wounded, at 18 it is out of reach.
TEST(Reaction, NeckChopReachesColumn17NotColumn18) {
  for (const int b_column : {17, 18}) {
    World w = fight(Facing::normal);
    duel::stand(w.b, b_column, fighter::side_in(Who::b, Facing::normal));
    w.a.posture = Posture::cou;
    w.a.weapon_row = neck_row;
    w.a.weapon_col = 10 + 7;
    const bool landed = fighter::react_to_blow(w, Who::b);
    EXPECT_EQ(landed, b_column == 17);
    EXPECT_EQ(w.b.posture, b_column == 17 ? Posture::touche : Posture::debout);
    EXPECT_EQ(w.a.score, b_column == 17 ? 250 : 0);
  }
}

// One column short on the neck row lands nowhere, though the body zone
// stands further out: rows must match.
TEST(Reaction, ShortOnTheNeckRowIsAMissEvenIfTheBodyIsInReach) {
  World w = fight(Facing::normal);
  w.b.body_col = 15;
  strike(w, Who::b, neck_row, Posture::cou);
  w.a.weapon_col = 19;
  EXPECT_FALSE(fighter::react_to_blow(w, Who::b));
  EXPECT_EQ(w.b.posture, Posture::debout);
}

// Same column, or crossed without having turned round: no blow lands.
TEST(Reaction, NothingLandsOutOfTheFacingOrder) {
  for (const Facing facing : {Facing::normal, Facing::inverse}) {
    for (const int gap : {0, -3}) {
      World w = fight(facing);
      Fighter& left = facing == Facing::normal ? w.a : w.b;
      Fighter& right = facing == Facing::normal ? w.b : w.a;
      right.column = left.column + gap;
      for (Who victim : {Who::a, Who::b}) {
        strike(w, victim, head_row, Posture::front);
        EXPECT_FALSE(fighter::react_to_blow(w, victim));
      }
    }
  }
}

struct OutcomeCase {
  const char* what;
  int row;
  Posture attacker;  // plain names; mirrored by the test in facing "inverse"
  Posture victim;
  Posture outcome;
  int points;
  int OpponentMemory::*counted;
};

const OutcomeCase outcome_cases[] = {
    {"front on the head", head_row, Posture::front, Posture::debout, Posture::tombe, 0,
     &OpponentMemory::head_knockdowns},
    {"head guard parries", head_row, Posture::front, Posture::protegeH, Posture::clingH, 0,
     nullptr},
    {"a guard still rising parries nothing", head_row, Posture::front, Posture::protegeH1,
     Posture::tombe, 0, &OpponentMemory::head_knockdowns},
    {"body guard does not cover the head", head_row, Posture::front, Posture::protegeD,
     Posture::tombe, 0, &OpponentMemory::head_knockdowns},
    {"neck chop wounds", neck_row, Posture::cou, Posture::debout, Posture::touche, 250,
     &OpponentMemory::neck_wounds},
    {"no guard covers the neck", neck_row, Posture::cou, Posture::protegeH, Posture::touche, 250,
     &OpponentMemory::neck_wounds},
    {"head butt on the neck knocks down", neck_row, Posture::coupdetete, Posture::debout,
     Posture::tombe, 0, nullptr},
    {"beheading spin is a plain wound here", neck_row, Posture::decapite, Posture::debout,
     Posture::touche, 250, &OpponentMemory::neck_wounds},
    {"body chop wounds", body_row, Posture::devant, Posture::debout, Posture::touche, 250, nullptr},
    {"body guard parries the body chop", body_row, Posture::devant, Posture::protegeD,
     Posture::clingD, 0, nullptr},
    {"body guard still rising", body_row, Posture::devant, Posture::protegeD1, Posture::touche, 250,
     nullptr},
    {"web spin knocks a body guard down", body_row, Posture::araignee, Posture::protegeD,
     Posture::tombe, 0, nullptr},
    {"leg chop wounds", legs_row, Posture::genou, Posture::debout, Posture::touche, 100,
     &OpponentMemory::legs_hits},
    {"body guard parries the leg chop", legs_row, Posture::genou, Posture::protegeD,
     Posture::clingD, 0, nullptr},
    {"body guard parries the kick", legs_row, Posture::coupdepied, Posture::protegeD,
     Posture::clingD, 0, nullptr},
    {"kick knocks down", legs_row, Posture::coupdepied, Posture::debout, Posture::tombe, 0,
     &OpponentMemory::legs_hits},
    {"roll knocks a body guard down", legs_row, Posture::rouladeAV, Posture::protegeD,
     Posture::tombe, 0, nullptr},
};

// Every outcome in both facings and for both victims: the names are the
// facing's, a parry's are the same both ways, only B's blows are counted.
TEST(Reaction, OutcomeByZoneBlowAndGuard) {
  for (const OutcomeCase& c : outcome_cases) {
    for (const Facing facing : {Facing::normal, Facing::inverse}) {
      for (const Who victim : {Who::a, Who::b}) {
        SCOPED_TRACE(std::string(c.what) + (facing == Facing::normal ? ", normal" : ", inverse") +
                     (victim == Who::a ? ", A hit" : ", B hit"));
        World w = fight(facing);
        const fighter::Side names = fighter::side_in(victim, facing);
        victim_of(w, victim).posture = names.posture(c.victim);
        strike(w, victim, c.row, names.posture(c.attacker));
        ASSERT_TRUE(fighter::react_to_blow(w, victim));

        const bool parry = c.outcome == Posture::clingH || c.outcome == Posture::clingD;
        EXPECT_EQ(victim_of(w, victim).posture, parry ? c.outcome : names.posture(c.outcome));
        EXPECT_EQ(attacker_of(w, victim).score, c.points);
        EXPECT_EQ(victim_of(w, victim).score, 0);
        const OpponentMemory& memory = w.opponent;
        const int counts = memory.head_knockdowns + memory.neck_wounds + memory.legs_hits;
        EXPECT_EQ(counts, victim == Who::b && c.counted ? 1 : 0);
        if (victim == Who::b && c.counted) {
          EXPECT_EQ(memory.*c.counted, 1);
        }
      }
    }
  }
}

// The names are compared exactly: a mirrored guard held in the plain facing
// parries nothing.
TEST(Reaction, AGuardOfTheOtherFacingDoesNotParry) {
  World w = fight(Facing::normal);
  w.b.posture = Posture::protegeHR;
  strike(w, Who::b, head_row, Posture::front);
  ASSERT_TRUE(fighter::react_to_blow(w, Who::b));
  EXPECT_EQ(w.b.posture, Posture::tombe);
}

// Two zones on one row: the earlier wins when reached, the later when the
// earlier is out of reach.
TEST(Reaction, SharedRowGoesToTheFirstZoneReached) {
  // A rolling forward: its neck lowered to the legs row.
  World w = fight(Facing::normal);
  w.a.neck_row = legs_row;
  w.a.posture = Posture::rouladeAV;
  strike(w, Who::a, legs_row, Posture::genou);
  ASSERT_TRUE(fighter::react_to_blow(w, Who::a));
  EXPECT_EQ(w.a.posture, Posture::touche);
  EXPECT_EQ(w.b.score, 250);

  // B jumping: its legs raised to the body row, its body zone pulled back.
  w = fight(Facing::normal);
  w.b.legs_row = body_row;
  w.b.body_col = w.b.column + 4;
  strike(w, Who::b, body_row, Posture::devant);
  ASSERT_TRUE(fighter::react_to_blow(w, Who::b));
  EXPECT_EQ(w.b.posture, Posture::touche);
  EXPECT_EQ(w.a.score, 100);
  EXPECT_EQ(w.opponent.legs_hits, 1);
}

// A weapon at rest (row 14) or after a roll (row 17) is on no zone's row.
TEST(Reaction, AWeaponAtRestNeverLands) {
  for (const int row : {14, 17}) {
    World w = fight(Facing::normal);
    strike(w, Who::b, row, Posture::debout);
    EXPECT_FALSE(fighter::react_to_blow(w, Who::b));
  }
}

// A fighter lying dead, knocked out or beheaded, takes no further blow on
// any zone, whoever it is and whichever way the fighters stand: no outcome,
// no points, nothing counted.
TEST(Reaction, ABodyLyingDeadTakesNoBlow) {
  for (const Facing facing : {Facing::normal, Facing::inverse}) {
    for (const Who victim : {Who::a, Who::b}) {
      for (const Posture dead : {Posture::mort, Posture::mortdecap}) {
        for (const int row : {head_row, neck_row, body_row, legs_row}) {
          World w = fight(facing);
          const fighter::Side names = fighter::side_in(victim, facing);
          victim_of(w, victim).posture = names.posture(dead);
          strike(w, victim, row, names.posture(Posture::devant));
          EXPECT_FALSE(fighter::react_to_blow(w, victim));
          EXPECT_EQ(victim_of(w, victim).posture, names.posture(dead));
          EXPECT_EQ(attacker_of(w, victim).score, 0);
          EXPECT_EQ(w.opponent.head_knockdowns + w.opponent.neck_wounds + w.opponent.legs_hits, 0);
        }
      }
    }
  }
}

// Three neck wounds count three, on whichever side B stands.
TEST(Reaction, FighterBsCountsRiseInBothFacings) {
  World w = fight(Facing::normal);
  for (const Facing facing : {Facing::normal, Facing::inverse, Facing::normal}) {
    const OpponentMemory memory = w.opponent;
    const int score = w.a.score;
    w = fight(facing);
    w.opponent = memory;
    w.a.score = score;
    strike(w, Who::b, neck_row, fighter::side_in(Who::a, facing).posture(Posture::cou));
    ASSERT_TRUE(fighter::react_to_blow(w, Who::b));
  }
  EXPECT_EQ(w.opponent.neck_wounds, 3);
  EXPECT_EQ(w.a.score, 750);
}

}  // namespace
