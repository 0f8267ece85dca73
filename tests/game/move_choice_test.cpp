// The move choice on hand-made records: what each direction and attack
// starts for each fighter and facing, with the flags that change it.
#include "game/move_choice.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_platform.h"

namespace {

using game::Facing;
using game::Fighter;
using game::Posture;
using game::StickDirection;
using game::World;
using D = StickDirection;
using P = Posture;

constexpr game::Clock now = 500;

// One row of the choice table: which fighter, the game mode and facing, what its controls read, a
// hook for extra state, and the posture and lock expected after one call.
struct Case {
  const char* what;
  bool b;  // fighter B (else A)
  game::GameMode mode;
  Facing facing;
  StickDirection direction;
  bool attack;
  // Runs after the loop has set the default state, so it can override any of it, as
  // walk_forward_step = 3 does to carry on a walk's phase.
  std::function<void(World&, Fighter&)> arrange;
  // Read from the fighter after the call; with facing inverse the expected names carry their R
  // form.
  Posture posture;  // after the choice
  bool locked;      // a move started this frame
};

// The hook for rows that need nothing beyond the defaults the loop sets.
const auto nothing = [](World&, Fighter&) {};
constexpr auto vs = game::GameMode::vs;
constexpr auto solo = game::GameMode::solo;
constexpr auto normal = Facing::normal;
constexpr auto inverse = Facing::inverse;

TEST(MoveChoice, PostureForEachDirection) {
  const Case cases[] = {
      {"A forward starts a walk", false, vs, normal, D::droite, false, nothing, P::avance, false},
      {"A forward facing left", false, vs, inverse, D::gauche, false, nothing, P::avanceR, false},
      {"A forward with attack chops", false, vs, normal, D::droite, true, nothing, P::devant, true},
      {"B forward is left", true, vs, normal, D::gauche, false, nothing, P::avance, false},
      {"B back facing inverse is left", true, vs, inverse, D::gauche, true,
       [](World&, Fighter& f) { f.walk_back_step = 2; }, P::recule2R, false},
      {"A walk goes on with its phase; no attack", false, vs, normal, D::droite, true,
       [](World&, Fighter& f) { f.walk_forward_step = 3; }, P::avance3, false},
      {"A back with attack spins", false, vs, normal, D::gauche, true, nothing, P::decapite, true},
      {"A walking off never spins", false, vs, normal, D::gauche, true,
       [](World&, Fighter& f) { f.walking_off = true; }, P::recule, false},
      {"A walking in never chops", false, vs, normal, D::neutre, true,
       [](World& w, Fighter&) { w.round.walk_in = true; }, P::avance, false},
      {"up jumps", false, vs, inverse, D::haut, false, nothing, P::sauteR, true},
      {"A down crouches, attack or not", false, vs, normal, D::bas, true, nothing, P::assis, true},
      {"crouched: held crouch", false, vs, normal, D::bas, false,
       [](World&, Fighter& f) { f.crouched = true; }, P::assis2, false},
      {"B down with attack chops the legs", true, vs, normal, D::bas, true, nothing, P::genou,
       true},
      {"A down-forward rolls", false, vs, normal, D::basD, false, nothing, P::rouladeAV, true},
      {"B down-forward (facing inverse) kicks", true, vs, inverse, D::basD, true, nothing,
       P::coupdepiedR, true},
      {"down-back with attack: overhead chop", false, vs, normal, D::basG, true, nothing, P::front,
       true},
      {"up-back raises the head guard", false, vs, normal, D::hautG, false, nothing, P::protegeH1,
       true},
      {"... mirrored with its R inside", false, vs, inverse, D::hautG, false, nothing,
       P::protegeHR1, true},
      {"head guard up: held", false, vs, normal, D::hautG, true,
       [](World&, Fighter& f) { f.head_guard_raised = true; }, P::protegeH, false},
      {"up-back with attack spins the web", false, vs, normal, D::hautG, true, nothing, P::araignee,
       true},
      {"up-forward with attack butts", true, vs, normal, D::hautG, true, nothing, P::coupdetete,
       true},
      {"body guard up: held", false, vs, inverse, D::hautD, false,
       [](World&, Fighter& f) { f.body_guard_raised = true; }, P::protegeDR, false},
      {"computer's B only walks", true, solo, normal, D::gauche, true, nothing, P::avance, false},
      {"computer's B ignores other directions", true, solo, normal, D::bas, false, nothing,
       P::debout, false},
      {"computer's B walking back, no spin", true, solo, inverse, D::gauche, true, nothing,
       P::reculeR, false},
  };
  // Each row gets a fresh World and platform, so no state leaks from one case to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    world.round.game_mode = c.mode;
    world.round.facing = c.facing;
    world.round.frame_clock = now;
    // Only the fighter named by the row is arranged; the other keeps the World's defaults.
    Fighter& f = c.b ? world.b : world.a;
    f.posture = P::debout;
    // A move start of 3 differs from now (500), so the check below can tell whether the choice
    // stamped a new start or left the old one.
    f.move_start = 3;
    f.direction = c.direction;
    f.attack_held = c.attack;
    // Any nonzero count works here; every row expects it to come back as 1, since a direction was
    // read on this frame.
    f.idle_frames = 40;
    c.arrange(world, f);
    platform::HeadlessPlatform p("");
    // B goes through walk_choice_b, A through choose_move_a; each must hand control on to its own
    // fighter's machine point.
    if (c.b)
      EXPECT_EQ(game::walk_choice_b(world, p), game::Point::machine_b);
    else
      EXPECT_EQ(game::choose_move_a(world, p), game::Point::machine_a);
    EXPECT_EQ(f.posture, c.posture);
    EXPECT_EQ(f.move_lock, c.locked);
    // Starting a walk stamps move_start without locking, so locked moves and the four walk-start
    // postures both expect now.
    const bool walk_start = c.posture == P::avance || c.posture == P::avanceR ||
                            c.posture == P::recule || c.posture == P::reculeR;
    // Example: the row that carries on a walk ends in avance3, neither locked nor a walk start, so
    // move_start must stay 3.
    EXPECT_EQ(f.move_start, c.locked || walk_start ? now : 3);
    EXPECT_EQ(f.idle_frames, 1);
  }
}

// The walk lowers the guard on its side only: forward the body guard, back
// the head guard; a jump lowers both.
TEST(MoveChoice, WalksLowerTheGuardOnTheirSide) {
  // Both guards start raised so that each call shows which one it lowers and which it leaves.
  platform::HeadlessPlatform p("");
  World world;
  world.a.head_guard_raised = world.a.body_guard_raised = true;
  world.a.direction = D::droite;
  game::choose_move_a(world, p);
  EXPECT_TRUE(world.a.head_guard_raised);
  EXPECT_FALSE(world.a.body_guard_raised);
  // The first call lowered the body guard; it is raised again so the back walk's effect on it can
  // be seen.
  world.a.body_guard_raised = true;
  world.a.direction = D::gauche;
  game::choose_move_a(world, p);
  EXPECT_FALSE(world.a.head_guard_raised);
  EXPECT_TRUE(world.a.body_guard_raised);
}

// The whole choice of a fighter, from what its controls left.
void choose(World& world, bool b) {
  // Unlike the table above, B here goes through choose_move_b, the whole choice rather than its
  // walk part.
  platform::HeadlessPlatform p("");
  if (b)
    game::choose_move_b(world, p);
  else
    game::choose_move_a(world, p);
}

// Without a direction the fighter lets go of everything and stands; a held
// crouch stands up; on the 500th such frame in a row it starts to idle.
TEST(MoveChoice, NoDirection) {
  // One no-direction row: the posture before, the idle count read on entry, and the posture and
  // lock expected after.
  struct IdleCase {
    const char* what;
    bool b;
    Posture before;
    int idle_frames;
    Posture after;
    bool locked;
  } cases[] = {
      {"stands", false, P::avance2, 1, P::deboutR, false},
      {"B stands", true, P::recule1R, 1, P::deboutR, false},
      {"the 499th frame still stands", false, P::debout, 499, P::deboutR, false},
      {"the 500th frame idles", false, P::debout, 500, P::attenteR, true},
      {"B idles alike", true, P::deboutR, 500, P::attenteR, true},
      {"the held crouch stands up by its own name", false, P::assis2, 800, P::releve, true},
  };
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    world.round.game_mode = vs;
    // Facing inverse, so every standing and idle posture expected is the R form.
    world.round.facing = inverse;
    Fighter& f = c.b ? world.b : world.a;
    f.posture = c.before;
    f.idle_frames = c.idle_frames;
    f.direction = D::neutre;
    // Walk phases and all three hold flags are set beforehand so that the checks below show the
    // neutral stick clears every one of them.
    f.walk_forward_step = 2;
    f.walk_back_step = 3;
    f.crouched = f.head_guard_raised = f.body_guard_raised = true;
    choose(world, c.b);
    EXPECT_EQ(f.posture, c.after);
    EXPECT_EQ(f.move_lock, c.locked);
    // The count is raised whatever happens. Example: 499 on entry still stands and leaves 500; 500
    // on entry idles and leaves 501.
    EXPECT_EQ(f.idle_frames, c.idle_frames + 1);
    EXPECT_EQ(f.walk_forward_step + f.walk_back_step, 0);
    EXPECT_FALSE(f.crouched || f.head_guard_raised || f.body_guard_raised);
  }
}

// The round's own walks take the place of the player's direction.
TEST(MoveChoice, ForcedWalks) {
  // One forced-walk row: the round flags that force a walk, the fighter's column, and the
  // direction, facing and posture the choice must end with.
  struct ForcedCase {
    const char* what;
    bool b;
    Facing facing;
    bool walk_in, walking_off, time_out, sorcerer_walk_in;
    int column;
    StickDirection direction;
    Facing facing_after;
    Posture posture;
  } cases[] = {
      {"A walks in", false, normal, true, false, false, false, 1, D::droite, normal, P::avance},
      {"B walks in", true, normal, true, false, false, false, 36, D::gauche, normal, P::avance},
      {"A walks off turned plain", false, inverse, false, true, false, false, 20, D::gauche,
       normal, P::recule},
      {"B walks off turned plain", true, inverse, false, true, false, false, 20, D::droite,
       normal, P::recule},
      {"A backs off right after a time-out", false, inverse, false, true, true, false, 20,
       D::droite, inverse, P::reculeR},
      {"B backs off left after a time-out", true, inverse, false, true, true, false, 20,
       D::gauche, inverse, P::reculeR},
      // The walk to the sorcerer is not the round's walk-in: the attack held
      // turns it into the body chop.
      {"A walks in to the sorcerer", false, normal, false, false, false, true, 3, D::droite,
       normal, P::devant},
      {"A has reached the sorcerer: no choice", false, normal, false, false, false, true, 4,
       D::basD, normal, P::debout},
  };
  for (const ForcedCase& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    world.round.game_mode = vs;
    world.round.facing = c.facing;
    world.round.walk_in = c.walk_in;
    world.round.time_out = c.time_out;
    world.ladder.sorcerer_walk_in = c.sorcerer_walk_in;
    Fighter& f = c.b ? world.b : world.a;
    f.walking_off = c.walking_off;
    f.column = c.column;
    f.posture = P::debout;
    // The player holds down-forward with attack, so a row whose direction differs shows the forced
    // walk replaced it, and the attack shows which walks ignore it.
    f.direction = D::basD;  // what the player holds
    f.attack_held = true;
    choose(world, c.b);
    EXPECT_EQ(f.direction, c.direction);
    // A walk-off turns the round's facing back to normal, except after a time-out, where it is
    // kept and the fighter backs off instead.
    EXPECT_EQ(world.round.facing, c.facing_after);
    EXPECT_EQ(f.posture, c.posture);
    // The walk to the sorcerer flag survives only below column 4: column 3 keeps it and walks on,
    // column 4 clears it and the fighter just stands.
    EXPECT_EQ(world.ladder.sorcerer_walk_in, c.sorcerer_walk_in && c.column < 4);
  }
}

}  // namespace
