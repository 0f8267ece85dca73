// The jump, the crouch and the rolls from real key presses, through the whole
// program on the headless platform: what each does on the stage, the
// attack that turns a jump or a crouch into a chop, the roll under a jump
// that turns both fighters round, and the keys the lock of a move ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "scenario.h"

namespace {

using namespace scenario;
using game::Facing;
using game::Fighter;
using game::Posture;
using game::World;

// After the walk-in (over by 3000 ms) A stands at column 13 and B at 24.
// One player holds `keys` from 3500 ms for `hold_ms`.
Script hold_after_walk_in(std::initializer_list<Key> keys, std::uint64_t hold_ms) {
  Script script = Script(to_two_player_fight()).at(3500);
  for (Key key : keys) script.down(key);
  script.at(3500 + hold_ms);
  for (Key key : keys) script.up(key);
  return script;
}

const World* first_frame(const Played& played, const std::function<bool(const World&)>& test) {
  for (const World& w : played.frames)
    if (test(w)) return &w;
  return nullptr;
}

const World* first_in(const Played& played, bool b, Posture posture) {
  return first_frame(played, [&](const World& w) { return (b ? w.b : w.a).posture == posture; });
}

bool ever_in(const Played& played, bool b, Posture posture) {
  return first_in(played, b, posture) != nullptr;
}

// Up: 91 frames in the air with the legs lifted; the attack pressed once
// the jump has begun is not read, so no neck chop comes of it.
TEST(Evasions, JumpIgnoresAnAttackPressedInTheAir) {
  const Played played = play(hold_after_walk_in({Key::i}, 100)
                                 .at(3800).down(Key::space).at(3900).up(Key::space).at(5000).end());
  const World* jump = first_in(played, false, Posture::saute);
  ASSERT_TRUE(jump);
  const game::Clock start = jump->a.move_start;
  EXPECT_EQ(played.at_clock(start + 40).a.legs_row, 18);
  EXPECT_EQ(played.at_clock(start + 90).a.posture, Posture::saute);
  EXPECT_EQ(played.at_clock(start + 91).a.posture, Posture::debout);
  EXPECT_EQ(played.at_clock(start + 92).a.legs_row, 20);
  EXPECT_FALSE(ever_in(played, false, Posture::cou));
}

// Up with the attack is the neck chop, and down with it (fighter A) the
// leg chop, each begun from the jump's or the crouch's first frame; a roll
// asked for with the attack is a blow in its place: forward the kick, back
// the overhead chop. Either way the blow is under way on the very frame the
// keys are first read, and the move asked for never ends a frame.
TEST(Evasions, AttackTurnsTheMoveIntoABlow) {
  const struct {
    const char* what;
    std::initializer_list<Key> keys;
    Posture asked, blow;
  } cases[] = {
      {"jump", {Key::i, Key::space}, Posture::saute, Posture::cou},
      {"crouch", {Key::k, Key::space}, Posture::assis, Posture::genou},
      {"forward roll", {Key::k, Key::l, Key::space}, Posture::rouladeAV, Posture::coupdepied},
      {"backward roll", {Key::k, Key::j, Key::space}, Posture::rouladeAR, Posture::front},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Played played = play(hold_after_walk_in(c.keys, 50).at(4500).end());
    const World* pressed = first_frame(played, [](const World& w) {
      return !w.round.walk_in && w.a.attack_held;
    });
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->a.posture, c.blow);
    EXPECT_EQ(pressed->a.move_start, pressed->round.frame_clock);
    EXPECT_FALSE(ever_in(played, false, c.asked));
  }
}

// Down held: 21 frames going down, then the held crouch; the attack from it
// is the leg chop at any time, which ends crouched; letting go stands up.
TEST(Evasions, CrouchLegChopAndStandUp) {
  const Played played = play(Script(to_two_player_fight()).at(3500).down(Key::k)
                                 .at(4000).down(Key::space).at(4050).up(Key::space)
                                 .at(5500).up(Key::k).at(6000).end());
  const World* down = first_in(played, false, Posture::assis);
  ASSERT_TRUE(down);
  const game::Clock start = down->a.move_start;
  EXPECT_EQ(played.at_clock(start + 22).a.posture, Posture::assis2);
  EXPECT_FALSE(played.at_clock(start + 22).a.move_lock);
  EXPECT_TRUE(played.at_clock(start + 22).a.crouched);
  const World* chop = first_in(played, false, Posture::genou);
  ASSERT_TRUE(chop);
  EXPECT_GT(chop->round.frame_clock, start + 30);
  const World* up = first_in(played, false, Posture::releve);
  ASSERT_TRUE(up);
  EXPECT_EQ(played.at_clock(up->a.move_start + 21).a.posture, Posture::debout);
  EXPECT_EQ(played.frames.back().a.posture, Posture::debout);
}

// Crouched, then rolling without letting go of down, then down alone: the
// fighter drops straight into the held crouch, the crouched flag still set.
// On the way the roll's feet reach B's legs and bowl B over, for no point
// lost or won.
TEST(Evasions, CrouchRollAndDownAgainSkipsGoingDown) {
  const Played played = play(Script(to_two_player_fight()).at(3500).down(Key::k)
                                 .at(4000).down(Key::l).at(4100).up(Key::l)
                                 .at(5500).up(Key::k).at(5700).end());
  const World* roll = first_in(played, false, Posture::rouladeAV);
  ASSERT_TRUE(roll);
  const game::Clock roll_start = roll->a.move_start;
  EXPECT_TRUE(roll->a.crouched);
  const World& kick = played.at_clock(roll_start + 32);
  EXPECT_EQ(kick.a.weapon_col, kick.a.column + 5);
  EXPECT_EQ(kick.b.posture, Posture::tombe1);
  EXPECT_EQ(kick.b.energy, 12);
  EXPECT_EQ(kick.a.score, 0);

  EXPECT_EQ(played.at_clock(roll_start + 77).a.posture, Posture::debout);
  EXPECT_EQ(played.at_clock(roll_start + 78).a.posture, Posture::assis2);
  const int going_down = int(std::count_if(
      played.frames.begin(), played.frames.end(),
      [](const World& w) { return w.a.posture == Posture::assis; }));
  EXPECT_EQ(going_down, 21);  // the first crouch only
}

// A rolls forward as B jumps: the roll passes under the jump and ends on
// the far side; that frame is drawn as it stands, with A past B, and both
// fighters turn round (B's jump cut short); 31 frames later the facing has
// flipped and both stand the other way round.
TEST(Evasions, RollUnderAJumpTurnsBothRound) {
  const Played played = play(hold_after_walk_in({Key::k, Key::l, Key::up}, 50).at(5000).end());
  const World* roll = first_in(played, false, Posture::rouladeAV);
  ASSERT_TRUE(roll);
  const game::Clock end = roll->a.move_start + 77;
  const World& turned = played.at_clock(end);
  EXPECT_EQ(turned.a.column, 25);
  EXPECT_EQ(turned.b.column, 24);
  EXPECT_EQ(turned.a.posture, Posture::retourne);
  EXPECT_EQ(turned.b.posture, Posture::retourne);
  EXPECT_EQ(turned.b.energy, 12);  // the roll's kick frames went under the jump
  EXPECT_EQ(played.at_clock(end + 30).round.facing, Facing::normal);
  const World& after = played.at_clock(end + 31);
  EXPECT_EQ(after.round.facing, Facing::inverse);
  EXPECT_EQ(after.a.posture, Posture::deboutR);
  EXPECT_EQ(after.b.posture, Posture::deboutR);
  // From then on A is on the right, and the pair is pushed apart.
  const World& last = played.frames.back();
  EXPECT_GE(last.a.column - last.b.column, 4);
}

// B walks up to A, then rolls back: ten columns to the right.
TEST(Evasions, BackwardRollOfFighterB) {
  const Played played = play(Script(to_two_player_fight()).at(3500).down(Key::left)
                                 .at(4700).up(Key::left)
                                 .at(5000).down(Key::down).down(Key::right)
                                 .at(5050).up(Key::down).up(Key::right).at(6200).end());
  const World* roll = first_in(played, true, Posture::rouladeAR);
  ASSERT_TRUE(roll);
  EXPECT_EQ(roll->b.column, 17);
  const World& end = played.at_clock(roll->b.move_start + 77);
  EXPECT_EQ(end.b.column, 27);
  EXPECT_EQ(end.b.posture, Posture::debout);
}

}  // namespace
