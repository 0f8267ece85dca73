// The posture blocks, one table per family of moves. The machine collects
// them; a family's table names each block once by its plain posture.
#pragma once

#include <span>

#include "fighter/machine.h"

namespace fighter {

// "debout", "attente", and the forward and backward walks.
std::span<const BlockEntry> standing_and_walking_blocks();

}  // namespace fighter
