#include "fighter/machine.h"

#include <array>
#include <string>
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

// Every family's blocks, by plain posture.
std::array<Block, game::Posture_names.size()> collect_blocks() {
  std::array<Block, game::Posture_names.size()> blocks{};
  for (const auto& family :
       {standing_and_walking_blocks(), guard_and_chop_blocks(), blow_outcome_blocks(),
        special_attack_blocks(), evasion_blocks(), victory_and_end_game_blocks()})
    for (const BlockEntry& entry : family)
      blocks[static_cast<std::size_t>(entry.plain)] = entry.block;
  return blocks;
}

Posture plain_of(Posture posture) {
  for (std::size_t plain = 0; plain < twins::postures.size(); ++plain)
    if (twins::postures[plain] == posture) return static_cast<Posture>(plain);
  return posture;
}

std::vector<DispatchEntry> make_order(std::initializer_list<std::span<const Name>> parts) {
  static const auto blocks = collect_blocks();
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

}  // namespace

game::Fighter& fighter_of(game::World& world, Who who) { return who == Who::a ? world.a : world.b; }
game::Fighter& opponent_of(game::World& world, Who who) {
  return who == Who::a ? world.b : world.a;
}

std::span<const DispatchEntry> dispatch_order(Who who) {
  static const std::vector<DispatchEntry> a = make_order({a_top, walks, a_jump, moves, a_end});
  static const std::vector<DispatchEntry> b = make_order({b_top, walks, moves, b_end});
  return who == Who::a ? a : b;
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
