#include "fighter/machine.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/blocks.h"

namespace fighter {
namespace {

using game::Posture;
using P = Posture;

// The order in which each fighter's machine tests the posture names. The two
// orders differ only at the top: B tests the jump before the walks. The cling
// pairs come once per facing.
struct Name {
  Posture posture;
  TestedIn tested_in = TestedIn::any;
};

// clang-format off
constexpr Name a_top[] = {
    {P::attente}, {P::attenteR}, {P::debout}, {P::deboutR},
};
constexpr Name b_top[] = {
    {P::debout}, {P::deboutR}, {P::attente}, {P::attenteR}, {P::saute}, {P::sauteR},
};
constexpr Name walks[] = {
    {P::avance},  {P::avance1},  {P::avance2},  {P::avance3},  {P::avance4},
    {P::avanceR}, {P::avance1R}, {P::avance2R}, {P::avance3R}, {P::avance4R},
    {P::recule},  {P::recule1},  {P::recule2},  {P::recule3},  {P::recule4},
    {P::reculeR}, {P::recule1R}, {P::recule2R}, {P::recule3R}, {P::recule4R},
};
constexpr Name a_jump[] = {{P::saute}, {P::sauteR}};
constexpr Name moves[] = {
    {P::assis},       {P::assis2},       {P::releve},      {P::assisR},
    {P::assis2R},     {P::releveR},      {P::rouladeAV},   {P::finderoulade},
    {P::rouladeAVR},  {P::finderouladeR}, {P::rouladeAR},  {P::rouladeARR},
    {P::protegeH1},   {P::protegeH},     {P::protegeHR1},  {P::protegeHR},
    {P::protegeD1},   {P::protegeD},     {P::protegeDR1},  {P::protegeDR},
    {P::cou},         {P::couR},         {P::devant},      {P::devantR},
    {P::genou},       {P::genouR},       {P::araignee},    {P::araigneeR},
    {P::coupdepied},  {P::coupdepiedR},  {P::coupdetete},  {P::coupdeteteR},
    {P::decapite},    {P::decapiteR},    {P::front},       {P::frontR},
    {P::retourne},    {P::retourneR},    {P::vainqueur},   {P::vainqueurR},
    {P::vainqueurKO}, {P::vainqueurKOR}, {P::touche},      {P::touche1},
    {P::toucheR},     {P::touche1R},     {P::tombe},       {P::tombe1},
    {P::tombeR},      {P::tombe1R},
    {P::clingD, TestedIn::normal},  {P::clingH, TestedIn::normal},
    {P::clingD, TestedIn::inverse}, {P::clingH, TestedIn::inverse},
    {P::mort},        {P::mortR},        {P::mortdecap},   {P::mortdecapR},
};
constexpr Name a_end[] = {{P::mortSORCIER}, {P::victoire}};
constexpr Name b_end[] = {{P::sorcier}};
// clang-format on

// The postures the rules give no block: the machine runs nothing for them
// and the turn ends. Every other posture a fighter can take has one block in
// its order, tested once in each facing.
constexpr Posture postures_without_block[] = {
    P::fini,         // fighter A's final pose over: its last frame stays
    P::sorcierFINI,  // the fire has hit: the sorcerer stands, burnt A lies still
};

// The postures only one fighter takes; the other's order must not list them.
struct OneFightersPosture {
  Posture posture;
  Who who;
};
constexpr OneFightersPosture postures_of_one_fighter[] = {
    {P::mortSORCIER, Who::a},  // the player's fighter burnt by the sorcerer's fire
    {P::victoire, Who::a},     // the player's fighter at the end of the ladder
    {P::sorcier, Who::b},      // the sorcerer is played by fighter B
};

// The fighter that alone takes `posture`, if one does.
std::optional<Who> only_fighter_taking(Posture posture) {
  for (const OneFightersPosture& own : postures_of_one_fighter)
    if (own.posture == posture) return own.who;
  return std::nullopt;
}

std::string_view mark_of(Who who) { return who == Who::a ? "A" : "B"; }

// A posture's name in quotes, as a fault names it.
std::string quoted(Posture posture) {
  std::string text = "\"";
  text += game::name(posture);
  text += '"';
  return text;
}

using Blocks = std::array<Block, game::Posture_names.size()>;

// Every family's blocks, by plain posture; a posture given two is a fault.
Blocks collect_blocks(std::vector<std::string>& faults) {
  Blocks blocks{};
  for (const auto& family :
       {standing_and_walking_blocks(), guard_and_chop_blocks(), blow_outcome_blocks(),
        special_attack_blocks(), evasion_blocks(), victory_and_end_game_blocks()}) {
    for (const BlockEntry& entry : family) {
      Block& block = blocks[static_cast<std::size_t>(entry.plain)];
      if (block) faults.push_back("two families give " + quoted(entry.plain) + " a block");
      block = entry.block;
    }
  }
  return blocks;
}

Posture plain_of(Posture posture) {
  for (std::size_t plain = 0; plain < twins::postures.size(); ++plain)
    if (twins::postures[plain] == posture) return static_cast<Posture>(plain);
  return posture;
}

std::vector<DispatchEntry> make_order(const Blocks& blocks,
                                      std::initializer_list<std::span<const Name>> parts) {
  std::vector<DispatchEntry> order;
  for (std::span<const Name> part : parts) {
    for (const Name& name : part) {
      // A cling pair's side follows the facing it is tested in; every other
      // name's follows the name.
      const bool mirrored = name.tested_in == TestedIn::any ? is_mirrored_name(name.posture)
                                                            : name.tested_in == TestedIn::inverse;
      const Posture plain = mirrored && name.tested_in == TestedIn::any ? plain_of(name.posture)
                                                                        : name.posture;
      order.push_back({name.posture, blocks[static_cast<std::size_t>(plain)], mirrored,
                       name.tested_in});
    }
  }
  return order;
}

bool matches(const DispatchEntry& entry, Posture posture, game::Facing facing) {
  if (entry.posture != posture) return false;
  switch (entry.tested_in) {
    case TestedIn::any: return true;
    case TestedIn::normal: return facing == game::Facing::normal;
    case TestedIn::inverse: return facing == game::Facing::inverse;
  }
  return false;
}

// One pass down the order from its top: the blocks of the names that match,
// as long as each carries on.
BlockEnd run_once(std::span<const DispatchEntry> order, Who who, game::World& world,
                  platform::Platform& p) {
  game::Fighter& self = fighter_of(world, who);
  for (const DispatchEntry& entry : order) {
    if (!matches(entry, self.posture, world.round.facing)) continue;
    if (!entry.block) return BlockEnd::end_turn;  // a posture whose rules are not written
    Turn turn{world, p, Side{who, entry.mirrored}, self, opponent_of(world, who)};
    const BlockEnd end = entry.block(turn);
    if (end != BlockEnd::carry_on) return end;
  }
  return BlockEnd::end_turn;
}

// Both fighters' orders, built once at their first use, with the faults met
// while collecting the blocks. They are checked as the program starts
// (check_dispatch_orders), rather than leave a fighter standing still in some
// posture in the middle of a fight.
struct Orders {
  std::vector<DispatchEntry> a;
  std::vector<DispatchEntry> b;
  std::vector<std::string> block_faults;
};

Orders build_orders() {
  Orders orders;
  const Blocks blocks = collect_blocks(orders.block_faults);
  orders.a = make_order(blocks, {a_top, walks, a_jump, moves, a_end});
  orders.b = make_order(blocks, {b_top, walks, moves, b_end});
  return orders;
}

const Orders& orders() {
  static const Orders built = build_orders();
  return built;
}

}  // namespace

std::vector<std::string> dispatch_faults(std::span<const DispatchEntry> order, Who who) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < game::Posture_names.size(); ++i) {
    const auto posture = static_cast<Posture>(i);
    if (posture == Posture::none) continue;
    const std::optional<Who> only = only_fighter_taking(posture);
    const bool others_only = only && *only != who;
    const bool given_no_block =
        std::ranges::find(postures_without_block, posture) != std::end(postures_without_block);
    const std::string name = quoted(posture);
    for (game::Facing facing : {game::Facing::normal, game::Facing::inverse}) {
      int tested = 0;
      Block block = nullptr;
      for (const DispatchEntry& entry : order) {
        if (!matches(entry, posture, facing)) continue;
        if (tested++ == 0) block = entry.block;
      }
      const std::string where = " for fighter " + std::string(mark_of(who)) + " facing " +
                                std::string(game::name(facing));
      if (tested > 1)
        faults.push_back(name + " is tested " + std::to_string(tested) + " times" + where);
      if (tested > 0 && others_only)
        faults.push_back(name + " is in the order" + where + ", though only fighter " +
                         std::string(mark_of(*only)) + " takes it");
      else if (tested > 0 && given_no_block)
        faults.push_back(name + " is in the order" + where + ", which takes it without a block");
      else if (!others_only && !given_no_block && !block)
        faults.push_back(name + (tested ? " has no block" : " is not in the order") + where);
    }
  }
  return faults;
}

game::Fighter& fighter_of(game::World& world, Who who) { return who == Who::a ? world.a : world.b; }
game::Fighter& opponent_of(game::World& world, Who who) {
  return who == Who::a ? world.b : world.a;
}

std::span<const DispatchEntry> dispatch_order(Who who) {
  return who == Who::a ? orders().a : orders().b;
}

std::vector<std::string> dispatch_order_faults() {
  std::vector<std::string> faults = orders().block_faults;
  for (Who who : {Who::a, Who::b})
    for (const std::string& fault : dispatch_faults(dispatch_order(who), who))
      faults.push_back(fault);
  return faults;
}

void check_dispatch_orders() {
  const std::vector<std::string> faults = dispatch_order_faults();
  if (faults.empty()) return;
  std::string all = "the fighters' dispatch orders are faulty:";
  for (const std::string& fault : faults) all += "\n  " + fault;
  throw std::logic_error(all);
}

MachineExit run_dispatch(std::span<const DispatchEntry> order, Who who, game::World& world,
                         platform::Platform& p) {
  for (int restarts = 0; restarts <= max_restarts; ++restarts) {
    switch (run_once(order, who, world, p)) {
      case BlockEnd::restart: continue;
      case BlockEnd::end_turn:
      case BlockEnd::carry_on: return MachineExit::end_turn;
      case BlockEnd::to_push_apart: return MachineExit::push_apart;
      case BlockEnd::to_draw_frame: return MachineExit::draw_frame;
    }
  }
  throw std::logic_error("a fighter's moves restart without end in posture \"" +
                         std::string(game::name(fighter_of(world, who).posture)) + "\"");
}

MachineExit run_machine(Who who, game::World& world, platform::Platform& p) {
  return run_dispatch(dispatch_order(who), who, world, p);
}

}  // namespace fighter
