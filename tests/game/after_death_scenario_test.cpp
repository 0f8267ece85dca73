// The scene after a beheading, from real key presses through the whole
// program on the headless platform: the head's flight and bounces, the
// goblin's walk, kick, laugh and drag, and the round decided once the goblin
// has left, up to the next round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/program.h"
#include "model/assets.h"
#include "page_overlay.h"
#include "scenario.h"
#include "scene/head_goblin.h"

namespace {

using namespace scenario;
using game::Clock;
using game::Posture;
using game::World;

// After the walk-in A stands at column 13 and B at 24; B walks left until
// the push-apart holds it at 17, then one player spins to behead the other.
Script beheading_by(bool b_spins) {
  Script script = Script(to_two_player_fight()).at(3500).down(Key::left).at(4700).up(Key::left);
  script.at(5000);
  const Key back = b_spins ? Key::right : Key::j;
  const Key attack = b_spins ? Key::rshift : Key::space;
  return script.down(back).down(attack).at(5100).up(back).up(attack);
}

// The clocks of the frames in which a sound was played: the trace gives each
// sound before the line of the frame it was played in.
std::vector<Clock> clocks_heard(const Played& played, const std::string& file) {
  std::vector<Clock> clocks;
  int waiting = 0;
  for (const std::string& line : played.trace()) {
    if (line == "sound " + file) ++waiting;
    if (!line.starts_with("frame ") || waiting == 0) continue;
    const Clock clock = std::stoll(line.substr(6));
    for (; waiting > 0; --waiting) clocks.push_back(clock);
  }
  return clocks;
}

// The page as the fight presents it on the first frame with this clock: the
// same keys played again, up to that frame.
platform::Frame page_at(const Script& keys, Clock clock) {
  platform::HeadlessPlatform p(asset_root(), keys);
  platform::Frame page{};
  p.run([&](platform::Platform& platform) {
    game::run_program(platform, [&](const World& w) {
      if (w.round.frame_clock != clock) return;
      page = platform.snapshot();
      throw platform::ProgramEnd{0};
    });
  });
  return page;
}

// The first frame of the first round on which `holds` is true.
template <typename Test>
const World* first_frame(const Played& played, Test holds) {
  for (const World& w : played.frames) {
    if (w.round.frame_clock == 2 && &w != &played.frames.front()) break;  // the next round
    if (holds(w)) return &w;
  }
  return nullptr;
}

// B beheads A at column 13: A's head flies right from column 15 to 29 (x 224)
// on A's clock, bouncing at 57 and 89; 250 frames later the goblin sets off,
// kicks the head (heard two frames later; its later bounces lie beyond x 256
// and go unheard), laughs once past the body and drags it away; once the
// goblin is past x 350 the round goes to B, who is paid for the time left,
// walks off, and the next round begins on the other stage.
TEST(AfterDeath, BeheadingPlayedOutToTheNextRound) {
  const Played played = play(Script(beheading_by(true)).at(60000).end());
  ASSERT_TRUE(played.platform->error_boxes().empty());

  const World* beheaded = first_frame(played, [](const World& w) {
    return w.a.posture == Posture::mortdecap;
  });
  ASSERT_TRUE(beheaded);
  const Clock f = beheaded->round.frame_clock;
  EXPECT_EQ(beheaded->a.column, 13);
  EXPECT_EQ(beheaded->effects.head_x, 8 * (15 - 1));
  EXPECT_EQ(played.at_clock(f + 250).effects.head_x, 8 * (29 - 1));
  EXPECT_EQ(played.at_clock(f + 250).effects.head_y, 164);
  EXPECT_FALSE(played.at_clock(f + 250).effects.goblin_phase);

  const World& goblin_sets_off = played.at_clock(f + 251);
  EXPECT_TRUE(goblin_sets_off.effects.goblin_phase);
  EXPECT_EQ(goblin_sets_off.effects.goblin_x, 3);
  EXPECT_EQ(goblin_sets_off.effects.head_x, 224);

  const World* kick = first_frame(played, [](const World& w) { return w.effects.head_kicked; });
  ASSERT_TRUE(kick);
  EXPECT_GT(kick->effects.goblin_x, 224 - 24);
  EXPECT_LE(kick->effects.goblin_x, 224 - 24 + 7);
  const Clock k = kick->round.frame_clock;
  EXPECT_EQ(clocks_heard(played, assets::head_bounce), (std::vector<Clock>{f + 57, f + 89, k + 2}));

  // A lies face right: the goblin laughs 21 pixels past its picture's edge.
  const World* laugh = first_frame(played, [](const World& w) { return w.effects.laugh_started; });
  ASSERT_TRUE(laugh);
  EXPECT_GT(laugh->effects.goblin_x, 8 * (13 - 1) + 20);
  EXPECT_LE(laugh->effects.goblin_x, 8 * (13 - 1) + 20 + 7);

  const World* decided = first_frame(played, [](const World& w) { return w.b.time_bonus; });
  ASSERT_TRUE(decided);
  EXPECT_EQ(decided->effects.goblin_x, 350);
  EXPECT_GE(decided->a.column, 37);
  EXPECT_EQ(decided->effects.head_x, 224 + 256);

  // On the page: at e 95 the head, falling back from its hop at column 26,
  // and the body's lower spurt; the goblin, once out from behind the left
  // tree.
  const Script keys = beheading_by(true);
  const platform::Frame hop = page_at(keys, f + 95);
  EXPECT_EQ(misplaced_picture(hop, assets::severed_head(6), 200, 157, true), 0);
  EXPECT_EQ(misplaced_picture(hop, assets::neck_spurts[1], 8 * 13, 118), 0);
  const World* walking = first_frame(played, [](const World& w) {
    return w.effects.goblin_phase && w.effects.goblin_x >= 40;
  });
  ASSERT_TRUE(walking);
  const platform::Frame goblin = page_at(keys, walking->round.frame_clock);
  EXPECT_EQ(misplaced_picture(goblin, game::goblin_picture(walking->effects.goblin_frame),
                             walking->effects.goblin_x, 144),
            0);

  const World& next_round = played.at_clock(2, 1);
  EXPECT_EQ(next_round.round.stage, game::Stage::foret);
  EXPECT_FALSE(next_round.effects.goblin_phase);
  EXPECT_EQ(next_round.effects.goblin_x, 23);
  EXPECT_GT(next_round.b.score, decided->b.score);
}

// A beheads B: the head waits over B's neck for ten frames while B's dying
// keeps restarting A's clock, then flies the same arc from column 19 to 33
// (x 256), where it lies too far right for its bounces to be heard once
// kicked; A is then paid and walks off to the left.
TEST(AfterDeath, HeadOfFighterBFliesTenFramesLater) {
  const Played played = play(Script(beheading_by(false)).at(60000).end());
  ASSERT_TRUE(played.platform->error_boxes().empty());
  const World* beheaded = first_frame(played, [](const World& w) {
    return w.b.posture == Posture::mortdecap;
  });
  ASSERT_TRUE(beheaded);
  const Clock f = beheaded->round.frame_clock;
  EXPECT_EQ(beheaded->b.column, 17);
  EXPECT_EQ(played.at_clock(f + 10).effects.head_x, 8 * (19 - 1));
  EXPECT_EQ(played.at_clock(f + 10 + 9).effects.head_x, 8 * (20 - 1));
  EXPECT_EQ(played.at_clock(f + 10 + 250).effects.head_x, 256);
  EXPECT_TRUE(played.at_clock(f + 10 + 251).effects.goblin_phase);
  EXPECT_EQ(clocks_heard(played, assets::head_bounce),
            (std::vector<Clock>{f + 10 + 57, f + 10 + 89}));
  EXPECT_TRUE(first_frame(played, [](const World& w) { return w.effects.head_kicked; }));
  EXPECT_TRUE(first_frame(played, [](const World& w) { return w.a.time_bonus; }));
  EXPECT_EQ(played.frames.back().round.stage, game::Stage::foret);
}

// B walks into A's body chops, held from the walk-in on, until its energy
// is gone. After a knock-out no head flies: the goblin comes on its own, has
// no head to kick, laughs once past the body (lying face left, at its
// picture's edge) and drags it out; then A is paid and the next round begins.
TEST(AfterDeath, KnockOutLeavesNoHeadToKick) {
  const Played played = play(Script(to_two_player_fight()).at(3500).down(Key::left)
                                 .down(Key::l).down(Key::space).at(60000).end());
  ASSERT_TRUE(played.platform->error_boxes().empty());
  const World* start = first_frame(played, [](const World& w) { return w.effects.goblin_phase; });
  ASSERT_TRUE(start);
  EXPECT_EQ(start->b.posture, Posture::mort);
  EXPECT_EQ(start->effects.goblin_x, 3);
  EXPECT_EQ(start->effects.head_x, 270);
  const World* laugh = first_frame(played, [](const World& w) { return w.effects.laugh_started; });
  ASSERT_TRUE(laugh);
  EXPECT_GT(laugh->effects.goblin_x, laugh->b.draw_x);
  EXPECT_LE(laugh->effects.goblin_x, laugh->b.draw_x + 7);
  EXPECT_FALSE(first_frame(played, [](const World& w) { return w.effects.head_kicked; }));
  const World* decided = first_frame(played, [](const World& w) { return w.a.time_bonus; });
  ASSERT_TRUE(decided);
  EXPECT_GE(decided->b.column, 37);
  EXPECT_TRUE(clocks_heard(played, assets::head_bounce).empty());
  EXPECT_EQ(played.at_clock(2, 1).round.stage, game::Stage::foret);
}

// With the theme chosen as music no bounce is heard.
TEST(AfterDeath, FlightSilentWithTheThemeAsMusic) {
  // Options: the theme as music, then a window; back at the main menu, the
  // two-player fight, 600 ms later than the others.
  Script script = to_main_menu();
  script.tap(Key::digit3).at(700).tap(Key::digit2).at(900).tap(Key::digit2);
  script.at(1100).tap(Key::digit2).at(1300).tap(Key::digit1).at(4100).down(Key::left);
  script.at(5300).up(Key::left).at(5600).down(Key::right).down(Key::rshift);
  script.at(5700).up(Key::right).up(Key::rshift);
  const Played played = play(script.at(12000).end());
  ASSERT_TRUE(first_frame(played, [](const World& w) { return w.options.music; }));
  ASSERT_TRUE(
      first_frame(played, [](const World& w) { return w.a.posture == Posture::mortdecap; }));
  EXPECT_TRUE(clocks_heard(played, assets::head_bounce).empty());
}

}  // namespace

// A wounded fighter bleeds while it recoils: B, struck at the body by A's
// chop, shows the blood from the blow for 21 frames, two cells into its
// cell, above A's arm.
TEST(Blood, WoundedFighterBleedsWhileItRecoils) {
  Script keys = Script(to_two_player_fight()).at(3500).down(Key::left).at(4700).up(Key::left);
  keys.at(5000).down(Key::l).down(Key::space).at(5100).up(Key::l).up(Key::space);
  const Played played = play(Script(keys).at(6400).end());
  ASSERT_TRUE(played.platform->error_boxes().empty());
  std::vector<const World*> bleeding;
  for (const World& w : played.frames)
    if (w.b.bleeding) bleeding.push_back(&w);
  ASSERT_EQ(bleeding.size(), 21u);
  EXPECT_EQ(bleeding.back()->round.frame_clock - bleeding.front()->round.frame_clock, 20);
  const World& mid = *bleeding[10];
  EXPECT_EQ(mid.b.posture, Posture::touche1);
  const platform::Frame page = page_at(keys, mid.round.frame_clock);
  EXPECT_EQ(misplaced_picture(page, assets::hit_blood, 8 * (mid.b.column + 1),
                             8 * (mid.a.weapon_row - 1)),
            0);
}
