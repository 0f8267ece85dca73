// Timing tables that must not build: compiled by the suite with one of the
// faults below defined, each expected to stop at its own check; with SOUND,
// the same tables put right, which must build.
#include "model/timing.h"

namespace {

using game::Event;
using game::Rung;

struct Row {
  int after;
};
struct Moment {
  int at;
};

#if defined(RUNGS_UPWARD)
constexpr Row upward[] = {{10}, {40}};
constexpr game::Rungs<Row> checked = upward;
#elif defined(EVENTS_DOWNWARD)
constexpr Moment downward[] = {{8}, {2}};
constexpr game::Events<Moment> checked = downward;
#elif defined(ONE_FRAME_RUNG)
// A strike on frame 31 written as a rung after 30 under one after 31.
constexpr Row strike_as_rungs[] = {{31}, {30}, {5}};
constexpr game::Rungs<Row> checked = strike_as_rungs;
#elif defined(RUNG_LEFT_ONE_FRAME)
// The rung after 36 holds on 37 and 38; the event takes 37.
constexpr Rung<char> rungs[] = {{38, 'r'}, {36, 'w'}};
constexpr Event<char> events[] = {{37, 's'}};
constexpr game::Timing<char> checked{rungs, events};
#elif defined(BOTTOM_FROM_FRAME_ONE)
constexpr Row from_frame_one[] = {{20}, {10}, {0}};
constexpr game::RungsFromStart<Row> checked = from_frame_one;
#elif defined(SOUND)
constexpr Row downward[] = {{40}, {31}, {5}};
constexpr game::Rungs<Row> rungs_checked = downward;
constexpr Moment upward[] = {{2}, {8}};
constexpr game::Events<Moment> events_checked = upward;
constexpr Rung<char> rungs[] = {{38, 'r'}, {35, 'w'}};
constexpr Event<char> events[] = {{37, 's'}};
constexpr game::Timing<char> timing_checked{rungs, events};
constexpr Row from_the_start[] = {{20}, {10}, {game::from_the_start}};
constexpr game::RungsFromStart<Row> from_start_checked = from_the_start;
#endif

}  // namespace
