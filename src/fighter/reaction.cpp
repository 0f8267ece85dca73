#include "fighter/reaction.h"

#include <array>

#include "fighter/machine.h"
#include "model/zones.h"

namespace fighter {
namespace {

using game::Fighter;
using game::OpponentMemory;
using game::Posture;
using game::World;
using game::Zone;

// What a row of the outcome table looks at, besides the zone.
enum class When { always, attacker_in, victim_in };

// One row of the outcome table, told in the plain names; while the fighters
// stand the other way round the tested postures and the knock-down and wound
// take their mirrored twins. A parry has one name for both ways.
struct OutcomeRow {
  Zone zone;
  When when;
  Posture tested;
  Posture outcome;
  int points;                           // for the attacker, a wound's only
  int OpponentMemory::*counted;         // fighter B's blows the computer remembers
};

// Within a zone the first row that holds decides. Only a held guard parries,
// never one still being raised; nothing parries on the neck; a blow on the
// head that is not parried always knocks down.
constexpr std::array<OutcomeRow, 11> outcome_table = {{
    {Zone::head, When::victim_in, Posture::protegeH, Posture::clingH, 0, nullptr},
    {Zone::head, When::always, Posture::none, Posture::tombe, 0, &OpponentMemory::head_knockdowns},
    {Zone::neck, When::attacker_in, Posture::coupdetete, Posture::tombe, 0, nullptr},
    {Zone::neck, When::always, Posture::none, Posture::touche, 250, &OpponentMemory::neck_wounds},
    {Zone::body, When::attacker_in, Posture::araignee, Posture::tombe, 0, nullptr},
    {Zone::body, When::victim_in, Posture::protegeD, Posture::clingD, 0, nullptr},
    {Zone::body, When::always, Posture::none, Posture::touche, 250, nullptr},
    {Zone::legs, When::attacker_in, Posture::rouladeAV, Posture::tombe, 0, nullptr},
    {Zone::legs, When::victim_in, Posture::protegeD, Posture::clingD, 0, nullptr},
    {Zone::legs, When::attacker_in, Posture::coupdepied, Posture::tombe, 0,
     &OpponentMemory::legs_hits},
    {Zone::legs, When::always, Posture::none, Posture::touche, 100, &OpponentMemory::legs_hits},
}};

// The weapon comes from the attacker's side: it has reached a zone of a
// fighter facing right once it is at or left of the zone's column.
bool reached(Zone zone, const Fighter& victim, Side victim_side, const Fighter& attacker) {
  if (attacker.weapon_row != game::zone_row(victim, zone)) return false;
  const int column = game::zone_col(victim, zone);
  return victim_side.faces_right() ? attacker.weapon_col <= column : attacker.weapon_col >= column;
}

bool is_parry(Posture outcome) { return outcome == Posture::clingH || outcome == Posture::clingD; }

bool row_holds(const OutcomeRow& row, Side names, const Fighter& victim, const Fighter& attacker) {
  switch (row.when) {
    case When::always: return true;
    case When::attacker_in: return attacker.posture == names.posture(row.tested);
    case When::victim_in: return victim.posture == names.posture(row.tested);
  }
  return false;
}

const OutcomeRow& outcome_for(Zone zone, Side names, const Fighter& victim,
                              const Fighter& attacker) {
  const OutcomeRow* last = nullptr;
  for (const OutcomeRow& row : outcome_table) {
    if (row.zone != zone) continue;
    if (row_holds(row, names, victim, attacker)) return row;
    last = &row;
  }
  return *last;  // every zone ends in a row that always holds
}

}  // namespace

bool in_facing_order(const World& world) {
  if (world.round.facing == game::Facing::normal) return world.b.column > world.a.column;
  return world.a.column > world.b.column;
}

bool react_to_blow(World& world, Who victim_who) {
  if (!in_facing_order(world)) return false;
  Fighter& victim = fighter_of(world, victim_who);
  Fighter& attacker = opponent_of(world, victim_who);
  // A fighter lying dead takes no further blow. The winner's weapon is not
  // kept out of the body's way once the round is decided: the knock-out poses
  // leave its row where the last chop lifted it, and the walk-off turns the
  // facing back, so the point can stand inside the corpse's zones again.
  if (game::is_dead(victim.posture)) return false;
  const Side names = side_in(victim_who, world.round.facing);

  for (Zone zone : game::zones_top_down) {
    if (!reached(zone, victim, names, attacker)) continue;
    const OutcomeRow& row = outcome_for(zone, names, victim, attacker);
    victim.posture = is_parry(row.outcome) ? row.outcome : names.posture(row.outcome);
    attacker.score += row.points;
    if (blows_taken_are_counted(victim_who) && row.counted) world.opponent.*row.counted += 1;
    return true;
  }
  return false;
}

}  // namespace fighter
