// The sorcerer's fire on its way across the arena: one table gives, for each
// step of its flight, the column the sorcerer's cast puts it on, its row in
// each of his two casts, and the picture the scene shows there.
//
// The fire is fighter B's weapon point while B is the sorcerer; his cycle
// moves it and the drawing finds its picture by its column.
#pragma once

#include <array>
#include <limits>

#include "model/assets.h"
#include "model/zones.h"

namespace game {

struct FireStep {
  int col;
  std::array<int, 2> row;  // in the first cast, in the second
  const char* picture;
  // The picture shows only while the sorcerer stands at this column or
  // beyond (he always does, back in his place, as the fire passes); most
  // steps show theirs wherever he stands.
  int shown_from_sorcerer_col = std::numeric_limits<int>::min();
};

// Three columns a step, ten frames each, cycling through the three pictures.
// The first fire leaves his hand at neck height and drops to the legs as it
// flies; the second flies straight at the neck.
inline constexpr std::array<FireStep, 7> fire_flight = {{
    {26, {rows::neck, rows::neck}, assets::fire[0]},
    {23, {rows::body, rows::neck}, assets::fire[1]},
    {20, {rows::legs, rows::neck}, assets::fire[2]},
    {17, {rows::legs, rows::neck}, assets::fire[0]},
    {14, {rows::legs, rows::neck}, assets::fire[1], 30},
    {11, {rows::legs, rows::neck}, assets::fire[2]},
    {9, {rows::legs, rows::neck}, assets::fire[0]},
}};

// Between casts the fire is parked behind the sorcerer, where nothing is
// drawn and nobody can be touched.
inline constexpr int fire_parked_col = 34;

// The picture of the fire at a column, cast by a sorcerer standing at
// `sorcerer_col`; none at a column its flight does not stop on.
constexpr const char* fire_picture_at(int col, int sorcerer_col) {
  for (const FireStep& step : fire_flight) {
    if (step.col != col) continue;
    return sorcerer_col >= step.shown_from_sorcerer_col ? step.picture : nullptr;
  }
  return nullptr;
}

}  // namespace game
