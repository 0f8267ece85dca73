// The score panel and the energy fields as they appear on the page, read back
// cell by cell in the font the page is printed with.
#include "scene/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"
#include "platform/headless/headless_platform.h"

namespace {

using game::World;
using platform::Frame;

constexpr int stage_colour = 5;  // what the stage picture shows under the panel

struct Panel : ::testing::Test {
  platform::HeadlessPlatform p{""};
  World world;

  void SetUp() override {
    p.set_screen_mode(platform::ScreenMode::colours_16);
    p.clear_screen(0);
    // The stage picture's two full energy fields.
    p.set_text_colour(stage_colour);
    for (int row : {1, 2}) {
      for (int column : {1, 35}) {
        p.locate_text(row, column);
        p.print_text(platform::Platform::repeat_char(6, 219));
      }
    }
    world.round.game_mode = game::GameMode::vs;
    world.round.timer = 60;
    world.a.energy = world.b.energy = 12;
  }

  // As the frame does it: the erasers and covers, the scores kept to the
  // panel's five digits, then the numbers and the fields.
  void draw() {
    game::erase_panel_fields(p);
    game::cover_for_end_game(world, p);
    game::keep_scores_in_panel(world);
    game::draw_panel(world, p);
  }

  std::uint8_t pixel(const Frame& page, int x, int y) const {
    return page.pixels[y * platform::screen_width + x];
  }

  // Every pixel of the cell in this colour.
  bool cell_painted(const Frame& page, int row, int column, int colour) const {
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
      for (int x = 8 * (column - 1); x < 8 * column; ++x)
        if (pixel(page, x, y) != colour) return false;
    return true;
  }

  // The characters whose glyphs the pixels of `colour` draw, cell by cell.
  std::string text_at(int row, int column, int length, int colour) const {
    const Frame page = p.snapshot();
    std::string text;
    for (int c = column; c < column + length; ++c) {
      platform::Glyph mask{};
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (pixel(page, 8 * (c - 1) + x, 8 * (row - 1) + y) == colour) mask[y] |= 0x80 >> x;
      char found = '?';
      for (int code = 32; code < 127; ++code)
        if (platform::font8x8[code] == mask) found = char(code);
      text += found;
    }
    return text;
  }

  // How many blocks of the field starting at `column` the stage still shows.
  int blocks_left(int column) const {
    const Frame page = p.snapshot();
    int left = 0;
    for (int row : {1, 2})
      for (int c = column; c < column + 6; ++c) left += cell_painted(page, row, c, stage_colour);
    return left;
  }
};

TEST_F(Panel, ScoresShowFiveDigits) {
  const struct {
    int score;
    const char* shown;
  } cases[] = {{0, "00000"}, {50, "00050"}, {250, "00250"}, {1000, "01000"}, {99999, "99999"}};
  for (const auto& c : cases) {
    world.a.score = c.score;
    world.b.score = c.score;
    draw();
    EXPECT_EQ(text_at(6, 13, 5, 3), c.shown);
    EXPECT_EQ(text_at(6, 24, 5, 3), c.shown);
  }
}

// Each fighter's score starts again on its own once it outgrows the panel.
TEST_F(Panel, ScoreAbove99999StartsAgainFromZero) {
  world.a.score = 99999;
  world.b.score = 100000;
  draw();
  EXPECT_EQ(world.a.score, 99999);
  EXPECT_EQ(world.b.score, 0);
  EXPECT_EQ(text_at(6, 13, 5, 3), "99999");
  EXPECT_EQ(text_at(6, 24, 5, 3), "00000");
}

// The digits stand on the eraser's colour-1 blocks, which show between the
// strokes.
TEST_F(Panel, DigitsArePrintedOverTheErasers) {
  world.a.score = 8;
  draw();
  const Frame page = p.snapshot();
  for (int y = 40; y < 48; ++y)
    for (int x = 96; x < 136; ++x) EXPECT_TRUE(pixel(page, x, y) == 1 || pixel(page, x, y) == 3);
}

TEST_F(Panel, TimerOrLevelShowsTwoDigits) {
  const struct {
    game::GameMode mode;
    int value;
    const char* shown;
  } cases[] = {{game::GameMode::vs, 60, "60"},  {game::GameMode::vs, 10, "10"},
               {game::GameMode::vs, 9, "09"},   {game::GameMode::vs, 0, "00"},
               {game::GameMode::solo, 0, "00"}, {game::GameMode::solo, 7, "07"}};
  for (const auto& c : cases) {
    world.round.game_mode = c.mode;
    world.round.timer = world.ladder.level = c.value;
    if (c.mode == game::GameMode::solo) world.round.timer = 42;  // counts unseen
    draw();
    EXPECT_EQ(text_at(6, 20, 2, 3), c.shown);
  }
}

// The starting texts of a round's set-up are painted over by the first
// frame's panel; what stays of them is the background of the cells their
// spaces fell on: right of the level or timer, and left of the timer.
TEST_F(Panel, StartingTextsLeaveOnlyTheirSpaces) {
  for (game::GameMode mode : {game::GameMode::vs, game::GameMode::solo}) {
    SCOPED_TRACE(std::string(game::name(mode)));
    world.round.game_mode = mode;
    world.ladder.level = 3;
    p.set_text_colour(stage_colour);
    p.locate_text(6, 1);
    p.print_text(platform::Platform::repeat_char(40, 219));
    game::print_panel_start(world, p);
    draw();
    const Frame page = p.snapshot();
    const bool vs = mode == game::GameMode::vs;
    EXPECT_TRUE(cell_painted(page, 6, 22, 0));
    EXPECT_EQ(cell_painted(page, 6, 19, 0), vs);
    EXPECT_EQ(cell_painted(page, 6, 19, stage_colour), !vs);
    EXPECT_TRUE(cell_painted(page, 6, 23, stage_colour));
    EXPECT_TRUE(cell_painted(page, 6, 29, stage_colour));
    EXPECT_EQ(text_at(6, 20, 2, 3), vs ? "60" : "03");
  }
}

// Energy falls a point at a time, and each point takes its own block:
// the lower row from its right-hand end, then the upper row.
TEST_F(Panel, EnergyFieldLosesOneBlockPerPointInOrder) {
  const game::TextCell order_a[] = {{2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1},
                                    {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}};
  for (int energy = 12; energy >= 0; --energy) {
    SCOPED_TRACE("energy " + std::to_string(energy));
    world.a.energy = world.b.energy = energy;
    draw();
    EXPECT_EQ(blocks_left(1), energy);
    EXPECT_EQ(blocks_left(35), energy);
    if (energy < 12 && energy > 0) {
      const game::TextCell gone = order_a[11 - energy];
      const Frame page = p.snapshot();
      EXPECT_TRUE(cell_painted(page, gone.row, gone.column, 1));
      EXPECT_TRUE(cell_painted(page, gone.row, gone.column + 34, 1));
    }
  }
  // At 1 the last block standing was the upper row's left-hand end.
  EXPECT_FALSE(game::energy_block(12, false));
  EXPECT_FALSE(game::energy_block(0, true));
  EXPECT_FALSE(game::energy_block(-1, true));
}

// Each field goes its own way: a wound of B leaves A's field whole.
TEST_F(Panel, EnergyFieldsAreKeptApart) {
  world.b.energy = 11;
  draw();
  EXPECT_EQ(blocks_left(1), 12);
  EXPECT_EQ(blocks_left(35), 11);
}

TEST_F(Panel, EndOfGameCoversBothFieldsAndPaintsThePatches) {
  draw();
  EXPECT_TRUE(cell_painted(p.snapshot(), 11, 14, 0));  // a fight in progress: no patch

  world.ladder.sorcerer_state = game::SorcererState::oui;
  draw();
  Frame page = p.snapshot();
  EXPECT_EQ(blocks_left(1), 0);
  EXPECT_EQ(blocks_left(35), 0);
  EXPECT_TRUE(cell_painted(page, 10, 15, 2));
  EXPECT_TRUE(cell_painted(page, 10, 17, 2));
  EXPECT_TRUE(cell_painted(page, 13, 14, 2));
  EXPECT_FALSE(cell_painted(page, 10, 14, 2));
  EXPECT_FALSE(cell_painted(page, 11, 24, 2));  // the right patch waits for the closing scene

  world.ladder.closing_scene = true;
  world.a.walking_off = true;
  draw();
  EXPECT_FALSE(cell_painted(p.snapshot(), 11, 24, 2));
  world.a.walking_off = false;
  draw();
  page = p.snapshot();
  EXPECT_TRUE(cell_painted(page, 10, 24, 2));
  EXPECT_TRUE(cell_painted(page, 13, 27, 2));
  EXPECT_FALSE(cell_painted(page, 10, 27, 2));
}

TEST_F(Panel, LostGameCoversTheFieldsWhateverTheEnergy) {
  world.ladder.game_result = game::GameResult::perdu;
  draw();
  EXPECT_EQ(blocks_left(1), 0);
  EXPECT_EQ(blocks_left(35), 0);
}

TEST_F(Panel, VersionCaptionOnlyWhileAskedFor) {
  draw();
  EXPECT_EQ(text_at(18, 16, 10, 1), "          ");
  world.round.show_version = true;
  draw();
  EXPECT_EQ(text_at(18, 16, 10, 1), "QM VERSION");
  EXPECT_EQ(text_at(19, 19, 4, 1), "2012");
}

}  // namespace
