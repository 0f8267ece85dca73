// A walk's blow: the move choice starts it at a walk's start, the walking
// blocks at every later step.
#pragma once

#include "fighter/machine.h"

namespace fighter {

enum class Walking { forward, back };

// With the attack held, a walk turns into its blow, started at once: the
// forward walk into the body chop, the backward walk into the beheading
// spin. True when the blow has started.
bool strike_from_walk(Turn& t, Walking way);

}  // namespace fighter
