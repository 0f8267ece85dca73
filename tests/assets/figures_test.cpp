// The figures: the two warriors' pictures, the severed head and its shadow,
// the sorcerer, the princess and the goblin, checked against what the fight
// does with them: the boxes they are drawn into, the see-through red, the
// cells the blows are judged in, and the sixteen colours of each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "asset_files.h"
#include "model/assets.h"
#include "platform/headless/headless_platform.h"

using namespace assets_test;
namespace pic = assets::fighter_picture;
using platform::DecodedPicture;
using platform::HeadlessPlatform;

namespace {

const Rgb key_red{255, 0, 0};

// Each fighter picture with the width of the box the game mirrors it into
// (0: the two roll balls, never mirrored, so any width of at most 40 serves).
const std::map<std::string, int> fighter_boxes = {
    {pic::assis1, 40}, {pic::assis2, 40}, {pic::attente1, 40}, {pic::attente2, 48},
    {pic::attente3, 48}, {pic::cou2, 48}, {pic::cou3, 73}, {pic::debout, 40}, {pic::decap1, 40},
    {pic::decap2, 40}, {pic::decap3, 48}, {pic::decap4, 64}, {pic::devant1, 40},
    {pic::devant2, 40}, {pic::devant3, 64}, {pic::front1, 48}, {pic::front2, 48},
    {pic::front3, 64}, {pic::genou1, 40}, {pic::genou3, 64}, {pic::marche1, 40},
    {pic::marche2, 40}, {pic::marche3, 40}, {pic::mort2, 48}, {pic::mort3, 48}, {pic::mort4, 64},
    {pic::pied1, 48}, {pic::pied2, 48}, {pic::protegeD, 48}, {pic::protegeH, 48},
    {pic::retourne1, 40}, {pic::retourne2, 40}, {pic::retourne3, 40}, {pic::roulade1, 40},
    {pic::roulade2, 40}, {pic::roulade3, 0}, {pic::roulade5, 0}, {pic::saut1, 48},
    {pic::saut2, 48}, {pic::tete1, 48}, {pic::tete2, 40}, {pic::toile1, 48}, {pic::toile2, 48},
    {pic::toile3, 48}, {pic::toile4, 64}, {pic::tombe1, 48}, {pic::tombe2, 64}, {pic::tombe3, 64},
    {pic::touche1, 40}, {pic::touche2, 40}, {pic::vainqueur1, 40}, {pic::vainqueur2, 40},
    {pic::vainqueur3, 40},
};

std::vector<std::string> fighter_paths() {
  std::vector<std::string> paths;
  for (const char* folder : {assets::fighter_a_folder, assets::fighter_b_folder})
    for (const auto& [name, box] : fighter_boxes) paths.push_back(folder + name);
  return paths;
}

// The other figures: the most they may measure, and whether the file carries
// its own see-through colour (the goblin: the game sets none for it) or shows
// pure red where the game makes the entry nearest red see-through.
struct Figure {
  std::string path;
  int max_width, max_height;
  bool own_transparency;
};
const Figure other_figures[] = {
    {assets::severed_head(1), 24, 12, false}, {assets::severed_head(2), 24, 12, false},
    {assets::severed_head(3), 24, 12, false}, {assets::severed_head(4), 24, 12, false},
    {assets::severed_head(5), 24, 12, false}, {assets::severed_head(6), 24, 12, false},
    {assets::head_shadow, 24, 8, false}, {assets::sorcerer_1, 64, 80, false},
    {assets::sorcerer_2, 64, 80, false}, {assets::princess, 64, 80, false},
    {assets::goblin[0], 48, 32, true}, {assets::goblin[1], 48, 32, true},
    {assets::goblin[2], 48, 32, true}, {assets::goblin[3], 48, 32, true},
    {assets::goblin[4], 48, 32, true}, {assets::goblin[5], 48, 32, true},
};

int figure_pixels(const DecodedPicture& file) {
  int count = 0;
  for (int y = 0; y < file.height; ++y)
    for (int x = 0; x < file.width; ++x)
      count += file.transparent >= 0 ? index_at(file, x, y) != file.transparent
                                     : !(colour_at(file, x, y) == key_red);
  return count;
}

// The table above speaks of exactly the pictures the manifest names.
TEST(FighterPictures, AreTheManifestsOwn) {
  std::set<std::string> listed;
  for (const auto& [name, box] : fighter_boxes) listed.insert(name);
  EXPECT_EQ(listed, std::set<std::string>(std::begin(assets::fighter_pictures),
                                          std::end(assets::fighter_pictures)));
}

TEST(FighterPictures, FillTheirBoxesOnPureRed) {
  for (const std::string& path : fighter_paths()) {
    const DecodedPicture file = picture(path);
    const int box = fighter_boxes.at(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(file.height, 80) << path;
    if (box) {
      EXPECT_EQ(file.width, box) << path;
    } else {
      EXPECT_LE(file.width, 40) << path;
    }
    EXPECT_EQ(file.transparent, -1) << path << ": the game makes red see-through itself";
    ASSERT_GT(file.width * file.height, 0) << path;
    EXPECT_EQ(colour_at(file, 0, 0), key_red) << path;
    const int figure = figure_pixels(file);
    EXPECT_GT(figure, 150) << path;
    EXPECT_LT(figure, file.width * file.height / 2) << path << ": the background is pure red";
  }
}

TEST(OtherFigures, FitWhereTheGameDrawsThem) {
  for (const Figure& figure : other_figures) {
    const DecodedPicture file = picture(figure.path);
    EXPECT_GT(file.width, 0) << figure.path;
    EXPECT_LE(file.width, figure.max_width) << figure.path;
    EXPECT_LE(file.height, figure.max_height) << figure.path;
    EXPECT_EQ(file.transparent >= 0, figure.own_transparency) << figure.path;
    if (!figure.own_transparency) {
      EXPECT_EQ(colour_at(file, 0, 0), key_red) << figure.path;
    }
    EXPECT_GT(figure_pixels(file), file.width * file.height / 8) << figure.path;
  }
}

// On every stage each figure, loaded as the fight loads it and drawn with the
// entry nearest pure red see-through (the goblin with its own), shows all of
// itself in exactly its own colours and nothing of its background.
TEST(Figures, ShowWholeInTheirOwnColoursOnEveryStage) {
  std::vector<std::string> paths = fighter_paths();
  for (const Figure& figure : other_figures) paths.push_back(figure.path);
  for (const char* stage : {"plaine", "foret", "trone", "arene"}) {
    HeadlessPlatform p(root());
    p.set_screen_mode(platform::ScreenMode::colours_16);
    const auto stage_image =
        p.load_image(assets::stage_scene(stage), platform::LoadMode::own_palette);
    ASSERT_LT(stage_image, -1) << stage;
    p.copy_palette(stage_image, platform::screen_page);
    p.set_palette_colour(15, HeadlessPlatform::rgb32_colour(255, 255, 255));
    const int unused = 12;  // a scenery entry no figure colour is near
    for (const std::string& path : paths) {
      const DecodedPicture file = picture(path);
      const auto image = p.load_image(path);
      ASSERT_LT(image, -1) << path;
      if (file.transparent < 0) p.set_transparent_colour(p.nearest_palette_index(255, 0, 0), image);
      p.clear_screen(unused);
      p.draw_image(image, 0, 96);
      const platform::Frame frame = p.snapshot();
      int shown = 0;
      for (int y = 0; y < file.height; ++y)
        for (int x = 0; x < file.width; ++x) {
          const int value = frame.pixels[std::size_t(96 + y) * 320 + x];
          if (value == unused) continue;
          ++shown;
          ASSERT_EQ(rgb(frame.colours[value]), colour_at(file, x, y))
              << stage << " " << path << " " << x << "," << y;
        }
      EXPECT_EQ(shown, figure_pixels(file)) << stage << " " << path;
    }
    EXPECT_TRUE(p.error_boxes().empty()) << stage;
  }
}

// The warriors must stay apart on every stage: their tunics end on different
// entries of the stage's sixteen.
TEST(FighterPictures, TheTwoWarriorsKeepTheirOwnColoursOnEveryStage) {
  for (const char* stage : {"plaine", "foret", "trone", "arene"}) {
    const DecodedPicture stage_picture = picture(assets::stage_scene(stage));
    const std::vector<platform::Colour> colours(stage_picture.palette.begin(),
                                                stage_picture.palette.begin() + 16);
    std::set<int> entries[2];
    for (int fighter : {0, 1}) {
      const DecodedPicture file = picture(
          std::string(fighter ? assets::fighter_b_folder : assets::fighter_a_folder) + pic::debout);
      for (int y = 0; y < file.height; ++y)
        for (int x = 0; x < file.width; ++x)
          entries[fighter].insert(nearest(colours, colour_at(file, x, y)));
    }
    std::vector<int> only_a, only_b;
    std::set_difference(entries[0].begin(), entries[0].end(), entries[1].begin(), entries[1].end(),
                        std::back_inserter(only_a));
    std::set_difference(entries[1].begin(), entries[1].end(), entries[0].begin(), entries[0].end(),
                        std::back_inserter(only_b));
    EXPECT_FALSE(only_a.empty() || only_b.empty()) << stage;
  }
}

// On each strike frame the rules judge the blow in one text cell of the
// picture (the picture's top is text row 13, its left edge the fighter's back
// column): the blade's point, the foot or the head must be drawn there. The
// roll's kick is judged just beyond the never-mirrored ball, on whichever
// side it rolls toward, so no picture can show it.
TEST(FighterPictures, StrikeFramesReachTheCellTheBlowIsJudgedIn) {
  struct Strike {
    const char* move;
    const char* picture;
    int column, row;  // from the back column, from the picture's top row
  };
  const Strike strikes[] = {
      {"neck chop", pic::cou3, 7, 3},       {"beheading spin", pic::cou3, 6, 3},
      {"body chop", pic::devant3, 6, 5},    {"leg chop", pic::genou3, 7, 7},
      {"overhead chop", pic::front3, 7, 2}, {"web spin", pic::toile4, 5, 5},
      {"kick", pic::pied2, 5, 7},           {"head butt", pic::tete2, 4, 3},
  };
  for (const char* folder : {assets::fighter_a_folder, assets::fighter_b_folder})
    for (const Strike& strike : strikes) {
      const DecodedPicture file = picture(std::string(folder) + strike.picture);
      int covered = 0;
      for (int y = 8 * strike.row; y < 8 * strike.row + 8; ++y)
        for (int x = 8 * strike.column; x < 8 * strike.column + 8 && x < file.width; ++x)
          covered += !(colour_at(file, x, y) == key_red);
      EXPECT_GE(covered, 6) << folder << strike.picture << ": the " << strike.move
                            << " misses its cell";
    }
}

// A figure that reaches its picture's edge is cut flat there on the screen:
// a raised blade ends in a stub, a boot or a hand in a straight line. So no
// fighter picture touches its top row, its back (left) column or its front
// (right) column, but for the two blows whose point is the body itself: the
// kick's foot and the head butt's head reach the front edge. The bottom row
// is the ground.
TEST(FighterPictures, StayInsideTheirBoxes) {
  const std::set<std::string> reaching_the_front = {pic::pied2, pic::tete2};
  for (const std::string& path : fighter_paths()) {
    const DecodedPicture file = picture(path);
    const bool front_free = !reaching_the_front.count(path.substr(path.rfind('/') + 1));
    for (int y = 0; y < file.height; ++y)
      for (int x = 0; x < file.width; ++x) {
        const bool on_edge = y == 0 || x == 0 || (front_free && x == file.width - 1);
        ASSERT_FALSE(on_edge && !(colour_at(file, x, y) == key_red))
            << path << " is cut at " << x << "," << y;
      }
  }
}

// While the warrior turns round, seen from the front or three quarters on,
// his sword stays in sight: a blade lying along his near arm hides behind it.
TEST(FighterPictures, TheTurnShowsTheBlade) {
  const Rgb steel{176, 184, 200};
  for (const char* folder : {assets::fighter_a_folder, assets::fighter_b_folder})
    for (const char* turn : {pic::retourne1, pic::retourne2, pic::retourne3}) {
      const DecodedPicture file = picture(std::string(folder) + turn);
      int blade = 0;
      for (int y = 0; y < file.height; ++y)
        for (int x = 0; x < file.width; ++x) blade += colour_at(file, x, y) == steel;
      EXPECT_GE(blade, 12) << folder << turn;
    }
}

// The game never moves a fighter's picture up or down: a jump is drawn high
// in the picture, a body on the ground low in it.
TEST(FighterPictures, JumpsAreDrawnHighAndTheFallenLow) {
  struct Band {
    const char* picture;
    int first_empty_row, last_empty_row;
  };
  const Band bands[] = {
      {pic::saut2, 64, 79},  // the feet are off the ground at the jump's top
      {pic::tombe2, 0, 47},   {pic::mort4, 0, 55},    {pic::decap4, 0, 55},  // lying on the ground
      {pic::roulade1, 0, 47}, {pic::roulade2, 0, 47}, {pic::roulade3, 0, 47},
      {pic::roulade5, 0, 47},
  };
  for (const char* folder : {assets::fighter_a_folder, assets::fighter_b_folder})
    for (const Band& band : bands) {
      const DecodedPicture file = picture(std::string(folder) + band.picture);
      for (int y = band.first_empty_row; y <= band.last_empty_row && y < file.height; ++y)
        for (int x = 0; x < file.width; ++x)
          ASSERT_EQ(colour_at(file, x, y), key_red)
              << folder << band.picture << " " << x << "," << y;
    }
}

}  // namespace
