#include "scene/head_goblin.h"

#include <array>

#include "fighter/side.h"
#include "model/assets.h"
#include "model/fight_sound.h"
#include "model/goblin.h"
#include "model/see_through.h"
#include "model/timing.h"

namespace game {
namespace {

using platform::Platform;

constexpr int shadow_y = 168;  // on the ground under the head, wherever it is
constexpr int goblin_y = 144;
constexpr int goblin_stride = 7;  // pixels a step

bool beheaded(Posture posture) {
  return posture == Posture::mortdecap || posture == Posture::mortdecapR;
}
bool knocked_out(Posture posture) { return posture == Posture::mort || posture == Posture::mortR; }

// ---- The flight ----------------------------------------------------------------

// Each rung lasts eight frames (the first nine, the last until the goblin
// comes), and the head moves one column with each: it falls to the ground,
// bounces, hops twice and comes to rest turned on its side.
struct FlightRung {
  int after;
  int moved;  // columns from where the head leaves the body
  int y;
  int frame;
  bool bounce;  // the head hits the ground on the rung's first frame
};
constexpr FlightRung flight_rungs[] = {
    {112, 14, 164, 3, false}, {104, 13, 157, 2, false}, {96, 12, 159, 1, false},
    {88, 11, 157, 6, true},   {80, 10, 159, 5, false},  {72, 9, 159, 4, false},
    {64, 8, 159, 3, false},   {56, 7, 159, 2, true},    {48, 6, 139, 1, false},
    {40, 5, 125, 6, false},   {32, 4, 125, 5, false},   {24, 3, 118, 4, false},
    {16, 2, 111, 3, false},   {8, 1, 111, 2, false},
    {from_the_start, 0, 111, 1, false},
};
constexpr Clock flight_length = 250;

// The head flies toward the wider side of the arena: to the left when both
// fighters stand right of the middle. It leaves from over the middle of the
// body's cell (fighter B's, flying left, from two columns before its cell)
// and moves one column a rung.
int flight_column(const World& w, int moved) {
  const bool leftward = w.b.column > 20 && w.a.column > 19;
  const bool a_lost_it = beheaded(w.a.posture);
  const int c = (a_lost_it ? w.a : w.b).column;
  if (!leftward) return c + 2 + moved;
  return a_lost_it ? c + 2 - moved : c - 2 - moved;
}

// ---- The goblin's walk and laugh -----------------------------------------------

// A walking cycle of 102 frames: four steps, each with the next picture.
struct WalkStep {
  int at;
  int frame;
};
constexpr WalkStep walk_steps[] = {{24, 2}, {47, 3}, {71, 4}, {101, 1}};
constexpr Clock walk_cycle_end = 101;

void walk(World& w) {
  EffectsState& fx = w.effects;
  const Clock e = death_scene_clock(w);
  if (e > walk_cycle_end) {
    restart_death_scene_clock(w);
    return;
  }
  if (e < walk_steps[0].at) fx.goblin_frame = 1;
  if (const WalkStep* step = event_at<WalkStep>(walk_steps, e)) {
    fx.goblin_frame = step->frame;
    fx.goblin_x += goblin_stride;
  }
}

// The laugh goes on where the walk left the scene clock, alternating its two
// pictures, and ends at the same time of the clock whenever it began.
struct LaughRung {
  int after;
  int frame;
};
constexpr LaughRung laugh_rungs[] = {{190, 5}, {150, 6}, {120, 5}, {90, 6}, {60, 5}, {30, 6}};
constexpr Clock laugh_end = 200;

void laugh(World& w) {
  EffectsState& fx = w.effects;
  const Clock e = death_scene_clock(w);
  if (e > laugh_end) {
    fx.laugh_done = true;
    restart_death_scene_clock(w);  // the walk goes on with a new cycle
    return;
  }
  const LaughRung* rung = latest_passed<LaughRung>(laugh_rungs, e);
  fx.goblin_frame = rung ? rung->frame : 5;
}

// ---- The kicked head -----------------------------------------------------------

// The goblin's boot reaches a head lying less than this far ahead of it; a
// head beyond the edge of the kick zone is left where it lies.
constexpr int kick_reach = 24;
constexpr int kick_zone_end = 260;
// Bounces are heard only while the head and the goblin are still well on
// the screen.
constexpr int heard_until_x = 256;

// After the kick, the head hops sixteen times, rolling backwards through its
// pictures; each row is an event of its own single frame of the kick clock.
struct RollRow {
  int at;
  bool hop;   // 16 pixels on, at the row's height and picture
  int y;
  int frame;
  bool sound;
};
constexpr int hop_length = 16;
constexpr RollRow roll_rows[] = {
    {2, false, 0, 0, true},  // the kick heard
    {9, true, 153, 2, false},   {16, true, 151, 1, false},  {31, true, 151, 6, false},
    {46, true, 151, 5, false},  {61, true, 151, 4, false},  {76, true, 159, 3, true},
    {91, true, 159, 2, false},  {106, true, 151, 1, false}, {121, true, 151, 6, false},
    {136, true, 151, 5, false}, {151, true, 157, 4, false}, {166, true, 159, 3, true},
    {181, true, 159, 2, false}, {196, true, 151, 1, false}, {211, true, 151, 6, false},
    {226, true, 151, 5, false},
};

void kick_when_reached(World& w) {
  EffectsState& fx = w.effects;
  if (fx.goblin_x > fx.head_x - kick_reach && fx.goblin_x < kick_zone_end) {
    fx.head_kicked = true;
    start_kick_clock(w);
  }
}

void roll(World& w, Platform& p) {
  EffectsState& fx = w.effects;
  const RollRow* row = event_at<RollRow>(roll_rows, kick_clock(w));
  if (!row) return;
  if (row->sound && fx.head_x < heard_until_x && fx.goblin_x < heard_until_x)
    play_fight_sound(w, p, assets::head_bounce);
  if (!row->hop) return;
  fx.head_x += hop_length;
  fx.head_y = row->y;
  fx.head_frame = row->frame;
}

// Whether there is a head to show: while a fighter lies beheaded, and in the
// goblin scene unless a knock-out decided the round.
bool head_shown(const World& w) {
  if (w.effects.goblin_phase) return !knocked_out(w.a.posture) && !knocked_out(w.b.posture);
  return beheaded(w.a.posture) || beheaded(w.b.posture);
}

// A body lying face right stretches further behind its picture's left edge:
// the goblin passes more of it before it laughs and before it takes hold.
struct BodyReach {
  int laugh;
  int drag;
};
BodyReach reach_of(fighter::Who who, Posture posture) {
  const fighter::Side side{who, fighter::is_mirrored_name(posture)};
  return side.faces_right() ? BodyReach{20, 56} : BodyReach{0, 35};
}

}  // namespace

std::string head_picture(int head_frame) {
  return assets::severed_head(head_frame);
}

std::string goblin_picture(int goblin_frame) {
  const int index = goblin_frame >= 1 && goblin_frame <= 6 ? goblin_frame - 1 : 0;
  return assets::goblin[index];
}

AfterFlight fly_head(World& w, Platform& p) {
  if (w.a.walking_off || w.b.walking_off) return AfterFlight::drawing;
  if (!beheaded(w.a.posture) && !beheaded(w.b.posture)) return AfterFlight::goblin_step;
  const Clock e = death_scene_clock(w);
  if (e > flight_length) {  // the head at rest, the goblin sets off
    start_goblin_scene(w);
    return AfterFlight::drawing;
  }
  const FlightRung& rung = rung_at<FlightRung>(flight_rungs, e);
  EffectsState& fx = w.effects;
  fx.head_column = flight_column(w, rung.moved);
  fx.head_y = rung.y;
  fx.head_frame = rung.frame;
  if (rung.bounce && e == rung.after + 1) play_fight_sound(w, p, assets::head_bounce);
  return AfterFlight::drawing;
}

void goblin_step(World& w) {
  const EffectsState& fx = w.effects;
  if (!fx.goblin_phase) return;
  if (fx.laugh_started && !fx.laugh_done)
    laugh(w);
  else
    walk(w);
}

// The flying head's column turns into pixels on every frame of the flight;
// from the goblin scene on its x stays in pixels.
void move_severed_head(World& w, Platform& p) {
  if (!head_shown(w)) return;
  EffectsState& fx = w.effects;
  if (!fx.goblin_phase) {
    fx.head_x = platform::cell_left(fx.head_column);
    w.media.shadow_image = p.load_image(assets::head_shadow);  // drawn again in the goblin scene
    return;
  }
  if (!fx.head_kicked) kick_when_reached(w);
  if (fx.head_kicked) roll(w, p);
}

// Outside the goblin scene the goblin waits out of play, behind every body.
void laugh_and_drag(World& w) {
  EffectsState& fx = w.effects;
  const std::array<std::pair<fighter::Who, Fighter*>, 2> bodies = {
      std::pair{fighter::Who::a, &w.a}, std::pair{fighter::Who::b, &w.b}};
  for (const auto& [who, body] : bodies)
    if (is_dead(body->posture) && fx.goblin_x > body->draw_x + reach_of(who, body->posture).laugh)
      fx.laugh_started = true;
  for (const auto& [who, body] : bodies)
    if (is_dead(body->posture) && fx.goblin_x > body->draw_x + reach_of(who, body->posture).drag)
      body->column += 1;
}

// The shadow on the ground under the head, then the head, both on red.
void draw_severed_head(const World& w, Platform& p) {
  if (!head_shown(w)) return;
  const EffectsState& fx = w.effects;
  const platform::ImageHandle head = p.load_image(head_picture(fx.head_frame));
  const int see_through = see_through_index(p);
  p.set_transparent_colour(see_through, w.media.shadow_image);
  p.draw_image(w.media.shadow_image, fx.head_x, shadow_y);
  p.set_transparent_colour(see_through, head);
  p.draw_image(head, fx.head_x, fx.head_y);
}

void draw_goblin(const World& w, Platform& p) {
  const EffectsState& fx = w.effects;
  if (!fx.goblin_phase) return;
  // The goblin's picture keeps the see-through colour of its own file.
  p.draw_image(p.load_image(goblin_picture(fx.goblin_frame)), fx.goblin_x, goblin_y);
}

}  // namespace game
