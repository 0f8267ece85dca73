// The opponents of the ladder, as two lists of rules with their move cycles.
//
// Both lists close in the same way: from far off B rolls in, in the middle
// distances it walks up (or waits while A backs away), and at a gap of 12 it
// punishes a standing A with the beheading spin. Within reach each list
// answers the moves of A it knows, then falls back on its move cycle. The
// counts of blows B has taken this round let B learn: a fighter A that keeps
// scoring with the same blow finds it answered.
#include <array>

#include "opponent/rules.h"

namespace opponent {
namespace {

using game::OpponentMemory;
using P = game::Posture;

constexpr Band far = at_least(15);
constexpr Band within_far = at_most(14);
constexpr Band approach = {10, 14};
constexpr Band middle = {7, 8};
// The fighters overlapping or crossed after a roll counts as close too.
constexpr Band close = at_most(6);

constexpr Taken head_knockdowns_above(int n) { return {&OpponentMemory::head_knockdowns, n}; }
constexpr Taken neck_wounds_above(int n) { return {&OpponentMemory::neck_wounds, n}; }
constexpr Taken legs_hits_above(int n) { return {&OpponentMemory::legs_hits, n}; }

// ---- Levels 0, 1, 2, 3 and 6 --------------------------------------------------
//
// At a gap of 9 this opponent only walks in, and the level-3 opponent is the
// guarded one: it blocks A's beheading spin and body chop. Learning comes
// only above level 1.

// clang-format off
constexpr Rule steady_rules[] = {
    {.band = far, .act = Act::start, .move = P::rouladeAV},
    // The beheading spin met anywhere within reach.
    {.band = within_far, .levels = only_level(6), .a_posture = {P::decapite}, .act = Act::start,
     .move = P::genou},
    // Cut at the neck often enough, it ducks the spin instead; with the fighters
    // the other way round it ducks while A shows the wind-up that its neck chop
    // and the start of its spin share.
    {.band = within_far, .levels = only_level(3), .taken = neck_wounds_above(2),
     .a_posture = {P::decapite}, .a_frame_when_mirrored = game::SpriteFrame::cou1,
     .act = Act::set, .move = P::assis2},
    {.band = within_far, .levels = only_level(3), .a_posture = {P::decapite}, .act = Act::guard,
     .move = P::protegeD},
    {.band = exactly(12), .a_posture = {P::debout}, .act = Act::start, .move = P::decapite},
    {.band = approach, .a_moves_away = true, .act = Act::set, .move = P::debout},
    {.band = approach, .act = Act::walk},
    {.band = exactly(9), .a_idle_long = true, .act = Act::walk},
    {.band = exactly(9), .a_posture = {P::rouladeAR}, .act = Act::start, .move = P::devant},
    {.band = exactly(9), .a_locked = true, .act = Act::walk},
    {.band = middle, .a_posture = {P::rouladeAV}, .act = Act::start, .move = P::saute},
    {.band = middle, .a_posture = {P::rouladeAR}, .act = Act::start, .move = P::genou},
    {.band = middle, .a_moves_away = true, .act = Act::start, .move = P::araignee},
    {.band = middle, .levels = above_level(1), .taken = legs_hits_above(4),
     .a_posture = {P::genou, P::assis2}, .act = Act::start, .move = P::genou},
    {.band = middle, .levels = above_level(1), .taken = legs_hits_above(2),
     .a_posture = {P::assis2}, .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .levels = above_level(1), .taken = neck_wounds_above(2),
     .a_posture = {P::cou}, .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .levels = above_level(1), .taken = head_knockdowns_above(2),
     .a_posture = {P::front}, .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .act = Act::middle_cycle},
    {.band = close, .a_posture = {P::saute}, .act = Act::start, .move = P::rouladeAV},
    {.band = close, .levels = only_level(3), .a_posture = {P::devant}, .act = Act::guard,
     .move = P::protegeD},
    {.band = close, .levels = only_level(2), .a_posture = {P::genou}, .act = Act::start,
     .move = P::saute},
    {.band = close, .levels = above_level(1), .taken = legs_hits_above(4),
     .a_posture = {P::genou, P::assis2}, .act = Act::start, .move = P::genou},
    {.band = close, .levels = above_level(1), .taken = legs_hits_above(2),
     .a_posture = {P::coupdepied}, .act = Act::start, .move = P::rouladeAV},
    {.band = close, .levels = above_level(1), .taken = legs_hits_above(2),
     .a_posture = {P::genou, P::assis2}, .act = Act::start, .move = P::rouladeAV},
    {.band = close, .act = Act::close_cycle},
};
// clang-format on

// The middle cycle has no eighth step: a cycle left at step 7 by close range
// makes B wait at middle range until the gap changes.
constexpr std::array<CycleStep, 7> steady_middle_cycle = {{
    {Act::start, P::coupdepied},
    {Act::start, P::debout},
    {Act::start, P::araignee},
    {Act::start, P::debout},
    {Act::start, P::assis2},
    {Act::start, P::genou},
    {Act::walk},
}};

// The standing and crouching steps are pauses of 40 frames; the crouch sets
// up the leg chop that follows it.
constexpr std::array<CycleStep, 8> steady_close_cycle = {{
    {Act::start, P::coupdepied},
    {Act::start, P::coupdetete},
    {Act::start, P::araignee},
    {Act::start, P::debout},
    {Act::start, P::assis2},
    {Act::start, P::genou},
    {Act::start, P::debout},
    {Act::walk},
}};

// ---- Levels 4, 5 and 7 ----------------------------------------------------------
//
// Sharper: at a gap of 9 B attacks where the steady opponent walks in, it
// learns from the first level of the group, and its cycles are all blows.
// The level-5 opponent also guards its head against the overhead chop and
// jumps A's forward roll.

// clang-format off
constexpr Rule sharp_rules[] = {
    {.band = far, .act = Act::start, .move = P::rouladeAV},
    {.band = exactly(12), .a_posture = {P::debout}, .act = Act::start, .move = P::decapite},
    {.band = approach, .a_moves_away = true, .act = Act::set, .move = P::debout},
    {.band = approach, .act = Act::walk},
    {.band = exactly(9), .a_idle_long = true, .act = Act::start, .move = P::decapite},
    {.band = exactly(9), .a_posture = {P::rouladeAR}, .act = Act::start, .move = P::genou},
    {.band = exactly(9), .a_locked = true, .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .a_posture = {P::rouladeAV}, .act = Act::start, .move = P::saute},
    {.band = middle, .a_posture = {P::rouladeAR}, .act = Act::start, .move = P::genou},
    {.band = middle, .a_moves_away = true, .act = Act::start, .move = P::araignee},
    {.band = middle, .levels = only_level(5), .a_posture = {P::front}, .act = Act::guard,
     .move = P::protegeH},
    {.band = middle, .taken = legs_hits_above(4), .a_posture = {P::genou, P::assis2},
     .act = Act::start, .move = P::genou},
    {.band = middle, .taken = legs_hits_above(2), .a_posture = {P::genou, P::assis2},
     .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .taken = neck_wounds_above(2), .a_posture = {P::cou}, .act = Act::start,
     .move = P::genou},
    {.band = middle, .taken = head_knockdowns_above(2), .a_posture = {P::front},
     .act = Act::start, .move = P::rouladeAV},
    {.band = middle, .act = Act::middle_cycle},
    {.band = close, .a_posture = {P::saute}, .act = Act::start, .move = P::rouladeAV},
    {.band = close, .levels = only_level(5), .a_posture = {P::rouladeAV}, .act = Act::start,
     .move = P::saute},
    {.band = close, .taken = legs_hits_above(4), .a_posture = {P::genou, P::assis2},
     .act = Act::start, .move = P::genou},
    {.band = close, .taken = legs_hits_above(2), .a_posture = {P::coupdepied}, .act = Act::start,
     .move = P::rouladeAV},
    {.band = close, .taken = legs_hits_above(2), .a_posture = {P::genou, P::assis2},
     .act = Act::start, .move = P::rouladeAV},
    {.band = close, .act = Act::close_cycle},
};
// clang-format on

constexpr std::array<CycleStep, 6> sharp_middle_cycle = {{
    {Act::start, P::devant},
    {Act::start, P::front},
    {Act::start, P::araignee},
    {Act::start, P::araignee},
    {Act::start, P::cou},
    {Act::walk},
}};

constexpr std::array<CycleStep, 6> sharp_close_cycle = {{
    {Act::start, P::coupdepied},
    {Act::start, P::coupdetete},
    {Act::start, P::araignee},
    {Act::start, P::genou},
    {Act::start, P::genou},
    {Act::walk},
}};

static_assert(is_cycle(steady_middle_cycle) && is_cycle(steady_close_cycle));
static_assert(is_cycle(sharp_middle_cycle) && is_cycle(sharp_close_cycle));
// The step count the two groups share lives in the opponent's memory; each
// group's cycles reach exactly these steps.
static_assert(steady_close_cycle.size() == max_cycle_step + 1);
static_assert(sharp_middle_cycle.size() == sharp_close_cycle.size());

constexpr RuleGroup groups[] = {
    {only_level(0) | only_level(1) | only_level(2) | only_level(3) | only_level(6), steady_rules,
     steady_middle_cycle, steady_close_cycle},
    {only_level(4) | only_level(5) | only_level(7), sharp_rules, sharp_middle_cycle,
     sharp_close_cycle},
};

}  // namespace

std::span<const RuleGroup> rule_groups() { return groups; }

}  // namespace opponent
