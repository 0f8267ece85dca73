// The text rows a blow is fought on: the rows of a fighter's four hit zones
// and the rows its weapon point keeps while it strikes at nothing.
//
// A blow lands only where the weapon's row equals a zone's row exactly, so
// the two weapon rows below are chosen to be no zone's row: a blade held on
// them can never wound, whatever its column.
#pragma once

namespace game::rows {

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

}  // namespace game::rows
