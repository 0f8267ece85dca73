// The push-apart and the column limits, at the end of fighter B's turn: an
// advancing fighter is kept four columns from its opponent, two standing
// fighters closer than that step apart, a forward roll passes under a jump,
// and both fighters are held inside the arena.
#pragma once

#include "model/records.h"

namespace game {

void keep_apart(World& world);

}  // namespace game
