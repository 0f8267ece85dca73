// The two shapes of the timing tables: which rung acts on which frame, which
// frame an event fires on, and the order every table is checked for as the
// game is built.
#include <gtest/gtest.h>

#include "model/timing.h"

namespace {

using game::Events;
using game::Rungs;

struct Rung {
  int after;
  char name;
};
struct Event {
  int at;
  char name;
};

// Rungs from the latest down, events from the earliest on; two rows on one
// frame are out of order too.
constexpr Rung rungs_in_order[] = {{40, 'c'}, {10, 'b'}, {-1, 'a'}};
constexpr Rung rungs_from_frame_one[] = {{40, 'c'}, {10, 'b'}, {0, 'a'}};
constexpr Rung rungs_upward[] = {{10, 'b'}, {40, 'c'}};
constexpr Rung rungs_on_one_frame[] = {{10, 'b'}, {10, 'c'}};
static_assert(game::listed_latest_first<Rung>(rungs_in_order));
static_assert(!game::listed_latest_first<Rung>(rungs_upward));
static_assert(!game::listed_latest_first<Rung>(rungs_on_one_frame));

constexpr Event events_in_order[] = {{2, 'a'}, {8, 'b'}};
constexpr Event events_downward[] = {{8, 'b'}, {2, 'a'}};
constexpr Event events_on_one_frame[] = {{2, 'a'}, {2, 'b'}};
static_assert(game::listed_earliest_first<Event>(events_in_order));
static_assert(!game::listed_earliest_first<Event>(events_downward));
static_assert(!game::listed_earliest_first<Event>(events_on_one_frame));

char acting(Rungs<Rung> rungs, game::Clock elapsed) {
  const Rung* rung = game::latest_passed(rungs, elapsed);
  return rung ? rung->name : '-';
}

char firing(Events<Event> events, game::Clock now) {
  const Event* event = game::event_at(events, now);
  return event ? event->name : '-';
}

// A rung holds from the frame after its number on, strictly; after -1 it
// holds from the first frame.
TEST(Rungs, TheLatestRungPassedActsFromTheFrameAfterItsNumber) {
  const struct {
    game::Clock elapsed;
    char from_frame_one;
    char from_the_start;
  } cases[] = {
      {0, '-', 'a'},  {1, 'a', 'a'},  {10, 'a', 'a'},   {11, 'b', 'b'},
      {40, 'b', 'b'}, {41, 'c', 'c'}, {1000, 'c', 'c'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(acting(rungs_from_frame_one, c.elapsed), c.from_frame_one) << "frame " << c.elapsed;
    EXPECT_EQ(acting(rungs_in_order, c.elapsed), c.from_the_start) << "frame " << c.elapsed;
  }
}

// A rung under another must act on two frames of its own: one squeezed
// between two rungs one frame apart, or left one frame by the events, is an
// event written as rungs.
constexpr Rung rungs_one_frame_apart[] = {{31, 'r'}, {30, 's'}, {5, 'w'}};
static_assert(!game::no_one_frame_rung<Rung, Event>(rungs_one_frame_apart, {}));
static_assert(game::no_one_frame_rung<Rung, Event>(rungs_in_order, {}));
constexpr Rung rungs_two_frames_apart[] = {{38, 'r'}, {36, 'w'}};
constexpr Event event_in_between[] = {{37, 's'}};
static_assert(!game::no_one_frame_rung<Rung, Event>(rungs_two_frames_apart, event_in_between));
constexpr Event event_on_top[] = {{39, 's'}};
static_assert(game::no_one_frame_rung<Rung, Event>(rungs_two_frames_apart, event_on_top));

TEST(Events, AnEventFiresOnItsOwnFrameAlone) {
  const struct {
    game::Clock now;
    char fires;
  } cases[] = {{1, '-'}, {2, 'a'}, {3, '-'}, {7, '-'}, {8, 'b'}, {9, '-'}};
  for (const auto& c : cases)
    EXPECT_EQ(firing(events_in_order, c.now), c.fires) << "frame " << c.now;
}

// A move with both kinds: the event of a frame takes it from the rung that
// holds there; before the first of either, nothing acts.
constexpr game::Rung<char> strike_rungs[] = {{90, 'f'}, {61, 'r'}, {31, 'w'}, {5, 'c'}};
constexpr game::Event<char> strike_events[] = {{31, 's'}, {61, 'S'}};
constexpr game::Timing<char> strike{strike_rungs, strike_events};

TEST(Timing, AnEventTakesItsFrameFromTheRungs) {
  const struct {
    game::Clock elapsed;
    char acts;
  } cases[] = {{5, '-'},  {6, 'c'},  {30, 'c'}, {31, 's'}, {32, 'w'},
               {60, 'w'}, {61, 'S'}, {62, 'r'}, {90, 'r'}, {91, 'f'}};
  for (const auto& c : cases) {
    const char* step = game::step_at(strike, c.elapsed);
    EXPECT_EQ(step ? *step : '-', c.acts) << "frame " << c.elapsed;
  }
}

// A table read on every frame gives a rung on every frame, its bottom one
// from frame 0 (and before, should a clock ever run behind its start).
TEST(RungsFromStart, SomeRungActsOnEveryFrame) {
  const struct {
    game::Clock elapsed;
    char acts;
  } cases[] = {{-3, 'a'}, {0, 'a'}, {10, 'a'}, {11, 'b'}, {41, 'c'}};
  for (const auto& c : cases)
    EXPECT_EQ(game::rung_at<Rung>(rungs_in_order, c.elapsed).name, c.acts) << "frame " << c.elapsed;
}

}  // namespace
