// The rules of a round's phases, from worlds set up in the middle of a
// round: no fighter can yet walk, die or win by itself, so each case puts the
// records where the rule acts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/frame.h"
#include "game/round_rules.h"
#include "game/round_setup.h"
#include "model/borrowed_clocks.h"
#include "scenario.h"

namespace {

using namespace game;
using platform::HeadlessPlatform;
using platform::Script;

// A two-player round in full fight: the walk-in is over.
World fighting(GameMode mode = GameMode::vs, Stage stage = Stage::plaine) {
  // set_up_round runs before the fields below override it, so the walk-in is over, the clock
  // stands at 500 and the fighters are ten columns apart; every frame-top case expects the clock
  // at 501 afterwards.
  World w;
  w.round.game_mode = mode;
  w.round.stage = stage;
  w.round.timer = 60;
  set_up_round(w);
  w.round.walk_in = false;
  w.round.frame_clock = 500;
  w.a.column = 10;
  w.b.column = 20;
  return w;
}

// The loser lies dead and the winner has walked out.
World a_won_and_walked_out(GameMode mode, Stage stage, int level = 0) {
  // B lies dead at 37 and A, walking off, is at column 1; level sets where a one-player ladder
  // stands before it advances or resets.
  World w = fighting(mode, stage);
  w.ladder.level = level;
  w.b.posture = Posture::mort;
  w.b.column = 37;
  w.a.column = 1;
  w.a.walking_off = true;
  return w;
}

// The mirror case: A lies beheaded at 39 and B walks off at 37, and level 4 with scores of 900 and
// 700 lets cases see whether the ladder and the scores are reset or kept.
World b_won_and_walked_out(GameMode mode, Stage stage) {
  World w = fighting(mode, stage);
  w.a.posture = Posture::mortdecap;
  w.a.column = 39;
  w.b.column = 37;
  w.b.walking_off = true;
  w.ladder.level = 4;
  w.a.score = 900;
  w.b.score = 700;
  return w;
}

// One run_frame_top call: the starting world, the Point it must return, checks on the world
// afterwards, and the one-second waits the platform clock must show.
struct RuleCase {
  const char* name;
  std::function<World()> before;
  Point next;
  std::function<void(const World&)> after;
  int sleeps = 0;  // one-second waits
};

// For cases judged only by the returned point, the clock and the waits.
void no_change(const World&) {}

TEST(RoundRules, AtTheTopOfAFrame) {
  const RuleCase cases[] = {
      {"game won: on to the sorcerer checks",
       [] {
         World w = fighting();
         w.ladder.game_result = GameResult::gagne;
         w.a.posture = Posture::victoire;
         return w;
       },
       Point::sorcerer_checks, no_change},
      {"final victory pose: A's state machine",
       [] {
         World w = fighting();
         w.a.posture = Posture::victoire;
         return w;
       },
       Point::machine_a, no_change},
      {"closing scene: A back at the left edge walks in again",
       [] {
         World w = fighting(GameMode::solo);
         w.ladder.closing_scene = true;
         w.a.column = 1;
         w.a.walking_off = true;
         return w;
       },
       Point::sorcerer_checks,
       [](const World& w) {
         EXPECT_FALSE(w.a.walking_off);
         // B is placed at column 30 for the new walk-in.
         EXPECT_EQ(w.b.column, 30);
         EXPECT_TRUE(w.round.walk_in);
       }},
      {"closing scene: A reaches the princess and poses",
       [] {
         World w = fighting(GameMode::solo);
         w.ladder.closing_scene = true;
         w.a.column = 26;
         return w;
       },
       Point::machine_a,
       [](const World& w) {
         EXPECT_EQ(w.a.posture, Posture::victoire);
         // A at 26 steps to 25 and takes the pose locked, with move_start at 501, the clock after
         // this frame's tick.
         EXPECT_EQ(w.a.column, 25);
         EXPECT_TRUE(w.a.move_lock);
         EXPECT_EQ(w.a.move_start, 501);
       }},
      {"sorcerer: A still short of column 28",
       [] {
         World w = fighting(GameMode::solo);
         w.ladder.sorcerer_state = SorcererState::oui;
         w.a.column = 27;
         return w;
       },
       Point::sorcerer_checks, no_change},
      {"sorcerer: passed at column 28",
       [] {
         World w = fighting(GameMode::solo);
         w.ladder.sorcerer_state = SorcererState::oui;
         // Column 28 is the first that passes; at 27, in the case before, the frame returns
         // sorcerer_checks with nothing changed.
         w.a.column = 28;
         w.a.move_lock = true;
         return w;
       },
       Point::machine_b,
       [](const World& w) {
         EXPECT_TRUE(w.a.walking_off);
         EXPECT_FALSE(w.a.move_lock);
         // B is moved to column 39 and locked while A walks off and the closing scene begins.
         EXPECT_EQ(w.b.column, 39);
         EXPECT_TRUE(w.b.move_lock);
         EXPECT_TRUE(w.ladder.closing_scene);
         EXPECT_EQ(w.ladder.sorcerer_state, SorcererState::mort);
       }},
      {"time bonus: 10 points a unit",
       [] {
         World w = fighting();
         w.a.time_bonus = true;
         w.round.timer = 5;
         return w;
       },
       Point::sorcerer_checks,
       [](const World& w) {
         EXPECT_EQ(w.a.score, 10);
         EXPECT_EQ(w.round.timer, 4);
         EXPECT_FALSE(w.a.walking_off);
       }},
      {"time bonus: the last unit pays nothing, then the walk-off",
       [] {
         World w = fighting();
         w.b.time_bonus = true;
         w.round.timer = 1;
         // With A, the loser here, at 37 the walk-off begins in the same frame the last unit is
         // counted; the next case keeps the corpse at 36 and gets none.
         w.a.column = 37;
         w.b.move_lock = true;
         return w;
       },
       Point::input_reset_b,  // and B's walk-off starts in the same frame
       [](const World& w) {
         EXPECT_EQ(w.b.score, 0);
         EXPECT_EQ(w.round.timer, 0);
         EXPECT_TRUE(w.b.walking_off);
         EXPECT_FALSE(w.b.move_lock);
       }},
      {"time bonus: no walk-off before the corpse is out",
       [] {
         World w = fighting();
         w.a.time_bonus = true;
         w.round.timer = 0;
         // Column 36 counts as still in sight, one short of the 37 in the case before.
         w.b.column = 36;
         return w;
       },
       Point::sorcerer_checks, [](const World& w) { EXPECT_FALSE(w.a.walking_off); }},
      {"walk-in ends when B reaches column 22",
       [] {
         World w = fighting();
         w.round.walk_in = true;
         w.a.column = 12;
         // B at 22 ends the walk-in; the next case, at 23, keeps it going.
         w.b.column = 22;
         return w;
       },
       Point::sorcerer_checks, [](const World& w) { EXPECT_FALSE(w.round.walk_in); }},
      {"walk-in goes on at columns 12 and 23",
       [] {
         World w = fighting();
         w.round.walk_in = true;
         w.a.column = 12;
         w.b.column = 23;
         return w;
       },
       Point::sorcerer_checks, [](const World& w) { EXPECT_TRUE(w.round.walk_in); }},
      {"A walking off and not yet out skips its reaction",
       [] {
         World w = fighting();
         w.a.walking_off = true;
         // One column short of the column 1 that a_won_and_walked_out uses for a winner who is
         // out.
         w.a.column = 2;
         w.b.column = 37;
         return w;
       },
       Point::controls_a, no_change},
      {"A out: a wait, then the pause begins on A's clock",
       [] { return a_won_and_walked_out(GameMode::vs, Stage::plaine); }, Point::machine_a,
       [](const World& w) {
         EXPECT_TRUE(w.round.round_pause);
         // The pause clock starts from move_start, set to this frame's 501 after the one-second
         // wait.
         EXPECT_EQ(w.a.move_start, 501);
       },
       1},
      {"during the pause: A's state machine, no wait",
       [] {
         World w = a_won_and_walked_out(GameMode::vs, Stage::plaine);
         w.round.round_pause = true;
         return w;
       },
       Point::machine_a, no_change},
      {"after the pause, two players: the other stage of the pair, timer 60",
       [] {
         World w = a_won_and_walked_out(GameMode::vs, Stage::foret);
         w.round.round_pause_done = true;
         w.round.timer = 0;
         return w;
       },
       Point::round_setup,
       [](const World& w) {
         // From foret the pair leads to plaine, and the timer is set back to 60.
         EXPECT_EQ(w.round.stage, Stage::plaine);
         EXPECT_EQ(w.round.timer, 60);
       },
       1},
      {"after the pause, one player: the next opponent in the arena",
       [] {
         World w = a_won_and_walked_out(GameMode::solo, Stage::trone, 3);
         w.round.round_pause_done = true;
         return w;
       },
       Point::round_setup,
       [](const World& w) {
         EXPECT_EQ(w.round.stage, Stage::arene);
         // Level 3 becomes 4, and the round moves from trone to arene.
         EXPECT_EQ(w.ladder.level, 4);
       },
       1},
      {"the last guardian beaten: no pause, the sorcerer on the same stage",
       [] { return a_won_and_walked_out(GameMode::solo, Stage::arene, 7); }, Point::machine_a,
       [](const World& w) {
         EXPECT_EQ(w.ladder.level, 7);
         EXPECT_EQ(w.ladder.sorcerer_state, SorcererState::oui);
         EXPECT_EQ(w.round.stage, Stage::arene);
         EXPECT_FALSE(w.round.round_pause);
         // At level 7 B's record becomes the sorcerer, placed at 33 and locked for its walk-in,
         // while A stands again at column 1.
         EXPECT_EQ(w.b.posture, Posture::sorcier);
         EXPECT_EQ(w.a.posture, Posture::debout);
         EXPECT_EQ(w.a.column, 1);
         EXPECT_EQ(w.b.column, 33);
         EXPECT_TRUE(w.ladder.sorcerer_walk_in);
         EXPECT_TRUE(w.b.move_lock);
         EXPECT_EQ(w.b.move_start, 501);
       },
       1},
      {"time-out, both out: the same round again",
       [] {
         World w = fighting();
         w.round.time_out = true;
         w.round.timer = 0;
         w.a.walking_off = w.b.walking_off = true;
         w.a.column = 1;
         // A at 1 and B at 37 are both out, so after the wait the same stage is set up again with
         // a fresh timer.
         w.b.column = 37;
         return w;
       },
       Point::round_setup,
       [](const World& w) {
         EXPECT_EQ(w.round.stage, Stage::plaine);
         EXPECT_EQ(w.round.timer, 60);
       },
       1},
      {"time-out facing the other way: out on the other sides",
       [] {
         World w = fighting();
         w.round.time_out = true;
         w.round.facing = Facing::inverse;
         w.a.walking_off = w.b.walking_off = true;
         w.a.column = 37;
         // Facing inverse swaps the sides: A at 37 and B at 1 count as out as well.
         w.b.column = 1;
         return w;
       },
       Point::round_setup, no_change, 1},
      {"time-out, B not yet out",
       [] {
         World w = fighting();
         w.round.time_out = true;
         w.a.walking_off = w.b.walking_off = true;
         w.a.column = 1;
         // B at 36 is not yet out, so there is no wait and the frame goes on to A's controls.
         w.b.column = 36;
         return w;
       },
       Point::controls_a, no_change},
      {"B walking off and not yet out: all of A's turn is skipped",
       [] {
         World w = b_won_and_walked_out(GameMode::vs, Stage::trone);
         // Only A's column differs from the set-up, moved from 39 to 36, and the frame goes
         // straight on to B's input reset.
         w.a.column = 36;
         return w;
       },
       Point::input_reset_b, no_change},
      {"B won on the throne: back to the first opponent at once",
       [] { return b_won_and_walked_out(GameMode::solo, Stage::trone); }, Point::round_setup,
       [](const World& w) {
         EXPECT_EQ(w.ladder.level, 0);
         EXPECT_EQ(w.a.score, 0);
         EXPECT_EQ(w.b.score, 0);
         // On trone the one-player ladder starts over at once: the level and both scores are
         // zeroed and no pause is entered.
         EXPECT_EQ(w.round.stage, Stage::trone);
         EXPECT_FALSE(w.round.round_pause);
       },
       1},
      {"B won in the arena: the pause first",
       [] { return b_won_and_walked_out(GameMode::solo, Stage::arene); }, Point::machine_a,
       [](const World& w) {
         EXPECT_TRUE(w.round.round_pause);
         // Level 4 is kept while the pause runs.
         EXPECT_EQ(w.ladder.level, 4);
       },
       1},
      {"B won in the arena, after the pause: the throne, first opponent",
       [] {
         World w = b_won_and_walked_out(GameMode::solo, Stage::arene);
         w.round.round_pause_done = true;
         return w;
       },
       Point::round_setup,
       [](const World& w) {
         EXPECT_EQ(w.round.stage, Stage::trone);
         EXPECT_EQ(w.ladder.level, 0);
         // Once the pause is done, arene leads to trone with the level and A's score zeroed.
         EXPECT_EQ(w.a.score, 0);
       },
       1},
      {"B won two players: the other stage after the pause",
       [] {
         World w = b_won_and_walked_out(GameMode::vs, Stage::arene);
         w.round.round_pause_done = true;
         return w;
       },
       Point::round_setup,
       [](const World& w) {
         EXPECT_EQ(w.round.stage, Stage::trone);
         // Two players keep their scores: B's 700 stays as the stage turns from arene to trone.
         EXPECT_EQ(w.b.score, 700);
       },
       1},
      {"goblin scene: both turns skipped",
       [] {
         World w = fighting();
         w.effects.goblin_phase = true;
         return w;
       },
       Point::goblin_phase_entry, no_change},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The script presses no key, so only the world decides each case.
    HeadlessPlatform p(scenario::asset_root(), Script().at(100000).end());
    World w = c.before();
    // Whatever point it returns, run_frame_top advances frame_clock exactly once, from 500 to 501.
    EXPECT_EQ(run_frame_top(w, p), c.next);
    EXPECT_EQ(w.round.frame_clock, 501);
    // The platform clock must equal the waits exactly, so no other time passes inside
    // run_frame_top.
    EXPECT_EQ(p.clock_ms(), 1000u * c.sleeps);
    c.after(w);
  }
}

// The sorcerer's fire: three columns wide at A's neck or legs, out of reach
// at the left edge; A free runs its controls, A locked its state machine.
TEST(RoundRules, SorcererChecks) {
  // fire_col and fire_row place B's weapon point, where the fire stands; a_locked puts A mid-move,
  // which picks machine_a over controls_a when nothing hits.
  struct FireCase {
    const char* name;
    int a_column, fire_col, fire_row;
    bool a_locked;
    Point next;
    bool hit;
  };
  // A at column 10 faces right: neck and legs zones at column 14.
  const FireCase cases[] = {
      {"neck, front column", 10, 14, 16, false, Point::machine_a, true},
      {"neck, two columns in", 10, 12, 16, false, Point::machine_a, true},
      {"neck, three columns in: missed", 10, 11, 16, false, Point::controls_a, false},
      {"legs", 10, 13, 20, false, Point::machine_a, true},
      {"body row: missed", 10, 14, 18, true, Point::machine_a, false},
      {"at the left edge nothing reaches A", 6, 10, 16, false, Point::controls_a, false},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPlatform p(scenario::asset_root());
    World w = fighting(GameMode::solo);
    w.ladder.sorcerer_state = SorcererState::oui;
    w.a.column = c.a_column;
    // A faces right, so its neck and legs zones lie four columns ahead; with A at 10, fire at
    // columns 14, 13 and 12 hits, and at 11 it misses.
    w.a.neck_col = w.a.legs_col = c.a_column + 4;
    w.a.move_lock = c.a_locked;
    w.a.bleeding = true;
    w.b.weapon_col = c.fire_col;
    w.b.weapon_row = c.fire_row;
    // At column 6 the zones lie at 10, yet fire at 10 still misses: the left-edge case.
    EXPECT_EQ(run_sorcerer_checks(w, p), c.next);
    EXPECT_EQ(w.ladder.game_result == GameResult::perdu, c.hit);
    if (c.hit) {
      EXPECT_EQ(w.a.posture, Posture::mortSORCIER);
      EXPECT_EQ(w.b.posture, Posture::sorcierFINI);
      EXPECT_EQ(w.a.move_start, w.round.frame_clock);
    }
    // Bleeding survives only for a locked A that is not hit; a free A, or a hit, clears it.
    EXPECT_EQ(w.a.bleeding, c.a_locked && !c.hit);
  }
}

// A decided round, frame by frame through the whole frame: one wait as the
// winner is out, the pause of 112 frames timed on A's clock, a second wait
// and the advance.
TEST(RoundRules, PauseAfterADecidedRound) {
  HeadlessPlatform p(scenario::asset_root(), Script().at(1'000'000).end());
  World w = a_won_and_walked_out(GameMode::vs, Stage::trone);
  // Stepping point by point from the frame top until round_setup covers whole frames, the waits
  // included.
  Point at = Point::frame_top;
  game::Clock pause_start = 0, pause_done = 0;
  while (at != Point::round_setup) {
    at = run_step(at, w, p);
    // The pause flags are sampled only at frame_end, once per frame, keeping the first frame on
    // which each one turns on.
    if (at != Point::frame_end) continue;
    if (w.round.round_pause && pause_start == 0) pause_start = w.round.frame_clock;
    if (w.round.round_pause_done && pause_done == 0) pause_done = w.round.frame_clock;
    // Stops the loop if round_setup is not reached within about 500 frames.
    ASSERT_LT(w.round.frame_clock, 1000);
  }
  EXPECT_EQ(pause_start, 501);
  EXPECT_EQ(pause_done, pause_start + 112);
  // Round set-up follows one frame after the pause is done, and in two players trone leads to
  // arene.
  EXPECT_EQ(w.round.frame_clock, pause_done + 1);
  EXPECT_EQ(w.round.stage, Stage::arene);
  // 113 frames of 10 ms and two waits of a second.
  EXPECT_NEAR(static_cast<double>(p.clock_ms()), 2000 + 113 * 10, 15);
}

// The pause's last frames: the winner is put back at its edge for the next
// round's walk-in, then the pause is over.
TEST(RoundRules, EndOfThePause) {
  struct PauseCase {
    game::Clock after_start;
    // after_start counts frames since start_pause_clock; the winner goes back to its edge one
    // frame before the pause ends.
    bool winner_back, pause, done;
  };
  const PauseCase cases[] = {
      {110, false, true, false},
      {111, true, true, false},
      {112, true, false, true},
  };
  for (const PauseCase& c : cases) {
    for (bool a_won : {true, false}) {
      SCOPED_TRACE(std::to_string(c.after_start) + (a_won ? " A won" : " B won"));
      World w = fighting();
      (a_won ? w.b : w.a).posture = Posture::mortR;
      w.round.round_pause = true;
      w.round.frame_clock = 1000;
      start_pause_clock(w);
      w.round.frame_clock += c.after_start;
      end_pause(w);
      const Fighter& winner = a_won ? w.a : w.b;
      // A goes back to column 1 and B to 39; at 110 neither is there yet, since fighting leaves
      // them at 10 and 20.
      EXPECT_EQ(winner.column == (a_won ? 1 : 39), c.winner_back);
      EXPECT_EQ(w.round.round_pause, c.pause);
      EXPECT_EQ(w.round.round_pause_done, c.done);
    }
  }
}

TEST(RoundRules, TimerStopsWhileAFighterLiesDead) {
  for (Posture dead : {Posture::mort, Posture::mortR, Posture::mortdecap, Posture::mortdecapR}) {
    SCOPED_TRACE(std::string(name(dead)));
    World w = fighting();
    w.b.posture = dead;
    w.round.timer = 0;
    w.round.frame_clock = 1000;
    count_down_timer(w);
    EXPECT_EQ(w.round.timer, 0);
    // timer_tick keeps the 1 that set_up_round gave it.
    EXPECT_EQ(w.round.timer_tick, 1);
    EXPECT_FALSE(w.round.time_out);
  }
}

TEST(RoundRules, OnePlayerTimerNeverEndsTheRound) {
  World w = fighting(GameMode::solo);
  w.round.timer = 0;
  w.round.frame_clock = 102;
  // At 0 on clock 102, a one-player timer neither times out nor starts a walk-off.
  count_down_timer(w);
  EXPECT_EQ(w.round.timer, 0);
  EXPECT_FALSE(w.round.time_out);
  EXPECT_FALSE(w.a.walking_off);
}

// loser_column is given to both fighters at once; a_walks and b_walks say which one starts walking
// off.
struct DecisionCase {
  const char* name;
  GameMode mode;
  Posture a, b;
  int loser_column;
  bool a_bonus, b_bonus, a_walks, b_walks;
};

TEST(RoundRules, DecisionOnceTheGoblinHasLeft) {
  const DecisionCase cases[] = {
      {"two players, B beheaded", GameMode::vs, Posture::vainqueur, Posture::mortdecapR, 30, true,
       false, false, false},
      {"two players, A dead", GameMode::vs, Posture::mort, Posture::vainqueurR, 30, false, true,
       false, false},
      {"two players, both dead", GameMode::vs, Posture::mort, Posture::mortR, 30, true, true, false,
       false},
      {"one player, corpse still in sight", GameMode::solo, Posture::vainqueur, Posture::mort, 36,
       false, false, false, false},
      {"one player, corpse dragged out", GameMode::solo, Posture::vainqueur, Posture::mort, 37,
       false, false, true, false},
      {"one player, A dragged out", GameMode::solo, Posture::mortdecap, Posture::vainqueur, 37,
       false, false, false, true},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    World w = fighting(c.mode);
    w.a.posture = c.a;
    w.b.posture = c.b;
    w.a.column = w.b.column = c.loser_column;
    w.a.move_lock = w.b.move_lock = true;
    w.effects.goblin_phase = true;
    w.effects.goblin_x = 351;
    // goblin_x at 351, one past 350, counts as gone: decide_round sets it to 350 and grants the
    // bonuses; in one player the winner walks off only once the corpse is at 37, and A's lock is
    // cleared when A walks.
    decide_round(w);
    EXPECT_EQ(w.effects.goblin_x, 350);
    EXPECT_EQ(w.a.time_bonus, c.a_bonus);
    EXPECT_EQ(w.b.time_bonus, c.b_bonus);
    EXPECT_EQ(w.a.walking_off, c.a_walks);
    EXPECT_EQ(w.b.walking_off, c.b_walks);
    EXPECT_EQ(w.a.move_lock, !c.a_walks);
  }
  // At goblin_x 350 the goblin has not left, so nothing is decided and no bonus is given.
  World w = fighting();
  w.b.posture = Posture::mort;
  w.effects.goblin_phase = true;
  w.effects.goblin_x = 350;  // not yet past the edge
  decide_round(w);
  EXPECT_FALSE(w.a.time_bonus);
}

// Esc after a finished one-player game plays it again from the first opponent.
TEST(RoundRules, EscAfterAFinishedGameRestartsIt) {
  for (GameResult result : {GameResult::gagne, GameResult::perdu}) {
    SCOPED_TRACE(std::string(name(result)));
    // An Esc tap at the start of the script.
    HeadlessPlatform p(scenario::asset_root(), Script().tap(platform::Key::escape).at(1000).end());
    World w = fighting(GameMode::solo, Stage::arene);
    w.ladder.game_result = result;
    w.ladder.level = 7;
    w.ladder.sorcerer_state = SorcererState::mort;
    w.ladder.closing_scene = true;
    w.a.score = 5000;
    // Esc at the frame end restarts the game: the ladder and the scores go back to their start and
    // the stage to trone, the mode is kept, and no sound is played.
    EXPECT_EQ(run_frame_end(w, p), Point::round_setup);
    EXPECT_EQ(w.ladder.level, 0);
    EXPECT_EQ(w.a.score, 0);
    EXPECT_EQ(w.ladder.sorcerer_state, SorcererState::non);
    EXPECT_FALSE(w.ladder.closing_scene);
    EXPECT_EQ(w.ladder.game_result, GameResult::encours);
    EXPECT_EQ(w.round.stage, Stage::trone);
    EXPECT_EQ(w.round.game_mode, GameMode::solo);
    EXPECT_TRUE(p.sound_log().empty());
  }
}

}  // namespace
