// The end of a fight: the winner's poses over the body, the final pose before
// the princess, death by the sorcerer's fire, and the sorcerer's own cycle of
// casts.
//
// Every posture here is busy from its first frame to its last: it is entered
// with the lock and none of them releases it. The round rules take the
// winner out of its pose (to walk off) and the sorcerer out of his cycle.
#include <algorithm>
#include <array>
#include <span>

#include "fighter/blocks.h"
#include "model/arena.h"
#include "model/assets.h"
#include "model/borrowed_clocks.h"
#include "model/fight_sound.h"
#include "model/goblin.h"
#include "model/sorcerer_fire.h"
#include "model/zones.h"

namespace fighter {
namespace {

using game::Posture;
using game::SpriteFrame;
using F = SpriteFrame;

namespace rows = game::rows;

// The winner stands tall: neck bare, no more blood, the blade behind it and
// every zone on its front edge, toward the body.
void winner_stance(Turn& t) {
  t.self.neck_exposed = true;
  t.self.bleeding = false;
  t.self.weapon_col = t.back_edge();
  t.self.legs_row = rows::legs;
  t.zones_at(t.front_edge());
}

// ---- After a beheading ------------------------------------------------------------

// The winner raises its sword and holds it high while the head flies; the
// goblin scene, which the head's landing starts, stops the pose.
constexpr FrameRung beheading_pose[] = {
    {200, F::vainqueur1}, {170, F::vainqueur2}, {70, F::vainqueur3}, {35, F::vainqueur2},
};

BlockEnd beheading_victory(Turn& t) {
  t.show(F::vainqueur1);
  winner_stance(t);
  t.self.weapon_row = rows::weapon_rest;  // a resting blade wounds nobody
  if (const FrameRung* rung = latest_passed<FrameRung>(beheading_pose, t.elapsed()))
    t.show(rung->frame);
  return BlockEnd::end_turn;
}

// ---- After a knock-out ----------------------------------------------------------

// A spin on the spot, a step to stand five columns from the body, a kick that
// turns the body over and shoves it away, then the poses until the goblin
// comes for the body.
enum class KoAct {
  pose,        // the frame alone (none: the frame shown stays)
  step,        // one column toward five columns from the body
  kick,        // the body turns over and slides two columns away
  body_still,  // the body lies on its back
};

struct KoStep {
  KoAct act;
  SpriteFrame frame = F::none;
};

constexpr int distance_from_body = 5;
constexpr int kick_shove = 2;

// Fighter A facing right holds its top pose longer and lays the body still
// sooner than the others (see Side).
template <int vainqueur2_after, int body_still_after>
constexpr std::array<Rung<KoStep>, 15> knock_out_rungs = {{
    {410, {KoAct::pose, F::vainqueur1}},
    {vainqueur2_after, {KoAct::pose, F::vainqueur2}},
    {280, {KoAct::pose, F::vainqueur3}},
    {245, {KoAct::pose, F::vainqueur2}},
    {210, {KoAct::pose, F::vainqueur1}},
    {200, {KoAct::pose, F::debout}},
    {body_still_after, {KoAct::body_still, F::pied1}},
    {141, {KoAct::pose}},
    {110, {KoAct::pose, F::pied1}},
    {80, {KoAct::pose, F::debout}},
    {71, {KoAct::pose}},
    {60, {KoAct::pose, F::debout}},
    {45, {KoAct::pose, F::retourne3}},
    {30, {KoAct::pose, F::retourne2}},
    {15, {KoAct::pose, F::retourne1}},
}};
constexpr Event<KoStep> knock_out_events[] = {
    {71, {KoAct::step}},
    {141, {KoAct::kick, F::pied2}},
};
constexpr auto knock_out_rungs_posing_longer = knock_out_rungs<390, 150>;
constexpr auto knock_out_rungs_others = knock_out_rungs<380, 170>;

Timing<KoStep> knock_out_timing_of(const Side& side) {
  if (side.poses_longer_after_knock_out()) return {knock_out_rungs_posing_longer, knock_out_events};
  return {knock_out_rungs_others, knock_out_events};
}

// The goblin comes for the body 460 frames after it fell. Its scene runs on
// fighter A's clock whoever won: the winner's own pose clock when A won, the
// body's dying clock when B won -- three frames of dying further back than
// B's own pose clock.
constexpr int goblin_comes_after = 460;
constexpr int no_head_x = 270;  // no head flies after a knock-out: it counts as off to the right

bool goblin_due(const Turn& t) {
  return game::death_scene_clock(t.world) > goblin_comes_after;
}

BlockEnd goblin_comes_for_knocked_out_body(Turn& t) {
  game::start_goblin_scene(t.world);
  t.world.effects.head_x = no_head_x;
  return BlockEnd::to_draw_frame;
}

// The gap is measured before the step, so the step is never more than one
// column; the frame's push-apart follows at once.
BlockEnd step_toward_five_columns(Turn& t) {
  const int gap = (t.other.column - t.self.column) * t.side.forward();
  if (gap != distance_from_body) {
    t.show(F::marche3);
    t.self.column += (gap < distance_from_body ? -1 : 1) * t.side.forward();
  }
  return BlockEnd::to_push_apart;
}

BlockEnd knock_out_victory(Turn& t) {
  winner_stance(t);
  if (goblin_due(t)) return goblin_comes_for_knocked_out_body(t);
  const KoStep* step = step_at(knock_out_timing_of(t.side), t.elapsed());
  if (!step) return BlockEnd::end_turn;  // the frame shown as the opponent fell stays
  if (step->frame != F::none) t.show(step->frame);
  switch (step->act) {
    case KoAct::pose: break;
    case KoAct::step: return step_toward_five_columns(t);
    case KoAct::kick:
      t.other.frame_name = t.side.frame(F::mort3);
      t.other.column += kick_shove * t.side.forward();
      break;
    case KoAct::body_still: t.other.frame_name = t.side.frame(F::mort4); break;
  }
  return BlockEnd::end_turn;
}

// ---- The end of the one-player game --------------------------------------------------

// Fighter A before the princess: a salute behind the raised guard, then the
// sword held high; the game is won as the sword comes down. Nothing else of
// the frame runs while he poses: the princess stands still.
struct FinalRung {
  int after;
  SpriteFrame frame;
  bool game_won = false;
};

constexpr FinalRung final_pose[] = {
    {180, F::vainqueur1, true}, {160, F::vainqueur2}, {60, F::vainqueur3},
    {40, F::vainqueur2},        {20, F::vainqueur1},
};

BlockEnd final_victory(Turn& t) {
  t.show(F::protegeH);
  if (const FinalRung* rung = latest_passed<FinalRung>(final_pose, t.elapsed())) {
    t.show(rung->frame);
    if (rung->game_won) {
      t.self.posture = Posture::fini;  // no block: the last frame stays
      t.world.ladder.game_result = game::GameResult::gagne;
    }
  }
  return BlockEnd::to_draw_frame;
}

// Fighter A burnt by the sorcerer's fire: he falls, is thrown two columns
// and lies still; then the losing message can show.
struct BurntStep {
  SpriteFrame frame;  // none: the frame shown stays
  int thrown = 0;
  bool blood_stops = false;
  bool over = false;
};

constexpr Rung<BurntStep> burnt_rungs[] = {
    {171, {F::none, 0, false, true}},
    {141, {F::none}},
    {30, {F::mort2, 0, true}},
    {from_the_start, {F::mort1}},
};
constexpr Event<BurntStep> burnt_events[] = {
    {141, {F::mort3, 2, true}},
    {171, {F::mort4, 0, true}},
};
constexpr Timing<BurntStep> burnt{burnt_rungs, burnt_events};

BlockEnd burnt_by_fire(Turn& t) {
  const BurntStep* step = step_at(burnt, t.elapsed());
  if (!step) return BlockEnd::end_turn;
  if (step->frame != F::none) t.show(step->frame);
  t.self.column += step->thrown;
  if (step->blood_stops) t.self.bleeding = false;
  if (step->over) t.self.posture = Posture::sorcierFINI;
  return BlockEnd::end_turn;
}

// ---- The sorcerer ----------------------------------------------------------------

// Fighter B's weapon point is the sorcerer's fire. He stands at column 33 and
// steps forward to 31 to cast, twice a cycle; each fire flies across the
// arena along the steps of `game::fire_flight`, then is parked behind him.
using game::sorcerer_column;
constexpr int casting_column = 31;
constexpr int same = -1;  // the value stays
constexpr int cycle_end_after = 341;

// The frame after which each cast leaves his hand; the fire then moves on
// one step every ten frames.
constexpr std::array<int, 2> cast_after = {100, 260};
constexpr int flight_step_frames = 10;

struct CastStep {
  SpriteFrame frame;  // none: the frame shown stays
  int column;
  int fire_col;
  int fire_row;
  bool casts = false;
};

constexpr int flight_steps = static_cast<int>(game::fire_flight.size());
constexpr std::size_t rungs_per_cast = game::fire_flight.size() + 2;

// One cast's rungs, from the top: the fire parked once its flight is over;
// the flight's steps, the last first (as the fire reaches its second step the
// sorcerer steps back to his place); from the cast on, nothing new.
constexpr std::array<Rung<CastStep>, rungs_per_cast> rungs_of_cast(std::size_t cast) {
  const int at = cast_after[cast];
  std::array<Rung<CastStep>, rungs_per_cast> rungs{};
  std::size_t n = 0;
  rungs[n++] = {at + (flight_steps + 1) * flight_step_frames,
                {F::none, same, game::fire_parked_col, same}};
  for (int step = flight_steps - 1; step >= 0; --step) {
    const game::FireStep& fire = game::fire_flight[static_cast<std::size_t>(step)];
    const bool back_in_place = step == 1;
    rungs[n++] = {at + (step + 1) * flight_step_frames,
                  {back_in_place ? F::sorcier1 : F::none, back_in_place ? sorcerer_column : same,
                   fire.col, fire.row[cast]}};
  }
  rungs[n++] = {at + 1, {F::none, same, same, same}};
  return rungs;
}

// Both casts' rungs, the later tested first.
constexpr auto cast_rungs = [] {
  std::array<Rung<CastStep>, 2 * rungs_per_cast> rungs{};
  const auto second = rungs_of_cast(1);
  const auto first = rungs_of_cast(0);
  std::copy(second.begin(), second.end(), rungs.begin());
  std::copy(first.begin(), first.end(), rungs.begin() + rungs_per_cast);
  return rungs;
}();

// The casts, each of which sends the fire off at neck height.
constexpr CastStep casting{F::sorcier2, casting_column, same, rows::neck, true};
constexpr Event<CastStep> cast_events[] = {
    {cast_after[0] + 1, casting},
    {cast_after[1] + 1, casting},
};
constexpr Timing<CastStep> sorcerer_timing{cast_rungs, cast_events};

void set_unless_same(int& field, int value) {
  if (value != same) field = value;
}

// Before the first cast the fire rests in his hand, behind him.
void sorcerer_waits(Turn& t) {
  t.show(F::sorcier1);
  t.self.column = sorcerer_column;
  t.self.weapon_col = t.back_edge();
  t.self.weapon_row = rows::neck;
  t.self.legs_row = rows::legs;
  t.self.bleeding = false;
}

BlockEnd sorcerer_cycle(Turn& t) {
  t.zones_at(t.self.column);
  if (t.elapsed() > cycle_end_after) {
    t.show(F::sorcier1);
    t.self.move_start = t.world.round.frame_clock;  // the cycle begins again
    return BlockEnd::end_turn;
  }
  const CastStep* step = step_at(sorcerer_timing, t.elapsed());
  if (!step) {
    sorcerer_waits(t);
    return BlockEnd::end_turn;
  }
  if (step->frame != F::none) t.show(step->frame);
  set_unless_same(t.self.column, step->column);
  set_unless_same(t.self.weapon_col, step->fire_col);
  set_unless_same(t.self.weapon_row, step->fire_row);
  if (step->casts) game::play_fight_sound(t.world, t.platform, assets::sword_swing);
  return BlockEnd::end_turn;
}

constexpr BlockEntry blocks[] = {
    {Posture::vainqueur, beheading_victory},
    {Posture::vainqueurKO, knock_out_victory},
    {Posture::victoire, final_victory},
    {Posture::mortSORCIER, burnt_by_fire},
    {Posture::sorcier, sorcerer_cycle},
};

}  // namespace

std::span<const BlockEntry> victory_and_end_game_blocks() { return blocks; }

}  // namespace fighter
