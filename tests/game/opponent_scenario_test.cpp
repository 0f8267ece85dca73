// The computer opponent from program start, on the headless platform: the
// one-player game's first opponent coming on, waiting for its chance and
// attacking; standing off while A backs away and rolling in once A is far;
// beheading an A that stands still just out of reach.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenario.h"

namespace {

using namespace scenario;
using game::Clock;
using game::Posture;
using game::StickDirection;
using game::World;

// The one-player fight starts from the main menu at 500 ms; its frames then
// come every 10 ms.
constexpr std::uint64_t ms_of_clock(Clock clock) { return 487 + 10 * clock; }

Script one_player_game() { return Script(to_main_menu()).tap(Key::digit1); }

int gap(const World& w) { return w.b.column - w.a.column; }

// The frames of the first round after the walk-in, up to a clock.
std::vector<const World*> fought(const Played& played, Clock until) {
  std::vector<const World*> found;
  for (const World& w : played.frames) {
    if (w.round.frame_clock > until) break;
    if (!w.round.walk_in) found.push_back(&w);
  }
  return found;
}

// The first of these frames with B in a posture.
const World* first_with_b_in(const std::vector<const World*>& frames, Posture posture) {
  for (const World* w : frames)
    if (w->b.posture == posture) return w;
  return nullptr;
}

// A move the computer started on this frame.
bool starts_a_move(const World& w) {
  return w.b.move_lock && w.b.move_start == w.round.frame_clock;
}

TEST(OpponentScenario, ComesOnWaitsForItsChanceAndAttacks) {
  const Played played = play(one_player_game().at(ms_of_clock(1000)).end());
  const std::vector<const World*> frames = fought(played, 990);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front()->ladder.level, 0);

  // From the walk-in's end B comes on, one free step after another, and
  // stops nine columns from A: in reach of nothing.
  const World* first_move = nullptr;
  const World* before = nullptr;
  for (const World* w : frames) {
    if (starts_a_move(*w)) {
      first_move = w;
      break;
    }
    ASSERT_FALSE(w->b.move_lock) << w->round.frame_clock;
    ASSERT_GE(gap(*w), 8) << w->round.frame_clock;
    // (A frame's records show the gap after B's step: B decided on the last.)
    const bool waited_at_nine = before && gap(*before) == 9 && gap(*w) == 9;
    before = w;
    if (waited_at_nine && w->a.idle_frames <= 200) {
      EXPECT_EQ(w->b.posture, Posture::debout) << w->round.frame_clock;
      EXPECT_EQ(w->b.direction, StickDirection::neutre) << w->round.frame_clock;
    }
  }
  // Once A has stood idle for over 200 frames B steps in and opens its
  // middle-range cycle with the kick.
  ASSERT_TRUE(first_move);
  EXPECT_EQ(gap(*first_move), 8);
  EXPECT_GT(first_move->a.idle_frames, 200);
  EXPECT_EQ(first_move->b.posture, Posture::coupdepied);
  EXPECT_EQ(first_move->opponent.cycle_step, 1);

  // The cycle goes on move after move; its standing and crouching steps are
  // pauses that let go after 40 frames, and B decides on the frame after.
  std::vector<Posture> moves;
  Clock pause_start = 0;
  for (const World* w : frames) {
    if (!starts_a_move(*w)) continue;
    moves.push_back(w->b.posture);
    if (w->b.posture == Posture::debout && !pause_start) pause_start = w->round.frame_clock;
  }
  const std::vector<Posture> middle_cycle = {Posture::coupdepied, Posture::debout,
                                             Posture::araignee,   Posture::debout,
                                             Posture::assis2,     Posture::genou,
                                             Posture::coupdepied};
  ASSERT_GE(moves.size(), middle_cycle.size());
  EXPECT_EQ(std::vector<Posture>(moves.begin(), moves.begin() + middle_cycle.size()),
            middle_cycle);
  ASSERT_NE(pause_start, 0);
  EXPECT_TRUE(played.at_clock(pause_start + 40).b.move_lock);
  EXPECT_FALSE(played.at_clock(pause_start + 41).b.move_lock);
  const World& next = played.at_clock(pause_start + 42);
  EXPECT_EQ(next.b.posture, Posture::araignee);
  EXPECT_TRUE(starts_a_move(next));
}

TEST(OpponentScenario, StandsOffWhileABacksAwayThenRollsIn) {
  const Played played = play(one_player_game()
                                  .at(ms_of_clock(250)).down(Key::j)
                                  .at(ms_of_clock(550)).up(Key::j)
                                  .at(ms_of_clock(600)).end());
  const std::vector<const World*> frames = fought(played, 590);
  const World* roll = first_with_b_in(frames, Posture::rouladeAV);
  ASSERT_TRUE(roll);
  // Until it rolls, B stands still while A backs away from it.
  for (const World* w : frames) {
    if (w == roll) break;
    if (w->a.direction == StickDirection::gauche && gap(*w) >= 10) {
      EXPECT_EQ(w->b.posture, Posture::debout) << w->round.frame_clock;
      EXPECT_FALSE(w->b.move_lock) << w->round.frame_clock;
    }
  }
  EXPECT_EQ(gap(*roll), 15);
  EXPECT_TRUE(starts_a_move(*roll));
  // The roll carries B most of the way; the close-range cycle follows.
  const World& after = played.at_clock(roll->round.frame_clock + 80);
  EXPECT_LE(gap(after), 9);
  EXPECT_EQ(after.b.posture, Posture::coupdepied);
}

TEST(OpponentScenario, BeheadsAStandingFighterTwelveColumnsAway) {
  // A backs off three columns from the nine B waits at, then stands.
  const Played played = play(one_player_game()
                                  .at(ms_of_clock(251)).down(Key::j)
                                  .at(ms_of_clock(291)).up(Key::j)
                                  .at(ms_of_clock(450)).end());
  const World* spin = first_with_b_in(fought(played, 440), Posture::decapite);
  ASSERT_TRUE(spin);
  EXPECT_EQ(gap(*spin), 12);
  EXPECT_EQ(spin->a.posture, Posture::debout);
  EXPECT_TRUE(starts_a_move(*spin));
  EXPECT_EQ(played.at_clock(spin->round.frame_clock + 110).a.posture, Posture::mortdecap);
}

}  // namespace
