// A fighter's state machine: every frame it runs the block of the fighter's
// posture, which plays the posture out for that frame (frame name, column,
// weapon point, hit zones) and ends it or starts the next one.
//
// The machine is data plus blocks. Each fighter has a fixed dispatch order,
// a list of posture names tested one after the other; the first name equal to
// the posture runs its block. A block says how it ends:
// - end_turn: the fighter's turn is over (A goes on with B's turn, B with the
//   push-apart);
// - restart: it has started a new move; the machine runs again from the top,
//   so the new posture's block plays in the same frame;
// - carry_on: the tests go on after the block's own name, so a posture it
//   has set that comes later in the order runs in the same frame (the jump
//   turning into the neck chop), while one that comes earlier waits for the
//   next frame;
// - to_push_apart, to_draw_frame: the block leaves the frame's fighter logic
//   for that point (a knock-out step, the end of a roll past the opponent).
// A posture that matches no name of the order, or whose name has no block,
// runs nothing: the turn ends. The fighters' own orders are checked as the
// program starts (check_dispatch_orders): there that happens only to the
// postures the rules give no block.
//
// A block is written once, on fighter A in the plain shape; the Side it is
// given turns it into the mirrored twin or into fighter B. Where the rules
// make fighter A and fighter B differ beyond the mirror, the Side names the
// difference and the block asks it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "fighter/side.h"
#include "model/records.h"
#include "model/timing.h"
#include "platform/platform.h"

namespace fighter {

enum class BlockEnd { end_turn, restart, carry_on, to_push_apart, to_draw_frame };

// What a block works on: the world, the fighter whose turn it is, its
// opponent and its side.
struct Turn {
  game::World& world;
  platform::Platform& platform;
  Side side;
  game::Fighter& self;
  game::Fighter& other;

  // Frames since the posture's move start.
  game::Clock elapsed() const { return world.round.frame_clock - self.move_start; }

  // A move starts with its posture, the lock and the move start together;
  // the name is this side's twin of the plain name given.
  void start(game::Posture plain) { start_exact(side.posture(plain)); }
  void start_exact(game::Posture posture) {
    self.posture = posture;
    self.move_lock = true;
    self.move_start = world.round.frame_clock;
  }
  // Walking and standing change the posture alone.
  void set(game::Posture plain) { self.posture = side.posture(plain); }
  void show(game::SpriteFrame plain) { self.frame_name = side.frame(plain); }

  int front_edge() const { return self.column + side.front_offset(); }
  int back_edge() const { return self.column + side.back_offset(); }
  // All four hit zones on one column.
  void zones_at(int column) {
    self.head_col = self.neck_col = self.body_col = self.legs_col = column;
  }
};

using Block = BlockEnd (*)(Turn&);

// A block and the plain posture name it plays; its "R" twin runs the same
// block on the mirrored side.
struct BlockEntry {
  game::Posture plain;
  Block block;
};

// Which facing a name of the order is tested in: the two pairs of cling
// blocks share their names, one pair tested only while the facing is
// "normal", the other only while it is "inverse".
enum class TestedIn { any, normal, inverse };

// One name of a dispatch order, with the block it runs (none: no block).
struct DispatchEntry {
  game::Posture posture;
  Block block = nullptr;
  bool mirrored = false;
  TestedIn tested_in = TestedIn::any;
};

// How the machine leaves the fighter's turn.
enum class MachineExit { end_turn, push_apart, draw_frame };

// A block that restarts more often than any chain of moves can in one frame
// is a fault in the rules: it is reported, not looped on forever.
inline constexpr int max_restarts = 16;

// Runs fighter `who`'s state machine once, from the top of its order.
MachineExit run_machine(Who who, game::World& world, platform::Platform& p);

// The same over a given order (the fighters' own come from dispatch_order);
// throws std::logic_error once a frame restarts more than max_restarts times.
MachineExit run_dispatch(std::span<const DispatchEntry> order, Who who, game::World& world,
                         platform::Platform& p);

// The fighter's dispatch order, as listed; check_dispatch_orders says
// whether both are sound.
std::span<const DispatchEntry> dispatch_order(Who who);

// Every fault of the fighters' own orders (dispatch_faults of each) and of
// the families' blocks (a posture given two); empty when all is sound.
std::vector<std::string> dispatch_order_faults();

// Throws std::logic_error naming every fault of dispatch_order_faults. The
// program calls it as it starts, so a faulty order stops it through its own
// error report before any fight.
void check_dispatch_orders();

// What is wrong with an order for fighter `who`: a posture tested twice in
// one facing, one the fighter can take with no block, unless the rules give
// it none, or one listed that the rules give no block or that only the other
// fighter takes (both lists are in machine.cpp). Each fault is named for
// itself; an order is judged by those lists alone, never by the other
// fighter's order. Empty when the order is sound.
std::vector<std::string> dispatch_faults(std::span<const DispatchEntry> order, Who who);

// The fighter whose turn it is, and its opponent.
game::Fighter& fighter_of(game::World& world, Who who);
game::Fighter& opponent_of(game::World& world, Who who);

}  // namespace fighter
