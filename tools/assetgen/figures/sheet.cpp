/*
 * Builds the contact sheet's review panels and hands each to add_sheet_panel. panel() gives an
 * image on the figure palette with four panel colours in spare entries. place() copies a picture
 * in, swapping its key colour for the backdrop. strip() lines pictures up bottom-aligned. The move
 * strips look frames up by name in a warrior's PictureSet, mirroring where flagged, and the strike
 * panels lay strike pictures over an 8-pixel grid with the judged cell ringed.
 */
#include "sheet.h"

#include <algorithm>

#include "../fight_colours.h"
#include "canvas.h"
#include "warrior.h"
#include "model/assets.h"

namespace assetgen::figures {

namespace pic = assets::fighter_picture;

namespace {

// Panel colours, in entries no figure uses.
constexpr std::uint8_t backdrop = 1, gap_colour = 2, grid_colour = 11, mark_colour = 12;

// The panel starts filled with the gap colour, so any area no picture covers reads as gap.
IndexedImage panel(int width, int height) {
  IndexedImage image(width, height, figure_palette(), gap_colour);
  image.palette[backdrop] = {104, 116, 104};
  image.palette[gap_colour] = {40, 40, 48};
  image.palette[grid_colour] = {84, 94, 84};
  image.palette[mark_colour] = {255, 255, 0};
  return image;
}

// Copies a picture into the panel at (left, top), its key colour as backdrop.
void place(IndexedImage& target, const IndexedImage& picture, int left, int top, int background) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const int value = picture.at(x, y);
      // The key colour becomes the backdrop, and every other index is copied unchanged.
      target.put(left + x, top + y, value == background ? backdrop : value);
    }
}

// A frame names its picture in the warrior's PictureSet.
struct StripFrame {
  const char* picture;
  bool mirrored = false;  // shown mirrored into its box, as the game does within a move
};
struct MoveStrip {
  const char* label;
  std::vector<StripFrame> frames;
};

// Each move's pictures in the order the game shows them to fighter A facing
// right (a chop's wind-up, swing, strike and recovery; a roll's six steps).
const std::vector<MoveStrip>& move_strips() {
  // A move a row.
  // clang-format off
  static const std::vector<MoveStrip> strips = {
      {"walk", {{pic::marche1}, {pic::marche2}, {pic::marche3}, {pic::debout}}},
      {"idle", {{pic::debout}, {pic::attente1}, {pic::attente2}, {pic::attente3}, {pic::attente2}, {pic::attente1}}},
      {"jump", {{pic::saut1}, {pic::saut2}, {pic::saut1}, {pic::debout}}},
      {"crouch", {{pic::assis1}, {pic::assis2}, {pic::assis1}, {pic::debout}}},
      {"forward roll", {{pic::roulade1}, {pic::roulade2}, {pic::roulade3}, {pic::roulade2, true},
                        {pic::roulade5}, {pic::roulade1, true}, {pic::debout}}},
      {"backward roll", {{pic::roulade1, true}, {pic::roulade5}, {pic::roulade2, true}, {pic::roulade3},
                         {pic::roulade2}, {pic::roulade1}, {pic::debout}}},
      {"turn", {{pic::retourne1}, {pic::retourne2}, {pic::retourne3}, {pic::debout, true}}},
      {"guards", {{pic::marche1}, {pic::protegeH}, {pic::protegeD}}},
      {"neck chop", {{pic::saut1}, {pic::protegeH}, {pic::cou2}, {pic::cou3}, {pic::cou2}}},
      {"body chop", {{pic::devant1}, {pic::devant2}, {pic::devant3}, {pic::devant2}, {pic::debout}}},
      {"leg chop", {{pic::assis2}, {pic::genou1}, {pic::assis2}, {pic::genou3}, {pic::assis2}}},
      {"overhead chop", {{pic::front1}, {pic::front2}, {pic::front3}, {pic::front2}, {pic::debout}}},
      {"web spin", {{pic::toile1}, {pic::toile2}, {pic::toile3}, {pic::toile4}, {pic::debout}}},
      {"kick", {{pic::pied1}, {pic::pied2}, {pic::pied1}, {pic::debout}}},
      {"head butt", {{pic::tete1}, {pic::tete2}, {pic::tete1}, {pic::debout}}},
      {"beheading spin", {{pic::retourne1}, {pic::retourne2}, {pic::retourne3}, {pic::protegeH}, {pic::cou2},
                          {pic::cou3}}},
      {"recoil", {{pic::touche2}, {pic::touche1}, {pic::touche2}, {pic::debout}}},
      {"fall", {{pic::tombe1}, {pic::tombe2}, {pic::tombe3}, {pic::debout}}},
      {"dying", {{pic::assis1}, {pic::mort2}, {pic::mort3}, {pic::mort4}}},
      {"beheaded", {{pic::decap1}, {pic::decap2}, {pic::decap3}, {pic::decap4}}},
      {"victory", {{pic::vainqueur1}, {pic::vainqueur2}, {pic::vainqueur3}, {pic::vainqueur2}}},
  };
  // clang-format on
  return strips;
}

}  // namespace

// The width is the spacing plus each picture's width and spacing, and the height is the tallest
// picture plus spacing above and below. Two 80-tall pictures, 40 and 48 wide, give 3+43+51 = 97 by
// 86.
IndexedImage strip(const std::vector<IndexedImage>& pictures, int background) {
  constexpr int spacing = 3;
  int width = spacing, height = 0;
  for (const IndexedImage& picture : pictures) {
    width += picture.width + spacing;
    height = std::max(height, picture.height);
  }
  IndexedImage image = panel(width, height + 2 * spacing);
  int left = spacing;
  for (const IndexedImage& picture : pictures) {
    // The top is offset by the height difference, so bottoms align. A 32-tall picture beside
    // 80-tall ones starts at row 51.
    place(image, picture, left, spacing + height - picture.height, background);
    left += picture.width + spacing;
  }
  return image;
}

void add_move_strips(const PictureSet& warrior) {
  for (const MoveStrip& move : move_strips()) {
    std::vector<IndexedImage> frames;
    for (const StripFrame& frame : move.frames) {
      // std::map::at throws std::out_of_range if a frame names a picture the set lacks.
      const IndexedImage& picture = warrior.at(frame.picture);
      frames.push_back(frame.mirrored ? mirrored(picture) : picture);
    }
    add_sheet_panel(std::string("move: ") + move.label, strip(frames, fight::key_red));
  }
}

// Cells are taken three at a time; a final group may hold fewer.
void add_strike_panels(const PictureSet& warrior, char fighter) {
  // Three strikes to a panel keeps each panel small enough to be shown doubled.
  const std::vector<StrikeCell>& cells = strike_cells();
  constexpr int per_panel = 3, margin = 10;
  for (std::size_t first = 0; first < cells.size(); first += per_panel) {
    const std::size_t last = std::min(cells.size(), first + per_panel);
    int width = margin;
    std::string label = std::string("strikes ") + fighter + ":";
    for (std::size_t i = first; i < last; ++i) {
      // Each tile is at least cell_x+8 wide, so the grid always spans the judged cell. Neck chop
      // (cou3, 73 wide, cell_x 56) takes 73, while the roll kick (roulade3, 40 wide, cell_x 40)
      // takes 48.
      width += std::max(warrior.at(cells[i].picture).width, cells[i].cell_x + 8) + margin;
      label += " " + cells[i].move + (i + 1 < last ? "," : "");
    }
    // The tile height is 80, the height every fighter picture is drawn at.
    IndexedImage image = panel(width, 80 + 2 * margin);
    int left = margin;
    for (std::size_t i = first; i < last; ++i) {
      const StrikeCell& cell = cells[i];
      const IndexedImage& picture = warrior.at(cell.picture);
      const int tile_width = std::max(picture.width, cell.cell_x + 8);
      // Grid lines fall on every eighth row and column, counted from the tile's corner, matching
      // the text cells.
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < tile_width; ++x)
          image.put(left + x, margin + y, x % 8 == 0 || y % 8 == 0 ? grid_colour : backdrop);
      // Key red pixels are skipped, so the grid shows through around the figure.
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
          if (picture.at(x, y) != fight::key_red) image.put(left + x, margin + y, picture.at(x, y));
      // The judged cell, ringed just outside so its contents stay visible.
      for (int k = -1; k <= 8; ++k) {
        // The ring sits one pixel outside the 8 by 8 cell on all four sides. k runs from -1 to 8,
        // so its corners are closed.
        image.put(left + cell.cell_x + k, margin + cell.cell_y - 1, mark_colour);
        image.put(left + cell.cell_x + k, margin + cell.cell_y + 8, mark_colour);
        image.put(left + cell.cell_x - 1, margin + cell.cell_y + k, mark_colour);
        image.put(left + cell.cell_x + 8, margin + cell.cell_y + k, mark_colour);
      }
      // The next tile starts after this tile's width plus the margin, the same sum used to size
      // the panel.
      left += tile_width + margin;
    }
    add_sheet_panel(label, image);
  }
}

}  // namespace assetgen::figures
