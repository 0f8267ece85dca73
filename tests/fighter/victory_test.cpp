// The end of a fight: the winner's poses after a knock-out and a beheading in
// every shape, the final pose before the princess, death by the sorcerer's
// fire, and the sorcerer's cycle of casts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "duel.h"

namespace {

using namespace duel;
using fighter::MachineExit;
using F = SpriteFrame;

struct Victory : Duel {
  // A frame as the fight plays it: a machine that leaves its turn for the
  // push-apart or the drawing skips what is left of the turns.
  MachineExit frame_as_played() {
    ++w.round.frame_clock;
    for (Who who : {Who::a, Who::b}) {
      fighter::react_to_blow(w, who);
      const MachineExit exit = fighter::run_machine(who, w, p);
      if (exit != MachineExit::end_turn) return exit;
    }
    return MachineExit::end_turn;
  }

  game::Clock elapsed(const Fighter& f) const { return w.round.frame_clock - f.move_start; }

  // Plays a fighter's machine alone until its pose reaches `e`; returns how
  // the machine left the turn on that frame.
  MachineExit machine_until(Who who, game::Clock e) {
    MachineExit exit = MachineExit::end_turn;
    while (elapsed(of(who)) < e) {
      ++w.round.frame_clock;
      exit = fighter::run_machine(who, w, p);
    }
    return exit;
  }
};

Who other(Who who) { return who == Who::a ? Who::b : Who::a; }

// ---- After a knock-out ------------------------------------------------------------

// The winner's frame by its own elapsed count: fighter A in the plain shape
// kicks sooner after the body lands and comes down from its top pose later.
struct KoFrame {
  int e;
  F plain_a;
  F others;
};

const KoFrame ko_frames[] = {
    {15, F::debout, F::debout},         {16, F::retourne1, F::retourne1},
    {30, F::retourne1, F::retourne1},   {31, F::retourne2, F::retourne2},
    {46, F::retourne3, F::retourne3},   {60, F::retourne3, F::retourne3},
    {61, F::debout, F::debout},         {81, F::debout, F::debout},
    {111, F::pied1, F::pied1},          {140, F::pied1, F::pied1},
    {141, F::pied2, F::pied2},          {150, F::pied2, F::pied2},
    {151, F::pied1, F::pied2},          {170, F::pied1, F::pied2},
    {171, F::pied1, F::pied1},          {200, F::pied1, F::pied1},
    {201, F::debout, F::debout},        {211, F::vainqueur1, F::vainqueur1},
    {246, F::vainqueur2, F::vainqueur2}, {281, F::vainqueur3, F::vainqueur3},
    {380, F::vainqueur3, F::vainqueur3}, {381, F::vainqueur3, F::vainqueur2},
    {391, F::vainqueur2, F::vainqueur2}, {411, F::vainqueur1, F::vainqueur1},
    {458, F::vainqueur1, F::vainqueur1},
};

// Everything the winner and the body did on one frame of the pose.
struct KoFrameSeen {
  game::Clock e;
  F winner_frame;
  int winner_column;
  F body_frame;
  int body_column;
  MachineExit exit;
};

// The loser takes its last point; the frames are then played as the fight
// plays them until the goblin scene starts.
struct KnockOut : Victory {
  game::Clock blow = 0;
  std::vector<KoFrameSeen> seen;

  void play(Who winner, Facing facing, int gap) {
    place(12, 12 + gap, facing);
    Fighter& body = of(other(winner));
    body.energy = 1;
    body.posture = side(other(winner)).posture(Posture::touche);
    seen.clear();
    blow = w.round.frame_clock + 1;
    while (!w.effects.goblin_phase && w.round.frame_clock < blow + 1000) {
      const MachineExit exit = frame_as_played();
      if (w.round.frame_clock == blow) of(winner).weapon_row = 18;  // the killing blow's row
      seen.push_back({elapsed(of(winner)), of(winner).frame_name, of(winner).column,
                      body.frame_name, body.column, exit});
    }
  }

  // The frame seen at a count of the winner's pose (from e = 1 on, each
  // count is seen once).
  const KoFrameSeen& at(game::Clock e) const {
    for (const KoFrameSeen& frame : seen)
      if (frame.e == e) return frame;
    throw std::out_of_range("no frame at e " + std::to_string(e));
  }
};

TEST_F(KnockOut, WinnersPoseFrameByFrame) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    play(shape.who, shape.facing, 5);
    const bool plain_a = shape.who == Who::a && shape.facing == Facing::normal;
    for (const KoFrame& expected : ko_frames) {
      const F frame = plain_a ? expected.plain_a : expected.others;
      EXPECT_EQ(at(expected.e).winner_frame, side(shape.who).frame(frame)) << "e " << expected.e;
    }
    // The winner stands tall on the body's side; the weapon stays on the
    // row of the last blow.
    const Fighter& winner = of(shape.who);
    const bool on_the_left = (shape.who == Who::a) == (shape.facing == Facing::normal);
    EXPECT_EQ(winner.weapon_col, winner.column + (on_the_left ? 0 : 4));
    EXPECT_EQ(winner.head_col, winner.column + (on_the_left ? 4 : 0));
    EXPECT_EQ(winner.legs_col, winner.head_col);
    EXPECT_TRUE(winner.neck_exposed);
    EXPECT_FALSE(winner.bleeding);
    EXPECT_EQ(winner.legs_row, 20);
    EXPECT_EQ(winner.weapon_row, 18);
  }
}

// The kick turns the body over and shoves it two columns away from the
// winner; it then lies on its back.
TEST_F(KnockOut, KickShovesTheBodyAway) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    play(shape.who, shape.facing, 5);
    const fighter::Side body_side = side(other(shape.who));
    const KoFrameSeen& before = at(140);
    const int away = before.body_column > before.winner_column ? 1 : -1;
    EXPECT_EQ(before.body_frame, body_side.frame(F::mort2));
    EXPECT_EQ(at(141).body_frame, body_side.frame(F::mort3));
    EXPECT_EQ(at(141).body_column, before.body_column + 2 * away);
    EXPECT_EQ(at(170).body_column, before.body_column + 2 * away);  // shoved once
    EXPECT_EQ(at(171).body_frame, body_side.frame(F::mort4));
    EXPECT_EQ(seen.back().body_frame, body_side.frame(F::mort4));
  }
}

// The goblin scene starts 463 frames after B fell to A (A's own pose counts
// from two frames after the blow), 461 after A fell to B: the scene runs on
// A's clock, so B's pose is at 459. Either way A's move start becomes the
// scene's first frame and the frame goes straight to the drawing.
TEST_F(KnockOut, GoblinSceneStartsOnFighterAsClock) {
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    play(shape.who, shape.facing, 5);
    const bool a_won = shape.who == Who::a;
    EXPECT_EQ(w.round.frame_clock, blow + (a_won ? 463 : 461));
    EXPECT_EQ(seen[seen.size() - 2].e, a_won ? 460 : 458);  // the frame before the scene
    EXPECT_EQ(seen.back().exit, MachineExit::draw_frame);
    EXPECT_EQ(seen[seen.size() - 2].exit, MachineExit::end_turn);
    EXPECT_TRUE(w.effects.goblin_phase);
    EXPECT_EQ(w.a.move_start, w.round.frame_clock);
    EXPECT_EQ(w.effects.goblin_x, 3);
    EXPECT_EQ(w.effects.head_x, 270);
    EXPECT_EQ(seen.back().winner_frame, side(shape.who).frame(F::vainqueur1));
  }
}

// At e = 71 the winner takes one step to stand five columns from the body,
// measured before the step, and the frame goes on at the push-apart.
TEST_F(KnockOut, StepTowardFiveColumnsFromTheBody) {
  const struct {
    int gap, gap_after;
  } steps[] = {{4, 5}, {5, 5}, {6, 5}, {8, 7}, {2, 3}};
  for (const Shape& shape : shapes) {
    for (const auto& step : steps) {
      SCOPED_TRACE(std::string(shape.what) + ", gap " + std::to_string(step.gap));
      play(shape.who, shape.facing, step.gap);
      const KoFrameSeen& before = at(70);
      const KoFrameSeen& stepped = at(71);
      EXPECT_EQ(stepped.exit, MachineExit::push_apart);
      EXPECT_EQ(before.exit, MachineExit::end_turn);
      EXPECT_EQ(std::abs(stepped.body_column - stepped.winner_column), step.gap_after);
      EXPECT_EQ(at(80).winner_column, stepped.winner_column);
      const bool moved = step.gap != 5;
      EXPECT_EQ(stepped.winner_frame,
                side(shape.who).frame(moved ? F::marche3 : F::debout));
      EXPECT_EQ(at(80).winner_frame, stepped.winner_frame);
    }
  }
}

// ---- After a beheading --------------------------------------------------------------

// The frame a pose shows from a count of its frames on.
struct Pose {
  int e;
  F frame;
};

TEST_F(Victory, BeheadingPoseRaisesTheSwordAndLowersIt) {
  const Pose poses[] = {{0, F::vainqueur1},   {35, F::vainqueur1},  {36, F::vainqueur2},
               {70, F::vainqueur2},  {71, F::vainqueur3},  {170, F::vainqueur3},
               {171, F::vainqueur2}, {200, F::vainqueur2}, {201, F::vainqueur1},
               {900, F::vainqueur1}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    w.round.frame_clock = 1000;
    place(12, 20, shape.facing);
    Fighter& body = of(other(shape.who));
    body.posture = side(other(shape.who)).posture(Posture::mortdecap);
    body.move_start = 0;  // long since beheaded
    Fighter& winner = of(shape.who);
    start(shape.who, Posture::vainqueur);
    winner.weapon_row = 16;
    winner.weapon_col = 0;
    winner.neck_exposed = false;
    winner.bleeding = true;
    const bool on_the_left = (shape.who == Who::a) == (shape.facing == Facing::normal);
    for (const auto& pose : poses) {
      while (elapsed(winner) < pose.e) EXPECT_EQ(frame_as_played(), MachineExit::end_turn);
      EXPECT_EQ(winner.frame_name, side(shape.who).frame(pose.frame)) << "e " << pose.e;
      EXPECT_EQ(winner.weapon_row, 14);
      EXPECT_EQ(winner.weapon_col, winner.column + (on_the_left ? 0 : 4));
      EXPECT_EQ(winner.neck_col, winner.column + (on_the_left ? 4 : 0));
      EXPECT_TRUE(winner.neck_exposed);
      EXPECT_FALSE(winner.bleeding);
      EXPECT_EQ(winner.column, on_the_left ? 12 : 20);
    }
    EXPECT_EQ(winner.posture, side(shape.who).posture(Posture::vainqueur));
    EXPECT_TRUE(winner.move_lock);
  }
}

// ---- The end of the one-player game ------------------------------------------------

// Every frame of the final pose leaves for the drawing; on e = 181 the
// sword comes down and the game is won in the same frame. Then the pose has
// no rules: the frame and the lock stay.
TEST_F(Victory, FinalPoseWinsTheGame) {
  const Pose poses[] = {{0, F::protegeH},     {20, F::protegeH},    {21, F::vainqueur1},
               {40, F::vainqueur1},  {41, F::vainqueur2},  {60, F::vainqueur2},
               {61, F::vainqueur3},  {160, F::vainqueur3}, {161, F::vainqueur2},
               {180, F::vainqueur2}, {181, F::vainqueur1}};
  place(25, 30);
  w.round.game_mode = game::GameMode::solo;
  w.a.posture = Posture::victoire;
  w.a.move_lock = true;
  w.a.move_start = w.round.frame_clock + 1;
  for (const auto& pose : poses) {
    EXPECT_EQ(machine_until(Who::a, pose.e), MachineExit::draw_frame) << "e " << pose.e;
    EXPECT_EQ(w.a.frame_name, pose.frame) << "e " << pose.e;
    const bool won = pose.e == 181;
    EXPECT_EQ(w.a.posture, won ? Posture::fini : Posture::victoire) << "e " << pose.e;
    EXPECT_EQ(w.ladder.game_result, won ? game::GameResult::gagne : game::GameResult::encours);
  }
  machine_until(Who::a, 400);
  EXPECT_EQ(w.a.frame_name, F::vainqueur1);
  EXPECT_TRUE(w.a.move_lock);
  EXPECT_EQ(w.a.column, 25);
}

// Burnt by the fire, fighter A falls, is thrown two columns once, lies still,
// and from e = 172 on is done for: the losing message waits for that.
TEST_F(Victory, BurntByTheFire) {
  const struct {
    int e;
    F frame;
    int thrown;
    Posture posture;
  } steps[] = {{0, F::mort1, 0, Posture::mortSORCIER},    {30, F::mort1, 0, Posture::mortSORCIER},
               {31, F::mort2, 0, Posture::mortSORCIER},   {140, F::mort2, 0, Posture::mortSORCIER},
               {141, F::mort3, 2, Posture::mortSORCIER},  {170, F::mort3, 2, Posture::mortSORCIER},
               {171, F::mort4, 2, Posture::mortSORCIER},  {172, F::mort4, 2, Posture::sorcierFINI},
               {600, F::mort4, 2, Posture::sorcierFINI}};
  place(20, 33);
  w.a.posture = Posture::mortSORCIER;
  w.a.move_lock = true;
  w.a.move_start = w.round.frame_clock + 1;
  w.a.bleeding = true;
  for (const auto& step : steps) {
    machine_until(Who::a, step.e);
    EXPECT_EQ(w.a.frame_name, step.frame) << "e " << step.e;
    EXPECT_EQ(w.a.column, 20 + step.thrown) << "e " << step.e;
    EXPECT_EQ(w.a.posture, step.posture) << "e " << step.e;
    EXPECT_EQ(w.a.bleeding, step.e <= 30) << "e " << step.e;
  }
  EXPECT_TRUE(w.a.move_lock);
}

// The sorcerer's cycle: where he stands and where his fire is on every frame
// of it. The first fire drops from neck to legs height as it flies, the
// second flies at the neck; between the casts it is parked behind him.
struct CycleSpan {
  int from, to;
  F frame;
  int column, fire_col, fire_row;
};

const CycleSpan cycle[] = {
    {0, 100, F::sorcier1, 33, 37, 16},   {101, 110, F::sorcier2, 31, 37, 16},
    {111, 120, F::sorcier2, 31, 26, 16}, {121, 130, F::sorcier1, 33, 23, 18},
    {131, 140, F::sorcier1, 33, 20, 20}, {141, 150, F::sorcier1, 33, 17, 20},
    {151, 160, F::sorcier1, 33, 14, 20}, {161, 170, F::sorcier1, 33, 11, 20},
    {171, 180, F::sorcier1, 33, 9, 20},  {181, 260, F::sorcier1, 33, 34, 20},
    {261, 270, F::sorcier2, 31, 34, 16}, {271, 280, F::sorcier2, 31, 26, 16},
    {281, 290, F::sorcier1, 33, 23, 16}, {291, 300, F::sorcier1, 33, 20, 16},
    {301, 310, F::sorcier1, 33, 17, 16}, {311, 320, F::sorcier1, 33, 14, 16},
    {321, 330, F::sorcier1, 33, 11, 16}, {331, 340, F::sorcier1, 33, 9, 16},
    {341, 341, F::sorcier1, 33, 34, 16}, {342, 342, F::sorcier1, 33, 34, 16},
};

struct Sorcerer : Victory {
  void begin_encounter() {
    place(4, 33);
    w.round.game_mode = game::GameMode::solo;
    w.b.posture = Posture::sorcier;
    w.b.move_lock = true;
    w.b.move_start = w.round.frame_clock;
    w.b.weapon_col = 0;
  }
  // One frame of the sorcerer's turn; his zones stand where he stood.
  void turn() {
    const int stood_at = w.b.column;
    ++w.round.frame_clock;
    EXPECT_EQ(fighter::run_machine(Who::b, w, p), MachineExit::end_turn);
    EXPECT_EQ(w.b.head_col, stood_at);
    EXPECT_EQ(w.b.legs_col, stood_at);
  }
};

TEST_F(Sorcerer, CastsTwiceACycleOf342Frames) {
  begin_encounter();
  --w.round.frame_clock;  // his first frame is the encounter's own, at e = 0
  for (int round = 0; round < 2; ++round) {
    for (const CycleSpan& span : cycle) {
      for (int e = span.from; e <= span.to; ++e) {
        if (round == 1 && e == 0) continue;  // a repeated cycle starts at e = 1
        turn();
        const std::string at = "cycle " + std::to_string(round) + ", e " + std::to_string(e);
        ASSERT_EQ(w.b.frame_name, span.frame) << at;
        ASSERT_EQ(w.b.column, span.column) << at;
        ASSERT_EQ(w.b.weapon_col, span.fire_col) << at;
        ASSERT_EQ(w.b.weapon_row, span.fire_row) << at;
      }
    }
    EXPECT_EQ(w.b.move_start, w.round.frame_clock);  // e = 342 begins the cycle again
    EXPECT_EQ(sounds(), std::vector<std::string>(2 * (round + 1), "epee.ogg"));
  }
  EXPECT_EQ(w.b.posture, Posture::sorcier);
  EXPECT_TRUE(w.b.move_lock);
}

// Each cast is heard once, on its first frame; with the theme music chosen
// the casts are silent.
TEST_F(Sorcerer, CastsAreHeardOnTheirFirstFrameUnlessTheMusicPlays) {
  for (bool music : {false, true}) {
    SCOPED_TRACE(music ? "music" : "sound effects");
    begin_encounter();
    w.options.music = music;
    std::vector<game::Clock> heard_at;
    for (int e = 1; e <= 342; ++e) {
      const std::size_t before = p.sound_log().size();
      turn();
      if (p.sound_log().size() > before) heard_at.push_back(e);
    }
    const std::vector<game::Clock> casts = {101, 261};
    EXPECT_EQ(heard_at, music ? std::vector<game::Clock>() : casts);
  }
}

}  // namespace
