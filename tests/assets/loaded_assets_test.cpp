// The generated pictures loaded and drawn by the platform exactly as the fight
// and the menus do it.
#include <gtest/gtest.h>

#include "asset_files.h"
#include "model/assets.h"
#include "platform/headless/headless_platform.h"

using namespace assets_test;
using platform::HeadlessPlatform;
using platform::LoadMode;
using platform::ScreenMode;

namespace {

class StageOnScreen : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(All, StageOnScreen, testing::Values("plaine", "foret", "trone", "arene"));

// A round's set-up draws the stage on its own colours, pixel values and
// palette as in the file; every frame then draws the floor strip and the trees
// at both edges over it. On an empty arena none of that may change a pixel,
// and the one-player panel loads on the stage's colours.
TEST_P(StageOnScreen, FloorAndTreesRepaintThePictureUnchanged) {
  HeadlessPlatform p(root());
  p.set_screen_mode(ScreenMode::colours_16);
  p.clear_screen(0);
  const auto stage = p.load_image(assets::stage_scene(GetParam()), LoadMode::own_palette);
  ASSERT_LT(stage, -1);
  p.copy_palette(stage, platform::screen_page);
  p.draw_image(stage);
  const auto panel = p.load_image(assets::one_player_plaque);
  ASSERT_LT(panel, -1);
  p.set_palette_colour(15, HeadlessPlatform::rgb32_colour(255, 255, 255));
  const platform::Frame set_up = p.snapshot();
  const platform::DecodedPicture file = picture(assets::stage_scene(GetParam()));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(rgb(set_up.colours[i]), rgb(file.palette[i])) << "entry " << i;
  for (std::size_t at = 0; at < set_up.pixels.size(); ++at)
    ASSERT_EQ(set_up.pixels[at], file.indices[at]) << "pixel " << at;

  const auto floor = p.load_image(assets::stage_floor(GetParam()), LoadMode::own_palette);
  const auto tree = p.load_image(assets::stage_trees(GetParam()), LoadMode::own_palette);
  ASSERT_LT(floor, -1);
  ASSERT_LT(tree, -1);
  p.draw_image(floor, 32, 96);
  p.set_transparent_colour(p.nearest_palette_index(247, 0, 0), tree);
  p.draw_image(tree, 0, 96);
  p.draw_image(tree, 320, 96, 288, 175);
  EXPECT_TRUE(p.snapshot().pixels == set_up.pixels);
  EXPECT_TRUE(p.error_boxes().empty());
}

// The fire on a stage page: its background goes, all of its flame is drawn.
TEST_P(StageOnScreen, FireKeepsAllOfItsFlame) {
  HeadlessPlatform p(root());
  p.set_screen_mode(ScreenMode::colours_16);
  const auto stage = p.load_image(assets::stage_scene(GetParam()), LoadMode::own_palette);
  p.copy_palette(stage, platform::screen_page);
  for (int n = 1; n <= 3; ++n) {
    const std::string path = assets::fire[n - 1];
    const platform::DecodedPicture file = picture(path);
    int flame = 0;
    for (int y = 0; y < file.height; ++y)
      for (int x = 0; x < file.width; ++x) flame += !(colour_at(file, x, y) == Rgb{255, 0, 0});
    p.clear_screen(0);
    const auto fire = p.load_image(path);
    ASSERT_LT(fire, -1);
    p.set_transparent_colour(p.nearest_palette_index(255, 0, 0), fire);
    p.draw_image(fire, 100, 120);
    const platform::Frame frame = p.snapshot();
    EXPECT_EQ(
        std::count_if(frame.pixels.begin(), frame.pixels.end(), [](auto v) { return v != 0; }),
        flame)
        << path;
  }
  EXPECT_TRUE(p.error_boxes().empty());
}

// On the menus' VGA page every menu picture shows in exactly its own colours.
TEST(MenuPictures, ShowInTheirOwnColours) {
  struct Place { const char* path; int x, y; };
  for (const Place place : {Place{assets::title, 0, 0}, Place{assets::splash, 0, 0},
                            Place{assets::moving_diagram, 100, 40},
                            Place{assets::fighting_diagram, 100, 40}, Place{assets::credits, 0, 0},
                            Place{assets::portrait_a, 0, 0}, Place{assets::portrait_b, 280, 0}}) {
    HeadlessPlatform p(root());
    p.set_screen_mode(ScreenMode::colours_256);
    const auto image = p.load_image(place.path);
    ASSERT_LT(image, -1) << place.path;
    p.draw_image(image, place.x, place.y);
    const platform::Frame frame = p.snapshot();
    const platform::DecodedPicture file = picture(place.path);
    for (int y = 0; y < file.height; ++y)
      for (int x = 0; x < file.width && place.x + x < 320; ++x) {
        const auto shown =
            frame.colours[frame.pixels[std::size_t(place.y + y) * 320 + place.x + x]];
        ASSERT_EQ(rgb(shown), colour_at(file, x, y)) << place.path << " " << x << "," << y;
      }
    EXPECT_TRUE(p.error_boxes().empty()) << place.path;
  }
}

}  // namespace
