// The two shapes of the game's timing tables. Every move, pose and scene is
// timed in frames from a start (a move start, a borrowed clock), and its
// table says what happens as that time goes by. There are two kinds:
//
// - Rungs: what holds from a frame on. A rung "after N" holds on every frame
//   on which the time has passed N, strictly: from frame N + 1 on (a rung
//   after -1 holds from frame 0). The rungs are listed from the latest down,
//   and the latest rung passed acts alone. Two neighbouring rungs after N and
//   after N - 1 make an event of the single frame N, lost if the block does
//   not run on that frame.
// - Events: what happens on one frame alone. An event "at N" acts on the
//   frame whose time is exactly N and on no other; the events are listed from
//   the earliest on.
//
// A table is checked as the game is built: a rung not below the one above it,
// or an event not after the one before it, stops the build (with a call to
// one of the two functions named below). The tables are constants of the
// game; the checked views below can only be made from them.
#pragma once

#include <cstddef>
#include <span>

#include "model/records.h"

namespace fighter {

// Listed from the latest down: each rung's number below the one above it.
template <typename Rung>
constexpr bool listed_latest_first(std::span<const Rung> rungs) {
  for (std::size_t i = 1; i < rungs.size(); ++i)
    if (!(rungs[i].after < rungs[i - 1].after)) return false;
  return true;
}

// Listed from the earliest on: each event's frame after the one before it.
template <typename Event>
constexpr bool listed_earliest_first(std::span<const Event> events) {
  for (std::size_t i = 1; i < events.size(); ++i)
    if (!(events[i].at > events[i - 1].at)) return false;
  return true;
}

// Not constant: a table that calls them cannot be built.
inline void rungs_must_be_listed_latest_first() {}
inline void events_must_be_listed_earliest_first() {}

// A rung table, checked: made from a constant array of rungs, each with an
// `int after`.
template <typename Rung>
class Rungs {
 public:
  template <typename Table>
  consteval Rungs(const Table& rungs) : rungs_(rungs) {
    if (!listed_latest_first(rungs_)) rungs_must_be_listed_latest_first();
  }
  constexpr std::span<const Rung> rows() const { return rungs_; }

 private:
  std::span<const Rung> rungs_;
};

// An event table, checked: made from a constant array of events, each with
// an `int at`.
template <typename Event>
class Events {
 public:
  template <typename Table>
  consteval Events(const Table& events) : events_(events) {
    if (!listed_earliest_first(events_)) events_must_be_listed_earliest_first();
  }
  constexpr std::span<const Event> rows() const { return events_; }

 private:
  std::span<const Event> events_;
};

// The latest rung whose time has passed at `elapsed`; none before the
// earliest. A table given by name is checked there (it must be a constant).
template <typename Rung>
constexpr const Rung* latest_passed(Rungs<Rung> rungs, game::Clock elapsed) {
  for (const Rung& rung : rungs.rows())
    if (elapsed > rung.after) return &rung;
  return nullptr;
}

// The event of this very frame, if there is one.
template <typename Event>
constexpr const Event* event_at(Events<Event> events, game::Clock now) {
  for (const Event& event : events.rows())
    if (event.at == now) return &event;
  return nullptr;
}

// A rung that only changes the frame shown.
struct FrameRung {
  int after;
  game::SpriteFrame frame;
};

}  // namespace fighter
