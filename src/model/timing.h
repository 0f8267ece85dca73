// The shapes of the game's timing tables. Every move, pose and scene is timed
// in frames from a start (a move start, a borrowed clock), and its table says
// what happens as that time goes by. There are two kinds of rows:
//
// - Rungs: what holds from a frame on. A rung "after N" holds on every frame
//   on which the time has passed N, strictly: from frame N + 1 on (a rung
//   after -1 holds from frame 0). The rungs are listed from the latest down,
//   and the latest rung passed acts alone.
// - Events: what happens on one frame alone. An event "at N" acts on the
//   frame whose time is exactly N and on no other, and is lost if its block
//   does not run on that frame; the events are listed from the earliest on.
//
// A one-frame action is always an event, never a rung squeezed between two
// others: a rung that would act on a single frame stops the build, so moving
// one row cannot widen an event silently. A move with both kinds (`Timing`)
// plays the event of the frame, if there is one, in place of the rung.
//
// A table is checked as the game is built: a row out of order, a rung of one
// frame, or a table read on every frame (`RungsFromStart`) whose bottom rung
// does not hold from frame 0 stops the build, with a call to one of the
// functions named below. The tables are constants of the game; the checked
// views can only be made from them.
#pragma once

#include <cstddef>
#include <span>

#include "model/records.h"

namespace game {

// Listed from the latest down: each rung's number below the one above it.
template <typename RungRow>
constexpr bool listed_latest_first(std::span<const RungRow> rungs) {
  for (std::size_t i = 1; i < rungs.size(); ++i)
    if (!(rungs[i].after < rungs[i - 1].after)) return false;
  return true;
}

// Listed from the earliest on: each event's frame after the one before it.
template <typename EventRow>
constexpr bool listed_earliest_first(std::span<const EventRow> events) {
  for (std::size_t i = 1; i < events.size(); ++i)
    if (!(events[i].at > events[i - 1].at)) return false;
  return true;
}

// How many frames of the rung below `above` (from after its own number up to
// the frame `above` takes over) no event takes.
template <typename RungRow, typename EventRow>
constexpr int own_frames(const RungRow& rung, const RungRow& above,
                         std::span<const EventRow> events) {
  int frames = above.after - rung.after;
  for (const EventRow& event : events)
    if (event.at > rung.after && event.at <= above.after) --frames;
  return frames;
}

// Every rung under another acts on two frames at least.
template <typename RungRow, typename EventRow>
constexpr bool no_one_frame_rung(std::span<const RungRow> rungs, std::span<const EventRow> events) {
  for (std::size_t i = 1; i < rungs.size(); ++i)
    if (own_frames(rungs[i], rungs[i - 1], events) < 2) return false;
  return true;
}

// The bottom rung holds from frame 0.
inline constexpr int from_the_start = -1;

// Not constant: a table that calls them cannot be built.
inline void rungs_must_be_listed_latest_first() {}
inline void events_must_be_listed_earliest_first() {}
inline void one_frame_rungs_must_be_events() {}
inline void bottom_rung_must_hold_from_frame_zero() {}

// A table's events, when it has none.
struct NoEvent {
  int at;
};

// A rung table, checked: made from a constant array of rungs, each with an
// `int after`.
template <typename RungRow>
class Rungs {
 public:
  template <typename Table>
  consteval Rungs(const Table& rungs) : rungs_(rungs) {
    if (!listed_latest_first(rungs_)) rungs_must_be_listed_latest_first();
    if (!no_one_frame_rung(rungs_, std::span<const NoEvent>{})) one_frame_rungs_must_be_events();
  }
  constexpr std::span<const RungRow> rows() const { return rungs_; }

 private:
  std::span<const RungRow> rungs_;
};

// A rung table read on every frame: its bottom rung holds from frame 0, so
// some rung always acts.
template <typename RungRow>
class RungsFromStart : public Rungs<RungRow> {
 public:
  template <typename Table>
  consteval RungsFromStart(const Table& rungs) : Rungs<RungRow>(rungs) {
    if (this->rows().empty() || this->rows().back().after != from_the_start)
      bottom_rung_must_hold_from_frame_zero();
  }
};

// An event table, checked: made from a constant array of events, each with
// an `int at`.
template <typename EventRow>
class Events {
 public:
  template <typename Table>
  consteval Events(const Table& events) : events_(events) {
    if (!listed_earliest_first(events_)) events_must_be_listed_earliest_first();
  }
  constexpr Events() = default;  // none
  constexpr std::span<const EventRow> rows() const { return events_; }

 private:
  std::span<const EventRow> events_;
};

template <typename RungRow>
constexpr const RungRow* first_passed(std::span<const RungRow> rungs, Clock elapsed) {
  for (const RungRow& rung : rungs)
    if (elapsed > rung.after) return &rung;
  return nullptr;
}

// The latest rung whose time has passed at `elapsed`; none before the
// earliest. A table given by name is checked there (it must be a constant).
template <typename RungRow>
constexpr const RungRow* latest_passed(Rungs<RungRow> rungs, Clock elapsed) {
  return first_passed(rungs.rows(), elapsed);
}

// The rung acting at `elapsed` in a table read on every frame.
template <typename RungRow>
constexpr const RungRow& rung_at(RungsFromStart<RungRow> rungs, Clock elapsed) {
  const RungRow* rung = first_passed(rungs.rows(), elapsed);
  return rung ? *rung : rungs.rows().back();  // frame 0 on: the bottom rung
}

// The event of this very frame, if there is one.
template <typename EventRow>
constexpr const EventRow* event_at(Events<EventRow> events, Clock now) {
  for (const EventRow& event : events.rows())
    if (event.at == now) return &event;
  return nullptr;
}

// The rows of a move with both kinds: each says what the move does, `Step`.
template <typename Step>
struct Rung {
  int after;
  Step step;
};
template <typename Step>
struct Event {
  int at;
  Step step;
};

// A move's rungs and its events, checked together: the events take their
// frames from the rungs, and no rung is left with one frame of its own.
template <typename Step>
class Timing {
 public:
  template <typename RungTable, typename EventTable>
  consteval Timing(const RungTable& rungs, const EventTable& events)
      : rungs_(rungs), events_(events) {
    if (!no_one_frame_rung(rungs_.rows(), events_.rows())) one_frame_rungs_must_be_events();
  }
  template <typename RungTable>
  consteval Timing(const RungTable& rungs) : rungs_(rungs) {}  // no events
  constexpr Rungs<Rung<Step>> rungs() const { return rungs_; }
  constexpr Events<Event<Step>> events() const { return events_; }

 private:
  Rungs<Rung<Step>> rungs_;
  Events<Event<Step>> events_;
};

// What the move does at `elapsed`: the event of that frame, or else the
// latest rung passed; none before the first of either.
template <typename Step>
constexpr const Step* step_at(Timing<Step> timing, Clock elapsed) {
  if (const Event<Step>* event = event_at(timing.events(), elapsed)) return &event->step;
  if (const Rung<Step>* rung = latest_passed(timing.rungs(), elapsed)) return &rung->step;
  return nullptr;
}

// A rung that only changes the frame shown.
struct FrameRung {
  int after;
  SpriteFrame frame;
};

}  // namespace game
