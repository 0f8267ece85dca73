// The four special attacks frame by frame for both fighters and both
// facings, what each does when it lands, the clash of two web spins, and the
// differences between the twins.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel.h"

namespace {

using namespace duel;
using F = SpriteFrame;

// The picture and the columns advanced toward the opponent over a run of
// frames of a move.
struct Stretch {
  int from;
  int to;
  F frame;
  int advanced;
};

// Where the four zones stand, in columns toward the opponent from the back
// edge of the cell as the frame began.
struct ZoneReach {
  int head, neck, body, legs;
};

struct Special {
  Posture move;
  std::vector<Stretch> stretches;
  int strike_on;
  int reach;  // from the back edge of the cell the strike is made from
  int weapon_row;
  std::vector<int> swings;  // frames with the blade's sound
  ZoneReach zones;
  int ends_on;  // the lock released, the fighter standing
};

const Special specials[] = {
    {Posture::araignee,
     {{0, 12, F::toile1, 0}, {13, 24, F::toile2, 0}, {25, 36, F::toile3, 0},
      {37, 49, F::toile4, 0}},
     37, 5, 18, {13, 37}, {4, 4, 0, 4}, 49},
    // The kick stands, still locked, for its last ten frames.
    {Posture::coupdepied,
     {{0, 30, F::pied1, 0}, {31, 60, F::pied2, 0}, {61, 90, F::pied1, 0},
      {91, 101, F::debout, 0}},
     31, 5, 20, {}, {4, 4, 4, 4}, 101},
    {Posture::coupdetete,
     {{0, 36, F::tete1, 0}, {37, 56, F::tete2, 1}, {57, 74, F::tete1, 0},
      {75, 75, F::debout, 0}},
     38, 4, 16, {}, {4, 4, 4, 4}, 75},
    // The spin's step frames keep the picture of the frame before.
    {Posture::decapite,
     {{0, 1, F::debout, 0},      {2, 9, F::retourne1, 1},   {10, 10, F::retourne1, 2},
      {11, 19, F::retourne2, 2}, {20, 29, F::retourne2, 3}, {30, 30, F::retourne2, 4},
      {31, 39, F::retourne3, 4}, {40, 49, F::retourne3, 5}, {50, 60, F::retourne3, 6},
      {61, 70, F::cou1, 6},      {71, 80, F::cou2, 6},      {81, 101, F::cou3, 6},
      {102, 115, F::cou2, 6},    {116, 116, F::debout, 6}},
     101, 6, 16, {101}, {3, 2, 2, 4}, 116},
};

const Stretch& stretch_at(const Special& move, int e) {
  for (const Stretch& s : move.stretches)
    if (e >= s.from && e <= s.to) return s;
  throw std::out_of_range("no stretch for frame " + std::to_string(e));
}

// Each special of either fighter in either facing, out of the opponent's
// reach: its pictures, its steps, one thrust on its strike frame and none
// before or after, the blade's sounds, its zones, and the end into standing.
TEST_F(Duel, SpecialsPlayOutFrameByFrame) {
  for (const Special& move : specials) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(game::name(move.move)) + ", " + shape.what);
      place(4, 30, shape.facing);
      Fighter& f = of(shape.who);
      const fighter::Side s = side(shape.who);
      const int forward = s.forward();
      const int start_column = f.column;
      start(shape.who, move.move);
      std::vector<int> swings;
      for (int e = 0; e <= move.ends_on; ++e) {
        const std::size_t heard = sounds().size();
        // The zones are placed before the frame's step is taken.
        const int zones_from = f.column + s.back_offset();
        frame();
        if (sounds().size() > heard) swings.push_back(e);
        const Stretch& now = stretch_at(move, e);
        ASSERT_EQ(f.frame_name, s.frame(now.frame)) << "frame " << e;
        ASSERT_EQ(f.column, start_column + now.advanced * forward) << "frame " << e;
        const int back = f.column + s.back_offset();
        if (e == move.strike_on) {
          EXPECT_EQ(f.weapon_col, back + move.reach * forward);
          EXPECT_EQ(f.weapon_row, move.weapon_row);
        } else {
          EXPECT_NE(f.weapon_col, back + move.reach * forward) << "frame " << e;
        }
        const bool neck_drawn_back = move.move == Posture::decapite && e == move.strike_on;
        EXPECT_EQ(f.head_col, zones_from + move.zones.head * forward) << "frame " << e;
        EXPECT_EQ(f.neck_col, neck_drawn_back ? back : zones_from + move.zones.neck * forward)
            << "frame " << e;
        EXPECT_EQ(f.body_col, zones_from + move.zones.body * forward) << "frame " << e;
        EXPECT_EQ(f.legs_col, zones_from + move.zones.legs * forward) << "frame " << e;
        if (e < move.ends_on) {
          ASSERT_TRUE(f.move_lock) << "frame " << e;
          ASSERT_EQ(f.posture, s.posture(move.move)) << "frame " << e;
        }
      }
      EXPECT_EQ(swings, move.swings);
      EXPECT_FALSE(f.move_lock);
      EXPECT_EQ(f.posture, s.posture(Posture::debout));
      EXPECT_EQ(f.weapon_row, move.weapon_row);  // kept until a stance sets it
    }
  }
}

// From the frame after its strike to its end, the kick puts its point back
// on the back edge on every frame, so the point follows the kicker wherever
// the push-apart moves it.
TEST_F(Duel, KicksPointFollowsTheKickerAfterItsStrike) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    place(10, 30, shape.facing);
    Fighter& f = of(shape.who);
    const int back_offset = side(shape.who).back_offset();
    start(shape.who, Posture::coupdepied);
    for (int e = 0; e <= 101; ++e) {
      if (e > 31) f.column += e % 2 ? 1 : -1;  // pushed about
      frame();
      if (e > 31) {
        ASSERT_EQ(f.weapon_col, f.column + back_offset) << "frame " << e;
      }
    }
  }
}

// A special that lands, by each fighter in each facing, against a victim
// standing or holding the body guard at the strike's reach: the web spin
// knocks down through the guard, the kick is parried by it, the head butt
// and the beheading spin go past it to the neck.
struct Landing {
  const char* what;
  Posture move;
  int gap;  // columns between the fighters
  Posture victim_holds;
  Posture victim_then;
  int energy_after;
  int points;
  std::vector<std::string> sounds;  // after the blade's; "fall" and "silence" are the victim's
};

const Landing landings[] = {
    {"web spin knocks down", Posture::araignee, 5, Posture::debout, Posture::tombe1, 11, 100,
     {"fall"}},
    {"web spin gets through the body guard", Posture::araignee, 5, Posture::protegeD,
     Posture::tombe1, 11, 100, {"fall"}},
    {"kick knocks down", Posture::coupdepied, 5, Posture::debout, Posture::tombe1, 11, 250,
     {"fall", "silence"}},
    {"body guard parries the kick", Posture::coupdepied, 5, Posture::protegeD, Posture::protegeD,
     12, 0, {"cling.ogg"}},
    {"head butt knocks down", Posture::coupdetete, 5, Posture::debout, Posture::tombe1, 11, 250,
     {"fall", "coupdetete.ogg"}},
    {"head butt goes over the body guard", Posture::coupdetete, 5, Posture::protegeD,
     Posture::tombe1, 11, 250, {"fall", "coupdetete.ogg"}},
    {"beheading spin takes a bare neck", Posture::decapite, 12, Posture::debout,
     Posture::mortdecap, 12, 500, {"decapite.ogg"}},
    {"beheading spin only wounds a guarded neck", Posture::decapite, 12, Posture::protegeD,
     Posture::touche1, 11, 250, {"touche.ogg"}},
};

std::string victims_sound(const std::string& sound, Who victim, Facing facing) {
  if (sound == "fall")
    return victim == Who::b && facing == Facing::inverse ? "tete.ogg" : "tombe.ogg";
  if (sound == "silence") return victim == Who::a ? "rien.wav" : "rien.ogg";
  return sound;
}

TEST_F(Duel, SpecialsLand) {
  for (const Landing& l : landings) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(l.what) + ", attacker " + shape.what);
      place(10, 10 + l.gap, shape.facing);
      const Who victim_who = shape.who == Who::a ? Who::b : Who::a;
      Fighter& attacker = of(shape.who);
      Fighter& victim = of(victim_who);
      victim.posture = side(victim_who).posture(l.victim_holds);
      const Special& move = *std::find_if(std::begin(specials), std::end(specials),
                                          [&](const Special& m) { return m.move == l.move; });
      start(shape.who, l.move);
      frames(move.strike_on);
      EXPECT_EQ(victim.posture, side(victim_who).posture(l.victim_holds)) << "hurt too soon";
      const std::size_t heard = sounds().size();
      frames(2);  // the strike, and the next frame for a blow of B's
      EXPECT_EQ(victim.posture, side(victim_who).posture(l.victim_then));
      EXPECT_EQ(victim.energy, l.energy_after);
      EXPECT_EQ(attacker.score, l.points);
      std::vector<std::string> expected;
      if (l.move == Posture::araignee || l.move == Posture::decapite)
        expected.push_back("epee.ogg");
      for (const std::string& s : l.sounds)
        expected.push_back(victims_sound(s, victim_who, shape.facing));
      const std::vector<std::string> played = sounds();
      EXPECT_EQ(std::vector<std::string>(played.begin() + heard, played.end()), expected);
    }
  }
}

// The web spin strikes from its back edge: the spinner's own body stays
// there all through the spin, so a body blow must reach four columns
// further than against a standing fighter.
TEST_F(Duel, WebSpinnersBodyIsOnItsBackEdge) {
  for (const int blow_col : {14, 11, 10}) {
    SCOPED_TRACE("body blow at column " + std::to_string(blow_col));
    place(10, 20);
    start(Who::a, Posture::araignee);
    frames(20);
    hold_blow(Who::b, Posture::devant, 18, blow_col);
    frame();
    EXPECT_EQ(w.a.posture, blow_col == 10 ? Posture::touche1 : Posture::araignee);
  }
}

// Two web spins at once: the clash looks only at the opponent's posture on
// the strike frame. While both spin neither strikes; fighter A's clash rings
// out over its swing, fighter B's is silent. B spinning 20 frames behind
// strikes once A stands again, and A goes down.
TEST_F(Duel, TwoWebSpinsCrossBlades) {
  const struct {
    int b_behind;
    int a_energy;
    std::vector<std::string> sounds;
  } cases[] = {
      {0, 12, {"epee.ogg", "epee.ogg", "epee.ogg", "cling.ogg", "epee.ogg"}},
      {5, 12, {"epee.ogg", "epee.ogg", "epee.ogg", "cling.ogg", "epee.ogg"}},
      {20, 11, {"epee.ogg", "epee.ogg", "epee.ogg", "cling.ogg", "epee.ogg", "tombe.ogg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("B " + std::to_string(c.b_behind) + " frames behind");
    const std::size_t heard = sounds().size();
    place(10, 15);
    start(Who::a, Posture::araignee);
    frames(c.b_behind);
    start(Who::b, Posture::araignee);
    frames(60);
    EXPECT_EQ(w.a.energy, c.a_energy);
    EXPECT_EQ(w.b.energy, 12);
    EXPECT_EQ(w.a.score, 0);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::vector<std::string>(played.begin() + heard, played.end()), c.sounds);
  }
}

// A beheading spin draws its own neck back on its strike frame: a neck blow
// tested before its next block finds nothing there.
TEST_F(Duel, BeheadingSpinDrawsItsNeckBackOnItsStrike) {
  for (const int spin_frame : {100, 101}) {
    SCOPED_TRACE("blow after spin frame " + std::to_string(spin_frame));
    place(10, 30);
    start(Who::a, Posture::decapite);
    frames(spin_frame + 1);
    EXPECT_EQ(w.a.column, 16);
    hold_blow(Who::b, Posture::cou, 16, 17);
    frame();
    EXPECT_EQ(w.a.posture, spin_frame == 100 ? Posture::touche1 : Posture::decapite);
  }
}

// Both fighters' spins strike on the same frame: A's is tested first, in
// B's turn, and takes B's head before B's strike is made.
TEST_F(Duel, TwoBeheadingSpinsOnOneFrame) {
  place(10, 26);
  start(Who::a, Posture::decapite);
  start(Who::b, Posture::decapite);
  frames(102);
  EXPECT_EQ(w.a.column, 16);
  EXPECT_EQ(w.b.column, 20);
  EXPECT_EQ(w.b.posture, Posture::mortdecap);
  EXPECT_EQ(w.a.posture, Posture::vainqueur);
  EXPECT_EQ(w.a.energy, 12);
  EXPECT_EQ(w.a.score, 500);
  EXPECT_EQ(w.b.score, 0);
}

// After a jump the legs are up on the body row: the web spin, the kick and
// the head butt put them back on the ground on their first frame, the kick
// aiming where they were; the beheading spin leaves them up to its end.
TEST_F(Duel, LegsRowAfterAJump) {
  const struct {
    Posture move;
    int legs_row;
  } cases[] = {{Posture::araignee, 20}, {Posture::coupdepied, 20}, {Posture::coupdetete, 20},
               {Posture::decapite, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.move)));
    place(4, 30);
    w.a.legs_row = 18;
    start(Who::a, c.move);
    frame();
    EXPECT_EQ(w.a.legs_row, c.legs_row);
    if (c.move == Posture::coupdepied) {
      EXPECT_EQ(w.a.weapon_row, 18);
    }
    frames(116);
    EXPECT_EQ(w.a.legs_row, c.legs_row);
  }
}

// The head butt's twins: fighter A facing left lifts its neck back to the
// neck row on every frame; fighter B facing right draws its head home to its
// back edge as it steps back, where the others leave it a column ahead.
TEST_F(Duel, HeadButtTwins) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    place(4, 30, shape.facing);
    Fighter& f = of(shape.who);
    const fighter::Side s = side(shape.who);
    f.neck_row = 20;  // as a forward roll cut short leaves it
    start(shape.who, Posture::coupdetete);
    frame();
    const bool a_facing_left = shape.who == Who::a && shape.facing == Facing::inverse;
    EXPECT_EQ(f.neck_row, a_facing_left ? 16 : 20);
    f.neck_row = 16;
    frames(57);  // the step back
    const bool b_facing_right = shape.who == Who::b && shape.facing == Facing::inverse;
    EXPECT_EQ(f.weapon_col, f.column + s.back_offset() + (b_facing_right ? 0 : s.forward()));
  }
}

// With the theme chosen as music the blades spin in silence.
TEST_F(Duel, MusicSilencesTheSpins) {
  place(10, 15);
  w.options.music = true;
  start(Who::a, Posture::araignee);
  start(Who::b, Posture::araignee);
  frames(50);
  EXPECT_TRUE(p.sound_log().empty());
}

}  // namespace
