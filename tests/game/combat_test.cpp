// Two players cross swords: chops land and are parried through the real
// frame loop, energy fields empty on the page, scores count, and a round is
// fought to a death.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/assets.h"
#include "scenario.h"

namespace {

using namespace scenario;
using game::Posture;
using game::World;

// After the walk-in A stands at column 13 and B at 24. B walks left until
// the push-apart holds it four columns from A, at 17; A may hold keys from
// the time B sets off.
Script b_walks_up(std::initializer_list<Key> a_holds = {}) {
  Script script = Script(to_two_player_fight()).at(3500).down(Key::left);
  for (Key key : a_holds) script.down(key);
  return script.at(4700).up(Key::left);
}

int count_sounds(const Played& played, const std::string& file) {
  const auto& log = played.platform->sound_log();
  return int(std::count(log.begin(), log.end(), "sound " + file));
}

// The first frame on which a fighter's weapon stands at a column.
const World* first_thrust(const Played& played, bool by_b, int column) {
  for (const World& w : played.frames)
    if ((by_b ? w.b : w.a).weapon_col == column) return &w;
  return nullptr;
}

// B thrusts at a column on one frame, with A in a posture; A is wounded at
// the top of the next, and B has the points.
void expect_a_wounded_a_frame_after(const Played& played, int thrust_col, Posture a_at_strike,
                                    int b_points) {
  const World* strike = first_thrust(played, true, thrust_col);
  ASSERT_TRUE(strike);
  EXPECT_EQ(strike->a.posture, a_at_strike);
  const World& next = played.at_clock(strike->round.frame_clock + 1);
  EXPECT_EQ(next.a.posture, Posture::touche1);
  EXPECT_EQ(next.a.energy, 11);
  EXPECT_EQ(next.b.score, b_points);
}

// B's body chop is struck on one frame; A feels it only at the top of the
// next, while B feels A's chop in the very frame it is struck.
TEST(Combat, EachFighterFeelsTheOthersBlowInItsOwnTurn) {
  const Played by_b = play(b_walks_up().at(5000).down(Key::left).down(Key::rshift)
                               .at(5100).up(Key::left).up(Key::rshift).at(7000).end());
  expect_a_wounded_a_frame_after(by_b, 17 + 4 - 6, Posture::debout, 250);

  const Played by_a = play(b_walks_up().at(5000).down(Key::l).down(Key::space)
                               .at(5100).up(Key::l).up(Key::space).at(7000).end());
  const World* a_strike = first_thrust(by_a, false, 13 + 6);
  ASSERT_TRUE(a_strike);
  EXPECT_EQ(a_strike->b.posture, Posture::touche1);
  EXPECT_EQ(a_strike->a.score, 250);
}

// A holds up and forward: the body guard. B's leg chop goes under it and
// wounds, for no points; the sound is the wound's, not the clash's.
TEST(Combat, LegChopGetsUnderTheBodyGuardForNoPoints) {
  const Played played =
      play(b_walks_up({Key::i, Key::l}).at(5000).down(Key::down)
               .down(Key::rshift).at(5300).up(Key::down).up(Key::rshift).at(7000).end());
  expect_a_wounded_a_frame_after(played, 17 + 4 - 7, Posture::protegeD, 0);
  EXPECT_EQ(count_sounds(played, assets::wound), 1);
  EXPECT_EQ(count_sounds(played, assets::blades_clash), 0);
}

// B's overhead chop at A's head: knocked down while A stands, parried in
// silence while A holds the head guard (up and back).
TEST(Combat, HeadGuardParriesTheOverheadChop) {
  for (const bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "guarded" : "standing");
    Script script = b_walks_up().at(4800);
    if (guarded) script.down(Key::i).down(Key::j);
    script.at(5000).down(Key::down).down(Key::right).down(Key::rshift)
        .at(5100).up(Key::down).up(Key::right).up(Key::rshift).at(7000).end();
    const Played played = play(script);
    const World& last = played.frames.back();
    EXPECT_EQ(last.a.energy, guarded ? 12 : 11);
    EXPECT_EQ(last.b.score, guarded ? 0 : 100);
    EXPECT_EQ(count_sounds(played, assets::fall), guarded ? 0 : 1);
    EXPECT_EQ(count_sounds(played, assets::blades_clash), 0);
    if (guarded) {
      EXPECT_EQ(last.a.posture, Posture::protegeH);
    }
  }
}

bool cell_all(const platform::Frame& page, int row, int column, int colour) {
  for (int y = 8 * (row - 1); y < 8 * row; ++y)
    for (int x = 8 * (column - 1); x < 8 * column; ++x)
      if (page.pixels[y * platform::screen_width + x] != colour) return false;
  return true;
}

// B walks into A's body chops, held with the attack from the walk-in on:
// twelve wounds, the last silent, 250 points each, and B dies; its energy
// field is gone from the page while A's stands whole.
TEST(Combat, ARoundFoughtToADeath) {
  const Played played = play(Script(to_two_player_fight()).at(3500).down(Key::left)
                                 .down(Key::l).down(Key::space).at(20000).end());
  const World& last = played.frames.back();
  EXPECT_EQ(last.b.posture, Posture::mort);
  EXPECT_EQ(last.b.energy, 0);
  EXPECT_EQ(last.a.score, 12 * 250);
  EXPECT_EQ(last.a.posture, Posture::vainqueurKO);
  EXPECT_EQ(count_sounds(played, assets::wound), 11);

  // B's energy went one point at a time.
  int energy = 12;
  for (const World& w : played.frames) {
    EXPECT_TRUE(w.b.energy == energy || w.b.energy == energy - 1);
    energy = w.b.energy;
  }

  const auto& page = played.platform->last_frame();
  ASSERT_TRUE(page);
  int a_blocks_gone = 0;
  for (int row : {1, 2}) {
    for (int column = 1; column <= 6; ++column) {
      EXPECT_TRUE(cell_all(*page, row, column + 34, 1)) << row << "," << column + 34;
      a_blocks_gone += cell_all(*page, row, column, 1);
    }
  }
  EXPECT_EQ(a_blocks_gone, 0);
}

}  // namespace
