// What a landed blow does: energy, points, blood and sounds of each decision
// for both fighters in both facings; the recoil, the fall, dying and the
// beheaded body over their frames.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "duel.h"

namespace {

using namespace duel;
using F = SpriteFrame;

// The decision the reaction set, against the attacker's posture, played
// through the victim's state machine as on the frame of the blow.
struct Decision {
  const char* what;
  Posture decision;  // plain names; the parries have no twins
  Posture attacker;
  int energy_before;
  bool neck_exposed;
  Posture then;  // plain
  int energy_after;
  int points;  // for the attacker, on top of the reaction's
  bool bleeding;
  std::vector<std::string> sounds;  // "fall" and "silence" are each fighter's own
};

const Decision decisions[] = {
    {"wound", Posture::touche, Posture::devant, 12, true, Posture::touche1, 11, 0, true,
     {"touche.ogg"}},
    {"wound takes the last point", Posture::touche, Posture::devant, 1, true, Posture::mort, 0, 0,
     true, {}},
    {"wound by a kick falls", Posture::touche, Posture::coupdepied, 12, true, Posture::tombe1, 11,
     250, false, {"fall", "silence"}},
    {"beheading whatever the energy", Posture::touche, Posture::decapite, 12, true,
     Posture::mortdecap, 12, 250, false, {"decapite.ogg"}},
    {"beheading at the last point", Posture::touche, Posture::decapite, 1, true,
     Posture::mortdecap, 1, 250, false, {"decapite.ogg"}},
    {"spin on a covered neck wounds", Posture::touche, Posture::decapite, 12, false,
     Posture::touche1, 11, 0, true, {"touche.ogg"}},
    {"knock-down", Posture::tombe, Posture::front, 12, true, Posture::tombe1, 11, 100, true,
     {"fall"}},
    {"roll bowls over for nothing", Posture::tombe, Posture::rouladeAV, 12, true, Posture::tombe1,
     12, 0, false, {"fall"}},
    {"kick is heard as silence", Posture::tombe, Posture::coupdepied, 12, true, Posture::tombe1, 11,
     250, false, {"fall", "silence"}},
    {"head butt", Posture::tombe, Posture::coupdetete, 12, true, Posture::tombe1, 11, 250, false,
     {"fall", "coupdetete.ogg"}},
    {"knock-down takes the last point", Posture::tombe, Posture::front, 1, true, Posture::mort, 0,
     100, true, {}},
    {"kick takes the last point", Posture::tombe, Posture::coupdepied, 1, true, Posture::mort, 0,
     100, false, {}},
    {"body guard holds", Posture::clingD, Posture::devant, 12, false, Posture::protegeD, 12, 0,
     false, {"cling.ogg"}},
    {"leg chop gets under the guard", Posture::clingD, Posture::genou, 12, false, Posture::touche1,
     11, 0, true, {"touche.ogg"}},
    {"leg chop under the guard, last point", Posture::clingD, Posture::genou, 1, false,
     Posture::mort, 0, 0, true, {}},
    {"spin gets round a guard", Posture::clingD, Posture::decapite, 12, false, Posture::touche1, 11,
     0, true, {"touche.ogg"}},
    {"head guard parries in silence", Posture::clingH, Posture::front, 12, true,
     Posture::protegeH, 12, 0, false, {}},
};

std::string own_sound(const std::string& sound, Who who, Facing facing) {
  if (sound == "fall") return who == Who::b && facing == Facing::inverse ? "tete.ogg" : "tombe.ogg";
  if (sound == "silence") return who == Who::a ? "rien.wav" : "rien.ogg";
  return sound;
}

bool is_parry(Posture p) { return p == Posture::clingD || p == Posture::clingH; }

TEST_F(Duel, DecisionsTakeEnergyPayPointsAndSound) {
  for (const Decision& d : decisions) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(d.what) + ", " + shape.what);
      place(10, 20, shape.facing);
      const std::size_t heard = sounds().size();
      Fighter& victim = of(shape.who);
      Fighter& attacker = of(shape.who == Who::a ? Who::b : Who::a);
      const fighter::Side names = side(shape.who);
      victim.energy = d.energy_before;
      victim.neck_exposed = d.neck_exposed;
      victim.posture = is_parry(d.decision) ? d.decision : names.posture(d.decision);
      attacker.posture = names.posture(d.attacker);
      ++w.round.frame_clock;
      fighter::run_machine(shape.who, w, p);

      EXPECT_EQ(victim.posture, names.posture(d.then));
      EXPECT_EQ(victim.energy, d.energy_after);
      EXPECT_EQ(attacker.score, d.points);
      EXPECT_EQ(victim.bleeding, d.bleeding);
      std::vector<std::string> expected;
      for (const std::string& s : d.sounds)
        expected.push_back(own_sound(s, shape.who, shape.facing));
      const std::vector<std::string> played = sounds();
      EXPECT_EQ(std::vector<std::string>(played.begin() + heard, played.end()), expected);
    }
  }
}

// The beheading spin at a bare neck, through the reaction: 250 for the
// wound, 250 for the head, whatever the energy, and no energy taken.
TEST_F(Duel, BeheadingPaysTwiceWhateverTheEnergy) {
  for (const int energy : {12, 1}) {
    place(10, 16);
    w.a.energy = energy;
    hold_blow(Who::b, Posture::decapite, 16, w.a.neck_col);
    frame();
    EXPECT_EQ(w.a.posture, Posture::mortdecap);
    EXPECT_EQ(w.a.energy, energy);
    EXPECT_EQ(w.b.score, 500);
    EXPECT_EQ(w.b.posture, Posture::vainqueur);
    EXPECT_EQ(sounds().back(), "decapite.ogg");
  }
}

// With the theme chosen as music every blow is silent, and nothing else
// changes.
TEST_F(Duel, MusicSilencesTheBlows) {
  place(10, 20);
  w.options.music = true;
  w.a.posture = Posture::tombe;
  w.b.posture = Posture::coupdetete;
  ++w.round.frame_clock;
  fighter::run_machine(Who::a, w, p);
  EXPECT_EQ(w.a.posture, Posture::tombe1);
  EXPECT_EQ(w.b.score, 250);
  EXPECT_TRUE(p.sound_log().empty());
}

// A parry leaves the held guard's lock and move start alone.
TEST_F(Duel, ParryKeepsTheGuardsLock) {
  place(10, 20);
  w.a.posture = Posture::clingD;
  w.a.move_start = 7;
  w.b.posture = Posture::devant;
  ++w.round.frame_clock;
  fighter::run_machine(Who::a, w, p);
  EXPECT_EQ(w.a.posture, Posture::protegeD);
  EXPECT_FALSE(w.a.move_lock);
  EXPECT_EQ(w.a.move_start, 7);
}

struct RetreatStep {
  int e;
  int back;  // columns away from the opponent since the decision
  F frame;
};

// A hurt fighter goes back step by step and stands again at the end.
struct Retreat : Duel {
  // Plays the decision (the move's frame 0) and the move it starts, checking
  // each step; gives the column the fighter stood on when it was hit.
  int follow(const Shape& shape, Posture decision, std::span<const RetreatStep> steps,
             int blood_stops_on) {
    place(12, 24, shape.facing);
    Fighter& f = of(shape.who);
    const fighter::Side s = side(shape.who);
    const int column = f.column;
    f.posture = s.posture(decision);
    int e = -1;
    for (const RetreatStep& step : steps) {
      while (e < step.e) {
        ++e;
        frame();
      }
      EXPECT_EQ(f.column, column - step.back * s.forward()) << "e " << e;
      EXPECT_EQ(f.frame_name, s.frame(step.frame)) << "e " << e;
      EXPECT_EQ(f.bleeding, e < blood_stops_on) << "e " << e;
    }
    EXPECT_EQ(f.posture, s.posture(Posture::debout));
    EXPECT_FALSE(f.move_lock);
    return column;
  }
};

// The recoil: 4 columns back in 41 frames, standing again on frame 41. A's
// blade and zones follow it; B's stay where the wound put them.
TEST_F(Retreat, RecoilGoesFourColumnsBack) {
  const RetreatStep steps[] = {
      {1, 0, F::touche1},  {2, 1, F::touche1},  {10, 1, F::touche1},
      {11, 3, F::touche2}, {20, 3, F::touche2}, {21, 4, F::touche3},
      {31, 4, F::touche4}, {40, 4, F::touche4}, {41, 4, F::debout}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    const int hit_on = follow(shape, Posture::touche, steps, 21);
    const Fighter& f = of(shape.who);
    const int back_offset = side(shape.who).back_offset();
    const int zones_at = shape.who == Who::a ? f.column + back_offset : hit_on + back_offset;
    EXPECT_EQ(f.neck_col, zones_at);
    EXPECT_EQ(f.weapon_col, zones_at);
  }
}

// The fall: 5 columns back in 51 frames.
TEST_F(Retreat, FallGoesFiveColumnsBack) {
  const RetreatStep steps[] = {{1, 0, F::tombe1}, {2, 2, F::tombe1},  {19, 2, F::tombe1},
                               {20, 4, F::tombe2}, {31, 4, F::tombe3}, {41, 4, F::tombe4},
                               {50, 4, F::tombe4}, {51, 5, F::debout}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    follow(shape, Posture::tombe, steps, 20);
  }
}

// A wound in the middle of a recoil starts it again from its first frame:
// four more columns back.
TEST_F(Duel, WoundDuringARecoilRestartsIt) {
  place(20, 30);
  w.a.posture = Posture::touche;
  frames(16);  // recoil frame 15: three columns back
  EXPECT_EQ(w.a.column, 17);
  hold_blow(Who::b, Posture::devant, 18, w.a.body_col);
  frame();
  EXPECT_EQ(w.a.posture, Posture::touche1);
  EXPECT_EQ(w.a.move_start, w.round.frame_clock);
  EXPECT_EQ(w.a.energy, 10);
  EXPECT_EQ(w.b.score, 250);
  w.b.weapon_row = 14;
  frames(41);
  EXPECT_EQ(w.a.posture, Posture::debout);
  EXPECT_EQ(w.a.column, 13);
}

// Dying by the last point: the winner's knock-out pose is started on the
// loser's frames 0 to 2, so it counts from two frames after the blow.
TEST_F(Duel, DeathStartsTheWinnersPoseTwoFramesLater) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    place(12, 24, shape.facing);
    Fighter& loser = of(shape.who);
    Fighter& winner = of(shape.who == Who::a ? Who::b : Who::a);
    loser.energy = 1;
    loser.posture = side(shape.who).posture(Posture::touche);
    frame();
    const game::Clock blow = w.round.frame_clock;
    EXPECT_EQ(loser.posture, side(shape.who).posture(Posture::mort));
    EXPECT_EQ(winner.posture, side(shape.who).posture(Posture::vainqueurKO));
    EXPECT_TRUE(winner.move_lock);
    // Forty frames on, the winner's pose still counts from the start the
    // dying body gave it.
    frames(40);
    EXPECT_EQ(winner.move_start, blow + 2);
    EXPECT_EQ(loser.frame_name, side(shape.who).frame(F::mort2));
    EXPECT_FALSE(loser.bleeding);
    EXPECT_EQ(loser.posture, side(shape.who).posture(Posture::mort));
  }
}

// The beheaded body sinks through four frames while the neck spurts twice;
// the winner's pose counts from ten frames after the blow.
TEST_F(Duel, BeheadedBodySinksAndSpurts) {
  const struct {
    int e;
    F frame;
    int spurt;
  } steps[] = {{0, F::decap1, 0},   {10, F::decap1, 0},  {11, F::decap1, 1}, {21, F::decap1, 2},
               {31, F::decap1, 3},  {41, F::decap1, 0},  {71, F::decap2, 0}, {81, F::decap2, 4},
               {91, F::decap2, 5},  {101, F::decap2, 6}, {111, F::decap2, 0}, {141, F::decap3, 0},
               {161, F::decap4, 0}, {400, F::decap4, 0}};
  place(12, 24, Facing::inverse);
  w.b.posture = Posture::toucheR;
  w.a.posture = Posture::decapiteR;
  int e = -1;
  game::Clock blow = 0;
  for (const auto& step : steps) {
    while (e < step.e) {
      ++e;
      ++w.round.frame_clock;
      fighter::run_machine(Who::b, w, p);
      if (e == 0) blow = w.round.frame_clock;
    }
    EXPECT_EQ(w.b.frame_name, fighter::mirrored(step.frame)) << "e " << e;
    EXPECT_EQ(w.b.neck_spurt_frame, step.spurt) << "e " << e;
  }
  EXPECT_EQ(w.b.posture, Posture::mortdecapR);
  EXPECT_EQ(w.a.posture, Posture::vainqueurR);
  EXPECT_EQ(w.a.move_start, blow + 10);
  EXPECT_EQ(w.b.energy, 12);
  EXPECT_EQ(w.a.score, 250);
}

}  // namespace
