// The records at a round's set-up: what every round starts from, and what it
// carries over from the round before.
#include <gtest/gtest.h>

#include "game/round_setup.h"
#include "model/vocab.h"

namespace {

using namespace game;

// Each names table holds one empty name, the one Posture::none gives, besides the game's words,
// hence the 1u added to each count.
TEST(Vocabulary, SpellsTheGamesOwnWords) {
  EXPECT_EQ(Posture_names.size(), 1u + 87);       // "" and the 87 postures
  EXPECT_EQ(SpriteFrame_names.size(), 1u + 125);  // "" and the 125 frame names
  EXPECT_EQ(name(Posture::none), "");
  EXPECT_EQ(name(Posture::protegeHR1), "protegeHR1");  // a twin with its R inside
  EXPECT_EQ(name(Posture::rouladeARR), "rouladeARR");
  EXPECT_EQ(name(SpriteFrame::tombe4R), "tombe4R");
  EXPECT_EQ(name(StickDirection::basD), "basD");
  EXPECT_EQ(name(DrawVariant::large4R), "large4R");
}

// gtest prints these enums as their names in quotes, so a failing comparison shows the word; a
// none value prints as an empty quoted string.
TEST(Vocabulary, FailingAssertionsPrintTheWords) {
  EXPECT_EQ(testing::PrintToString(Posture::protegeHR1), "\"protegeHR1\"");
  EXPECT_EQ(testing::PrintToString(StickDirection::none), "\"\"");
  EXPECT_EQ(testing::PrintToString(SorcererState::mort), "\"mort\"");
}

// A round that ended anyhow: fighters crossed over, facing the other way,
// beaten, mid-move, the goblin out of sight.
World after_a_messy_round() {
  // The fields take values unlike a fresh round's, so the test below can tell which ones
  // set_up_round resets and which it carries over.
  World w;
  w.round.stage = Stage::arene;
  w.round.game_mode = GameMode::vs;
  w.round.timer = 17;
  w.round.facing = Facing::inverse;
  w.round.frame_clock = 4321;
  w.round.time_out = true;
  w.round.round_pause_done = true;
  w.round.show_version = true;
  w.ladder.level = 3;
  w.ladder.game_result = GameResult::perdu;
  // Four opponent counters; after set-up their sum must be zero, so each one has to be reset.
  w.opponent = {5, 2, 1, 4};
  w.effects.goblin_x = 350;
  w.effects.goblin_phase = true;
  for (Fighter* f : {&w.a, &w.b}) {
    f->score = 1230;
    f->column = 30;
    f->weapon_row = 16;
    f->neck_row = 20;
    f->legs_row = 18;
    f->posture = Posture::mortR;
    f->move_start = 4000;
    f->move_lock = true;
    f->energy = 0;
    f->walking_off = true;
    f->crouched = true;
    f->direction = StickDirection::basG;
    f->frame_name = SpriteFrame::mort4R;
    f->draw_variant = DrawVariant::large3R;
    // An odd value, so finding it unchanged afterwards shows that sprite_image is carried over.
    f->sprite_image = -7;
  }
  return w;
}

TEST(RoundSetup, StartsEveryRoundAlike) {
  World w = after_a_messy_round();
  set_up_round(w);
  struct Expected {
    const Fighter& fighter;
    int column, weapon_col, zone_col;
  };
  // A takes the left, at column 1 with its weapon at 15 and its zones at 5; B takes the right, at
  // 36 with its weapon at 27 and its zones at 36; both get the same rows.
  for (const Expected& e : {Expected{w.a, 1, 15, 5}, Expected{w.b, 36, 27, 36}}) {
    const Fighter& f = e.fighter;
    EXPECT_EQ(f.column, e.column);
    EXPECT_EQ(f.weapon_row, 17);  // no zone's row: no blow lands before a strike
    EXPECT_EQ(f.weapon_col, e.weapon_col);
    EXPECT_EQ((std::array{f.head_row, f.neck_row, f.body_row, f.legs_row}),
              (std::array{15, 16, 18, 20}));
    EXPECT_EQ((std::array{f.head_col, f.neck_col, f.body_col, f.legs_col}),
              (std::array{e.zone_col, e.zone_col, e.zone_col, e.zone_col}));
    EXPECT_EQ(f.posture, Posture::debout);
    EXPECT_EQ(f.energy, 12);
    EXPECT_FALSE(f.move_lock);
    EXPECT_FALSE(f.walking_off);
    EXPECT_TRUE(f.neck_exposed);
    EXPECT_EQ(f.draw_variant, DrawVariant::normal);
    // Carried over.
    EXPECT_EQ(f.score, 1230);
    EXPECT_TRUE(f.crouched);
    EXPECT_EQ(f.direction, StickDirection::basG);
    EXPECT_EQ(f.frame_name, SpriteFrame::mort4R);
    EXPECT_EQ(f.sprite_image, -7);
  }
  // Only A's move_start is reset to 1; B's keeps the 4000 of the messy round.
  EXPECT_EQ(w.a.move_start, 1);
  EXPECT_EQ(w.b.move_start, 4000);
  EXPECT_EQ(w.round.facing, Facing::normal);
  EXPECT_EQ(w.round.frame_clock, 1);
  EXPECT_EQ(w.round.timer_tick, 1);
  EXPECT_TRUE(w.round.walk_in);
  EXPECT_FALSE(w.round.time_out || w.round.round_pause || w.round.round_pause_done);
  EXPECT_EQ(w.round.stage, Stage::arene);
  EXPECT_EQ(w.round.timer, 17);
  EXPECT_TRUE(w.round.show_version);
  EXPECT_EQ(w.ladder.level, 3);
  // The result goes back from perdu to encours, while the level of 3 is kept.
  EXPECT_EQ(w.ladder.game_result, GameResult::encours);
  EXPECT_EQ(w.opponent.cycle_step + w.opponent.head_knockdowns + w.opponent.neck_wounds +
                w.opponent.legs_hits,
            0);
  // The head and the goblin get fixed starting positions, and the goblin phase ends.
  EXPECT_EQ(w.effects.head_x, 4);
  EXPECT_EQ(w.effects.head_y, 111);
  EXPECT_EQ(w.effects.goblin_x, 23);
  EXPECT_FALSE(w.effects.goblin_phase);
}

}  // namespace
