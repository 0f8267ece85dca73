// A side turns a block written for fighter A facing right into its mirrored
// twin and into fighter B.
#include <gtest/gtest.h>

#include "fighter/side.h"

namespace {

using fighter::Side;
using fighter::Who;
using game::Posture;
using game::SpriteFrame;

// Each row gives, for one fighter and facing, the front and back edge offsets from the cell's
// column and the sign of a step toward the opponent; mirroring swaps A's edges, and B unmirrored
// matches A mirrored.
TEST(Side, EdgesAndStepsFollowTheWayTheFighterFaces) {
  struct Row {
    Side side;
    int front, back, forward;
  } rows[] = {
      {{Who::a, false}, 4, 0, +1},
      {{Who::a, true}, 0, 4, -1},
      {{Who::b, false}, 0, 4, -1},
      {{Who::b, true}, 4, 0, +1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.side.front_offset(), row.front);
    EXPECT_EQ(row.side.back_offset(), row.back);
    EXPECT_EQ(row.side.forward(), row.forward);
  }
}

TEST(Side, MirroredNamesAreTheTwinsSpelledByTheGame) {
  // mirrored can run in constant expressions for names that have a twin; names without one throw
  // std::logic_error at run time, as victoire and ysmera show.
  static_assert(fighter::mirrored(Posture::protegeH1) == Posture::protegeHR1);
  static_assert(fighter::mirrored(Posture::protegeD1) == Posture::protegeDR1);
  static_assert(fighter::mirrored(Posture::avance4) == Posture::avance4R);
  static_assert(fighter::mirrored(SpriteFrame::marche1) == SpriteFrame::marche1R);
  static_assert(fighter::is_mirrored_name(Posture::protegeHR1));
  static_assert(!fighter::is_mirrored_name(Posture::clingD));
  EXPECT_THROW(fighter::mirrored(Posture::victoire), std::logic_error);
  EXPECT_THROW(fighter::mirrored(SpriteFrame::ysmera), std::logic_error);
  // A mirrored side maps plain names to their twins; side_in builds a side from a fighter and a
  // game facing, inverse giving A's mirrored frames.
  const Side mirrored{Who::b, true};
  EXPECT_EQ(mirrored.posture(Posture::debout), Posture::deboutR);
  EXPECT_EQ(fighter::side_in(Who::a, game::Facing::inverse).frame(SpriteFrame::debout),
            SpriteFrame::deboutR);
}

}  // namespace
