// The four special attacks from real key presses, through the whole program
// on the headless platform: each thrown by one player at the other standing
// four columns away, with what it does to the victim, the points and the
// sounds heard.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/assets.h"
#include "scenario.h"

namespace {

using namespace scenario;
using game::Posture;
using game::World;

// After the walk-in A stands at column 13 and B at 24; B walks left until
// the push-apart holds it at 17. Then one player holds the keys of a move
// for a tenth of a second.
Script b_walks_up_then(std::initializer_list<Key> attack) {
  Script script = Script(to_two_player_fight()).at(3500).down(Key::left).at(4700).up(Key::left);
  script.at(5000);
  for (Key key : attack) script.down(key);
  script.at(5100);
  for (Key key : attack) script.up(key);
  return script.at(6400).end();
}

// The effects played, by path, without the theme's loop and stop.
std::vector<std::string> effects_heard(const Played& played) {
  std::vector<std::string> heard;
  const std::string_view played_effect = "sound ";
  for (const std::string& line : played.platform->sound_log())
    if (line.starts_with(played_effect)) heard.push_back(line.substr(played_effect.size()));
  return heard;
}

// The first frame with the attacker in the move.
const World* move_begins(const Played& played, bool by_b, Posture move) {
  for (const World& w : played.frames)
    if ((by_b ? w.b : w.a).posture == move) return &w;
  return nullptr;
}

struct Thrown {
  const char* what;
  bool by_b;
  std::initializer_list<Key> keys;
  Posture move;
  Posture victim_ends_in;
  int victim_energy;
  int points;
  std::vector<std::string> sounds;
};

// Up and back with the attack is the web spin, down and forward the kick,
// up and forward the head butt, back the beheading spin; B's keys are the
// screen's, A's diagonals are told from A's facing.
const Thrown thrown[] = {
    {"A's web spin", false, {Key::i, Key::j, Key::space}, Posture::araignee, Posture::tombe1,
     11, 100, {assets::sword_swing, assets::sword_swing, assets::fall}},
    {"B's kick", true, {Key::down, Key::left, Key::rshift}, Posture::coupdepied,
     Posture::tombe1, 11, 250, {assets::fall, assets::silence_a}},
    {"A's head butt", false, {Key::i, Key::l, Key::space}, Posture::coupdetete, Posture::tombe1,
     11, 250, {assets::fall, assets::head_butt}},
    {"B's beheading spin", true, {Key::right, Key::rshift}, Posture::decapite,
     Posture::mortdecap, 12, 500, {assets::sword_swing, assets::beheading}},
};

TEST(Specials, ThrownByAPlayerLand) {
  for (const Thrown& t : thrown) {
    SCOPED_TRACE(t.what);
    const Played played = play(b_walks_up_then(t.keys));
    const World* begun = move_begins(played, t.by_b, t.move);
    ASSERT_TRUE(begun);
    EXPECT_EQ(begun->a.column, 13);
    EXPECT_EQ(begun->b.column, 17);
    // The victim lies in its fall for 51 frames; the beheaded stays dead.
    const World& after = played.at_clock(begun->round.frame_clock + 130);
    const game::Fighter& victim = t.by_b ? after.a : after.b;
    const game::Fighter& attacker = t.by_b ? after.b : after.a;
    if (t.victim_ends_in == Posture::tombe1) {
      bool fell = false;
      for (const World& w : played.frames) fell |= (t.by_b ? w.a : w.b).posture == Posture::tombe1;
      EXPECT_TRUE(fell);
      EXPECT_EQ(victim.posture, Posture::debout);
    } else {
      EXPECT_EQ(victim.posture, t.victim_ends_in);
    }
    EXPECT_EQ(victim.energy, t.victim_energy);
    EXPECT_EQ(attacker.score, t.points);
    EXPECT_EQ(effects_heard(played), t.sounds);
  }
}

}  // namespace
