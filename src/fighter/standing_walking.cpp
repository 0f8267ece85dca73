// Standing, the idle animation and the two walks: what a fighter does when it
// is not busy with a move. None of these takes a lock of its own, except the
// idle animation, so the controls and the move choice run on every frame of
// them and any move can start from them at once.
#include <array>

#include "fighter/blocks.h"
#include "fighter/walks.h"
#include "model/zones.h"

namespace fighter {
namespace {

using game::Posture;
using game::SpriteFrame;

namespace rows = game::rows;

// ---- Standing -----------------------------------------------------------------

// Fighter B stands for the princess in the closing scene; she is never seen
// the other way round.
bool stands_as_princess(const Turn& t) {
  return t.side.may_stand_for_princess() && t.world.ladder.closing_scene;
}

// The plain shape a fighter returns to after every move: legs back down, neck
// bare and back up where a rolling fighter A had lowered it (a roll cut short
// by a blow never gets to lift it), weapon at rest behind it, no more hit blood.
BlockEnd standing(Turn& t) {
  const bool princess = stands_as_princess(t);
  t.self.frame_name = princess ? SpriteFrame::ysmera : t.side.frame(SpriteFrame::debout);
  t.self.neck_exposed = !princess;  // she cannot be beheaded
  t.self.bleeding = false;
  t.self.weapon_col = t.back_edge();
  t.self.neck_row = rows::neck;
  t.self.legs_row = rows::legs;
  t.self.weapon_row = rows::weapon_rest;  // a resting sword can never wound
  t.zones_at(t.front_edge());
  // The computer makes B stand still as a move of its own: a pause that ends
  // after 40 frames, when it decides again.
  if (driven_by_computer(t.side.who, t.world.round.game_mode) && t.elapsed() > 40)
    t.self.move_lock = false;
  return BlockEnd::carry_on;
}

// ---- The idle animation -----------------------------------------------------------

// A fighter left alone shifts its weight. The first 15 frames keep the frame
// shown before (the standing one).
constexpr FrameRung idle_rungs[] = {
    {75, SpriteFrame::attente1}, {60, SpriteFrame::attente2}, {45, SpriteFrame::attente3},
    {30, SpriteFrame::attente2}, {15, SpriteFrame::attente1},
};
constexpr int idle_length = 100;

BlockEnd idling(Turn& t) {
  t.zones_at(t.front_edge());
  if (t.elapsed() > idle_length) {
    t.self.move_lock = false;
    t.self.idle_frames = 1;
    t.set(Posture::debout);
    return BlockEnd::end_turn;
  }
  if (const FrameRung* rung = latest_passed<FrameRung>(idle_rungs, t.elapsed())) {
    t.show(rung->frame);
    return BlockEnd::end_turn;
  }
  return BlockEnd::carry_on;
}

// ---- Walking ---------------------------------------------------------------------

// A walk cycle is four phases of one column each, then the fighter stands;
// the step counter names the phase the move choice continues with.
struct WalkPhase {
  SpriteFrame shown;  // set every frame; none keeps the frame of the last step
  SpriteFrame step_frame;
};

struct Walk {
  std::array<WalkPhase, 4> phases;
  Walking way;
  int game::Fighter::*step_counter;
};

// Both walks' times, from the cycle's move start: the latest rung passed is
// the phase the cycle has reached. A phase's step (phase 4's: the fighter
// stands, and a new cycle may begin) is due once the cycle has reached it, so
// a phase resumed late, after turning back or after a blow, steps at once.
struct CycleRung {
  int after;
  int phase;
};
constexpr CycleRung cycle_rungs[] = {{72, 4}, {54, 3}, {36, 2}, {18, 1}, {from_the_start, 0}};
constexpr Rungs<CycleRung> walk_cycle = cycle_rungs;

// The feet move through the frames one way walking forward, the other way back.
constexpr Walk forward_walk{{{{SpriteFrame::none, SpriteFrame::marche1},
                              {SpriteFrame::none, SpriteFrame::marche2},
                              {SpriteFrame::marche2, SpriteFrame::marche3},
                              {SpriteFrame::marche3, SpriteFrame::debout}}},
                            Walking::forward,
                            &game::Fighter::walk_forward_step};
constexpr Walk backward_walk{{{{SpriteFrame::none, SpriteFrame::marche3},
                               {SpriteFrame::none, SpriteFrame::marche2},
                               {SpriteFrame::marche2, SpriteFrame::marche1},
                               {SpriteFrame::marche1, SpriteFrame::debout}}},
                             Walking::back,
                             &game::Fighter::walk_back_step};

template <const Walk& walk, int phase>
BlockEnd walking(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.weapon_col = t.back_edge();
  if constexpr (phase < 4) {
    if (walk.phases[phase].shown != SpriteFrame::none) t.show(walk.phases[phase].shown);
  } else {
    t.show(SpriteFrame::debout);
  }
  if (strike_from_walk(t, walk.way)) return BlockEnd::restart;
  const CycleRung* reached = latest_passed(walk_cycle, t.elapsed());
  if (!reached || reached->phase < phase) return BlockEnd::carry_on;
  if constexpr (phase < 4) {
    t.self.column += (walk.way == Walking::forward ? 1 : -1) * t.side.forward();
    t.show(walk.phases[phase].step_frame);
    t.self.*walk.step_counter = phase + 1;
  } else {
    t.set(Posture::debout);
    t.self.move_start = t.world.round.frame_clock;
    t.self.*walk.step_counter = 0;
  }
  return BlockEnd::carry_on;
}

constexpr BlockEntry blocks[] = {
    {Posture::debout, standing},
    {Posture::attente, idling},
    {Posture::avance, walking<forward_walk, 0>},
    {Posture::avance1, walking<forward_walk, 1>},
    {Posture::avance2, walking<forward_walk, 2>},
    {Posture::avance3, walking<forward_walk, 3>},
    {Posture::avance4, walking<forward_walk, 4>},
    {Posture::recule, walking<backward_walk, 0>},
    {Posture::recule1, walking<backward_walk, 1>},
    {Posture::recule2, walking<backward_walk, 2>},
    {Posture::recule3, walking<backward_walk, 3>},
    {Posture::recule4, walking<backward_walk, 4>},
};

}  // namespace

std::span<const BlockEntry> standing_and_walking_blocks() { return blocks; }

// Nobody strikes while walking into the arena at a round's start, nor while
// walking off it at the end: the forward walk is kept from its body chop
// during the walk-in, the backward walk from its spin during the walk-off.
bool strike_from_walk(Turn& t, Walking way) {
  if (!t.self.attack_held) return false;
  const bool forward = way == Walking::forward;
  if (forward ? t.world.round.walk_in : t.self.walking_off) return false;
  t.start(forward ? Posture::devant : Posture::decapite);
  return true;
}

}  // namespace fighter
