// The end of the one-player game through the real frame loop, from a round
// whose records are arranged as the ladder's rules leave them: the
// sorcerer's fire crossing the arena in its three pictures, and the messages
// that end the game, lost to the fire or won before the princess.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/frame.h"
#include "model/assets.h"
#include "page_overlay.h"
#include "platform/headless/headless_platform.h"
#include "scenario.h"
#include "scene/effects.h"

namespace {

using namespace scenario;
using game::GameResult;
using game::Point;
using game::Posture;
using game::World;

using Arrange = std::function<void(World&)>;
using EachFrame = std::function<void(const World&, platform::Platform&)>;

// A one-player round at the last level on the arena: `arrange` sets the
// records after the round's set-up, then `frames` frames are played, each
// shown to `each_frame` before it is presented.
void play_arranged(const Script& keys, int frames, const Arrange& arrange,
                   const EachFrame& each_frame) {
  platform::HeadlessPlatform p(asset_root(), keys);
  World w;
  w.round.game_mode = game::GameMode::solo;
  w.round.stage = game::Stage::arene;
  w.ladder.level = 7;
  p.run([&](platform::Platform& platform) {
    Point at = game::run_step(Point::round_setup, w, platform);
    arrange(w);
    for (int played = 0; played < frames && at != Point::main_menu;) {
      if (at == Point::frame_end) {
        each_frame(w, platform);
        ++played;
      }
      at = game::run_step(at, w, platform);
    }
  });
}

// The last guardian is beaten and fighter A has walked out: the sorcerer
// encounter begins on the next frame.
void last_guardian_beaten(World& w) {
  w.a.walking_off = true;
  w.a.column = 1;
  w.b.column = 37;
  w.b.posture = Posture::mort;
}

// Fighter A is back in after the encounter and reaches the princess.
void at_the_princess(World& w) {
  w.ladder.sorcerer_state = game::SorcererState::mort;
  w.ladder.closing_scene = true;
  w.a.column = 25;
  w.b.column = 30;
}

// How far the end message on this frame's page is from the one the records
// now call for (0: it stands there whole).
int message_misplaced(const World& w, platform::Platform& p, GameResult result,
                      Posture a_posture) {
  World expected = w;
  expected.ladder.game_result = result;
  expected.a.posture = a_posture;
  return misplaced_pixels(p.snapshot(),
                          [&](platform::Platform& q) { game::print_end_message(expected, q); });
}

// Standing back at column 5, out of its reach, fighter A watches both casts
// cross the arena: pictures 1, 2, 3, 1, 2, 3, 1 at columns 26 down to 9,
// each drawn at its point's cell.
TEST(SorcerersFire, CrossesTheArenaInItsThreePictures) {
  const std::map<int, int> picture_at = {{26, 1}, {23, 2}, {20, 3}, {17, 1},
                                         {14, 2}, {11, 3}, {9, 1}};
  std::set<std::pair<int, int>> checked;  // column and row
  play_arranged(Script().at(60000).end(), 500, last_guardian_beaten,
                [&](const World& w, platform::Platform& p) {
                  const int col = w.b.weapon_col, row = w.b.weapon_row;
                  if (w.ladder.sorcerer_state != game::SorcererState::oui) return;
                  if (!picture_at.contains(col) || !checked.insert({col, row}).second) return;
                  SCOPED_TRACE("column " + std::to_string(col) + " row " + std::to_string(row));
                  const std::string file = assets::fire[picture_at.at(col) - 1];
                  EXPECT_EQ(misplaced_picture(p.snapshot(), file, 8 * (col - 1), 8 * (row - 1),
                                              true),
                            0);
                });
  // The first cast sinks from row 16 to 20; the second stays at the neck
  // (both begin at column 26, row 16).
  EXPECT_EQ(checked, (std::set<std::pair<int, int>>{
                         {26, 16}, {23, 18}, {20, 20}, {17, 20}, {14, 20}, {11, 20}, {9, 20},
                         {23, 16}, {20, 16}, {17, 16}, {14, 16}, {11, 16}, {9, 16}}));
}

// Fighter A walks into the fire: "YOUR END HAS COME" shows only once the
// dying is over, and on every frame after it.
TEST(EndMessages, LostOnceFighterAHasDied) {
  int dying = 0, finished = 0;
  play_arranged(Script().at(100).down(Key::l).at(60000).end(), 900, last_guardian_beaten,
                [&](const World& w, platform::Platform& p) {
                  if (w.ladder.game_result != GameResult::perdu) return;
                  const int misplaced =
                      message_misplaced(w, p, GameResult::perdu, Posture::sorcierFINI);
                  if (w.a.posture == Posture::mortSORCIER) {
                    ++dying;
                    EXPECT_GT(misplaced, 0);
                  } else {
                    ++finished;
                    EXPECT_EQ(w.a.posture, Posture::sorcierFINI);
                    EXPECT_EQ(misplaced, 0);
                  }
                });
  EXPECT_GT(dying, 0);
  EXPECT_GT(finished, 0);
}

// Fighter A reaches the princess: "THANKS BIG BOY" from the frame on which
// the final pose wins the game, and on every frame after it.
TEST(EndMessages, WonAtTheEndOfTheFinalPose) {
  int posing = 0, won = 0;
  play_arranged(Script().at(60000).end(), 2300, at_the_princess,
                [&](const World& w, platform::Platform& p) {
                  const int misplaced = message_misplaced(w, p, GameResult::gagne, w.a.posture);
                  if (w.ladder.game_result == GameResult::gagne) {
                    ++won;
                    EXPECT_EQ(misplaced, 0);
                  } else if (w.a.posture == Posture::victoire) {
                    ++posing;
                    EXPECT_GT(misplaced, 0);
                  }
                });
  EXPECT_GT(posing, 0);
  EXPECT_GT(won, 0);
}

}  // namespace
