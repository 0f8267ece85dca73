// The scene after a death, played frame by frame on records set up by hand:
// the severed head's flight, the goblin's walk and laugh, the kicked head's
// roll and the body dragged away.
#include "scene/head_goblin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "../platform/fake_platform.h"
#include "model/assets.h"
#include "model/goblin.h"

namespace {

using game::Clock;
using game::Posture;
using platform::Colour;
using platform::testing::paletted;

constexpr Colour red = 0xFFFF0000, blue = 0xFF0000FF, green = 0xFF00FF00, yellow = 0xFFFFFF00;
constexpr int red_index = 4, head_index = 1, shadow_index = 2, goblin_index = 3, floor_index = 7;

// A 16-colour fight page with pure red at 4; heads 8x8 and a shadow 8x4
// painted on red with a red corner, goblins 16x32 whose own see-through
// colour covers their left half.
class AfterDeath : public platform::testing::PlatformTest {
 protected:
  AfterDeath() {
    p.set_screen_mode(platform::ScreenMode::colours_16);
    p.set_palette_colour(head_index, blue);
    p.set_palette_colour(shadow_index, green);
    p.set_palette_colour(goblin_index, yellow);
    p.set_palette_colour(red_index, red);
    p.set_palette_colour(floor_index, 0xFF808080);
    p.clear_screen(floor_index);
    for (int n = 1; n <= 6; ++n) {
      p.add_picture(game::head_picture(n), on_red(8, 8, blue));
      p.add_picture(game::goblin_picture(n), goblin());
    }
    p.add_picture(assets::head_shadow, on_red(8, 4, green));
    std::filesystem::create_directories((root_ / assets::head_bounce).parent_path());
    std::ofstream(root_ / assets::head_bounce) << "sound";
    world.round.frame_clock = 1000;
    world.a.move_start = world.b.move_start = 1000;
    world.effects.goblin_x = 23;
  }

  static platform::DecodedPicture on_red(int width, int height, Colour colour) {
    std::vector<std::uint8_t> pixels(width * height, 1);
    pixels[0] = 0;
    return paletted(width, height, pixels, {red, colour});
  }
  static platform::DecodedPicture goblin() {
    std::vector<std::uint8_t> pixels(16 * 32, 1);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 8; ++x) pixels[y * 16 + x] = 0;
    return paletted(16, 32, pixels, {0xFF000000, yellow}, 0);
  }

  // One frame of the scene as the fight plays it: the flight or the
  // goblin's step, the head moved and drawn, the body pulled and the goblin
  // drawn.
  void frame() {
    world.round.frame_clock += 1;
    if (game::fly_head(world, p) == game::AfterFlight::goblin_step) game::goblin_step(world);
    head();
    game::laugh_and_drag(world);
    game::draw_goblin(world, p);
  }

  void head() {
    game::move_severed_head(world, p);
    game::draw_severed_head(world, p);
  }

  void start_goblin() {
    world.effects.goblin_phase = true;
    world.effects.goblin_x = 3;
    game::restart_death_scene_clock(world);
  }

  // Fighter A beheaded at column 10 by B at 14: the flight starts on the
  // next frame.
  void behead_a() {
    world.a.column = 10;
    world.b.column = 14;
    world.a.posture = Posture::mortdecap;
    world.a.move_start = world.round.frame_clock + 1;
  }

  // B knocked out: no head flies, and the goblin's scene comes on its own.
  void knock_out_b() {
    world.a.posture = Posture::vainqueurKO;
    world.b.posture = Posture::mort;
  }

  // A head resting on the ground where the flight left it.
  void rest_head(int x) {
    world.effects.head_x = x;
    world.effects.head_y = 164;
    world.effects.head_frame = 3;
    world.media.shadow_image = p.load_image(assets::head_shadow);
  }

  Clock scene_clock() const { return game::death_scene_clock(world); }
  Clock kick_clock() const { return game::kick_clock(world); }
  int bounces() const { return int(p.played.size()); }

  game::World world;
};

// ---- The flight ----------------------------------------------------------------

struct FlightCase {
  const char* name;
  bool a_beheaded;
  int a_column, b_column;
  int first_column, rest_column;
};

// The head flies one column every eight frames for fourteen columns, toward
// the left only when both fighters stand right of the middle; it hits the
// ground at e 57 and hops at e 89 with a sound each, and rests at y 164.
TEST_F(AfterDeath, HeadFliesFourteenColumnsAndBouncesTwice) {
  const FlightCase cases[] = {
      {"A beheaded left of the middle", true, 10, 14, 12, 26},
      {"B beheaded right of the middle", false, 26, 30, 28, 14},
      {"A beheaded right of the middle", true, 25, 29, 27, 13},
      {"B beheaded left of the middle", false, 10, 14, 16, 30},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    world.a.column = c.a_column;
    world.b.column = c.b_column;
    (c.a_beheaded ? world.a : world.b).posture = Posture::mortdecap;
    (c.a_beheaded ? world.b : world.a).posture = Posture::vainqueur;
    world.a.draw_x = 8 * (c.a_column - 1);
    world.b.draw_x = 8 * (c.b_column - 1);
    world.a.move_start = world.round.frame_clock + 1;  // the beheading's frame
    p.played.clear();

    std::map<Clock, int> x_at, y_at;
    std::vector<Clock> bounce_frames;
    while (!world.effects.goblin_phase) {
      const int heard = bounces();
      frame();
      if (world.effects.goblin_phase) break;
      x_at[scene_clock()] = world.effects.head_x;
      if (bounces() > heard) bounce_frames.push_back(scene_clock());
      y_at[scene_clock()] = world.effects.head_y;
    }
    for (Clock e = 57; e <= 64; ++e) EXPECT_EQ(y_at[e], 159) << "e " << e;
    for (Clock e = 89; e <= 96; ++e) EXPECT_EQ(y_at[e], 157) << "e " << e;
    EXPECT_EQ(x_at[0], 8 * (c.first_column - 1));
    EXPECT_EQ(x_at[8], 8 * (c.first_column - 1));
    const int step = c.rest_column > c.first_column ? 8 : -8;
    EXPECT_EQ(x_at[9], x_at[0] + step);
    EXPECT_EQ(x_at[112], x_at[0] + 13 * step);
    EXPECT_EQ(x_at[250], 8 * (c.rest_column - 1));
    EXPECT_EQ(bounce_frames, (std::vector<Clock>{57, 89}));
    EXPECT_EQ(world.effects.head_y, 164);
    EXPECT_EQ(world.effects.head_frame, 3);

    // After e 250 the goblin sets off; the head stays where it rests.
    EXPECT_EQ(scene_clock(), 0);
    EXPECT_EQ(world.effects.goblin_x, 3);
    EXPECT_EQ(world.effects.head_x, 8 * (c.rest_column - 1));
    world.effects = {};
    world.effects.goblin_x = 23;
  }
}

TEST_F(AfterDeath, HeadAndShadowDrawnOnRedWithTheShadowOnTheGround) {
  behead_a();
  frame();  // e 0: column 12, y 111
  EXPECT_EQ(pixel(88, 111), floor_index);  // the red corner left out
  EXPECT_EQ(pixel(89, 111), head_index);
  EXPECT_EQ(pixel(95, 118), head_index);
  EXPECT_EQ(pixel(89, 168), shadow_index);
  EXPECT_EQ(pixel(95, 171), shadow_index);
  EXPECT_EQ(pixel(96, 111), floor_index);
}

// With the theme as music the bounces are silent; a walk-off stops the
// flight; with nobody beheaded the goblin's step runs instead.
TEST_F(AfterDeath, FlightSilentWithMusicAndSkippedWhileWalkingOff) {
  behead_a();
  world.options.music = true;
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_TRUE(p.played.empty());

  world.b.walking_off = true;
  const int column = world.effects.head_column;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(game::fly_head(world, p), game::AfterFlight::drawing);
  world.round.frame_clock += 20;
  EXPECT_EQ(world.effects.head_column, column);

  world.b.walking_off = false;
  world.a.posture = Posture::mort;
  EXPECT_EQ(game::fly_head(world, p), game::AfterFlight::goblin_step);
}

// The head is placed from its flight column each time: placing and drawing
// it again without a flight step leaves it put.
TEST_F(AfterDeath, FlightColumnTurnsIntoPixelsOnlyOnce) {
  behead_a();
  frame();
  EXPECT_EQ(world.effects.head_x, 88);
  for (int i = 0; i < 3; ++i) head();
  EXPECT_EQ(world.effects.head_x, 88);
}

// ---- The goblin ----------------------------------------------------------------

// Four steps of 7 pixels in each cycle of 102 frames, at e 24, 47, 71 and
// 101, each showing the next picture.
TEST_F(AfterDeath, GoblinWalksInCyclesOfFourSteps) {
  rest_head(400);  // out of the goblin's reach
  start_goblin();
  std::vector<int> step_frames;
  std::map<int, int> picture_at;
  for (int f = 1; f <= 204; ++f) {
    const int x = world.effects.goblin_x;
    frame();
    if (world.effects.goblin_x != x) {
      EXPECT_EQ(world.effects.goblin_x, x + 7);
      step_frames.push_back(f);
    }
    picture_at[f] = world.effects.goblin_frame;
  }
  EXPECT_EQ(step_frames, (std::vector<int>{24, 47, 71, 101, 126, 149, 173, 203}));
  EXPECT_EQ(world.effects.goblin_x, 3 + 8 * 7);
  const std::map<int, int> expected = {{1, 1},  {23, 1},  {24, 2},  {46, 2},  {47, 3},
                                       {70, 3}, {71, 4},  {100, 4}, {101, 1}, {102, 1},
                                       {125, 1}, {126, 2}};
  for (const auto& [f, picture] : expected) EXPECT_EQ(picture_at[f], picture) << "frame " << f;
}

// The laugh starts on the frame after the step that passed the body, stands
// still until e 201 whenever it began, then the walk goes on with a new cycle.
TEST_F(AfterDeath, GoblinLaughsOnceUntilTheSceneClockPasses200) {
  for (const Clock trigger : {24, 47, 71, 101}) {
    SCOPED_TRACE(trigger);
    world.effects = {};
    rest_head(400);
    start_goblin();
    while (scene_clock() < trigger) frame();
    world.effects.laugh_started = true;  // as the body's test sets it on the step's frame
    const int x = world.effects.goblin_x;
    int laughing = 0;
    while (!world.effects.laugh_done) {
      frame();
      if (!world.effects.laugh_done) ++laughing;
      EXPECT_EQ(world.effects.goblin_x, x);
    }
    EXPECT_EQ(laughing, 200 - trigger);
    EXPECT_EQ(scene_clock(), 0);
    for (int f = 0; f < 24; ++f) frame();
    EXPECT_EQ(world.effects.goblin_x, x + 7);
  }
}

TEST_F(AfterDeath, LaughAlternatesItsTwoPictures) {
  rest_head(400);
  start_goblin();
  world.effects.laugh_started = true;
  std::map<Clock, int> picture_at;
  for (int f = 0; f < 200; ++f) {
    frame();
    picture_at[scene_clock()] = world.effects.goblin_frame;
  }
  const std::map<Clock, int> expected = {{1, 5},   {30, 5},  {31, 6},  {60, 6},  {61, 5},
                                         {90, 5},  {91, 6},  {120, 6}, {121, 5}, {150, 5},
                                         {151, 6}, {190, 6}, {191, 5}, {200, 5}};
  for (const auto& [e, picture] : expected) EXPECT_EQ(picture_at[e], picture) << "e " << e;
}

TEST_F(AfterDeath, GoblinDrawnInItsOwnSeeThroughColour) {
  start_goblin();
  world.effects.goblin_x = 100;
  world.b.posture = Posture::mort;  // no head
  world.b.draw_x = 400;
  frame();
  EXPECT_EQ(pixel(107, 150), floor_index);
  EXPECT_EQ(pixel(108, 144), goblin_index);
  EXPECT_EQ(pixel(115, 175), goblin_index);
  EXPECT_EQ(pixel(108, 143), floor_index);
}

// ---- The kicked head -------------------------------------------------------------

struct KickCase {
  int head_x;
  bool kicked;
  std::vector<Clock> sounds;  // k of each bounce heard
};

// The goblin kicks the head on the first frame it stands less than 24 pixels
// short of it; the kick is heard two frames later, the first hop comes at
// k 9, sixteen hops take it 256 pixels on. Bounces go unheard from x 256 on,
// and a head lying at x 284 or beyond is never kicked.
TEST_F(AfterDeath, GoblinKicksTheHeadAlong) {
  const KickCase cases[] = {
      {40, true, {2, 76, 166}},  // the goblin kicks from x 17, 23 pixels short
      {200, true, {2}},
      {284, false, {}},
  };
  for (const KickCase& c : cases) {
    SCOPED_TRACE(c.head_x);
    // Nobody lies dead here: the body's part is tested on its own.
    world.effects = {};
    world.b.move_start = 0;
    rest_head(c.head_x);
    start_goblin();
    p.played.clear();
    std::vector<Clock> heard;
    bool checked_kick = false;
    for (int f = 0; f < 2000 && world.effects.goblin_x < game::goblin_far_off_x; ++f) {
      const bool was_kicked = world.effects.head_kicked;
      const int goblin_x = world.effects.goblin_x;
      const int sounds = bounces();
      frame();
      if (world.effects.head_kicked && !was_kicked) {
        EXPECT_GT(world.effects.goblin_x, c.head_x - 24);
        EXPECT_LE(goblin_x, c.head_x - 24);
        EXPECT_EQ(kick_clock(), 0);
        EXPECT_EQ(world.effects.head_x, c.head_x);
        checked_kick = true;
      }
      if (bounces() > sounds) heard.push_back(kick_clock());
      if (world.effects.head_kicked && kick_clock() == 8) {
        EXPECT_EQ(world.effects.head_x, c.head_x);
      }
      if (world.effects.head_kicked && kick_clock() == 9) {
        EXPECT_EQ(world.effects.head_x, c.head_x + 16);
        EXPECT_EQ(world.effects.head_y, 153);
        EXPECT_EQ(world.effects.head_frame, 2);
      }
    }
    EXPECT_EQ(checked_kick, c.kicked);
    EXPECT_EQ(heard, c.sounds);
    EXPECT_EQ(world.effects.head_x, c.kicked ? c.head_x + 256 : c.head_x);
    if (c.kicked) {
      EXPECT_EQ(world.effects.head_frame, 5);
    }
  }
}

// After a knock-out there is no head: none drawn, none kicked.
TEST_F(AfterDeath, NoHeadAfterAKnockOut) {
  knock_out_b();
  world.b.draw_x = 400;
  world.effects.head_x = 270;
  start_goblin();
  for (int f = 0; f < 1200; ++f) frame();
  EXPECT_GT(world.effects.goblin_x, 270);
  EXPECT_FALSE(world.effects.head_kicked);
  EXPECT_EQ(world.effects.head_x, 270);
  EXPECT_TRUE(p.played.empty());
  EXPECT_TRUE(p.errors.empty());  // never asked to draw the head or its shadow
}

// ---- The body ------------------------------------------------------------------

struct BodyCase {
  bool fighter_a;
  Posture posture;
  int laugh_past, drag_past;  // pixels past the picture's left edge
};

// A body lying face right (A's plain postures, B's "R" ones) makes the
// goblin laugh 21 pixels past its picture's edge and is dragged from 57 on;
// one lying face left, from 1 and 36. Each test needs the goblin strictly past.
TEST_F(AfterDeath, GoblinLaughsAndDragsByTheWayTheBodyLies) {
  const BodyCase cases[] = {
      {true, Posture::mort, 20, 56},       {true, Posture::mortdecap, 20, 56},
      {true, Posture::mortR, 0, 35},       {true, Posture::mortdecapR, 0, 35},
      {false, Posture::mort, 0, 35},       {false, Posture::mortdecap, 0, 35},
      {false, Posture::mortR, 20, 56},     {false, Posture::mortdecapR, 20, 56},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(std::string(c.fighter_a ? "A " : "B ") + std::string(game::name(c.posture)));
    world = {};
    game::Fighter& body = c.fighter_a ? world.a : world.b;
    game::Fighter& winner = c.fighter_a ? world.b : world.a;
    winner.posture = Posture::vainqueur;
    winner.draw_x = 500;
    body.posture = c.posture;
    body.column = 10;
    body.draw_x = 72;
    const auto pull = [&](int goblin_x) {
      world.effects.goblin_x = goblin_x;
      game::laugh_and_drag(world);
    };
    pull(72 + c.laugh_past);
    EXPECT_FALSE(world.effects.laugh_started);
    pull(72 + c.laugh_past + 1);
    EXPECT_TRUE(world.effects.laugh_started);
    pull(72 + c.drag_past);
    EXPECT_EQ(body.column, 10);
    pull(72 + c.drag_past + 1);
    EXPECT_EQ(body.column, 11);
    EXPECT_EQ(winner.column, 0);
  }
}

// Frame after frame, the goblin passes the body, laughs, and then pulls it
// along: by the end of each frame the body lies no more than 35 pixels
// behind it again, and it is taken well off the screen.
TEST_F(AfterDeath, BodyFollowsTheGoblinOffTheScreen) {
  knock_out_b();
  world.b.column = 20;
  world.effects.head_x = 270;
  start_goblin();
  for (int f = 0; f < 2000; ++f) {
    world.b.draw_x = 8 * (world.b.column - 1);  // as the fighter drawing places it
    frame();
    EXPECT_LE(world.effects.goblin_x, 8 * (world.b.column - 1) + 35);
  }
  EXPECT_TRUE(world.effects.laugh_done);
  EXPECT_GE(world.b.column, 37);
}

}  // namespace
