// A timing table out of order, which must not build: compiled by the suite
// with RUNGS or EVENTS defined, and expected to stop at the order check.
#include "fighter/timing.h"

namespace {

#if defined(RUNGS)
struct Rung {
  int after;
};
constexpr Rung upward[] = {{10}, {40}};
constexpr fighter::Rungs<Rung> checked = upward;
#elif defined(EVENTS)
struct Event {
  int at;
};
constexpr Event downward[] = {{8}, {2}};
constexpr fighter::Events<Event> checked = downward;
#endif

}  // namespace
