// The fight controls read from real key and gamepad events on the headless
// platform: directions, cancelling inputs, A's letters under Shift and Caps
// Lock, the gamepads' thresholds and fighter B's keys; and A's walk while the
// other keys of the shared keyboard are held.
#include "game/controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.h"
#include "scenario.h"

namespace {

using game::Facing;
using game::StickDirection;
using platform::Key;
using platform::Script;
using D = StickDirection;

struct Axis {
  int pad, axis, raw;
};

struct Case {
  const char* what;
  std::vector<Key> keys;
  std::vector<Axis> axes;
  Facing facing;
  StickDirection a, b;  // A's direction and B's from the same keys
  bool a_attack, b_attack;
};

// Holds the inputs from 10 ms on and reads both fighters at 20 ms.
game::World read(const Case& c) {
  Script script;
  script.at(10);
  for (Key key : c.keys) script.down(key);
  script.pad(1, 2, 1);
  for (const Axis& axis : c.axes) script.axis(axis.pad, axis.axis, axis.raw);
  platform::HeadlessPlatform p("", script);
  p.advance(20);
  game::World world;
  world.round.facing = c.facing;
  game::read_controls_a(world, p);
  game::reset_controls_b(world);
  game::read_controls_b(world, p);
  return world;
}

TEST(Controls, KeysAndGamepadsGiveDirectionAndAttack) {
  const Case cases[] = {
      {"nothing", {}, {}, Facing::normal, D::neutre, D::neutre, false, false},
      {"up and left", {Key::i, Key::j, Key::up, Key::left}, {}, Facing::normal, D::hautG,
       D::hautG, false, false},
      {"up and left facing inverse", {Key::i, Key::j, Key::up, Key::left}, {}, Facing::inverse,
       D::hautD, D::hautG, false, false},
      {"down and right facing inverse", {Key::k, Key::l, Key::down, Key::right}, {},
       Facing::inverse, D::basG, D::basD, false, false},
      {"up and down cancel, right stays", {Key::i, Key::k, Key::l, Key::up, Key::down, Key::right},
       {}, Facing::normal, D::droite, D::droite, false, false},
      {"left and right cancel", {Key::j, Key::l, Key::left, Key::right}, {}, Facing::normal,
       D::neutre, D::neutre, false, false},
      {"attack keys", {Key::space, Key::rshift}, {}, Facing::normal, D::neutre, D::neutre, true,
       true},
      {"each other's keys do nothing", {Key::up, Key::lshift}, {}, Facing::normal, D::neutre,
       D::haut, false, false},
      {"key and gamepad pushed apart cancel", {Key::i}, {{0, 1, 20000}}, Facing::normal,
       D::neutre, D::neutre, false, false},
      {"gamepad just far enough", {}, {{0, 1, -16126}, {1, 0, 16384}}, Facing::normal, D::haut,
       D::droite, false, false},
      {"gamepad not quite far enough", {}, {{0, 1, -16125}, {1, 0, 16383}}, Facing::normal,
       D::neutre, D::neutre, false, false},
      {"keypad arrows with Num Lock off", {Key::kp8}, {}, Facing::normal, D::neutre, D::haut,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::World world = read(c);
    EXPECT_EQ(world.a.direction, c.a);
    EXPECT_EQ(world.b.direction, c.b);
    EXPECT_EQ(world.a.attack_held, c.a_attack);
    EXPECT_EQ(world.b.attack_held, c.b_attack);
  }
}

TEST(Controls, GamepadButtonsAttack) {
  Script script;
  script.at(10).button(0, 0, true).button(1, 0, true);
  platform::HeadlessPlatform p("", script);
  p.advance(20);
  game::World world;
  game::read_controls_a(world, p);
  game::reset_controls_b(world);
  game::read_controls_b(world, p);
  EXPECT_TRUE(world.a.attack_held);
  EXPECT_TRUE(world.b.attack_held);
}

// Two players share one keyboard: keys that change what A's letters type,
// held before A presses them.
const struct OtherKeys {
  const char* what;
  std::vector<Key> keys;
} other_keys[] = {
    {"B holds right Shift", {Key::rshift}},
    {"left Shift held", {Key::lshift}},
    {"Caps Lock on", {Key::capslock}},
    {"Caps Lock on and Shift held", {Key::capslock, Key::rshift}},
};

// Whatever Shift or Caps Lock make A's letter keys type -- B's attack on
// right Shift included -- they count as the keys they are.
TEST(Controls, AsLettersCountWhateverShiftOrCapsLock) {
  for (const OtherKeys& c : other_keys) {
    SCOPED_TRACE(c.what);
    Script script;
    script.at(10);
    for (Key key : c.keys) script.down(key);
    script.at(20).down(Key::i).down(Key::l).down(Key::v).down(Key::space);
    platform::HeadlessPlatform p("", script);
    p.advance(30);
    game::World world;
    game::read_controls_a(world, p);
    EXPECT_EQ(world.a.direction, D::hautD);
    EXPECT_TRUE(world.a.attack_held);
    EXPECT_TRUE(world.round.show_version);
  }
}

// In a two-player round, with each of those keys, A walks back step for step
// as it does alone.
TEST(SharedKeyboard, AWalksBackAsFarWhateverTheOtherKeysDo) {
  using scenario::ms_of_clock;
  const auto walk_back = [&](const std::vector<Key>& other) {
    Script script = scenario::to_two_player_fight();
    script.at(ms_of_clock(250));
    for (Key key : other) script.down(key);
    script.at(ms_of_clock(280)).down(Key::j).at(ms_of_clock(480)).end();
    const scenario::Played played = scenario::play(script);
    std::vector<int> columns;
    for (game::Clock clock = 260; clock <= 470; ++clock)
      columns.push_back(played.at_clock(clock).a.column);
    return columns;
  };
  const auto walked = [](const std::vector<int>& columns) {
    return columns.front() - columns.back();
  };
  const std::vector<int> alone = walk_back({});
  ASSERT_GT(walked(alone), 3) << "A walks back several columns alone";
  for (const OtherKeys& c : other_keys) {
    const std::vector<int> columns = walk_back(c.keys);
    EXPECT_EQ(columns, alone) << c.what << ": " << walked(columns) << " columns back, alone "
                              << walked(alone);
  }
}

TEST(Controls, VersionKeyShowsTheCaption) {
  platform::HeadlessPlatform p("", Script().at(10).down(Key::v));
  p.advance(20);
  game::World world;
  game::read_controls_a(world, p);
  EXPECT_TRUE(world.round.show_version);
}

// The lock gates: a locked move goes straight to the state machine, with the
// controls left as they were; otherwise the hit blood stops.
TEST(Controls, LockGates) {
  game::World world;
  world.a.move_lock = true;
  world.a.bleeding = true;
  world.b.bleeding = true;
  EXPECT_EQ(game::lock_gate(world, fighter::Who::a), game::Point::machine_a);
  EXPECT_TRUE(world.a.bleeding);
  EXPECT_EQ(game::lock_gate(world, fighter::Who::b), game::Point::input_reset_b);
  EXPECT_FALSE(world.b.bleeding);
  world.a.move_lock = false;
  EXPECT_EQ(game::lock_gate(world, fighter::Who::a), game::Point::controls_a);
  EXPECT_FALSE(world.a.bleeding);

  // In the sorcerer encounter and the closing scene B only plays postures.
  EXPECT_FALSE(game::b_only_plays_postures(world));
  world.ladder.closing_scene = true;
  world.b.bleeding = true;
  EXPECT_TRUE(game::b_only_plays_postures(world));
  EXPECT_FALSE(world.b.bleeding);
  world.ladder.closing_scene = false;
  world.ladder.sorcerer_state = game::SorcererState::oui;
  EXPECT_TRUE(game::b_only_plays_postures(world));
}

}  // namespace
