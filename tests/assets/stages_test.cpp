// The fight screens: what the game needs of each stage's three pictures and
// of the one-player panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "asset_files.h"
#include "model/assets.h"

using namespace assets_test;
using platform::DecodedPicture;

namespace {

const char* const stages[] = {"plaine", "foret", "trone", "arene"};
const Rgb key_red{255, 0, 0}, tree_key{247, 0, 0}, white{255, 255, 255};

DecodedPicture stage_file(const std::string& stage) { return picture(assets::stage_scene(stage)); }

// The stage's fight colours, entries 0-15 of its picture's palette.
std::vector<platform::Colour> fight_colours(const DecodedPicture& stage) {
  return {stage.palette.begin(),
          stage.palette.begin() + std::min<std::size_t>(16, stage.palette.size())};
}

// A strip of the stage: 80 rows of the band, on the stage's own colours.
void expect_strip_shape(const DecodedPicture& strip, int width, const DecodedPicture& stage) {
  ASSERT_TRUE(strip.paletted);
  ASSERT_EQ(strip.width, width);
  ASSERT_EQ(strip.height, 80);
  EXPECT_EQ(fight_colours(strip), fight_colours(stage));
}

class Stage : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(All, Stage, testing::ValuesIn(stages));

TEST_P(Stage, PictureIsOnTheSixteenFightColours) {
  const DecodedPicture stage = stage_file(GetParam());
  ASSERT_TRUE(stage.paletted);
  ASSERT_EQ(stage.width, 320);
  ASSERT_EQ(stage.height, 200);
  ASSERT_GE(stage.palette.size(), 16u);
  EXPECT_LE(*std::max_element(stage.indices.begin(), stage.indices.end()), 15);
  EXPECT_EQ(rgb(stage.palette[15]), white);
}

// One entry serves as the see-through key both of the figures (pure red) and
// of the tree strip (the entry nearest 247, 0, 0); no scenery colour may come
// near it, or it would vanish too; and blood has a dark red of its own.
TEST_P(Stage, KeyRedStandsAloneAndBloodHasItsOwnRed) {
  const std::vector<platform::Colour> colours = fight_colours(stage_file(GetParam()));
  const int key = nearest(colours, key_red);
  EXPECT_EQ(rgb(colours[key]), key_red);
  EXPECT_EQ(nearest(colours, tree_key), key);
  bool dark_red = false;
  for (int i = 0; i < int(colours.size()); ++i) {
    if (i == key) continue;
    const Rgb c = rgb(colours[i]);
    EXPECT_GT(distance(c, key_red), 64) << "entry " << i;
    dark_red |= c.r >= 100 && c.g <= 40 && c.b <= 40;
  }
  EXPECT_TRUE(dark_red);
}

TEST(StageSet, KeyRedIsAtTheSameIndexOnEveryStage) {
  const int key = nearest(fight_colours(stage_file(stages[0])), key_red);
  for (const char* stage : stages)
    EXPECT_EQ(nearest(fight_colours(stage_file(stage)), key_red), key) << stage;
}

// Panel colour 1 erases under the colour-3 digits and writes the version
// caption on colour-0 cells: both must read.
TEST_P(Stage, PanelColoursContrast) {
  const DecodedPicture stage = stage_file(GetParam());
  const Rgb background = rgb(stage.palette[0]), eraser = rgb(stage.palette[1]),
            digits = rgb(stage.palette[3]);
  EXPECT_GE(distance(eraser, digits), 200);
  EXPECT_GE(distance(eraser, background), 150);
}

// Both fields of twelve blocks are in the picture; a lost block is painted
// over flat in colour 1, so a standing block must hold no colour 1 and show
// plainly against it.
TEST_P(Stage, EnergyBlocksStandOutFromTheirCover) {
  const DecodedPicture stage = stage_file(GetParam());
  const Rgb cover = rgb(stage.palette[1]);
  for (int field_x : {0, 272})
    for (int row = 0; row < 2; ++row)
      for (int block = 0; block < 6; ++block) {
        int distinct = 0;
        for (int y = 8 * row; y < 8 * row + 8; ++y)
          for (int x = field_x + 8 * block; x < field_x + 8 * block + 8; ++x) {
            EXPECT_NE(index_at(stage, x, y), 1) << "block at " << x << "," << y;
            distinct += distance(colour_at(stage, x, y), cover) > 96;
          }
        EXPECT_GE(distinct, 48) << "block " << block << " of the field at x " << field_x;
      }
}

// A taken block, or a whole field in the end game, is painted in colour 1:
// it must read as the tray's dark empty socket, and a field covered whole
// still as a tray: the pixels along its bottom and its side toward the
// middle, just outside the cells, stand out from the cover.
TEST_P(Stage, EmptyEnergyTraysReadAsDarkSocketsInTheirFrame) {
  const DecodedPicture stage = stage_file(GetParam());
  const Rgb cover = rgb(stage.palette[1]);
  EXPECT_LE(cover.r + cover.g + cover.b, 192);
  for (const auto& [field_x, side_x] : {std::pair{0, 48}, std::pair{272, 271}}) {
    for (int x = field_x; x < field_x + 48; ++x)
      EXPECT_GT(distance(colour_at(stage, x, 16), cover), 96) << "under the field at x " << x;
    for (int y = 0; y < 16; ++y)
      EXPECT_GT(distance(colour_at(stage, side_x, y), cover), 96) << "beside the field at y " << y;
  }
}

// The floor strip repaints the fighters' band from x 32 on every frame: it is
// the stage picture's own band, so the repaint is invisible.
TEST_P(Stage, FloorStripIsThePicturesBand) {
  const DecodedPicture stage = stage_file(GetParam()),
                       floor = picture(assets::stage_floor(GetParam()));
  expect_strip_shape(floor, 288, stage);
  if (testing::Test::HasFatalFailure()) return;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 288; ++x)
      ASSERT_EQ(index_at(floor, x, y), index_at(stage, 32 + x, 96 + y)) << x << "," << y;
}

// The tree strip is drawn in front at the left edge and mirrored at the right,
// its see-through pixels on the stage's entry nearest 247, 0, 0. Columns 0-31
// are the only repaint of the band's left edge, so they hold no see-through
// pixel; and drawn either way it matches the stage picture beneath.
TEST_P(Stage, TreeStripMatchesThePictureAtBothEdges) {
  const DecodedPicture stage = stage_file(GetParam()),
                       tree = picture(assets::stage_trees(GetParam()));
  expect_strip_shape(tree, 33, stage);
  if (testing::Test::HasFatalFailure()) return;
  const int see_through = nearest(fight_colours(stage), tree_key);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 33; ++x) {
      const int index = index_at(tree, x, y);
      if (x < 32) {
        ASSERT_NE(index, see_through) << x << "," << y;
      }
      if (index == see_through) continue;
      ASSERT_EQ(index, index_at(stage, x, 96 + y)) << "left edge " << x << "," << y;
      if (x > 0) {
        ASSERT_EQ(index, index_at(stage, 320 - x, 96 + y)) << "right edge " << x << "," << y;
      }
    }
}

// Drawn in front, the strip hides a fighter across all its columns, so what
// hides must be drawn there: its outer column, at x 32 and mirrored at x 288,
// is the edge of the trunk, pillar or wall, not the ground or sky beyond
// carried on and cut off by a straight line where no edge shows. So, down
// the band, that column differs from the picture's next two columns beyond
// it in four rows of five at least (an outline may meet another one there).
TEST_P(Stage, TreeStripEndsAtAnEdgeOfItsOwn) {
  const DecodedPicture stage = stage_file(GetParam()),
                       tree = picture(assets::stage_trees(GetParam()));
  expect_strip_shape(tree, 33, stage);
  if (testing::Test::HasFatalFailure()) return;
  struct Side {
    const char* name;
    int beyond, outward;  // the first column beyond the strip, and the way on
  };
  for (const Side side : {Side{"left", 33, 1}, Side{"right", 287, -1}}) {
    int carried_on = 0;
    for (int y = 0; y < 80; ++y) {
      const int edge = index_at(tree, 32, y);
      carried_on += edge == index_at(stage, side.beyond, 96 + y) ||
                    edge == index_at(stage, side.beyond + side.outward, 96 + y);
    }
    EXPECT_LE(carried_on, 80 / 5) << side.name
                                  << " edge: rows where the scenery runs on into the strip";
  }
}

// Drawn at (142, 192) on the bottom row, over the stage.
TEST(OnePlayerPanel, FitsTheBottomRow) {
  const DecodedPicture panel = picture(assets::one_player_plaque);
  ASSERT_TRUE(panel.paletted);
  EXPECT_LE(panel.width, 320 - 142);
  EXPECT_LE(panel.height, 8);
}

// WCAG's contrast ratio of two colours: 1 for the same, 21 for black on white.
double contrast(Rgb a, Rgb b) {
  auto luminance = [](Rgb c) {
    auto linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The panel is its own backing, whatever floor it lies on: no see-through
// pixel lets the stage show between its letters, and wherever two of its
// pixels differ (a letter's edge against the plate), they contrast as text
// must, 4.5:1 at least, in the colours the stage's palette gives them (entry
// 15 is white by then).
TEST_P(Stage, OnePlayerPanelReadsOnIt) {
  const DecodedPicture panel = picture(assets::one_player_plaque);
  const std::vector<platform::Colour> colours = fight_colours(stage_file(GetParam()));
  ASSERT_TRUE(panel.paletted);
  auto shown = [&](int x, int y) {
    const int index = nearest(colours, colour_at(panel, x, y));
    return index == 15 ? white : rgb(colours[index]);
  };
  int edges = 0;
  for (int y = 0; y < panel.height; ++y)
    for (int x = 0; x < panel.width; ++x) {
      ASSERT_NE(index_at(panel, x, y), panel.transparent) << x << "," << y;
      for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        if (nx >= panel.width || ny >= panel.height || shown(x, y) == shown(nx, ny)) continue;
        ++edges;
        EXPECT_GE(contrast(shown(x, y), shown(nx, ny)), 4.5)
            << x << "," << y << " to " << nx << "," << ny;
      }
    }
  EXPECT_GT(edges, 20) << "the letters show";
}

}  // namespace
