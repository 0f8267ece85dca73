// The menu pictures and the fight's effect pictures: sizes that fit where the
// game draws them, see-through colours, and colours that come through the
// palettes they are matched to.
#include <gtest/gtest.h>

#include <set>

#include "asset_files.h"
#include "model/assets.h"
#include "platform/vga_palette.h"

using namespace assets_test;
using platform::DecodedPicture;

namespace {

struct Placement {
  const char* path;
  int max_width, max_height;
  bool see_through;
};

// The largest size that keeps each picture inside its place on the screen.
const Placement placements[] = {
    {assets::splash, 320, 200, false}, {assets::title, 320, 200, false},
    {assets::window_icon, 32, 32, true}, {assets::portrait_a, 40, 72, false},
    {assets::portrait_b, 40, 72, false}, {assets::moving_diagram, 120, 120, false},
    {assets::fighting_diagram, 120, 120, false}, {assets::credits, 240, 160, false},
    // spurts are drawn down to y 118 and must end in the band (y 175)
    {assets::neck_spurts[0], 40, 58, true}, {assets::neck_spurts[1], 40, 58, true},
    {assets::neck_spurts[2], 40, 58, true}, {assets::hit_blood, 24, 24, true},
    {assets::fire[0], 32, 24, false}, {assets::fire[1], 32, 24, false},
    {assets::fire[2], 32, 24, false},
};

TEST(EffectAndMenuPictures, FitTheirPlaces) {
  for (const Placement& place : placements) {
    const DecodedPicture image = picture(place.path);
    ASSERT_TRUE(image.paletted) << place.path;
    EXPECT_LE(image.width, place.max_width) << place.path;
    EXPECT_LE(image.height, place.max_height) << place.path;
    EXPECT_EQ(image.transparent >= 0, place.see_through) << place.path;
  }
  const DecodedPicture splash = picture(assets::splash), title = picture(assets::title);
  EXPECT_EQ(splash.width, 320);
  EXPECT_EQ(title.height, 200);
}

// The menus show pictures in the nearest VGA colours: a picture drawn in
// exactly those colours looks on screen as it was drawn.
TEST(MenuPictures, UseOnlyVgaColours) {
  std::set<std::tuple<int, int, int>> vga;
  for (const auto& c : platform::vga::palette) vga.insert({c.red, c.green, c.blue});
  for (const char* path : {assets::splash, assets::title, assets::window_icon, assets::portrait_a,
                           assets::portrait_b, assets::moving_diagram, assets::fighting_diagram,
                           assets::credits}) {
    const DecodedPicture image = picture(path);
    std::set<int> used(image.indices.begin(), image.indices.end());
    for (int index : used) {
      if (index == image.transparent) continue;
      const Rgb c = rgb(image.palette[index]);
      EXPECT_TRUE(vga.count({c.r, c.g, c.b}))
          << path << " colour " << c.r << "," << c.g << "," << c.b;
    }
  }
}

// The menus print an opaque box over the title at x 56-263, y 104-175. The
// duellists stand beside it, their blades (the only grey below the logo's
// crossed swords) rising in the free space on each side, none under the box.
TEST(Title, KeepsTheDuellistsBladesBesideTheMenuBox) {
  const DecodedPicture title = picture(assets::title);
  auto steel = [&](int x, int y) {
    const Rgb c = colour_at(title, x, y);
    return c.r == c.g && c.g == c.b && c.r >= 100;
  };
  int left = 0, right = 0;
  for (int y = 100; y < 176; ++y)
    for (int x = 0; x < 320; ++x) {
      if (!steel(x, y)) continue;
      if (x < 56) ++left;
      else if (x > 263) ++right;
      else EXPECT_LT(y, 104) << "a blade under the menu box at " << x << "," << y;
    }
  EXPECT_GE(left, 30) << "the left duellist's blade";
  EXPECT_GE(right, 30) << "the right duellist's blade";
}

// The diagonal captions of the control pages are printed over the diagrams'
// corners (12 pixels in from each side, 8-23 and 96-111 down): keep them dark.
TEST(ControlDiagrams, LeaveTheCaptionCornersEmpty) {
  for (const char* path : {assets::moving_diagram, assets::fighting_diagram}) {
    const DecodedPicture image = picture(path);
    for (int top : {8, 96})
      for (int left : {0, 108})
        for (int y = top; y < top + 16; ++y)
          for (int x = left; x < left + 12; ++x)
            ASSERT_EQ(colour_at(image, x, y), (Rgb{0, 0, 0})) << path << " " << x << "," << y;
  }
}

// The fire is drawn with the entry nearest pure red made see-through: on
// every stage its background vanishes and none of its flame does.
TEST(SorcerersFire, LosesOnlyItsBackgroundOnEveryStage) {
  for (const char* stage : {"plaine", "foret", "trone", "arene"}) {
    const DecodedPicture stage_picture = picture(assets::stage_scene(stage));
    const std::vector<platform::Colour> colours(stage_picture.palette.begin(),
                                                stage_picture.palette.begin() + 16);
    const int key = nearest(colours, {255, 0, 0});
    for (int n = 1; n <= 3; ++n) {
      const DecodedPicture fire = picture(assets::fire[n - 1]);
      EXPECT_EQ(colour_at(fire, 0, 0), (Rgb{255, 0, 0})) << "feu" << n << " background";
      int flame = 0;
      for (int y = 0; y < fire.height; ++y)
        for (int x = 0; x < fire.width; ++x) {
          const Rgb c = colour_at(fire, x, y);
          if (c == Rgb{255, 0, 0}) continue;
          ++flame;
          EXPECT_NE(nearest(colours, c), key) << stage << " feu" << n << " " << x << "," << y;
        }
      EXPECT_GT(flame, fire.width * fire.height / 4) << "feu" << n;
    }
  }
}

}  // namespace
