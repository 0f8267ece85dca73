// Two fighters face to face, played frame by frame in the order of a fight
// frame: A's reaction and state machine, then B's. There are no controls and
// no move choice: a posture a test sets stays until a block changes it, as if
// the player held the stick that keeps it.
//
// The sounds go to the platform's log through a small tree of empty sound
// files, so a test can tell which effect was played.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../scratch_folder.h"
#include "../test_files.h"
#include "fighter/machine.h"
#include "fighter/reaction.h"
#include "game/round_setup.h"
#include "platform/headless/headless_platform.h"

namespace duel {

using fighter::Who;
using game::Facing;
using game::Fighter;
using game::Posture;
using game::SpriteFrame;
using game::World;

// The tree of short silent sound files: one for each test process, so that two
// checkouts testing at once never share it, removed as the process ends.
class SoundTree {
 public:
  SoundTree() {
    std::filesystem::create_directories(folder_.path() / "PC" / "sound");
    for (const char* file : {"epee.ogg", "cling.ogg", "touche.ogg", "tombe.ogg", "tete.ogg",
                             "coupdetete.ogg", "decapite.ogg", "rien.wav", "rien.ogg"})
      test_support::write_silent_sound(folder_.path() / "PC" / "sound" / file);
  }

  std::string path() const { return folder_.path().string(); }

 private:
  test_support::ScratchFolder folder_{"duel-sounds"};
};

inline std::string sound_tree() {
  static const SoundTree tree;
  return tree.path();
}

// A fighter as round set-up leaves it, moved to a column and a side: its
// zones on its front edge, its weapon on its back edge, the side's names.
inline void stand(Fighter& f, int column, fighter::Side side) {
  f.column = column;
  f.head_col = f.neck_col = f.body_col = f.legs_col = column + side.front_offset();
  f.weapon_col = column + side.back_offset();
  f.posture = side.posture(Posture::debout);
  f.frame_name = side.frame(SpriteFrame::debout);
}

// Each fighter in each facing: the four ways a block is played.
struct Shape {
  Who who;
  Facing facing;
  const char* what;
};
inline constexpr Shape shapes[] = {{Who::a, Facing::normal, "A normal"},
                                   {Who::a, Facing::inverse, "A inverse"},
                                   {Who::b, Facing::normal, "B normal"},
                                   {Who::b, Facing::inverse, "B inverse"}};

struct Duel : ::testing::Test {
  platform::HeadlessPlatform p{sound_tree()};
  World w;

  // Columns of the fighter on the left and of the one on the right.
  // A fresh fight; the clock goes on.
  void place(int left, int right, Facing facing = Facing::normal) {
    const game::Clock now = w.round.frame_clock;
    w = World{};
    game::set_up_round(w);  // the rows, the energy and the flags of a round's start
    w.round.frame_clock = now;
    w.round.walk_in = false;  // the fight is under way
    w.round.facing = facing;
    w.round.game_mode = game::GameMode::vs;
    const bool normal = facing == Facing::normal;
    stand(w.a, normal ? left : right, fighter::side_in(Who::a, facing));
    stand(w.b, normal ? right : left, fighter::side_in(Who::b, facing));
  }

  Fighter& of(Who who) { return who == Who::a ? w.a : w.b; }
  fighter::Side side(Who who) const { return fighter::side_in(who, w.round.facing); }

  // Starts a move as the move choice would, to play from the next frame.
  void start(Who who, Posture plain) {
    Fighter& f = of(who);
    f.posture = side(who).posture(plain);
    f.move_lock = true;
    f.move_start = w.round.frame_clock + 1;
  }

  // Sets a posture for the next frame and the weapon point it holds there:
  // a blow of a move whose rules these tests do not play.
  void hold_blow(Who who, Posture plain, int row, int column) {
    Fighter& f = of(who);
    f.posture = side(who).posture(plain);
    f.weapon_row = row;
    f.weapon_col = column;
  }

  void turn(Who who) {
    fighter::react_to_blow(w, who);
    fighter::run_machine(who, w, p);
  }

  void frame() {
    ++w.round.frame_clock;
    turn(Who::a);
    turn(Who::b);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }

  // The sounds played so far, by file name.
  std::vector<std::string> sounds() const {
    std::vector<std::string> names;
    for (const std::string& line : p.sound_log())
      names.push_back(line.substr(line.find_last_of('/') + 1));
    return names;
  }
};

}  // namespace duel
