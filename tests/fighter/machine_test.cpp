// The dispatch of a fighter's state machine: which blocks run in one frame,
// and how each way of ending a block carries the frame on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fighter/machine.h"
#include "platform/headless/headless_platform.h"

namespace {

using fighter::BlockEnd;
using fighter::DispatchEntry;
using fighter::MachineExit;
using fighter::TestedIn;
using fighter::Turn;
using fighter::Who;
using game::Posture;

// The blocks of a small order write down that they ran, then do what the
// test has put in `next`.
std::vector<std::string> ran;

BlockEnd record(Turn& t, BlockEnd end) {
  ran.push_back(std::string(game::name(t.self.posture)) + (t.side.mirrored ? "/R" : ""));
  return end;
}
// "saute" carries on into "cou", which comes later in the order.
BlockEnd jump(Turn& t) {
  t.start(Posture::cou);
  return record(t, BlockEnd::carry_on);
}
// "avance" carries on into "debout", which comes earlier.
BlockEnd walk(Turn& t) {
  t.set(Posture::debout);
  return record(t, BlockEnd::carry_on);
}
// "devant" restarts into "attente", at the top of the order.
BlockEnd chop(Turn& t) {
  t.start(Posture::attente);
  return record(t, BlockEnd::restart);
}
BlockEnd ends(Turn& t) { return record(t, BlockEnd::end_turn); }
BlockEnd to_draw(Turn& t) { return record(t, BlockEnd::to_draw_frame); }
BlockEnd forever(Turn& t) { return record(t, BlockEnd::restart); }

const DispatchEntry order[] = {
    {Posture::attente, ends},
    {Posture::debout, ends},
    {Posture::avance, walk},
    {Posture::saute, jump},
    {Posture::devant, chop},
    {Posture::clingD, to_draw, false, TestedIn::normal},
    {Posture::clingD, to_draw, true, TestedIn::inverse},
    {Posture::cou, ends},
    {Posture::couR, nullptr, true},
    {Posture::mort, forever},
};

struct Case {
  const char* what;
  Posture posture;
  game::Facing facing;
  std::vector<std::string> blocks_run;
  MachineExit exit;
  Posture after;
};

TEST(Dispatch, BlocksRunInOneFrameByHowEachEnds) {
  const Case cases[] = {
      {"a later name runs in the same frame", Posture::saute, game::Facing::normal,
       {"cou", "cou"}, MachineExit::end_turn, Posture::cou},
      {"an earlier name waits for the next frame", Posture::avance, game::Facing::normal,
       {"debout"}, MachineExit::end_turn, Posture::debout},
      {"a restart runs the new move from the top", Posture::devant, game::Facing::normal,
       {"attente", "attente"}, MachineExit::end_turn, Posture::attente},
      {"the cling pair of the facing", Posture::clingD, game::Facing::inverse, {"clingD/R"},
       MachineExit::draw_frame, Posture::clingD},
      {"a name without a block ends the turn", Posture::couR, game::Facing::normal, {},
       MachineExit::end_turn, Posture::couR},
      {"a name outside the order ends the turn", Posture::fini, game::Facing::normal, {},
       MachineExit::end_turn, Posture::fini},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ran.clear();
    game::World world;
    world.round.facing = c.facing;
    world.round.frame_clock = 50;
    world.a.posture = c.posture;
    platform::HeadlessPlatform p("");
    EXPECT_EQ(fighter::run_dispatch(order, Who::a, world, p), c.exit);
    EXPECT_EQ(ran, c.blocks_run);
    EXPECT_EQ(world.a.posture, c.after);
  }
}

// The blocks record the posture as they leave it: the jump's entry shows the
// neck chop it started, and that move started on this frame, locked.
TEST(Dispatch, AMoveStartedInABlockIsLockedFromThisFrame) {
  game::World world;
  world.round.frame_clock = 50;
  world.a.posture = Posture::saute;
  platform::HeadlessPlatform p("");
  fighter::run_dispatch(order, Who::a, world, p);
  EXPECT_TRUE(world.a.move_lock);
  EXPECT_EQ(world.a.move_start, 50);
}

TEST(Dispatch, EndlessRestartIsReportedNotLoopedOn) {
  game::World world;
  world.a.posture = Posture::mort;
  platform::HeadlessPlatform p("");
  ran.clear();
  EXPECT_THROW(fighter::run_dispatch(order, Who::a, world, p), std::logic_error);
  EXPECT_EQ(ran.size(), static_cast<std::size_t>(fighter::max_restarts + 1));
}

int place_in(Who who, Posture posture) {
  const auto order = fighter::dispatch_order(who);
  const auto found = std::find_if(order.begin(), order.end(),
                                  [&](const DispatchEntry& e) { return e.posture == posture; });
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// B tests its jump before the walks, A after them; everything else keeps
// the same relative order, and each fighter has its own closing names.
TEST(DispatchOrder, FightersDifferOnlyWhereTheirRulesDo) {
  EXPECT_LT(place_in(Who::a, Posture::attente), place_in(Who::a, Posture::debout));
  EXPECT_LT(place_in(Who::b, Posture::debout), place_in(Who::b, Posture::attente));
  EXPECT_GT(place_in(Who::a, Posture::saute), place_in(Who::a, Posture::recule4R));
  EXPECT_LT(place_in(Who::b, Posture::saute), place_in(Who::b, Posture::avance));
  for (Who who : {Who::a, Who::b}) {
    EXPECT_LT(place_in(who, Posture::saute), place_in(who, Posture::cou));
    EXPECT_LT(place_in(who, Posture::assis), place_in(who, Posture::genou));
    EXPECT_LT(place_in(who, Posture::rouladeAV), place_in(who, Posture::finderoulade));
  }
  EXPECT_EQ(place_in(Who::b, Posture::victoire), -1);
  EXPECT_EQ(place_in(Who::a, Posture::sorcier), -1);
  EXPECT_EQ(place_in(Who::a, Posture::fini), -1);
  EXPECT_EQ(fighter::dispatch_order(Who::a).size(), fighter::dispatch_order(Who::b).size() + 1);
}

// The mirrored twins run their plain name's block on the mirrored side; the
// two cling pairs take the side of the facing they are tested in.
TEST(DispatchOrder, TwinsShareTheirPlainBlock) {
  const auto order = fighter::dispatch_order(Who::a);
  const auto entry = [&](Posture posture, TestedIn in = TestedIn::any) {
    return *std::find_if(order.begin(), order.end(), [&](const DispatchEntry& e) {
      return e.posture == posture && e.tested_in == in;
    });
  };
  EXPECT_EQ(entry(Posture::avance3R).block, entry(Posture::avance3).block);
  EXPECT_NE(entry(Posture::avance3).block, nullptr);
  EXPECT_TRUE(entry(Posture::avance3R).mirrored);
  EXPECT_FALSE(entry(Posture::avance3).mirrored);
  EXPECT_TRUE(entry(Posture::protegeHR1).mirrored);
  EXPECT_FALSE(entry(Posture::clingH, TestedIn::normal).mirrored);
  EXPECT_TRUE(entry(Posture::clingH, TestedIn::inverse).mirrored);
}

// The fighters' own orders are sound; were they not, this lists every fault,
// as the program does when it refuses to start.
TEST(DispatchOrder, TheFightersOwnOrdersAreSound) {
  EXPECT_EQ(fighter::dispatch_order_faults(), std::vector<std::string>{});
}

// In a copy of an order, a posture tested twice, left out, without its
// block, or listed though the fighter takes it without one or never takes it,
// is named with the facing it fails in, and the other fighter's own order
// stays sound.
TEST(DispatchOrder, AFaultyOrderIsNamedPostureByPosture) {
  using Order = std::vector<DispatchEntry>;
  const auto own = [](Who who) {
    const auto order = fighter::dispatch_order(who);
    return Order(order.begin(), order.end());
  };
  const auto at = [](Order& order, Posture posture) {
    return std::find_if(order.begin(), order.end(),
                        [&](const DispatchEntry& e) { return e.posture == posture; });
  };
  const auto both_facings = [](const std::string& fault) {
    return std::vector<std::string>{fault + "normal", fault + "inverse"};
  };
  struct Case {
    const char* what;
    Who who;
    std::function<void(Order&)> spoil;
    std::vector<std::string> faults;
  };
  const auto cou_twice = [&](Order& o) { o.push_back(*at(o, Posture::cou)); };
  const auto cling_twice = [](Order& o) {
    o.insert(o.begin(), {Posture::clingH, ends, false, TestedIn::normal});
  };
  const auto genou_left_out = [&](Order& o) { o.erase(at(o, Posture::genouR)); };
  const auto front_without_block = [&](Order& o) { at(o, Posture::front)->block = nullptr; };
  const auto fini_listed = [](Order& o) { o.push_back({Posture::fini, ends}); };
  const auto mortdecap_at_the_end = [&](Order& o) { o.push_back(*at(o, Posture::mortdecap)); };
  const auto victoire_listed = [](Order& o) { o.push_back({Posture::victoire, ends}); };
  const Case cases[] = {
      {"a posture tested twice", Who::a, cou_twice,
       both_facings("\"cou\" is tested 2 times for fighter A facing ")},
      {"a cling pair's name twice in one facing", Who::b, cling_twice,
       {"\"clingH\" is tested 2 times for fighter B facing normal"}},
      {"a posture left out", Who::b, genou_left_out,
       both_facings("\"genouR\" is not in the order for fighter B facing ")},
      {"a name without its block", Who::a, front_without_block,
       both_facings("\"front\" has no block for fighter A facing ")},
      {"a posture the rules give no block", Who::a, fini_listed,
       {"\"fini\" is in the order for fighter A facing normal, which takes it without a block",
        "\"fini\" is in the order for fighter A facing inverse, which takes it without a block"}},
      {"a posture twice, the second time among A's own closing names", Who::a,
       mortdecap_at_the_end, both_facings("\"mortdecap\" is tested 2 times for fighter A facing ")},
      {"a posture only the other fighter takes", Who::b, victoire_listed,
       {"\"victoire\" is in the order for fighter B facing normal, though only fighter A takes it",
        "\"victoire\" is in the order for fighter B facing inverse, though only fighter A takes "
        "it"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Order order = own(c.who);
    c.spoil(order);
    EXPECT_EQ(fighter::dispatch_faults(order, c.who), c.faults);
    const Who other = c.who == Who::a ? Who::b : Who::a;
    EXPECT_EQ(fighter::dispatch_faults(fighter::dispatch_order(other), other),
              std::vector<std::string>{});
  }
}

}  // namespace
