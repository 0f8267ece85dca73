// The fighters' turns, one step per fixed point: each is the place where its
// part of a fighter's turn runs. A step whose rules are not written yet goes
// straight on to the point that follows it in the frame.
#include "game/frame.h"

namespace game {

using platform::Platform;

// Fighter A's reaction to B's weapon point, then A's lock gate.
Point reaction_a(World&, Platform&) { return Point::controls_a; }

// Fighter A's controls, then A's move choice.
Point controls_a(World&, Platform&) { return Point::machine_a; }

// Fighter A's state machine; it ends A's turn.
Point machine_a(World&, Platform&) { return Point::turn_b; }

// The start of B's turn: B's reaction to A's weapon point, then B's lock gate.
Point turn_b(World&, Platform&) { return Point::input_reset_b; }

// Fighter B's controls (the computer's in the one-player game), then B's
// move choice.
Point input_reset_b(World&, Platform&) { return Point::machine_b; }

// Fighter B's state machine; it ends B's turn.
Point machine_b(World&, Platform&) { return Point::push_apart; }

// The push-apart rule and the column limits.
Point push_apart(World&, Platform&) { return Point::head_flight; }

}  // namespace game
