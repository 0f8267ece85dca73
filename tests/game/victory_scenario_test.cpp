// The end of a fight through the whole frame loop: a knock-out won by either
// player from program start, with the winner's spin, step, kick and poses up
// to the goblin; and the one-player game's end, from the last guardian
// beaten: burnt by the sorcerer's fire, or past it to the princess.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/frame.h"
#include "game/round_setup.h"
#include "scene/head_goblin.h"
#include "scene/stage.h"
#include "scenario.h"

namespace {

using namespace scenario;
using game::Clock;
using game::Fighter;
using game::GameResult;
using game::Posture;
using game::SpriteFrame;
using game::World;
using F = SpriteFrame;

// The frame a pose shows from a count of its frames on.
struct Pose {
  int e;
  F frame;
};

// ---- A knock-out from program start ----------------------------------------------

// The winner holds its body chop from the end of the walk-in while the loser
// walks into it.
Script knock_out_by(bool a_wins) {
  return knock_out(to_two_player_fight(), 3500, a_wins).at(40000).end();
}

// The first frame on which a test holds.
const World* first(const std::vector<World>& frames,
                   const std::function<bool(const World&)>& test) {
  for (const World& w : frames)
    if (test(w)) return &w;
  return nullptr;
}

const World* first_in(const std::vector<World>& frames, Posture a_posture) {
  return first(frames, [a_posture](const World& w) { return w.a.posture == a_posture; });
}

TEST(KnockOutVictory, FromTheDeathToTheGoblinInEitherFightersHands) {
  for (bool a_wins : {true, false}) {
    SCOPED_TRACE(a_wins ? "A wins" : "B wins");
    const Played played = play(knock_out_by(a_wins));
    auto winner = [a_wins](const World& w) -> const Fighter& { return a_wins ? w.a : w.b; };
    auto body = [a_wins](const World& w) -> const Fighter& { return a_wins ? w.b : w.a; };

    const World* death =
        first(played.frames, [&](const World& w) { return body(w).posture == Posture::mort; });
    ASSERT_TRUE(death);
    const Clock died = death->round.frame_clock;
    // The winner's pose counts from two frames after the death.
    const Clock pose = died + 2;
    EXPECT_EQ(
        played.at_clock(pose + 1).round.frame_clock - winner(played.at_clock(pose + 1)).move_start,
        1);

    // The step at e = 71 leaves the winner five columns from the body.
    const World& stepped = played.at_clock(pose + 71);
    EXPECT_EQ(std::abs(body(stepped).column - winner(stepped).column), 5);

    // The kick on e = 141 shoves the body two columns away.
    const World& before_kick = played.at_clock(pose + 140);
    const World& kicked = played.at_clock(pose + 141);
    EXPECT_EQ(winner(kicked).frame_name, F::pied2);
    EXPECT_EQ(body(kicked).frame_name, F::mort3);
    EXPECT_EQ(std::abs(body(kicked).column - winner(kicked).column),
              std::abs(body(before_kick).column - winner(before_kick).column) + 2);

    // The goblin comes 461 frames after A's death or 463 after B's, on A's clock.
    const World* goblin =
        first(played.frames, [](const World& w) { return w.effects.goblin_phase; });
    ASSERT_TRUE(goblin);
    EXPECT_EQ(goblin->round.frame_clock, died + (a_wins ? 463 : 461));
    EXPECT_EQ(game::death_scene_clock(*goblin), 0);
    EXPECT_EQ(winner(*goblin).posture, Posture::vainqueurKO);
    EXPECT_EQ(winner(*goblin).frame_name, F::vainqueur1);
    EXPECT_EQ(body(*goblin).frame_name, F::mort4);

    // The body is dragged off, and the winner leaves its pose to walk away.
    const World* walks_off =
        first(played.frames, [&](const World& w) { return winner(w).walking_off; });
    ASSERT_TRUE(walks_off);
    EXPECT_GE(body(*walks_off).column, 37);
    EXPECT_FALSE(winner(*walks_off).move_lock);
  }
}

// The winner spins its blade at a bare neck when the other has walked up:
// A walks back (j) to spin, B walks back (right).
Script beheading_by(bool a_wins) {
  Script script = Script(to_two_player_fight()).at(3500).down(Key::left).at(4700).up(Key::left);
  const Key back = a_wins ? Key::j : Key::right;
  const Key attack = a_wins ? Key::space : Key::rshift;
  return script.at(5000).down(back).down(attack).at(5300).up(back).up(attack).at(12000).end();
}

// The winner raises its sword and brings it down while the head flies, its
// pose counting from the last of the eleven frames that set it; it holds
// the pose until the goblin scene.
TEST(BeheadingVictory, PoseHeldWhileTheHeadFlies) {
  const Pose poses[] = {{35, F::vainqueur1},  {36, F::vainqueur2},  {70, F::vainqueur2},
                        {71, F::vainqueur3},  {170, F::vainqueur3}, {171, F::vainqueur2},
                        {200, F::vainqueur2}, {201, F::vainqueur1}};
  for (bool a_wins : {true, false}) {
    SCOPED_TRACE(a_wins ? "A wins" : "B wins");
    const Played played = play(beheading_by(a_wins));
    auto winner = [a_wins](const World& w) -> const Fighter& { return a_wins ? w.a : w.b; };
    auto body = [a_wins](const World& w) -> const Fighter& { return a_wins ? w.b : w.a; };
    const World* beheaded =
        first(played.frames, [&](const World& w) { return body(w).posture == Posture::mortdecap; });
    ASSERT_TRUE(beheaded);
    const Clock pose = beheaded->round.frame_clock + 10;
    for (const Pose& expected : poses) {
      const World& w = played.at_clock(pose + expected.e);
      EXPECT_EQ(winner(w).frame_name, expected.frame) << "e " << expected.e;
      EXPECT_EQ(winner(w).weapon_row, 14) << "e " << expected.e;
    }
    const World* goblin =
        first(played.frames, [](const World& w) { return w.effects.goblin_phase; });
    ASSERT_TRUE(goblin);
    for (Clock clock = pose; clock <= goblin->round.frame_clock; ++clock) {
      ASSERT_EQ(winner(played.at_clock(clock)).posture, Posture::vainqueur) << clock;
    }
    EXPECT_EQ(winner(*goblin).frame_name, F::vainqueur1);
  }
}

// ---- From a world set mid-game ------------------------------------------------------

// Plays a world set in the middle of a one-player game through the whole
// frame loop, with the keys of the platform's script, for a number of frames.
std::vector<World> play_from(World w, int frames, platform::HeadlessPlatform& p) {
  std::vector<World> seen;
  p.run([&](platform::Platform& platform) {
    game::set_up_stage(w, platform);
    game::Point at = game::Point::frame_top;
    while (int(seen.size()) < frames && at != game::Point::main_menu) {
      if (at == game::Point::frame_end) seen.push_back(w);
      at = game::run_step(at, w, platform);
    }
  });
  return seen;
}

World one_player_round() {
  World w;
  w.round.game_mode = game::GameMode::solo;
  w.round.stage = game::Stage::arene;
  w.round.timer = 60;
  game::set_up_round(w);
  w.round.walk_in = false;
  w.round.frame_clock = 500;
  return w;
}

// The kick shoves a body lying at the arena's edge past it; the column
// limits bring it back in before the frame is drawn.
TEST(KnockOutVictory, KickedBodyStaysInTheArena) {
  World w = one_player_round();
  w.a.column = 28;
  w.a.posture = Posture::vainqueurKO;
  w.a.move_lock = true;
  w.a.move_start = w.round.frame_clock + 1 - 141;  // the kick on the first frame
  w.b.column = 33;
  w.b.posture = Posture::mort;
  w.b.move_lock = true;
  w.b.move_start = w.a.move_start - 2;
  platform::HeadlessPlatform played(asset_root());
  const std::vector<World> seen = play_from(w, 1, played);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].b.frame_name, F::mort3);
  EXPECT_EQ(seen[0].b.column, 33);
}

// ---- The one-player game's end ---------------------------------------------------

// The last guardian lies dead at the edge and A has walked out: the
// sorcerer's encounter begins on the next frame.
World last_guardian_beaten() {
  World w = one_player_round();
  w.ladder.level = 7;
  w.b.posture = Posture::mort;
  w.b.column = 37;
  w.a.column = 1;
  w.a.walking_off = true;
  return w;
}

// A walks into the fire. It burns him at neck or legs height; he falls
// where it struck him while the sorcerer freezes with his fire, and he is
// done for 172 frames later. Each cast was heard.
TEST(SorcererEncounter, WalkingIntoTheFireEndsTheGame) {
  platform::HeadlessPlatform played(asset_root(), Script().at(0).down(Key::l));
  const std::vector<World> seen = play_from(last_guardian_beaten(), 1200, played);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().b.posture, Posture::sorcier);

  const World* hit = first_in(seen, Posture::mortSORCIER);
  ASSERT_TRUE(hit);
  const Clock burnt = hit->round.frame_clock;
  EXPECT_EQ(hit->ladder.game_result, GameResult::perdu);
  EXPECT_EQ(hit->b.posture, Posture::sorcierFINI);
  const bool neck = hit->b.weapon_row == hit->a.neck_row;
  EXPECT_TRUE(neck || hit->b.weapon_row == hit->a.legs_row);
  EXPECT_TRUE(hit->b.weapon_col <= hit->a.neck_col && hit->b.weapon_col >= hit->a.neck_col - 2);

  for (const World& w : seen) {
    if (w.round.frame_clock <= burnt) continue;
    const Clock e = w.round.frame_clock - burnt;
    ASSERT_EQ(w.b.weapon_col, hit->b.weapon_col) << e;
    ASSERT_EQ(w.b.frame_name, hit->b.frame_name) << e;
    ASSERT_EQ(w.a.posture, e < 172 ? Posture::mortSORCIER : Posture::sorcierFINI) << e;
    if (e == 141) {
      EXPECT_EQ(w.a.column, hit->a.column + 2);
    }
  }
  EXPECT_EQ(seen.back().a.frame_name, F::mort4);
  EXPECT_GT(seen.back().round.frame_clock, burnt + 172);
  const auto& sounds = played.sound_log();
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), "sound PC/sound/epee.ogg"), 1);
}

// A slips past the sorcerer while his fire is parked, walks off, comes back
// to the princess and poses: nothing else moves while he does, and the game
// is won as the pose ends.
World before_the_sorcerer(int a_column, Clock cycle_e) {
  World w = one_player_round();
  w.ladder.level = 7;
  w.ladder.sorcerer_state = game::SorcererState::oui;
  w.b.posture = Posture::sorcier;
  w.b.column = 33;
  w.b.move_lock = true;
  w.b.move_start = w.round.frame_clock - cycle_e;
  w.a.column = a_column;
  w.a.posture = Posture::debout;
  return w;
}

TEST(ClosingScene, FinalPoseBeforeThePrincessWinsTheGame) {
  platform::HeadlessPlatform played(asset_root(), Script().at(0).down(Key::l));
  const std::vector<World> seen = play_from(before_the_sorcerer(25, 181), 3000, played);
  const World* posing = first_in(seen, Posture::victoire);
  ASSERT_TRUE(posing);
  EXPECT_TRUE(posing->ladder.closing_scene);
  EXPECT_EQ(posing->a.column, 25);
  const Clock started = posing->a.move_start;
  for (const World& w : seen) {
    const Clock e = w.round.frame_clock - started;
    if (e < 0) continue;
    ASSERT_EQ(w.b.column, posing->b.column) << e;
    ASSERT_EQ(w.b.frame_name, F::ysmera) << e;
    ASSERT_EQ(w.a.column, 25) << e;
    ASSERT_EQ(w.ladder.game_result, e < 181 ? GameResult::encours : GameResult::gagne) << e;
    ASSERT_EQ(w.a.posture, e < 181 ? Posture::victoire : Posture::fini) << e;
    if (e == 0 || e >= 181) {
      ASSERT_EQ(w.a.frame_name, e == 0 ? F::protegeH : F::vainqueur1) << e;
    }
  }
  EXPECT_GT(seen.back().round.frame_clock, started + 181);
}

}  // namespace
