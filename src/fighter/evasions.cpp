// The moves that take a fighter out of a blade's way: the jump, the crouch
// with the held crouch and standing up, the forward and backward rolls, and
// the turn round both fighters make once a forward roll has carried the
// roller past its opponent. None of them makes a sound.
//
// The jump lifts the legs out of reach of a low blade; the crouch and the
// rolls draw the upper body back behind the fighter's own weapon. The
// forward roll is a blow of its own: on two frames the roller's feet reach
// one column beyond its front, at leg height, and bowl the opponent over.
#include <span>

#include "fighter/blocks.h"
#include "model/zones.h"

namespace fighter {
namespace {

using game::Posture;
using game::SpriteFrame;
using F = SpriteFrame;

namespace rows = game::rows;

// The computer makes fighter B crouch as a pause of its own, with the lock:
// B stays down this long before it decides again.
constexpr int computer_pause_after = 40;

// Every column set in these moves is an edge of the fighter's cell, or a
// few columns back from the front edge.
int behind_front(const Turn& t, int columns) { return t.front_edge() - columns * t.side.forward(); }

// ---- The jump ---------------------------------------------------------------

constexpr int jump_over_after = 90;

// The body and legs swing back from the front edge while in the air; the
// neck is bare only as the fighter comes down.
struct JumpRung {
  int after;
  SpriteFrame frame;
  int body_back;
  int legs_back;
  bool neck_bare;
  BlockEnd end;
};
constexpr JumpRung jump_rungs[] = {
    {80, F::debout, 0, 0, false, BlockEnd::end_turn},
    {60, F::saut1, 0, 3, true, BlockEnd::end_turn},
    {25, F::saut2, 3, 3, false, BlockEnd::end_turn},
    {5, F::saut1, 0, 3, false, BlockEnd::carry_on},
    {from_the_start, F::saut1, 0, 0, false, BlockEnd::carry_on},
};

BlockEnd jumping(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.zones_at(t.front_edge());
  t.self.neck_exposed = false;
  t.self.legs_row = t.self.body_row;  // legs tucked up: a blade at leg height passes under
  t.self.weapon_row = rows::weapon_rest;
  // The neck chop from the air. It is no restart: the jump's own first frame
  // still plays, and the chop's block, further down the order, follows it.
  if (t.self.attack_held) t.start(Posture::cou);
  if (t.elapsed() > jump_over_after) {
    t.self.move_lock = false;
    t.set(Posture::debout);
    return BlockEnd::end_turn;
  }
  const JumpRung& rung = rung_at<JumpRung>(jump_rungs, t.elapsed());
  t.show(rung.frame);
  t.self.body_col = behind_front(t, rung.body_back);
  t.self.legs_col = behind_front(t, rung.legs_back);
  if (rung.neck_bare) t.self.neck_exposed = true;
  return rung.end;
}

// ---- The crouch -------------------------------------------------------------

constexpr int crouch_length = 20;  // crouching down and standing up alike

// Down low the fighter keeps head, neck and body back behind its blade; only
// the legs stay forward.
void crouched_shape(Turn& t, SpriteFrame frame) {
  t.self.weapon_col = t.back_edge();
  t.zones_at(t.back_edge());
  t.self.legs_col = t.front_edge();
  t.show(frame);
}

// The leg chop can be started from anywhere in the crouch; its block comes
// later in the order and plays in the same frame.
BlockEnd leg_chop_if_attacking(Turn& t) {
  if (t.self.attack_held) t.start(Posture::genou);
  return BlockEnd::carry_on;
}

BlockEnd crouching_down(Turn& t) {
  crouched_shape(t, F::assis1);
  if (t.elapsed() > crouch_length) {
    t.set(Posture::assis2);  // the held crouch lets the lock go on its first frame
    return BlockEnd::end_turn;
  }
  return leg_chop_if_attacking(t);
}

// The held crouch is no move: it lasts while the stick is held down, so the
// lock goes at once, and the crouched flag lets the next press of down come
// straight back here.
BlockEnd holding_crouch(Turn& t) {
  const bool computer_pause = driven_by_computer(t.side.who, t.world.round.game_mode);
  if (!computer_pause || t.elapsed() > computer_pause_after) t.self.move_lock = false;
  t.self.crouched = true;
  crouched_shape(t, F::assis2);
  if (computer_pause) return BlockEnd::end_turn;  // the computer starts B's blows itself
  return leg_chop_if_attacking(t);
}

BlockEnd standing_up(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.self.weapon_row = rows::weapon_rest;
  t.zones_at(t.front_edge());
  t.self.head_col = t.self.neck_col = t.back_edge();
  t.show(F::assis1);
  if (t.elapsed() > crouch_length) {
    t.set(Posture::debout);
    t.self.move_lock = false;
    return BlockEnd::end_turn;
  }
  return leg_chop_if_attacking(t);
}

// ---- The rolls ----------------------------------------------------------------

// A roll lasts 77 frames: its column steps, events each on the single frame
// of its number (a frame the block does not run on loses its step), then ten
// frames on its feet.
constexpr int roll_over_after = 76;
constexpr int roll_upright_after = 66;

struct RollStep {
  int at;
  SpriteFrame frame;
  bool kicks = false;  // the feet reach one column beyond the front edge
};

constexpr RollStep forward_roll_steps[] = {
    {2, F::roulade1},        {8, F::roulade1},        {14, F::roulade2}, {20, F::roulade2},
    {26, F::roulade3, true}, {32, F::roulade3, true}, {38, F::roulade4}, {44, F::roulade4},
    {50, F::roulade5},       {56, F::roulade5},       {62, F::roulade6},
};

// Rolling back plays the pictures the other way, holding the middle ones
// for two steps, or every one (see Side).
constexpr RollStep backward_roll_steps[] = {
    {6, F::roulade6},  {12, F::roulade5}, {18, F::roulade4}, {24, F::roulade4}, {30, F::roulade3},
    {36, F::roulade3}, {42, F::roulade2}, {48, F::roulade2}, {54, F::roulade1}, {60, F::roulade1},
};
constexpr RollStep backward_roll_steps_two_steps_a_picture[] = {
    {6, F::roulade6},  {12, F::roulade5}, {18, F::roulade5}, {24, F::roulade4}, {30, F::roulade4},
    {36, F::roulade3}, {42, F::roulade3}, {48, F::roulade2}, {54, F::roulade2}, {60, F::roulade1},
};

// Rolling, a fighter tucks itself behind its blade, all of it or all but
// the legs. The blade rolls along at leg height.
void tucked(Turn& t) {
  t.zones_at(t.back_edge());
  if (t.side.rolls_legs_forward()) t.self.legs_col = t.front_edge();
  t.self.weapon_row = t.self.legs_row;
  t.self.weapon_col = t.back_edge();
}

void back_on_feet(Turn& t) {
  t.show(F::debout);
  t.self.neck_col = t.self.body_col = t.front_edge();
  t.self.move_lock = false;
}

// The frames of a roll between its first two and its last: a column step on
// each step's own frame, nothing in between, then upright.
BlockEnd roll_frame(Turn& t, Events<RollStep> steps, int direction, SpriteFrame before_first_step) {
  const game::Clock e = t.elapsed();
  if (e > roll_upright_after) {
    t.show(F::debout);
    return BlockEnd::end_turn;
  }
  if (const RollStep* step = event_at(steps, e)) {
    t.self.column += direction * t.side.forward();
    t.show(step->frame);
    if (step->kicks) t.self.weapon_col = t.front_edge() + t.side.forward();
    return BlockEnd::end_turn;
  }
  if (e < 2) return BlockEnd::carry_on;  // the frame shown before stays
  if (e < steps.rows().front().at && before_first_step != F::none) t.show(before_first_step);
  return BlockEnd::end_turn;
}

BlockEnd rolling_forward(Turn& t) {
  tucked(t);
  // A head down at leg height lets a blade at neck height pass over it.
  if (t.side.rolls_head_down()) t.self.neck_row = t.self.legs_row;
  if (t.elapsed() > roll_over_after) {
    back_on_feet(t);
    t.self.neck_row = rows::neck;
    t.self.column += t.side.forward();
    t.set(Posture::finderoulade);  // next in the order: the roll's end plays at once
    return BlockEnd::carry_on;
  }
  if (t.side.lifts_head_once_upright() && t.elapsed() > roll_upright_after)
    t.self.neck_row = rows::neck;
  return roll_frame(t, forward_roll_steps, +1, F::none);
}

BlockEnd rolling_back(Turn& t) {
  tucked(t);
  if (t.elapsed() > roll_over_after) {
    back_on_feet(t);
    t.set(Posture::debout);
    return BlockEnd::end_turn;
  }
  const bool two_steps = t.side.rolls_back_two_steps_a_picture();
  return roll_frame(t,
                    two_steps ? Events<RollStep>(backward_roll_steps_two_steps_a_picture)
                              : Events<RollStep>(backward_roll_steps),
                    -1, F::roulade6);
}

// ---- The end of a forward roll and the turn round ----------------------------

// Whether the roller has reached or passed its opponent's column: the same
// test whichever of the two rolled.
bool have_met(const Turn& t) {
  const game::World& w = t.world;
  return t.side.mirrored ? w.a.column <= w.b.column : w.b.column <= w.a.column;
}

// A roll that ends short of the opponent stands up facing it; one that ends
// at or past it turns both fighters round, cutting off whatever the opponent
// was doing. That frame is drawn as it stands, with no push-apart.
BlockEnd roll_end(Turn& t) {
  if (!have_met(t)) {
    t.set(Posture::debout);
    t.show(F::debout);
    t.self.weapon_col = t.back_edge();
    t.self.legs_row = rows::legs;
    t.self.weapon_row = rows::weapon_low;  // getting up, the blade is still low
    t.zones_at(t.front_edge());
    return BlockEnd::end_turn;
  }
  t.start(Posture::retourne);
  t.other.posture = t.self.posture;
  t.other.move_lock = true;
  t.other.move_start = t.self.move_start;
  t.self.weapon_row = t.other.weapon_row = rows::weapon_rest;
  return BlockEnd::to_draw_frame;
}

constexpr int turn_over_after = 30;
constexpr FrameRung turn_rungs[] = {
    {20, F::retourne3}, {10, F::retourne2}, {from_the_start, F::retourne1}};

// Both fighters turn together, each in its own block; on the last frame
// each flips the shared facing and stands in the other shape.
BlockEnd turning_round(Turn& t) {
  t.self.weapon_col = t.back_edge();
  t.zones_at(t.front_edge());
  t.self.weapon_row = rows::weapon_rest;
  t.show(rung_at<FrameRung>(turn_rungs, t.elapsed()).frame);
  if (t.elapsed() > turn_over_after) {
    const Side turned{t.side.who, !t.side.mirrored};
    t.self.posture = turned.posture(Posture::debout);
    t.self.move_lock = false;
    t.world.round.facing = turned.mirrored ? game::Facing::inverse : game::Facing::normal;
  }
  return BlockEnd::carry_on;
}

constexpr BlockEntry blocks[] = {
    {Posture::saute, jumping},
    {Posture::assis, crouching_down},
    {Posture::assis2, holding_crouch},
    {Posture::releve, standing_up},
    {Posture::rouladeAV, rolling_forward},
    {Posture::finderoulade, roll_end},
    {Posture::rouladeAR, rolling_back},
    {Posture::retourne, turning_round},
};

}  // namespace

std::span<const BlockEntry> evasion_blocks() { return blocks; }

}  // namespace fighter
