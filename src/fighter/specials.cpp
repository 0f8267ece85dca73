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

struct Rung {
  int after;
  SpriteFrame frame = F::none;  // none keeps the frame shown
  Weapon weapon = Weapon::keep;
  int step = 0;                 // columns forward (+) or back (-)
  bool swing = false;           // the blade whistles
  bool finish = false;          // the lock is released, the fighter stands
};

struct Special {
  Rungs<Rung> rungs;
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

void play_rung(Turn& t, const Special& move, const Rung& rung) {
  if (rung.swing) play_swing(t);
  if (rung.frame != F::none) t.show(rung.frame);
  t.self.column += rung.step * t.side.forward();
  switch (rung.weapon) {
    case Weapon::keep: break;
    case Weapon::rest: t.self.weapon_col = t.back_edge(); break;
    case Weapon::strike: strike(t, move); break;
    case Weapon::to_neck_row: t.self.weapon_row = t.self.neck_row; break;
  }
  if (rung.finish) {
    t.self.move_lock = false;
    t.set(Posture::debout);
  }
}

// Most specials play the latest rung whose time has come and end the turn;
// before the first, the wind-up frame (if any) shows and the turn goes on.
BlockEnd play_latest_rung(Turn& t, const Special& move, SpriteFrame wind_up) {
  if (const Rung* rung = latest_passed(move.rungs, t.elapsed())) {
    play_rung(t, move, *rung);
    return BlockEnd::end_turn;
  }
  if (wind_up != F::none) t.show(wind_up);
  return BlockEnd::carry_on;
}

// ---- The web spin -----------------------------------------------------------

// The blade circles at body height twice round, and lands only on its second
// pass, frame 37. It sweeps past any guard: what it meets goes down.
constexpr Rung web_spin_rungs[] = {
    {.after = 48, .finish = true},
    {.after = 37, .weapon = Weapon::rest},
    {.after = 36, .frame = F::toile4, .weapon = Weapon::strike, .swing = true},
    {.after = 24, .frame = F::toile3, .weapon = Weapon::rest},
    {.after = 13},
    {.after = 12, .frame = F::toile2, .weapon = Weapon::rest, .swing = true},
};
constexpr Special web_spin{.rungs = web_spin_rungs, .reach = 5, .crosses_blades = true};

// The body turns away from the opponent while the arms spin.
BlockEnd web_spinning(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.body_col = t.back_edge();
  t.self.weapon_row = t.self.body_row;
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  return play_latest_rung(t, web_spin, F::toile1);
}

// ---- The kick ---------------------------------------------------------------

// The foot reaches out on frame 31 only; from frame 32 on the blow's point is
// back on the back edge, set again on every frame so that it follows the
// fighter when the push-apart moves it. The leg stays up to frame 60 and comes
// down, and the fighter stands, still locked, for the last ten frames.
constexpr Rung kick_rungs[] = {
    {.after = 100, .frame = F::debout, .weapon = Weapon::rest, .finish = true},
    {.after = 90, .frame = F::debout, .weapon = Weapon::rest},
    {.after = 60, .frame = F::pied1, .weapon = Weapon::rest},
    {.after = 31, .frame = F::pied2, .weapon = Weapon::rest},
    {.after = 30, .frame = F::pied2, .weapon = Weapon::strike},
};
constexpr Special kick{.rungs = kick_rungs, .reach = 5};

// Every frame of the kick carries on, whatever its rung.
BlockEnd kicking(Turn& t) {
  t.zones_at(t.front_edge());
  t.show(F::pied1);
  t.self.weapon_row = t.self.legs_row;  // a kick begun from a jump aims where the legs were
  t.self.legs_row = rows::legs;
  if (const Rung* rung = latest_passed(kick.rungs, t.elapsed())) play_rung(t, kick, *rung);
  return BlockEnd::carry_on;
}

// ---- The head butt ----------------------------------------------------------

// The fighter gathers itself, lunges a column in, butts on the next frame at
// neck height, and steps back into place. No guard covers the neck.
constexpr Rung head_butt_rungs[] = {
    {.after = 74, .frame = F::debout, .finish = true},
    {.after = 57},
    {.after = 56, .frame = F::tete1, .step = -1},
    {.after = 38, .weapon = Weapon::rest},
    {.after = 37, .frame = F::tete2, .weapon = Weapon::strike},
    {.after = 36, .frame = F::tete2, .weapon = Weapon::rest, .step = +1},
    {.after = 18, .frame = F::tete1, .weapon = Weapon::to_neck_row},
};
constexpr Special head_butt{.rungs = head_butt_rungs, .reach = 4};

BlockEnd butting(Turn& t) {
  t.zones_at(t.front_edge());
  t.self.legs_row = rows::legs;
  if (t.side.straightens_neck_to_butt()) t.self.neck_row = rows::neck;
  const Rung* rung = latest_passed(head_butt.rungs, t.elapsed());
  if (!rung) {
    t.show(F::tete1);
    return BlockEnd::carry_on;
  }
  play_rung(t, head_butt, *rung);
  if (rung->step < 0 && t.side.draws_head_home_after_butt())
    t.self.weapon_col = t.back_edge();
  return BlockEnd::end_turn;
}

// ---- The beheading spin -----------------------------------------------------

// The fighter turns its back and pivots forward a column at a time, six in
// all, then swings round at neck height: a bare neck loses its head. The
// step frames keep the picture of the frame before.
constexpr Rung beheading_spin_rungs[] = {
    {.after = 115, .frame = F::debout, .finish = true},
    {.after = 101, .frame = F::cou2, .weapon = Weapon::rest},
    {.after = 100, .frame = F::cou3, .weapon = Weapon::strike, .swing = true},
    {.after = 80, .frame = F::cou3, .weapon = Weapon::to_neck_row},
    {.after = 70, .frame = F::cou2, .weapon = Weapon::to_neck_row},
    {.after = 60, .frame = F::cou1, .weapon = Weapon::to_neck_row},
    {.after = 50},
    {.after = 49, .step = +1},
    {.after = 40, .frame = F::retourne3},
    {.after = 39, .step = +1},
    {.after = 30, .frame = F::retourne3},
    {.after = 29, .step = +1},
    {.after = 20, .frame = F::retourne2},
    {.after = 19, .step = +1},
    {.after = 10, .frame = F::retourne2},
    {.after = 9, .step = +1},
    {.after = 2, .frame = F::retourne1},
    {.after = 1, .frame = F::retourne1, .step = +1},
};
constexpr Special beheading_spin{
    .rungs = beheading_spin_rungs, .reach = 6, .draws_back_neck = true};

// Turned half away, the fighter shows the opponent its shoulder: the head
// and the neck stand back from the front edge, the feet stay on it.
BlockEnd spinning_to_behead(Turn& t) {
  const int back = t.back_edge();
  const int forward = t.side.forward();
  t.self.head_col = back + 3 * forward;
  t.self.neck_col = t.self.body_col = back + 2 * forward;
  t.self.legs_col = t.front_edge();
  return play_latest_rung(t, beheading_spin, F::none);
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
