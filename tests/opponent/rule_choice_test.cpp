// The computer's choice for fighter B on hand-made records: the distance to
// A, what A does, the blows B has taken and the cycle step, at each level of
// the ladder and in both facings.
#include "opponent/opponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Facing;
using game::Posture;
using game::SpriteFrame;
using game::StickDirection;
using game::World;
using opponent::Next;
using P = Posture;

// The round's frame clock; a start or guard stamps B's move_start with it.
constexpr game::Clock now = 1000;
// B's move_start before it decides, so a move_start still at this value shows that no move was
// stamped.
constexpr game::Clock earlier = 700;

// What the computer is looking at. A stands in the plain way unless a case
// says otherwise; the gap is measured along the facing.
struct Situation {
  // Cases use designated initializers, which C++ requires in declaration order, so each case lists
  // its fields in this order.
  int level = 0;
  Facing facing = Facing::normal;
  // Measured from A toward B along the facing; 0 or less means the two are level or have passed
  // each other.
  int gap = 12;
  Posture a_posture = P::debout;
  SpriteFrame a_frame = SpriteFrame::debout;
  StickDirection a_direction = StickDirection::neutre;
  // Frames A has stood idle; at 9 columns more than 200 lets B walk in.
  int a_idle = 1;
  bool a_locked = false;
  int head_knockdowns = 0;
  int neck_wounds = 0;
  int legs_hits = 0;
  // Where B stands in its current move cycle; the steady middle and close cycles both read and
  // advance it.
  int cycle_step = 0;
  // In vs mode a second player drives B, and nothing is decided for it.
  game::GameMode mode = game::GameMode::solo;
};

// Builds the world the computer sees. Facing normal with a gap of 15, A stands at column 10 and B
// at 25; mirrored, A stands at 25 and B at 10.
World world_of(const Situation& s) {
  World w;
  w.round.game_mode = s.mode;
  w.round.facing = s.facing;
  w.round.frame_clock = now;
  w.ladder.level = s.level;
  const bool normal = s.facing == Facing::normal;
  w.a.column = normal ? 10 : 10 + s.gap;
  w.b.column = normal ? 10 + s.gap : 10;
  w.a.posture = s.a_posture;
  w.a.frame_name = s.a_frame;
  w.a.direction = s.a_direction;
  w.a.idle_frames = s.a_idle;
  w.a.move_lock = s.a_locked;
  // Filled in OpponentMemory's order: cycle step, head knock-downs, neck wounds, leg hits.
  w.opponent = {s.cycle_step, s.head_knockdowns, s.neck_wounds, s.legs_hits};
  // B free to choose, its direction just reset by its turn.
  w.b.posture = normal ? P::debout : P::deboutR;
  w.b.move_start = earlier;
  w.b.move_lock = false;
  w.b.direction = StickDirection::neutre;
  return w;
}

// What B is given.
enum class How { nothing, start, guard, set, walk };

// The result a case wants: how B is moved, the posture given and the cycle step afterwards.
struct Expected {
  How how;
  Posture posture = P::none;  // for start, guard and set
  int cycle_step = -1;        // after the choice; -1: as it was
};

Expected nothing() { return {How::nothing}; }
Expected start(Posture p, int step = -1) { return {How::start, p, step}; }
Expected guard(Posture p) { return {How::guard, p}; }
Expected set(Posture p) { return {How::set, p}; }
// walk(0) means the walk also sends the cycle back to its first step.
Expected walk(int step = -1) { return {How::walk, P::none, step}; }

struct Case {
  const char* what;
  Situation situation;
  Expected expected;
};

// Runs decide on the situation's world and checks every part of B it may change. nothing must
// leave B as it was; walk must keep the posture and point B at A; start, guard and set must give
// the posture. Only start locks B, and start and guard both stamp move_start, while set leaves it.
void check(const Case& c) {
  SCOPED_TRACE(c.what);
  World w = world_of(c.situation);
  // A copy of B taken before deciding, for the postures that must not change.
  const game::Fighter before = w.b;
  const Next next = opponent::decide(w);
  const Expected& e = c.expected;
  const bool normal = c.situation.facing == Facing::normal;

  // Each kind of result maps to the Next step that the decision returns.
  const Next wanted = e.how == How::nothing ? Next::move_choice_b
                      : e.how == How::walk  ? Next::walk_choice_b
                                            : Next::machine_b;
  EXPECT_EQ(next, wanted);
  EXPECT_EQ(w.b.posture, e.how == How::walk || e.how == How::nothing ? before.posture : e.posture)
      << name(w.b.posture);
  EXPECT_EQ(w.b.move_lock, e.how == How::start);
  EXPECT_EQ(w.b.move_start, e.how == How::start || e.how == How::guard ? now : earlier);
  // Facing normal, A sits at the lower column, so toward A is gauche.
  const StickDirection toward_a = normal ? StickDirection::gauche : StickDirection::droite;
  EXPECT_EQ(w.b.direction, e.how == How::walk ? toward_a : StickDirection::neutre);
  // -1 means the step must be left as the situation gave it.
  EXPECT_EQ(w.opponent.cycle_step, e.cycle_step < 0 ? c.situation.cycle_step : e.cycle_step);
  // The computer never touches A nor the blows B has counted.
  EXPECT_EQ(w.a.posture, c.situation.a_posture);
  EXPECT_EQ(w.opponent.legs_hits, c.situation.legs_hits);
}

constexpr Facing inverse = Facing::inverse;
constexpr auto gauche = StickDirection::gauche;
constexpr auto droite = StickDirection::droite;

// Level 0 at long range. In vs mode B is left alone, and 15 columns or more roll in whatever A
// does. At 14 B walks unless A backs away from it, which is gauche facing normal and droite
// mirrored. At 12 only a standing A draws the spin, and at 10 B walks.
TEST(OpponentSteady, ClosingIn) {
  // clang-format off
  const Case cases[] = {
      {"a second player drives B", {.gap = 20, .mode = game::GameMode::vs}, nothing()},
      {"from 15 B rolls in", {.gap = 15}, start(P::rouladeAV)},
      {"... from anywhere beyond", {.gap = 31, .a_posture = P::decapite}, start(P::rouladeAV)},
      {"... mirrored", {.facing = inverse, .gap = 15}, start(P::rouladeAVR)},
      {"14 is walking distance", {.gap = 14, .a_posture = P::avance}, walk()},
      {"B waits while A backs off", {.gap = 14, .a_direction = gauche}, set(P::debout)},
      {"... the other way round A backs off to the right", {.facing = inverse, .gap = 11,
       .a_posture = P::deboutR, .a_direction = droite}, set(P::deboutR)},
      {"... and walking left is coming on", {.facing = inverse, .gap = 11,
       .a_posture = P::deboutR, .a_direction = gauche}, walk()},
      {"at 12 a standing A gets the beheading spin", {.gap = 12}, start(P::decapite)},
      {"... one A on the move does not", {.gap = 12, .a_posture = P::avance1}, walk()},
      {"... mirrored", {.facing = inverse, .gap = 12, .a_posture = P::deboutR},
       start(P::decapiteR)},
      {"at 10 B walks on, whatever A does", {.gap = 10, .a_posture = P::genou}, walk()},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// At exactly 9 columns, an idle A, a backward roll and a locked A each have an answer, and
// otherwise B idles; the cycle step plays no part here.
TEST(OpponentSteady, AtNineColumns) {
  // clang-format off
  const Case cases[] = {
      {"A idle over 200 frames: walk in", {.gap = 9, .a_idle = 201}, walk()},
      {"... 200 is not over", {.gap = 9, .a_idle = 200}, nothing()},
      {"A rolling back: body chop", {.gap = 9, .a_posture = P::rouladeAR, .a_locked = true},
       start(P::devant)},
      {"A locked in a move: walk in", {.gap = 9, .a_posture = P::cou, .a_locked = true}, walk()},
      {"A free and busy: B idles", {.gap = 9, .a_posture = P::avance2}, nothing()},
      {"... cycles do not play at 9", {.level = 2, .gap = 9, .cycle_step = 3}, nothing()},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// How levels 6 and 3 meet A's spin. Mirrored, level 3's answer to a neck chop at 3 neck wounds
// turns on A's frame: cou1R draws a crouch and cou2R a roll.
TEST(OpponentSteady, LevelsThatAnswerTheSpin) {
  // clang-format off
  const Case cases[] = {
      {"level 6 chops the legs of a spin far off", {.level = 6, .gap = 14,
       .a_posture = P::decapite}, start(P::genou)},
      {"... and close by", {.level = 6, .gap = 2, .a_posture = P::decapite}, start(P::genou)},
      {"level 0 just walks up", {.gap = 14, .a_posture = P::decapite}, walk()},
      {"level 3 guards its body", {.level = 3, .gap = 8, .a_posture = P::decapite},
       guard(P::protegeD)},
      {"... facing the plain way a neck chop is no spin", {.level = 3, .gap = 7,
       .a_posture = P::cou, .a_frame = SpriteFrame::cou1, .neck_wounds = 3}, start(P::rouladeAV)},
      {"mirrored, level 3 crouches under A's wind-up", {.level = 3, .facing = inverse, .gap = 7,
       .a_posture = P::couR, .a_frame = SpriteFrame::cou1R, .neck_wounds = 3}, set(P::assis2R)},
      {"... and decides afresh once the frame moves on", {.level = 3, .facing = inverse, .gap = 7,
       .a_posture = P::couR, .a_frame = SpriteFrame::cou2R, .neck_wounds = 3},
       start(P::rouladeAVR)},
      {"... while the spin goes on it guards", {.level = 3, .facing = inverse, .gap = 7,
       .a_posture = P::decapiteR, .a_frame = SpriteFrame::decap2R, .neck_wounds = 3},
       guard(P::protegeDR)},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// At 7 and 8 columns a few postures of A get a fixed answer. Otherwise the steady middle cycle
// plays: step 1 pauses standing, step 6 walks and sends the cycle back to 0, and a step of 7 is
// past its end, so B idles.
TEST(OpponentSteady, MiddleRange) {
  // clang-format off
  const Case cases[] = {
      {"A's forward roll is jumped", {.gap = 8, .a_posture = P::rouladeAV}, start(P::saute)},
      {"A's backward roll gets the leg chop", {.gap = 7, .a_posture = P::rouladeAR},
       start(P::genou)},
      {"A backing off gets the web spin", {.gap = 7, .a_direction = gauche},
       start(P::araignee)},
      {"level 1 does not learn", {.level = 1, .gap = 7, .a_posture = P::genou, .legs_hits = 9},
       start(P::coupdepied, 1)},
      {"level 2 rolls only at a crouching A, not a chopping one", {.level = 2, .gap = 8,
       .a_posture = P::genou,
       .legs_hits = 3}, start(P::coupdepied, 1)},
      {"the middle cycle's pause", {.gap = 8, .cycle_step = 1}, start(P::debout, 2)},
      {"its last step walks and starts over", {.gap = 8, .cycle_step = 6}, walk(0)},
      {"it has no eighth step: B idles", {.gap = 8, .cycle_step = 7}, nothing()},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// Close range reaches down through 0 and negative gaps. Its cycle has eight steps, the last one
// walking, and it reads the same step counter as the middle cycle. A cycle broken at step 3
// therefore goes on at close range with that cycle's step 3.
TEST(OpponentSteady, CloseRange) {
  // clang-format off
  const Case cases[] = {
      {"a jumping A is rolled under", {.gap = 5, .a_posture = P::saute}, start(P::rouladeAV)},
      {"level 3 guards the body chop", {.level = 3, .gap = 6, .a_posture = P::devant},
       guard(P::protegeD)},
      {"level 2 jumps the leg chop", {.level = 2, .gap = 6, .a_posture = P::genou},
       start(P::saute)},
      {"level 0 answers neither", {.gap = 6, .a_posture = P::devant}, start(P::coupdepied, 1)},
      {"the middle cycle's step 7 walks here", {.gap = 6, .cycle_step = 7}, walk(0)},
      {"a middle cycle broken at step 3 goes on close by", {.gap = 6, .cycle_step = 3},
       start(P::debout, 4)},
      {"crossed over: still close range", {.gap = 0, .cycle_step = 1}, start(P::coupdetete, 2)},
      {"... even past each other", {.gap = -4, .cycle_step = 4}, start(P::assis2, 5)},
      {"mirrored cycle", {.facing = inverse, .gap = 3, .a_posture = P::deboutR, .cycle_step = 2},
       start(P::araigneeR, 3)},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// Levels 4, 5 and 7 use their own answers and cycles. The sharp middle cycle walks at step 5, and
// the sharp close cycle gives araignee at step 2.
TEST(OpponentSharp, Answers) {
  // clang-format off
  const Case cases[] = {
      {"from 15 B rolls in", {.level = 4, .gap = 15}, start(P::rouladeAV)},
      {"at 12 a standing A gets the spin", {.level = 7, .gap = 12}, start(P::decapite)},
      {"no level answers the spin far off", {.level = 5, .gap = 13, .a_posture = P::decapite},
       walk()},
      {"at 9 an idle A gets the spin", {.level = 4, .gap = 9, .a_idle = 201},
       start(P::decapite)},
      {"... a backward roll the leg chop", {.level = 4, .gap = 9, .a_posture = P::rouladeAR,
       .a_locked = true}, start(P::genou)},
      {"... any locked move a forward roll", {.level = 7, .gap = 9, .a_posture = P::coupdetete,
       .a_locked = true}, start(P::rouladeAV)},
      {"... otherwise B idles", {.level = 5, .gap = 9}, nothing()},
      {"level 5 raises its head guard to the overhead chop", {.level = 5, .gap = 7,
       .a_posture = P::front}, guard(P::protegeH)},
      {"level 4 takes it on the cycle", {.level = 4, .gap = 7, .a_posture = P::front},
       start(P::devant, 1)},
      {"level 5 jumps A's forward roll close by", {.level = 5, .gap = 5,
       .a_posture = P::rouladeAV, .a_locked = true}, start(P::saute)},
      {"level 4 does not", {.level = 4, .gap = 5, .a_posture = P::rouladeAV, .a_locked = true},
       start(P::coupdepied, 1)},
      {"mirrored, A's forward roll is jumped at 7", {.level = 4, .facing = inverse, .gap = 7,
       .a_posture = P::rouladeAVR, .a_locked = true}, start(P::sauteR)},
      {"a middle cycle broken after the overhead chop", {.level = 4, .gap = 4, .cycle_step = 2},
       start(P::araignee, 3)},
      {"the sixth decision walks", {.level = 5, .gap = 8, .cycle_step = 5}, walk(0)},
  };
  // clang-format on
  for (const Case& c : cases) check(c);
}

// Each rule that learns from the blows B has taken, at its count and one
// below: "more than 2" fires at 3 and gives way to the next rule at 2.
TEST(Opponent, LearnedCountersFireFromTheirCountOnAndNotBelow) {
  // One counter rule and the two results expected on either side of its threshold.
  struct Counter {
    const char* what;
    Situation situation;  // its count is set by `count`
    // A pointer to the one OpponentMemory count the rule learns from; the other counts stay as the
    // situation gave them.
    int game::OpponentMemory::*count;
    int above;
    Expected at_count;     // with one more than `above`
    Expected one_below;    // with `above`
  };
  using M = game::OpponentMemory;
  // clang-format off
  const Counter counters[] = {
      // Levels 0-3 and 6, which learn above level 1.
      {"level 3 ducks the spin after 3 neck wounds", {.level = 3, .gap = 8,
       .a_posture = P::decapite}, &M::neck_wounds, 2, set(P::assis2), guard(P::protegeD)},
      {"... mirrored, under the wind-up", {.level = 3, .facing = inverse, .gap = 7,
       .a_posture = P::couR, .a_frame = SpriteFrame::cou1R}, &M::neck_wounds, 2,
       set(P::assis2R), start(P::coupdepiedR, 1)},
      {"middle: a leg chop returned after 5 leg hits", {.level = 2, .gap = 7,
       .a_posture = P::genou}, &M::legs_hits, 4, start(P::genou), start(P::coupdepied, 1)},
      {"... a crouch too", {.level = 6, .gap = 8, .a_posture = P::assis2}, &M::legs_hits, 4,
       start(P::genou), start(P::rouladeAV)},
      {"middle: a crouch rolled at after 3 leg hits", {.level = 2, .gap = 8,
       .a_posture = P::assis2}, &M::legs_hits, 2, start(P::rouladeAV), start(P::coupdepied, 1)},
      {"middle: a neck chop rolled under after 3 neck wounds", {.level = 3, .gap = 7,
       .a_posture = P::cou}, &M::neck_wounds, 2, start(P::rouladeAV), start(P::coupdepied, 1)},
      {"middle: an overhead chop rolled under after 3 head knock-downs", {.level = 6, .gap = 8,
       .a_posture = P::front}, &M::head_knockdowns, 2, start(P::rouladeAV),
       start(P::coupdepied, 1)},
      {"close: a leg chop returned after 5 leg hits", {.level = 6, .gap = 4,
       .a_posture = P::genou}, &M::legs_hits, 4, start(P::genou), start(P::rouladeAV)},
      {"... a crouch too", {.level = 3, .gap = 6, .a_posture = P::assis2}, &M::legs_hits, 4,
       start(P::genou), start(P::rouladeAV)},
      {"close: a kick rolled past after 3 leg hits", {.level = 6, .gap = 4,
       .a_posture = P::coupdepied}, &M::legs_hits, 2, start(P::rouladeAV),
       start(P::coupdepied, 1)},
      {"close: a leg chop rolled past after 3 leg hits", {.level = 2, .gap = 5,
       .a_posture = P::assis2}, &M::legs_hits, 2, start(P::rouladeAV), start(P::coupdepied, 1)},
      {"... a chop too", {.level = 3, .gap = 5, .a_posture = P::genou}, &M::legs_hits, 2,
       start(P::rouladeAV), start(P::coupdepied, 1)},
      // Levels 4, 5 and 7, which learn at every level.
      {"sharp middle: a leg chop returned after 5 leg hits", {.level = 4, .gap = 7,
       .a_posture = P::genou}, &M::legs_hits, 4, start(P::genou), start(P::rouladeAV)},
      {"... a crouch too", {.level = 5, .gap = 8, .a_posture = P::assis2}, &M::legs_hits, 4,
       start(P::genou), start(P::rouladeAV)},
      {"sharp middle: a leg chop rolled at after 3 leg hits", {.level = 4, .gap = 8,
       .a_posture = P::genou}, &M::legs_hits, 2, start(P::rouladeAV), start(P::devant, 1)},
      {"... a crouch too", {.level = 7, .gap = 7, .a_posture = P::assis2}, &M::legs_hits, 2,
       start(P::rouladeAV), start(P::devant, 1)},
      {"sharp middle: a neck chop met low after 3 neck wounds", {.level = 7, .gap = 7,
       .a_posture = P::cou}, &M::neck_wounds, 2, start(P::genou), start(P::devant, 1)},
      {"... mirrored", {.level = 5, .facing = inverse, .gap = 8, .a_posture = P::couR},
       &M::neck_wounds, 2, start(P::genouR), start(P::devantR, 1)},
      {"sharp middle: an overhead chop rolled under after 3 head knock-downs", {.level = 7,
       .gap = 8, .a_posture = P::front}, &M::head_knockdowns, 2, start(P::rouladeAV),
       start(P::devant, 1)},
      {"sharp close: a leg chop returned after 5 leg hits", {.level = 5, .gap = 3,
       .a_posture = P::genou}, &M::legs_hits, 4, start(P::genou), start(P::rouladeAV)},
      {"... a crouch too", {.level = 4, .gap = 6, .a_posture = P::assis2}, &M::legs_hits, 4,
       start(P::genou), start(P::rouladeAV)},
      {"sharp close: a kick rolled past after 3 leg hits", {.level = 7, .gap = 2,
       .a_posture = P::coupdepied}, &M::legs_hits, 2, start(P::rouladeAV),
       start(P::coupdepied, 1)},
      {"sharp close: a leg chop rolled past after 3 leg hits", {.level = 4, .gap = 6,
       .a_posture = P::genou}, &M::legs_hits, 2, start(P::rouladeAV), start(P::coupdepied, 1)},
      {"... a crouch too", {.level = 5, .gap = 1, .a_posture = P::assis2}, &M::legs_hits, 2,
       start(P::rouladeAV), start(P::coupdepied, 1)},
  };
  // clang-format on
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.what);
    // With above = 2, 3 blows must give at_count and 2 must give one_below.
    for (const int taken : {counter.above + 1, counter.above}) {
      Case c{taken > counter.above ? "at the count" : "one below",
             counter.situation,
             taken > counter.above ? counter.at_count : counter.one_below};
      // The counts are gathered into one OpponentMemory so the member pointer can set the chosen
      // count, then copied back into the situation. Their cycle step of 0 is not copied back, so
      // the situation's own step is used.
      game::OpponentMemory counts{0, c.situation.head_knockdowns, c.situation.neck_wounds,
                                  c.situation.legs_hits};
      counts.*counter.count = taken;
      c.situation.head_knockdowns = counts.head_knockdowns;
      c.situation.neck_wounds = counts.neck_wounds;
      c.situation.legs_hits = counts.legs_hits;
      check(c);
    }
  }
}

TEST(Opponent, LevelsOffTheLadderDecideNothing) {
  // 20 columns would roll in on the ladder, but these levels get no decision at all.
  for (int level : {-1, 8, 40}) check({"off the ladder", {.level = level, .gap = 20}, nothing()});
}

// Played decision after decision, B freed each time, each cycle runs through
// its moves, walks, and begins again.
TEST(Opponent, CyclesRunThroughAndBeginAgain) {
  // A level and gap, and the posture names of successive decisions, with "walk" for a walk.
  struct Cycle {
    const char* what;
    int level;
    int gap;
    std::vector<std::string> decisions;
  };
  // clang-format off
  const Cycle cycles[] = {
      {"steady middle", 0, 8,
       {"coupdepied", "debout", "araignee", "debout", "assis2", "genou", "walk", "coupdepied"}},
      {"steady close", 3, 5,
       {"coupdepied", "coupdetete", "araignee", "debout", "assis2", "genou", "debout", "walk",
        "coupdepied"}},
      {"sharp middle", 7, 7, {"devant", "front", "araignee", "araignee", "cou", "walk", "devant"}},
      {"sharp close", 5, 1,
       {"coupdepied", "coupdetete", "araignee", "genou", "genou", "walk", "coupdepied"}},
  };
  // clang-format on
  for (const Cycle& cycle : cycles) {
    SCOPED_TRACE(cycle.what);
    // One world is kept across the decisions, so the cycle step carries from each one to the next.
    World w = world_of({.level = cycle.level, .gap = cycle.gap});
    std::vector<std::string> decisions;
    for (std::size_t i = 0; i < cycle.decisions.size(); ++i) {
      // Only the lock and direction are reset, as at the end of B's turn; the posture and
      // move_start from the last decision stay.
      w.b.move_lock = false;
      w.b.direction = StickDirection::neutre;
      const Next next = opponent::decide(w);
      // A walk leaves the posture as it was, so it is recorded by its Next value instead.
      decisions.emplace_back(next == Next::walk_choice_b ? "walk" : game::name(w.b.posture));
    }
    // The last entry repeats the first, which shows that after the walk the cycle starts over at
    // step 0.
    EXPECT_EQ(decisions, cycle.decisions);
  }
}

}  // namespace
