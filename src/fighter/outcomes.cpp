// What a blow does once it has landed: the one-frame decisions (a wound, a
// knock-down, a parry on either guard) and what follows them -- the recoil,
// the fall and getting up, dying, and the beheaded body.
//
// The reaction has already set the decision as the fighter's posture and
// paid the attacker for a wound. The decision takes the energy point, pays
// the knock-down and the beheading, plays the blow's sound and starts what
// comes next, in the same frame when that is another decision or a death:
// a dying posture is the round's verdict, and its block plays from the very
// frame of the blow.
#include <span>

#include "fighter/blocks.h"
#include "model/assets.h"
#include "model/fight_sound.h"

namespace fighter {
namespace {

using game::Posture;
using game::SpriteFrame;
using F = SpriteFrame;

constexpr int knock_down_points = 100;
constexpr int kick_or_butt_bonus = 150;
constexpr int beheading_points = 250;

void sound(Turn& t, const char* path) { game::play_fight_sound(t.world, t.platform, path); }

bool opponent_in(const Turn& t, Posture plain) { return t.other.posture == t.side.posture(plain); }

// A hurt fighter turns its blade and its body away: the opponent has four
// columns further to reach while it recoils or falls.
void turn_away(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.zones_at(t.back_edge());
}

void step_back(Turn& t, int columns) { t.self.column -= columns * t.side.forward(); }

// ---- The decisions ----------------------------------------------------------

BlockEnd wounded(Turn& t) {
  t.self.idle_frames = 0;
  turn_away(t);
  if (opponent_in(t, Posture::coupdepied)) {  // a kick that wounds still throws to the ground
    t.set(Posture::tombe);
    return BlockEnd::restart;
  }
  t.self.bleeding = true;
  // The beheading spin takes a bare neck whatever the energy left.
  if (t.self.neck_exposed && opponent_in(t, Posture::decapite)) {
    t.start(Posture::mortdecap);
    sound(t, assets::beheading);
    t.other.score += beheading_points;
    t.self.bleeding = false;
    return BlockEnd::carry_on;
  }
  t.self.energy -= 1;
  if (t.self.energy <= 0) {  // the last point goes in silence
    t.start(Posture::mort);
    t.self.bleeding = true;
    return BlockEnd::carry_on;
  }
  sound(t, assets::wound);
  t.start(Posture::touche1);
  return BlockEnd::end_turn;
}

BlockEnd knocked_down(Turn& t) {
  turn_away(t);
  t.self.idle_frames = 0;
  t.self.bleeding = true;
  t.self.energy -= 1;
  t.other.score += knock_down_points;
  // A roll only bowls the fighter over: no point lost, none won.
  if (opponent_in(t, Posture::rouladeAV)) {
    t.self.energy += 1;
    t.self.bleeding = false;
    t.other.score -= knock_down_points;
  }
  const bool kick = opponent_in(t, Posture::coupdepied);
  const bool butt = opponent_in(t, Posture::coupdetete);
  if (t.self.energy <= 0) {  // the last point goes in silence; a foot or a head draws no blood
    t.start(Posture::mort);
    t.self.bleeding = !(kick || butt);
    return BlockEnd::carry_on;
  }
  sound(t, t.side.fall_sound());
  if (kick) sound(t, t.side.silence());  // a kick's knock-down is heard as silence
  if (kick || butt) {
    t.other.score += kick_or_butt_bonus;
    t.self.bleeding = false;
    if (butt) sound(t, assets::head_butt);
  }
  t.start(Posture::tombe1);
  return BlockEnd::end_turn;
}

// The body guard holds, except against the leg chop, which goes under it, and
// the beheading spin, which gets round it once the neck is covered. Such a
// wound pays nothing: the reaction paid nothing for the parry.
BlockEnd parried_on_body(Turn& t) {
  const bool round_it = !t.self.neck_exposed && opponent_in(t, Posture::decapite);
  if (round_it || opponent_in(t, Posture::genou)) {
    t.start(Posture::touche);
    return BlockEnd::restart;
  }
  sound(t, assets::blades_clash);
  t.set(Posture::protegeD);
  return BlockEnd::end_turn;
}

// The head guard parries in silence.
BlockEnd parried_on_head(Turn& t) {
  t.set(Posture::protegeH);
  return BlockEnd::end_turn;
}

// ---- Recoil and fall ----------------------------------------------------------

struct HurtStep {
  SpriteFrame frame;  // none: the frame shown stays
  int steps_back = 0;
  bool blood_stops = false;
  bool over = false;  // the fighter stands again
};

// The recoil takes the fighter four columns back in 41 frames.
constexpr Rung<HurtStep> recoil_rungs[] = {
    {40, {F::debout, 0, false, true}},
    {30, {F::touche4}},
    {2, {F::none}},
    {from_the_start, {F::touche1}},
};
constexpr Event<HurtStep> recoil_events[] = {
    {2, {F::touche1, 1}},
    {11, {F::touche2, 2}},
    {21, {F::touche3, 1, true}},
};

// The fall takes it five columns back in 51 frames.
constexpr Rung<HurtStep> fall_rungs[] = {
    {50, {F::debout, 1, false, true}},
    {40, {F::tombe4}},
    {30, {F::tombe3}},
    {2, {F::none}},
    {from_the_start, {F::tombe1}},
};
constexpr Event<HurtStep> fall_events[] = {
    {2, {F::none, 2}},
    {20, {F::tombe2, 2, true}},
};

BlockEnd play_hurt(Turn& t, Timing<HurtStep> timing) {
  const HurtStep* step = step_at(timing, t.elapsed());
  if (!step) return BlockEnd::end_turn;
  if (step->frame != F::none) t.show(step->frame);
  step_back(t, step->steps_back);
  if (step->blood_stops) t.self.bleeding = false;
  if (step->over) {
    t.set(Posture::debout);
    t.self.move_lock = false;
  }
  return BlockEnd::end_turn;
}

BlockEnd recoiling(Turn& t) {
  if (t.side.turns_away_while_recoiling()) {
    t.self.idle_frames = 0;
    turn_away(t);
  }
  return play_hurt(t, {recoil_rungs, recoil_events});
}

BlockEnd falling(Turn& t) {
  turn_away(t);
  t.self.idle_frames = 0;
  return play_hurt(t, {fall_rungs, fall_events});
}

// ---- Dying --------------------------------------------------------------------

// The winner's pose starts on the loser's first frames of dying: a repeated
// start keeps it timed from the last of them.
void opponent_wins(Turn& t, Posture plain) {
  t.other.posture = t.side.posture(plain);
  t.other.move_lock = true;
  t.other.move_start = t.world.round.frame_clock;
}

struct DeathStep {
  SpriteFrame frame;  // none: the frame shown stays
  int spurt = -1;     // the neck's spurt step; -1 leaves it
  bool blood_stops = false;
};

// Before its first step a dying body shows its first frame and puts the
// opponent into the winner's pose, again on every such frame: the pose is
// timed from the last of them.
BlockEnd play_death(Turn& t, Timing<DeathStep> timing, SpriteFrame first, Posture winner_pose) {
  const DeathStep* step = step_at(timing, t.elapsed());
  if (!step) {
    t.show(first);
    opponent_wins(t, winner_pose);
    return BlockEnd::end_turn;
  }
  if (step->frame != F::none) t.show(step->frame);
  if (step->spurt >= 0) t.self.neck_spurt_frame = step->spurt;
  if (step->blood_stops) t.self.bleeding = false;
  return BlockEnd::end_turn;
}

// The body slumps and lies still; from frame 32 it sets no frame of its own,
// so the winner's kick can turn it over.
constexpr Rung<DeathStep> dying_rungs[] = {
    {31, {F::none}},
    {2, {F::mort1}},
};
constexpr Event<DeathStep> dying_events[] = {
    {31, {F::mort2, -1, true}},
};

BlockEnd dying(Turn& t) {
  return play_death(t, {dying_rungs, dying_events}, F::mort1, Posture::vainqueurKO);
}

// The body sinks through four frames while the neck spurts twice.
constexpr Rung<DeathStep> beheaded_rungs[] = {
    {160, {F::decap4}}, {140, {F::decap3}}, {110, {F::none, 0}}, {100, {F::none, 6}},
    {90, {F::none, 5}}, {80, {F::none, 4}}, {70, {F::decap2}},   {40, {F::none, 0}},
    {30, {F::none, 3}}, {20, {F::none, 2}}, {10, {F::none, 1}},
};
BlockEnd beheaded(Turn& t) { return play_death(t, beheaded_rungs, F::decap1, Posture::vainqueur); }

constexpr BlockEntry blocks[] = {
    {Posture::touche, wounded},
    {Posture::touche1, recoiling},
    {Posture::tombe, knocked_down},
    {Posture::tombe1, falling},
    {Posture::clingD, parried_on_body},
    {Posture::clingH, parried_on_head},
    {Posture::mort, dying},
    {Posture::mortdecap, beheaded},
};

}  // namespace

std::span<const BlockEntry> blow_outcome_blocks() { return blocks; }

}  // namespace fighter
