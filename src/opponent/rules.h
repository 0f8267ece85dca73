// The computer opponent's rules as data. A rule list is read from the top:
// the first rule whose distance band holds the gap and whose conditions all
// hold does its one thing, and the list is over for the frame. Every name in
// the lists is the plain one, as the fighters stand at the start of a round
// (A on the left); with the fighters the other way round both sides' names
// are read as their mirrored twins.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>

#include "model/arena.h"
#include "model/records.h"

namespace opponent {

// What a rule does when it fires.
enum class Act {
  start,         // a move: B's posture, move start and lock together
  guard,         // a held guard raised afresh: posture and move start, no lock
  set,           // a posture alone (standing still, the held crouch)
  walk,          // B's direction toward A, for B's walking choice
  middle_cycle,  // the move cycle's next step, played at middle range
  close_cycle,   // the move cycle's next step, played at close range
};

// A span of distances from A to B in columns, both ends included.
struct Band {
  int nearest;
  int farthest;
  constexpr bool holds(int gap) const { return gap >= nearest && gap <= farthest; }
};
constexpr int no_bound = std::numeric_limits<int>::max();
constexpr Band exactly(int gap) { return {gap, gap}; }
constexpr Band at_least(int gap) { return {gap, no_bound}; }
constexpr Band at_most(int gap) { return {-no_bound, gap}; }

// The ladder levels a rule plays at, one bit a level.
using Levels = unsigned;
constexpr Levels every_level = (2u << game::last_ladder_level) - 1u;
constexpr Levels only_level(int level) { return 1u << level; }
constexpr Levels above_level(int level) { return every_level & ~((2u << level) - 1u); }

// B has taken more than `above` blows of one kind this round.
struct Taken {
  int game::OpponentMemory::*blows = nullptr;
  int above = 0;
};

struct Rule {
  Band band;
  Levels levels = every_level;
  Taken taken = {};
  // A is in one of these postures (none: any).
  std::array<game::Posture, 2> a_posture = {game::Posture::none, game::Posture::none};
  // With the fighters the other way round, A's frame is looked at instead of
  // its posture (none: the posture, as everywhere else).
  game::SpriteFrame a_frame_when_mirrored = game::SpriteFrame::none;
  bool a_moves_away = false;  // A's direction points away from B
  bool a_idle_long = false;   // A has held no direction for over 200 frames
  bool a_locked = false;      // A is in the middle of a move
  Act act = Act::walk;
  game::Posture move = game::Posture::none;  // B's posture for start, guard and set
};

// The move cycles' shared step count runs from 0 to this (the steady
// opponent's close cycle has the most steps).
constexpr int max_cycle_step = 7;

// One step of a move cycle: a move started (the cycle goes on with the next
// step) or, on the last step, a walk toward A (the cycle begins again).
struct CycleStep {
  Act act;
  game::Posture move = game::Posture::none;
};

// The rules of a group of ladder levels and its two move cycles, which share
// the one step count in the opponent's memory.
struct RuleGroup {
  Levels levels;
  std::span<const Rule> rules;
  std::span<const CycleStep> middle_cycle;
  std::span<const CycleStep> close_cycle;
};

// The two groups: the gentler opponents and the one at level 6, then the
// three sharpest.
std::span<const RuleGroup> rule_groups();

// A cycle starts moves and ends on the one walk that sends it back to step 0.
template <std::size_t N>
constexpr bool is_cycle(const std::array<CycleStep, N>& steps) {
  if (N == 0 || steps[N - 1].act != Act::walk) return false;
  for (std::size_t step = 0; step + 1 < N; ++step)
    if (steps[step].act != Act::start || steps[step].move == game::Posture::none) return false;
  return true;
}

}  // namespace opponent
