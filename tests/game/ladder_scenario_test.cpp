// The whole one-player game from the main menu: a recorded play that beats
// the eight opponents of the ladder one after the other, rolls past the
// sorcerer's fire and reaches the princess; then Esc starts the game again.
//
// The play is a rhythm of blows per opponent, begun once the walk-in is over
// and kept up until the next round: it was found by trying rhythms against
// each opponent in turn. Every opponent needs its own: the ones that guard or
// answer a blow beat a fighter A who keeps throwing it. If the fighters'
// timings change, the bouts have to be found again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenario.h"

namespace {

using namespace scenario;
using game::Posture;
using game::World;

using Blow = std::vector<Key>;
const Blow spin = {Key::j, Key::space};
const Blow web = {Key::i, Key::j, Key::space};
const Blow overhead = {Key::k, Key::j, Key::space};
const Blow body_chop = {Key::l, Key::space};
const Blow forward_roll = {Key::k, Key::l};

// From `from_ms` a blow every `every_ms`, each held for 80 ms, the blows
// taken in turn, until `until_ms`.
struct Bout {
  int level;
  std::uint64_t from_ms;
  std::uint64_t until_ms;
  std::vector<Blow> blows;
  std::uint64_t every_ms = 600;
};

const Bout bouts[] = {
    {0, 3016, 27018, {spin}},
    {1, 29518, 52320, {spin, web}},
    {2, 54820, 77622, {spin, web}},
    {3, 80122, 137724, {overhead, web}},
    {4, 140224, 162426, {spin, body_chop}},
    {5, 164926, 187128, {spin, body_chop}},
    {6, 189628, 247230, {overhead, web}},
    {7, 249730, 270731, {spin, body_chop}},
};
// Two forward rolls carry A under the sorcerer's fire to the far side.
const Bout past_the_sorcerer = {7, 273981, 275500, {forward_roll}, 1000};
constexpr std::uint64_t restart_ms = 288000;

void play_bout(Script& script, const Bout& bout) {
  constexpr std::uint64_t held_ms = 80;
  std::size_t turn = 0;
  for (std::uint64_t t = bout.from_ms; t + held_ms < bout.until_ms; t += bout.every_ms) {
    const Blow& blow = bout.blows[turn++ % bout.blows.size()];
    script.at(t);
    for (Key key : blow) script.down(key);
    script.at(t + held_ms);
    for (Key key : blow) script.up(key);
  }
}

// The one-player game with the first `count` bouts of the recorded play.
Script one_player_game_with(std::size_t count) {
  Script script = to_main_menu();
  script.tap(Key::digit1);
  for (std::size_t i = 0; i < count; ++i) play_bout(script, bouts[i]);
  return script;
}

Script recorded_play() {
  Script script = one_player_game_with(std::size(bouts));
  play_bout(script, past_the_sorcerer);
  return script.at(restart_ms).tap(Key::escape).at(restart_ms + 2000).end();
}

// A move the computer started on this frame.
bool b_starts_a_move(const World& w) {
  return w.b.move_lock && w.b.move_start == w.round.frame_clock;
}

// What one round of the ladder looked like.
struct Round {
  int level = 0;
  int b_moves = 0;          // moves the computer started
  int b_pauses = 0;         // of them, standing or crouching still for a while
  int b_rolls_at_nine = 0;  // forward rolls at A, nine columns away, busy in a move
  bool b_died = false;
  bool a_died = false;
};

bool is_pause(Posture p) { return p == Posture::debout || p == Posture::assis2; }

void count_move(Round& round, const World& w) {
  ++round.b_moves;
  if (is_pause(w.b.posture)) ++round.b_pauses;
  if (w.b.posture == Posture::rouladeAV && w.b.column - w.a.column == 9 && w.a.move_lock)
    ++round.b_rolls_at_nine;
}

// The rounds fought, up to the sorcerer.
std::vector<Round> rounds_of(const Played& played) {
  std::vector<Round> rounds;
  for (const World& w : played.frames) {
    if (w.ladder.sorcerer_state != game::SorcererState::non) break;
    if (w.round.frame_clock == 2) rounds.push_back({w.ladder.level});
    if (rounds.empty()) continue;
    Round& round = rounds.back();
    if (b_starts_a_move(w)) count_move(round, w);
    round.b_died = round.b_died || game::is_dead(w.b.posture);
    round.a_died = round.a_died || game::is_dead(w.a.posture);
  }
  return rounds;
}

TEST(Ladder, EightOpponentsTheSorcererAndThePrincess) {
  const Played played = play(recorded_play());
  ASSERT_EQ(played.status, 0);

  // One round a level, each won by A, each opponent fighting back. The sharp
  // opponents (levels 4, 5 and 7) roll in on a busy A at nine columns, where
  // the steady ones walk up, and never stand or crouch still between blows.
  const std::vector<Round> rounds = rounds_of(played);
  ASSERT_EQ(rounds.size(), std::size(bouts));
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    const Round& round = rounds[i];
    SCOPED_TRACE(round.level);
    EXPECT_EQ(round.level, bouts[i].level);
    EXPECT_TRUE(round.b_died);
    EXPECT_FALSE(round.a_died);
    EXPECT_GE(round.b_moves, 2);
    const bool sharp = round.level == 4 || round.level == 5 || round.level == 7;
    EXPECT_EQ(round.b_rolls_at_nine > 0, sharp);
    if (sharp) {
      EXPECT_EQ(round.b_pauses, 0);
    }
  }
  // The long fights against the guarded opponent (3) and the one who chops
  // at the spin (6) show the steady cycles' pauses.
  EXPECT_GT(rounds[3].b_pauses, 0);
  EXPECT_GT(rounds[6].b_pauses, 0);

  // After the last opponent, the sorcerer on the same stage, at level 7;
  // past him the closing scene, and the game is won.
  const World* sorcerer = nullptr;
  const World* won = nullptr;
  for (const World& w : played.frames) {
    if (!sorcerer && w.ladder.sorcerer_state == game::SorcererState::oui) sorcerer = &w;
    if (!won && w.ladder.game_result == game::GameResult::gagne) won = &w;
  }
  ASSERT_TRUE(sorcerer);
  EXPECT_EQ(sorcerer->ladder.level, 7);
  EXPECT_EQ(sorcerer->b.posture, Posture::sorcier);
  ASSERT_TRUE(won);
  EXPECT_TRUE(won->ladder.closing_scene);
  EXPECT_EQ(won->a.posture, Posture::fini);

  // Esc after the won game: the first opponent again, both scores 0.
  const World& again = played.frames.back();
  EXPECT_EQ(again.ladder.level, 0);
  EXPECT_EQ(again.ladder.game_result, game::GameResult::encours);
  EXPECT_EQ(again.a.score, 0);
  EXPECT_EQ(again.b.score, 0);
}

// The third opponent meets the beheading spin with its body guard, which
// does not cover the neck; cut there three times, it ducks the spin instead.
TEST(Ladder, TheThirdOpponentLearnsToDuckTheSpin) {
  Script script = one_player_game_with(3);
  play_bout(script, {3, 80122, 100000, {spin}});
  const Played played = play(script.end());

  const World* guarded = nullptr;
  const World* ducked = nullptr;
  const World* last = nullptr;
  for (const World& w : played.frames) {
    if (w.ladder.level != 3) continue;
    last = &w;
    if (w.a.posture != Posture::decapite) continue;
    if (w.b.posture == Posture::protegeD) {
      EXPECT_LT(w.opponent.neck_wounds, 3) << w.round.frame_clock;
      if (!guarded) guarded = &w;
    }
    if (!ducked && w.b.posture == Posture::assis2 && !w.b.move_lock) ducked = &w;
  }
  ASSERT_TRUE(guarded);
  ASSERT_TRUE(ducked);
  EXPECT_LT(guarded->round.frame_clock, ducked->round.frame_clock);
  EXPECT_EQ(ducked->opponent.neck_wounds, 3);
  // Ducked, B takes no further cut at the neck.
  EXPECT_EQ(last->opponent.neck_wounds, 3);
}

}  // namespace
