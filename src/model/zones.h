// A fighter's four hit zones, and the text rows a blow is fought on: the rows
// of the zones and the rows its weapon point keeps while it strikes at nothing.
//
// A blow lands only where the weapon's row equals a zone's row exactly, so
// the two weapon rows below are chosen to be no zone's row: a blade held on
// them can never wound, whatever its column.
#pragma once

#include <array>

#include "model/records.h"

namespace game {

// The four hit zones, from the top: the order in which a blow is tested
// against them, so that of two zones on one row the higher is hit first.
enum class Zone { head, neck, body, legs };
inline constexpr std::array<Zone, 4> zones_top_down = {Zone::head, Zone::neck, Zone::body,
                                                       Zone::legs};

// Where a zone stands in a fighter's record: its row, and the column the
// opponent's weapon must reach to touch it.
struct ZoneFields {
  int Fighter::*row;
  int Fighter::*col;
};

constexpr ZoneFields fields_of(Zone zone) {
  switch (zone) {
    case Zone::head: return {&Fighter::head_row, &Fighter::head_col};
    case Zone::neck: return {&Fighter::neck_row, &Fighter::neck_col};
    case Zone::body: return {&Fighter::body_row, &Fighter::body_col};
    case Zone::legs: break;
  }
  return {&Fighter::legs_row, &Fighter::legs_col};
}

constexpr int zone_row(const Fighter& f, Zone zone) { return f.*fields_of(zone).row; }
constexpr int zone_col(const Fighter& f, Zone zone) { return f.*fields_of(zone).col; }
constexpr int& zone_col(Fighter& f, Zone zone) { return f.*fields_of(zone).col; }

namespace rows {

// The hit zones of a fighter standing upright, from the top. A jump lifts
// the legs to the body row and fighter A's forward roll lowers the neck to
// the legs row; every other posture keeps these.
inline constexpr int head = 15;
inline constexpr int neck = 16;
inline constexpr int body = 18;
inline constexpr int legs = 20;

// The blade at rest, above the head: where every standing frame puts it.
inline constexpr int weapon_rest = 14;
// The blade held low, between the neck and the body: where a round starts
// it and where a roller getting up holds it, until its next standing frame
// lifts it to rest.
inline constexpr int weapon_low = 17;

}  // namespace rows
}  // namespace game
