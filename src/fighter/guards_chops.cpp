// The two guards and the four sword chops.
//
// A guard protects only once it is up: raising it is a short locked move, and
// only the held guard that follows parries. The head guard covers the head,
// the body guard the body and the legs; nothing covers the neck.
//
// A chop is a locked move of 92 frames: a wind-up, one swing frame that lifts
// the blade to the row it aims at, one strike frame that thrusts it forward,
// and a recovery. On the strike frame the fighter also draws back its own
// zone of that row, so a blow of the same height that meets the strike
// finds nothing there.
#include <array>
#include <span>

#include "fighter/blocks.h"
#include "model/assets.h"
#include "model/fight_sound.h"
#include "model/zones.h"

namespace fighter {
namespace {

using game::Posture;
using game::SpriteFrame;
using F = SpriteFrame;
using game::Zone;
namespace rows = game::rows;  // every guard and chop stands on both feet: legs on their own row

// ---- Guards -------------------------------------------------------------------

// The head guard is raised with a step back on frame 2; it is up on frame 11.
struct RaiseStep {
  SpriteFrame frame = F::none;  // none keeps the frame shown
  int step = 0;                 // columns forward (+) or back (-)
  bool up = false;              // the held guard from now on, without the lock
};
constexpr Rung<RaiseStep> head_guard_raise_rungs[] = {
    {10, {.up = true}},
    {1, {}},
};
constexpr Event<RaiseStep> head_guard_raise_events[] = {
    {2, {.frame = F::marche1, .step = -1}},
};
constexpr Timing<RaiseStep> head_guard_raise{head_guard_raise_rungs, head_guard_raise_events};

BlockEnd raising_head_guard(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  const RaiseStep* step = step_at(head_guard_raise, t.elapsed());
  if (!step) return BlockEnd::carry_on;
  t.self.column += step->step * t.side.forward();
  if (step->frame != F::none) t.show(step->frame);
  if (step->up) {
    t.self.head_guard_raised = true;
    t.set(Posture::protegeH);
    t.self.move_lock = false;
  }
  return BlockEnd::end_turn;
}

// The body guard covers the neck as it rises: no beheading from here on.
BlockEnd raising_body_guard(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  t.zones_at(t.front_edge());
  t.self.neck_exposed = false;
  t.show(F::protegeH);  // it rises through the head guard's picture
  const int up_after = t.side.raises_body_guard_fast() ? 5 : 10;
  if (t.elapsed() <= up_after) return BlockEnd::end_turn;
  t.set(Posture::protegeD);
  t.self.body_guard_raised = true;
  t.self.move_lock = false;
  return BlockEnd::carry_on;  // the held guard shows on this frame already
}

// A held guard is no move: it lasts while the stick holds it. The attack
// from behind it is the web spin from the head guard, the head butt from the
// body guard.
template <Posture attack, SpriteFrame shown, bool covers_neck>
BlockEnd holding_guard(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  t.zones_at(t.front_edge());
  if (covers_neck) t.self.neck_exposed = false;
  t.show(shown);
  if (!t.self.attack_held) return BlockEnd::end_turn;
  t.start(attack);
  return BlockEnd::restart;
}

// ---- Chops --------------------------------------------------------------------

enum class ChopAct {
  finish,      // the lock is released, the fighter stands (or crouches)
  show,        // the frame alone
  rest,        // the frame (if any) and the weapon back at rest
  strike,      // the thrust, unless the opponent is in the same chop
  swing,       // the blade lifted to the target row, with its sound
  wait,        // nothing
};

struct ChopStep {
  ChopAct act;
  SpriteFrame frame = F::none;
};

struct Chop {
  Zone target;               // the zone row the blade is lifted to
  int reach;                 // columns beyond the back edge of the thrust
  SpriteFrame wind_up;       // shown before the first step (none: the frame before stays)
  Timing<ChopStep> timing;
  Posture ends_in;
  bool crouched;             // the leg chop keeps all but the legs at the back edge
};

constexpr Rung<ChopStep> neck_rungs[] = {
    {90, {ChopAct::finish}}, {80, {ChopAct::rest, F::cou2}}, {61, {ChopAct::rest}},
    {31, {ChopAct::wait}},   {5, {ChopAct::show, F::cou1}},
};
constexpr Event<ChopStep> neck_events[] = {
    {31, {ChopAct::swing, F::cou2}},
    {61, {ChopAct::strike, F::cou3}},
};

// The body and leg chops share their timing; fighter B's is slower.
template <SpriteFrame swung, SpriteFrame struck, int swing, int strike, int recover>
struct LowChop {
  static constexpr std::array<Rung<ChopStep>, 4> rungs = {{
      {90, {ChopAct::finish}},
      {recover - 1, {ChopAct::show, swung}},
      {strike, {ChopAct::rest, struck}},
      {swing, {ChopAct::wait}},
  }};
  static constexpr std::array<Event<ChopStep>, 2> events = {{
      {swing, {ChopAct::swing, swung}},
      {strike, {ChopAct::strike, struck}},
  }};
  static constexpr Timing<ChopStep> timing{rungs, events};
};
using BodyChopA = LowChop<F::devant2, F::devant3, 19, 37, 75>;
using BodyChopB = LowChop<F::devant2, F::devant3, 21, 41, 81>;
using LegChopA = LowChop<F::genou2, F::genou3, 19, 37, 75>;
using LegChopB = LowChop<F::genou2, F::genou3, 21, 41, 81>;

// The overhead chop strikes on frame 46 for both fighters; B raises it later
// and holds the stroke longer.
template <int raise, int swing, int recover>
struct OverheadChop {
  static constexpr std::array<Rung<ChopStep>, 5> rungs = {{
      {90, {ChopAct::finish}},
      {recover - 1, {ChopAct::show, F::front2}},
      {46, {ChopAct::rest, F::front3}},
      {swing, {ChopAct::wait}},
      {raise - 1, {ChopAct::show, F::front1}},
  }};
  static constexpr std::array<Event<ChopStep>, 2> events = {{
      {swing, {ChopAct::swing, F::front2}},
      {46, {ChopAct::strike, F::front3}},
  }};
  static constexpr Timing<ChopStep> timing{rungs, events};
};
using OverheadA = OverheadChop<6, 21, 61>;
using OverheadB = OverheadChop<11, 31, 71>;

constexpr Chop neck_chop{Zone::neck, 7, F::none, {neck_rungs, neck_events}, Posture::debout, false};
constexpr Chop body_chop_a{Zone::body, 6, F::devant1, BodyChopA::timing, Posture::debout, false};
constexpr Chop body_chop_b{Zone::body, 6, F::devant1, BodyChopB::timing, Posture::debout, false};
constexpr Chop leg_chop_a{Zone::legs, 7, F::genou1, LegChopA::timing, Posture::assis2, true};
constexpr Chop leg_chop_b{Zone::legs, 7, F::genou1, LegChopB::timing, Posture::assis2, true};
constexpr Chop overhead_chop_a{Zone::head, 7, F::none, OverheadA::timing, Posture::debout, false};
constexpr Chop overhead_chop_b{Zone::head, 7, F::none, OverheadB::timing, Posture::debout, false};

// Two fighters in the same chop at once cross blades: the strike is held
// back, so neither can be hurt by it.
BlockEnd strike(Turn& t, const Chop& chop) {
  if (t.other.posture == t.self.posture) {
    if (t.side.clash_rings()) game::play_fight_sound(t.world, t.platform, assets::blades_clash);
    return BlockEnd::end_turn;
  }
  game::zone_col(t.self, chop.target) = t.back_edge();
  t.self.weapon_col = t.back_edge() + chop.reach * t.side.forward();
  return BlockEnd::end_turn;
}

BlockEnd play_step(Turn& t, const Chop& chop, const ChopStep& step) {
  if (step.frame != F::none) t.show(step.frame);
  switch (step.act) {
    case ChopAct::finish:
      t.self.move_lock = false;
      t.set(chop.ends_in);
      break;
    case ChopAct::rest: t.self.weapon_col = t.back_edge(); break;
    case ChopAct::strike: return strike(t, chop);
    case ChopAct::swing:
      game::play_fight_sound(t.world, t.platform, assets::sword_swing);
      t.self.weapon_row = game::zone_row(t.self, chop.target);
      break;
    case ChopAct::show:
    case ChopAct::wait: break;
  }
  return BlockEnd::end_turn;
}

BlockEnd chopping(Turn& t, const Chop& chop) {
  t.zones_at(chop.crouched ? t.back_edge() : t.front_edge());
  t.self.legs_col = t.front_edge();
  t.self.legs_row = rows::legs;
  if (const ChopStep* step = step_at(chop.timing, t.elapsed())) return play_step(t, chop, *step);
  if (chop.wind_up != F::none) t.show(chop.wind_up);
  return BlockEnd::carry_on;
}

template <const Chop& quick, const Chop& slow>
BlockEnd chop_block(Turn& t) {
  return chopping(t, t.side.chops_slowly() ? slow : quick);
}

constexpr BlockEntry blocks[] = {
    {Posture::protegeH1, raising_head_guard},
    {Posture::protegeH, holding_guard<Posture::araignee, F::protegeH, false>},
    {Posture::protegeD1, raising_body_guard},
    {Posture::protegeD, holding_guard<Posture::coupdetete, F::protegeD, true>},
    {Posture::cou, chop_block<neck_chop, neck_chop>},
    {Posture::devant, chop_block<body_chop_a, body_chop_b>},
    {Posture::genou, chop_block<leg_chop_a, leg_chop_b>},
    {Posture::front, chop_block<overhead_chop_a, overhead_chop_b>},
};

}  // namespace

std::span<const BlockEntry> guard_and_chop_blocks() { return blocks; }

}  // namespace fighter
