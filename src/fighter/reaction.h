// A fighter's reaction to its opponent's weapon point, the first thing of its
// turn: the point is tested against the fighter's own four hit zones, head,
// neck, body and legs in that order, and the first zone reached decides the
// outcome -- a parry, a knock-down or a wound -- which becomes the fighter's
// posture at once, whatever move it was in. The outcome's own block then runs
// in the same frame and takes the energy, the sounds and the rest.
//
// Fighter A reacts at the top of the frame, so it sees B's blows of the frame
// before; B reacts after A's turn, and sees A's blows of the same frame.
//
// A fighter lying dead reacts to nothing: a corpse is never hurt again.
#pragma once

#include "fighter/side.h"
#include "model/records.h"

namespace fighter {

// Blows land only while the fighters stand the way the facing says: not in
// the same column, nor once they have crossed and not yet turned round.
bool in_facing_order(const game::World& world);

// The reaction of `victim` to the other fighter's weapon point. When a zone
// is reached it sets the victim's outcome posture, adds the attacker's points
// for a wound and, for fighter B, counts the blow in the computer opponent's
// memory; true then, and the victim's state machine runs next.
bool react_to_blow(game::World& world, Who victim);

}  // namespace fighter
