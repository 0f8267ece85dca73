// The fighters' pictures: which picture a frame name shows, how it is
// mirrored and where it lands on the page.
#include "scene/fighters.h"

#include <gtest/gtest.h>

#include "../platform/fake_platform.h"
#include "model/assets.h"

namespace {

using fighter::Who;
using game::DrawVariant;
using game::SpriteFrame;
using F = SpriteFrame;
using V = DrawVariant;

struct EntryCase {
  SpriteFrame frame;
  const char* picture;  // beneath the fighter's own folder
  DrawVariant a, b;
};

// A's plain frames unmirrored, B's mirrored into the picture's box, and the
// other way round for the "R" twins; shared pictures; the roll's exceptions.
TEST(SpriteTable, PictureAndVariantOfEachFrameName) {
  const EntryCase cases[] = {
      {F::debout, "debout.gif", V::normal, V::normal},
      {F::deboutR, "debout.gif", V::inverse, V::inverse},
      {F::marche2, "marche2.gif", V::normal, V::normal},
      {F::marche2R, "marche2.gif", V::inverse, V::inverse},
      {F::attente2, "attente2.gif", V::normal, V::large1},
      {F::attente2R, "attente2.gif", V::large1R, V::inverse},
      {F::cou1, "protegeH.gif", V::normal, V::large1},
      {F::cou3R, "cou3.gif", V::large4R, V::inverse},
      {F::cou3, "cou3.gif", V::normal, V::large4},
      {F::genou2, "assis2.gif", V::normal, V::normal},
      {F::genou3R, "genou3.gif", V::large3R, V::inverse},
      {F::mort1R, "assis1.gif", V::inverse, V::inverse},
      {F::touche1, "touche2.gif", V::normal, V::normal},
      {F::touche2, "touche1.gif", V::normal, V::normal},
      {F::touche3, "touche2.gif", V::normal, V::normal},
      {F::roulade1, "roulade1.gif", V::normal, V::normal},
      {F::roulade2, "roulade2.gif", V::normal, V::normal},
      {F::roulade3, "roulade3.gif", V::normal, V::inverse},
      {F::roulade4, "roulade2.gif", V::inverse, V::inverse},
      {F::roulade5, "roulade5.gif", V::normal, V::inverse},
      {F::roulade6, "roulade1.gif", V::inverse, V::inverse},
      {F::roulade1R, "roulade1.gif", V::inverse, V::inverse},
      {F::roulade3R, "roulade3.gif", V::normal, V::inverse},
      {F::roulade4R, "roulade2.gif", V::normal, V::normal},
      {F::roulade6R, "roulade1.gif", V::normal, V::normal},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.frame)));
    const auto a = game::sprite_entry(Who::a, c.frame);
    const auto b = game::sprite_entry(Who::b, c.frame);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->file, std::string(assets::fighter_a_folder) + c.picture);
    EXPECT_EQ(b->file, std::string(assets::fighter_b_folder) + c.picture);
    EXPECT_EQ(a->variant, c.a);
    EXPECT_EQ(b->variant, c.b);
  }
}

// Hold frames and misspelt names have no entry; the sorcerer and the
// princess are fighter B's alone, drawn as they are.
TEST(SpriteTable, FramesWithoutAnEntry) {
  for (SpriteFrame frame : {F::touche4, F::touche4R, F::tombe4, F::tombe4R, F::none}) {
    EXPECT_FALSE(game::sprite_entry(Who::a, frame)) << game::name(frame);
    EXPECT_FALSE(game::sprite_entry(Who::b, frame)) << game::name(frame);
  }
  EXPECT_FALSE(game::sprite_entry(Who::a, F::ysmera));
  const auto princess = game::sprite_entry(Who::b, F::ysmera);
  ASSERT_TRUE(princess);
  EXPECT_EQ(princess->file, assets::princess);
  EXPECT_EQ(princess->variant, V::inverse);
  EXPECT_EQ(game::sprite_entry(Who::b, F::sorcier2)->file, assets::sorcerer_2);
}

TEST(SpriteTable, PlacementOfEachVariant) {
  struct Case {
    Who who;
    DrawVariant variant;
    game::Placement at;
  } cases[] = {
      {Who::a, V::normal, {false, 100, 96, 100, 96}},
      {Who::a, V::inverse, {true, 139, 96, 100, 175}},
      {Who::a, V::large1R, {true, 139, 96, 92, 175}},
      {Who::a, V::large3R, {true, 140, 96, 77, 175}},
      {Who::a, V::large4R, {true, 141, 96, 69, 175}},
      {Who::b, V::normal, {true, 139, 96, 100, 175}},
      {Who::b, V::large1, {true, 139, 96, 92, 175}},
      {Who::b, V::large3, {true, 140, 96, 77, 175}},
      {Who::b, V::large4, {true, 141, 96, 69, 175}},
      {Who::b, V::inverse, {false, 100, 96, 100, 96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.variant)));
    const game::Placement at = game::placement(c.who, c.variant, 100, 96);
    EXPECT_EQ(at.mirrored, c.at.mirrored);
    EXPECT_EQ(at.x1, c.at.x1);
    EXPECT_EQ(at.y1, c.at.y1);
    if (!at.mirrored) continue;
    EXPECT_EQ(at.x2, c.at.x2);
    EXPECT_EQ(at.y2, c.at.y2);
  }
}

// ---- On the page ----------------------------------------------------------------

using platform::Colour;
using platform::testing::paletted;

constexpr Colour red = 0xFFFF0000, dark_red = 0xFFE00000, blue = 0xFF0000FF,
                 green = 0xFF00FF00;
constexpr int red_index = 4, blue_index = 1, green_index = 2, floor_index = 7;

// A fight page of 16 colours whose entry 4 is pure red, and figure pictures
// 40x80 painted on red: the back half of each figure solid (A's blue, B's
// green), with one dark red pixel that the stage's palette matches to red.
class FightersOnThePage : public platform::testing::PlatformTest {
 protected:
  FightersOnThePage() {
    p.set_screen_mode(platform::ScreenMode::colours_16);
    p.set_palette_colour(blue_index, blue);
    p.set_palette_colour(green_index, green);
    p.set_palette_colour(red_index, red);
    p.set_palette_colour(floor_index, 0xFF808080);
    p.clear_screen(floor_index);
    for (const char* picture : {"debout.gif", "touche2.gif", "assis2.gif"}) {
      p.add_picture(std::string(assets::fighter_a_folder) + picture, figure(blue));
      p.add_picture(std::string(assets::fighter_b_folder) + picture, figure(green));
    }
    world.a.head_row = world.b.head_row = 15;
  }

  static platform::DecodedPicture figure(Colour back) {
    std::vector<std::uint8_t> pixels(40 * 80, 0);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 20; ++x) pixels[y * 40 + x] = 1;
    pixels[40 * 10 + 5] = 2;
    return paletted(40, 80, pixels, {red, back, dark_red});
  }

  // As the frame does it: each fighter's picture and place, then the drawing.
  void pose_and_draw() {
    game::pose_fighters(world, p);
    game::draw_fighters(world, p);
  }

  game::World world;
};

TEST_F(FightersOnThePage, EachFighterFacesItsWayAndStandsOnTheFloor) {
  world.a.column = 5;  // x 32
  world.a.frame_name = F::debout;
  world.b.column = 20;  // x 152
  world.b.frame_name = F::debout;
  pose_and_draw();
  EXPECT_EQ(pixel(32, 96), blue_index);  // A's back on its left
  EXPECT_EQ(pixel(51, 175), blue_index);
  EXPECT_EQ(pixel(32, 95), floor_index);
  EXPECT_EQ(pixel(32, 176), floor_index);
  EXPECT_EQ(pixel(52, 96), floor_index);   // red is left out
  EXPECT_EQ(pixel(37, 106), floor_index);  // and so is what matched it
  EXPECT_EQ(pixel(191, 96), green_index);  // B's back on its right
  EXPECT_EQ(pixel(172, 175), green_index);
  EXPECT_EQ(pixel(171, 96), floor_index);
  EXPECT_EQ(pixel(186, 106), floor_index);
  EXPECT_EQ(world.a.draw_x, 32);
  EXPECT_EQ(world.b.draw_y, 96);
  EXPECT_EQ(world.b.draw_variant, V::normal);

  // Turned round, each the other way.
  world.a.frame_name = F::deboutR;
  world.b.frame_name = F::deboutR;
  world.a.column = 25;  // x 192
  world.b.column = 10;  // x 72
  p.clear_screen(floor_index);
  pose_and_draw();
  EXPECT_EQ(pixel(231, 96), blue_index);
  EXPECT_EQ(pixel(211, 96), floor_index);
  EXPECT_EQ(pixel(72, 96), green_index);
  EXPECT_EQ(pixel(92, 96), floor_index);
}

// A hold frame keeps the picture and variant of the frame before it, drawn
// at the fighter's column of this frame.
TEST_F(FightersOnThePage, HoldFrameKeepsThePictureShownBefore) {
  world.a.column = 5;
  world.a.frame_name = F::touche3R;
  world.b.column = 20;
  world.b.frame_name = F::debout;
  pose_and_draw();
  const int picture = world.a.sprite_image;
  world.a.frame_name = F::touche4R;
  world.a.column = 4;
  p.clear_screen(floor_index);
  pose_and_draw();
  EXPECT_EQ(world.a.sprite_image, picture);
  EXPECT_EQ(world.a.draw_variant, V::inverse);
  EXPECT_EQ(pixel(24 + 39, 96), blue_index);
}

// Where they overlap, B is drawn over A, except over A kneeling in the leg
// chop or lying dead.
TEST_F(FightersOnThePage, KneelingADrawnOverB) {
  struct Case {
    game::Posture posture;
    SpriteFrame frame;
    int b_column;  // B's solid half over A's
    int on_top;
  } cases[] = {
      {game::Posture::debout, F::debout, 8, green_index},
      {game::Posture::genou, F::genou2, 8, blue_index},
      {game::Posture::mortdecapR, F::deboutR, 11, blue_index},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::name(c.posture)));
    world.a.column = 10;
    world.a.posture = c.posture;
    world.a.frame_name = c.frame;
    world.b.column = c.b_column;
    world.b.frame_name = F::debout;
    pose_and_draw();
    const int overlap = c.frame == F::deboutR ? 105 : 85;
    EXPECT_EQ(pixel(overlap, 120), c.on_top);
  }
}

// A picture that failed to load is reported on every frame that draws it.
TEST_F(FightersOnThePage, MissingPictureIsReportedWhereItIsDrawn) {
  world.a.column = 5;
  world.a.posture = game::Posture::genou;
  world.a.frame_name = F::genou1;  // genou1.gif is missing
  world.b.column = 20;
  world.b.frame_name = F::debout;
  pose_and_draw();
  EXPECT_EQ(world.a.sprite_image, -1);
  ASSERT_EQ(p.errors.size(), 3u);  // the transparent colour, the draw, the second draw
  for (const auto& box : p.errors) EXPECT_EQ(box.code, platform::error_invalid_handle);
}

}  // namespace
