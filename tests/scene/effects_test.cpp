// The effects drawn around the fighters, on records set up by hand: spurts
// and hit blood where they land, the foreground trees at the edges, the
// sorcerer's fire on its way, and the messages that end the one-player game.
#include "scene/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../platform/fake_platform.h"
#include "model/assets.h"
#include "model/sorcerer_fire.h"
#include "platform/font.h"

namespace {

using game::Posture;
using platform::Colour;
using platform::testing::paletted;

constexpr Colour red = 0xFFFF0000;
constexpr int red_index = 4, tree_index = 5, floor_index = 7;
// Spurt pictures 1-3, the hit blood and fire pictures 1-3 each in a colour
// of their own.
constexpr int spurt_index[] = {9, 10, 11};
constexpr int blood_index = 12;
constexpr int fire_index[] = {13, 14, 6};

class EffectsOnThePage : public platform::testing::PlatformTest {
 protected:
  EffectsOnThePage() {
    p.set_screen_mode(platform::ScreenMode::colours_16);
    p.set_palette_colour(red_index, red);
    p.clear_screen(floor_index);
    for (int n = 0; n < 3; ++n) {
      p.add_picture(assets::neck_spurts[n], solid(spurt_index[n]));
      p.add_picture(assets::fire[n], solid(fire_index[n]));
    }
    p.add_picture(assets::hit_blood, solid(blood_index));
    // The stage's strip keeps its own pixel values: the tree, with a
    // see-through pixel at its top-left.
    std::vector<std::uint8_t> strip(33 * 80, tree_index);
    strip[0] = red_index;
    p.add_picture(assets::stage_trees("plaine"), paletted(33, 80, strip, page_colours()));
    world.media.foreground_image =
        p.load_image(assets::stage_trees("plaine"), platform::LoadMode::own_palette);
    world.a.head_row = world.b.head_row = 15;
    world.a.body_row = world.b.body_row = 18;
  }

  // An 8x8 picture in one page colour, on a see-through red top-left pixel.
  platform::DecodedPicture solid(int index) const {
    std::vector<std::uint8_t> pixels(64, 1);
    pixels[0] = 0;
    return paletted(8, 8, pixels, {red, page_colours()[index]});
  }
  std::vector<Colour> page_colours() const {
    const platform::Frame page = p.snapshot();
    return {page.colours.begin(), page.colours.begin() + 16};
  }

  void fresh_page() { p.clear_screen(floor_index); }

  // Every pixel of a text cell in one of these colours.
  bool cell_only(int row, int column, std::initializer_list<int> colours) {
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
      for (int x = 8 * (column - 1); x < 8 * column; ++x)
        if (std::find(colours.begin(), colours.end(), pixel(x, y)) == colours.end()) return false;
    return true;
  }

  // The characters whose glyphs the pixels of `colour` draw, cell by cell.
  std::string text_in(int row, int column, int length, int colour) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      platform::Glyph mask{};
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (pixel(8 * (c - 1) + x, 8 * (row - 1) + y) == colour) mask[y] |= 0x80 >> x;
      char found = '?';
      for (int code = 32; code < 127; ++code)
        if (platform::font8x8[code] == mask) found = char(code);
      text += found;
    }
    return text;
  }

  game::World world;
};

// ---- Blood -----------------------------------------------------------------------

// A body beheaded at column 20 spurts from the neck at (161, 104) through
// steps 1-3 and from lower down at (160, 118) through steps 4-6, whichever
// fighter and whichever way it lies; step 0 and a body not beheaded, none.
TEST_F(EffectsOnThePage, SpurtsFromTheNeckThenLowerDown) {
  struct Case {
    int step;
    int x, y;
    int picture;  // 0: nothing drawn
  } cases[] = {
      {0, 161, 104, 0},   {1, 161, 104, 1}, {2, 161, 104, 2}, {3, 161, 104, 3},
      {4, 160, 118, 1},   {5, 160, 118, 2}, {6, 160, 118, 3},
  };
  for (const bool fighter_a : {true, false}) {
    for (const Posture posture : {Posture::mortdecap, Posture::mortdecapR, Posture::mort}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fighter_a ? "A " : "B ") + std::string(game::name(posture)) +
                     " step " + std::to_string(c.step));
        world = {};
        game::Fighter& body = fighter_a ? world.a : world.b;
        body.posture = posture;
        body.column = 20;
        body.head_row = 15;
        body.body_row = 18;
        body.neck_spurt_frame = c.step;
        fresh_page();
        game::draw_blood(world, p);
        const bool drawn = c.picture != 0 && posture != Posture::mort;
        EXPECT_EQ(pixel(c.x + 1, c.y), drawn ? spurt_index[c.picture - 1] : floor_index);
        EXPECT_EQ(pixel(c.x + 7, c.y + 7), drawn ? spurt_index[c.picture - 1] : floor_index);
        EXPECT_EQ(pixel(c.x - 1, c.y + 1), floor_index);
        EXPECT_EQ(pixel(c.x + 8, c.y + 1), floor_index);
      }
    }
  }
}

// The blood lands above the attacker's weapon row: fighter A's one cell into
// its own, fighter B's two; none once the bleeding is over.
TEST_F(EffectsOnThePage, HitBloodWhereTheBlowCameIn) {
  world.a.column = 10;
  world.b.column = 30;
  world.a.weapon_row = world.b.weapon_row = 18;
  world.a.bleeding = true;
  game::draw_blood(world, p);
  EXPECT_EQ(pixel(81, 136), blood_index);
  EXPECT_EQ(pixel(79, 137), floor_index);
  EXPECT_EQ(pixel(81, 135), floor_index);
  EXPECT_EQ(pixel(249, 137), floor_index);

  fresh_page();
  world.a.bleeding = false;
  world.b.bleeding = true;
  world.a.weapon_row = 14;  // A's arm back at rest
  game::draw_blood(world, p);
  EXPECT_EQ(pixel(249, 104), blood_index);
  EXPECT_EQ(pixel(81, 137), floor_index);
}

// ---- Trees -----------------------------------------------------------------------

// The left tree stands while the goblin has not passed x 40 or a fighter
// stands at column 4 or less; the right one, turned round, while a fighter
// stands at 32 or more, the head lies beyond 263 or the goblin beyond 256.
TEST_F(EffectsOnThePage, TreesDrawnWhileSomethingIsNearTheirEdge) {
  struct Case {
    const char* name;
    int goblin_x, a_column, b_column, head_x;
    bool left, right;
  } cases[] = {
      {"a fight", 23, 13, 24, 4, true, false},
      {"goblin at 39", 39, 13, 24, 4, true, false},
      {"goblin at 40", 40, 13, 24, 4, false, false},
      {"goblin gone, A at 4", 350, 4, 24, 4, true, true},
      {"goblin gone, B at 4", 350, 13, 4, 4, true, true},
      {"goblin at 256", 256, 5, 31, 263, false, false},
      {"B at 32", 100, 13, 32, 4, false, true},
      {"A at 32", 100, 32, 20, 4, false, true},
      {"head at 264", 100, 13, 24, 264, false, true},
      {"goblin at 257", 257, 13, 24, 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.effects.goblin_x = c.goblin_x;
    world.a.column = c.a_column;
    world.b.column = c.b_column;
    world.effects.head_x = c.head_x;
    fresh_page();
    game::draw_foreground_trees(world, p);
    EXPECT_EQ(pixel(0, 96), floor_index);  // see-through, red nearest (247, 0, 0)
    EXPECT_EQ(pixel(1, 96), c.left ? tree_index : floor_index);
    EXPECT_EQ(pixel(32, 175), c.left ? tree_index : floor_index);
    EXPECT_EQ(pixel(33, 96), floor_index);
    EXPECT_EQ(pixel(288, 96), c.right ? tree_index : floor_index);
    EXPECT_EQ(pixel(318, 175), c.right ? tree_index : floor_index);
    EXPECT_EQ(pixel(287, 96), floor_index);
  }
}

// ---- The sorcerer's fire -----------------------------------------------------------

// The fire cycles through its pictures as it crosses the arena; at column 14
// only a sorcerer standing at 30 or beyond shows it.
TEST(SorcerersFire, PictureByColumn) {
  struct Case {
    int weapon_col, sorcerer_col;
    const char* picture;  // "" for none
  } cases[] = {
      {26, 33, assets::fire[0]}, {23, 33, assets::fire[1]},
      {20, 33, assets::fire[2]}, {17, 33, assets::fire[0]},
      {14, 33, assets::fire[1]}, {11, 33, assets::fire[2]},
      {9, 33, assets::fire[0]},  {14, 30, assets::fire[1]},
      {14, 29, ""},              {15, 33, ""},
      {34, 33, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon_col);
    const char* picture = game::fire_picture_at(c.weapon_col, c.sorcerer_col);
    EXPECT_EQ(std::string(picture ? picture : ""), c.picture);
  }
}

// The fire is drawn at its point's cell while the sorcerer's cast is under
// way; not between casts (the point on the sorcerer), nor once the fire has
// hit, nor outside the encounter.
TEST_F(EffectsOnThePage, FireDrawnAtItsPointDuringTheEncounter) {
  struct Case {
    const char* name;
    int weapon_col, weapon_row;
    game::SorcererState state;
    game::GameResult result;
    bool drawn;
  } cases[] = {
      {"first cast at 26", 26, 16, game::SorcererState::oui, game::GameResult::encours, true},
      {"last cast at 9", 9, 20, game::SorcererState::oui, game::GameResult::encours, true},
      {"between casts", 32, 17, game::SorcererState::oui, game::GameResult::encours, false},
      {"the fire has hit", 26, 16, game::SorcererState::oui, game::GameResult::perdu, false},
      {"the sorcerer passed", 26, 16, game::SorcererState::mort, game::GameResult::encours,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.b.column = 33;
    world.b.weapon_col = c.weapon_col;
    world.b.weapon_row = c.weapon_row;
    world.ladder.sorcerer_state = c.state;
    world.ladder.game_result = c.result;
    fresh_page();
    game::draw_sorcerer_fire(world, p);
    const int x = 8 * (c.weapon_col - 1), y = 8 * (c.weapon_row - 1);
    EXPECT_EQ(pixel(x, y), floor_index);  // pure red left out
    EXPECT_EQ(pixel(x + 1, y), c.drawn ? fire_index[0] : floor_index);
  }
}

// ---- End messages ------------------------------------------------------------------

// Won: "THANKS BIG BOY" over a bar of colour 1 on row 18 from column 10.
// Lost: "YOUR END HAS COME" from column 12, once fighter A's dying is over.
TEST_F(EffectsOnThePage, EndMessagesInLettersOverABarOfTheirLength) {
  struct Case {
    const char* name;
    game::GameResult result;
    Posture a_posture;
    int first;         // the bar's first column; 0 when nothing is printed
    std::string text;
  } cases[] = {
      {"won", game::GameResult::gagne, Posture::victoire, 10, "THANKS BIG BOY"},
      {"lost", game::GameResult::perdu, Posture::sorcierFINI, 12, "YOUR END HAS COME"},
      {"still dying", game::GameResult::perdu, Posture::mortSORCIER, 0, ""},
      {"in play", game::GameResult::encours, Posture::debout, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ladder.game_result = c.result;
    world.a.posture = c.a_posture;
    fresh_page();
    game::print_end_message(world, p);
    if (c.first == 0) {
      for (int column = 1; column <= 40; ++column)
        EXPECT_TRUE(cell_only(18, column, {floor_index}));
      continue;
    }
    const int last = c.first + int(c.text.size()) - 1;
    EXPECT_TRUE(cell_only(18, c.first - 1, {floor_index}));
    EXPECT_TRUE(cell_only(18, last + 1, {floor_index}));
    for (int column = c.first; column <= last; ++column)
      EXPECT_TRUE(cell_only(18, column, {1, 3})) << "column " << column;
    EXPECT_EQ(text_in(18, c.first, int(c.text.size()), 3), c.text);
  }
}

}  // namespace
