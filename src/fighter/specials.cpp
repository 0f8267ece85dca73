// The four special attacks: the web spin, the kick, the head butt and the
// beheading spin. Where a chop wounds, these throw the opponent to the ground,
// and the spin can take its head.
//
// Each is a locked move timed from its move start, like a chop: a block sets
// the fighter's zones every frame, then plays the rung of its table whose
// time has come. The strike thrusts the blade (or the foot, or the head) a
// number of columns forward from the back edge on one frame only, the one
// frame on which the move can land.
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

namespace rows = game::rows;

enum class Weapon {
  keep,           // where the frame before left it
  rest,           // back on the back edge
  strike,         // thrust forward by the move's reach
  to_neck_row,    // lifted to the fighter's own neck row
};

struct Step {
  SpriteFrame frame = F::none;  // none keeps the frame shown
  Weapon weapon = Weapon::keep;
  int step = 0;                 // columns forward (+) or back (-)
  bool swing = false;           // the blade whistles
  bool finish = false;          // the lock is released, the fighter stands
};

struct Special {
  Timing<Step> timing;
  int reach = 0;                 // columns from the back edge the strike reaches
  bool crosses_blades = false;   // two fighters spinning at once hold their strikes back
  bool draws_back_neck = false;  // the strike pulls the fighter's own neck out of the way
};

void play_swing(Turn& t) { game::play_fight_sound(t.world, t.platform, assets::sword_swing); }

// Two web spins at once tangle their blades: neither lands.
bool blades_cross(Turn& t) {
  if (t.other.posture != t.self.posture) return false;
  if (t.side.clash_rings()) game::play_fight_sound(t.world, t.platform, assets::blades_clash);
  return true;
}

void strike(Turn& t, const Special& move) {
  if (move.crosses_blades && blades_cross(t)) return;
  if (move.draws_back_neck) t.self.neck_col = t.back_edge();
  t.self.weapon_col = t.back_edge() + move.reach * t.side.forward();
}

void play_step(Turn& t, const Special& move, const Step& step) {
  if (step.swing) play_swing(t);
  if (step.frame != F::none) t.show(step.frame);
  t.self.column += step.step * t.side.forward();
  switch (step.weapon) {
    case Weapon::keep: break;
    case Weapon::rest: t.self.weapon_col = t.back_edge(); break;
    case Weapon::strike: strike(t, move); break;
    case Weapon::to_neck_row: t.self.weapon_row = t.self.neck_row; break;
  }
  if (step.finish) {
    t.self.move_lock = false;
    t.set(Posture::debout);
  }
}

// Most specials play the step whose time has come and end the turn; before
// the first, the wind-up frame (if any) shows and the turn goes on.
BlockEnd play_timed_step(Turn& t, const Special& move, SpriteFrame wind_up) {
  if (const Step* step = step_at(move.timing, t.elapsed())) {
    play_step(t, move, *step);
    return BlockEnd::end_turn;
  }
  if (wind_up != F::none) t.show(wind_up);
  return BlockEnd::carry_on;
}

// ---- The web spin -----------------------------------------------------------

// The blade circles at body height twice round, and lands only on its second
// pass, frame 37. It sweeps past any guard: what it meets goes down.
constexpr Rung<Step> web_spin_rungs[] = {
    {48, {.finish = true}},
    {37, {.weapon = Weapon::rest}},
    {24, {.frame = F::toile3, .weapon = Weapon::rest}},
    {13, {}},
};
constexpr Event<Step> web_spin_events[] = {
    {13, {.frame = F::toile2, .weapon = Weapon::rest, .swing = true}},
    {37, {.frame = F::toile4, .weapon = Weapon::strike, .swing = true}},
};
constexpr Special web_spin{
    .timing = {web_spin_rungs, web_spin_events}, .reach = 5, .crosses_blades = true};

// The body turns away from the opponent while the arms spin.
BlockEnd web_spinning(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.body_col = t.back_edge();
  t.self.weapon_row = t.self.body_row;
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  return play_timed_step(t, web_spin, F::toile1);
}

// ---- The kick ---------------------------------------------------------------

// The foot reaches out on frame 31 only; from frame 32 on the blow's point is
// back on the back edge, set again on every frame so that it follows the
// fighter when the push-apart moves it. The leg stays up to frame 60 and comes
// down, and the fighter stands, still locked, for the last ten frames.
constexpr Rung<Step> kick_rungs[] = {
    {100, {.frame = F::debout, .weapon = Weapon::rest, .finish = true}},
    {90, {.frame = F::debout, .weapon = Weapon::rest}},
    {60, {.frame = F::pied1, .weapon = Weapon::rest}},
    {31, {.frame = F::pied2, .weapon = Weapon::rest}},
};
constexpr Event<Step> kick_events[] = {
    {31, {.frame = F::pied2, .weapon = Weapon::strike}},
};
constexpr Special kick{.timing = {kick_rungs, kick_events}, .reach = 5};

// Every frame of the kick carries on, whatever its step.
BlockEnd kicking(Turn& t) {
  t.zones_at(t.front_edge());
  t.show(F::pied1);
  t.self.weapon_row = t.self.legs_row;  // a kick begun from a jump aims where the legs were
  t.self.legs_row = rows::legs;
  if (const Step* step = step_at(kick.timing, t.elapsed())) play_step(t, kick, *step);
  return BlockEnd::carry_on;
}

// ---- The head butt ----------------------------------------------------------

// The fighter gathers itself, lunges a column in, butts on the next frame at
// neck height, and steps back into place. No guard covers the neck.
constexpr Rung<Step> head_butt_rungs[] = {
    {74, {.frame = F::debout, .finish = true}},
    {57, {}},
    {38, {.weapon = Weapon::rest}},
    {18, {.frame = F::tete1, .weapon = Weapon::to_neck_row}},
};
constexpr Event<Step> head_butt_events[] = {
    {37, {.frame = F::tete2, .weapon = Weapon::rest, .step = +1}},
    {38, {.frame = F::tete2, .weapon = Weapon::strike}},
    {57, {.frame = F::tete1, .step = -1}},
};
constexpr Special head_butt{.timing = {head_butt_rungs, head_butt_events}, .reach = 4};

BlockEnd butting(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.legs_row = rows::legs;
  if (t.side.straightens_neck_to_butt()) t.self.neck_row = rows::neck;
  const Step* step = step_at(head_butt.timing, t.elapsed());
  if (!step) {
    t.show(F::tete1);
    return BlockEnd::carry_on;
  }
  play_step(t, head_butt, *step);
  if (step->step < 0 && t.side.draws_head_home_after_butt()) t.self.weapon_col = t.back_edge();
  return BlockEnd::end_turn;
}

// ---- The beheading spin -----------------------------------------------------

// The fighter turns its back and pivots forward a column at a time, six in
// all, then swings round at neck height: a bare neck loses its head. The
// step frames keep the picture of the frame before.
constexpr Rung<Step> beheading_spin_rungs[] = {
    {115, {.frame = F::debout, .finish = true}},
    {101, {.frame = F::cou2, .weapon = Weapon::rest}},
    {80, {.frame = F::cou3, .weapon = Weapon::to_neck_row}},
    {70, {.frame = F::cou2, .weapon = Weapon::to_neck_row}},
    {60, {.frame = F::cou1, .weapon = Weapon::to_neck_row}},
    {50, {}},
    {40, {.frame = F::retourne3}},
    {30, {.frame = F::retourne3}},
    {20, {.frame = F::retourne2}},
    {10, {.frame = F::retourne2}},
    {2, {.frame = F::retourne1}},
};
constexpr Event<Step> beheading_spin_events[] = {
    {2, {.frame = F::retourne1, .step = +1}},
    {10, {.step = +1}},
    {20, {.step = +1}},
    {30, {.step = +1}},
    {40, {.step = +1}},
    {50, {.step = +1}},
    {101, {.frame = F::cou3, .weapon = Weapon::strike, .swing = true}},
};
constexpr Special beheading_spin{
    .timing = {beheading_spin_rungs, beheading_spin_events}, .reach = 6, .draws_back_neck = true};

// Turned half away, the fighter shows the opponent its shoulder: the head
// and the neck stand back from the front edge, the feet stay on it.
BlockEnd spinning_to_behead(Turn& t) {
  const int back = t.back_edge();
  const int forward = t.side.forward();
  t.self.head_col = back + 3 * forward;
  t.self.neck_col = t.self.body_col = back + 2 * forward;
  t.self.legs_col = t.front_edge();
  return play_timed_step(t, beheading_spin, F::none);
}

constexpr BlockEntry blocks[] = {
    {Posture::araignee, web_spinning},
    {Posture::coupdepied, kicking},
    {Posture::coupdetete, butting},
    {Posture::decapite, spinning_to_behead},
};

}  // namespace

std::span<const BlockEntry> special_attack_blocks() { return blocks; }

}  // namespace fighter
