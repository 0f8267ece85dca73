#include "sheet.h"

#include <algorithm>

#include "../fight_colours.h"
#include "canvas.h"
#include "warrior.h"

namespace assetgen::figures {

namespace {

// Panel colours, in entries no figure uses.
constexpr std::uint8_t backdrop = 1, gap_colour = 2, grid_colour = 11, mark_colour = 12;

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
      target.put(left + x, top + y, value == background ? backdrop : value);
    }
}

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
  // clang-format off: a move a row
  static const std::vector<MoveStrip> strips = {
      {"walk", {{"marche1.gif"}, {"marche2.gif"}, {"marche3.gif"}, {"debout.gif"}}},
      {"idle", {{"debout.gif"}, {"attente1.gif"}, {"attente2.gif"}, {"attente3.gif"}, {"attente2.gif"}, {"attente1.gif"}}},
      {"jump", {{"saut1.gif"}, {"saut2.gif"}, {"saut1.gif"}, {"debout.gif"}}},
      {"crouch", {{"assis1.gif"}, {"assis2.gif"}, {"assis1.gif"}, {"debout.gif"}}},
      {"forward roll", {{"roulade1.gif"}, {"roulade2.gif"}, {"roulade3.gif"}, {"roulade2.gif", true},
                        {"roulade5.gif"}, {"roulade1.gif", true}, {"debout.gif"}}},
      {"backward roll", {{"roulade1.gif", true}, {"roulade5.gif"}, {"roulade2.gif", true}, {"roulade3.gif"},
                         {"roulade2.gif"}, {"roulade1.gif"}, {"debout.gif"}}},
      {"turn", {{"retourne1.gif"}, {"retourne2.gif"}, {"retourne3.gif"}, {"debout.gif", true}}},
      {"guards", {{"marche1.gif"}, {"protegeH.gif"}, {"protegeD.gif"}}},
      {"neck chop", {{"saut1.gif"}, {"protegeH.gif"}, {"cou2.gif"}, {"cou3.gif"}, {"cou2.gif"}}},
      {"body chop", {{"devant1.gif"}, {"devant2.gif"}, {"devant3.gif"}, {"devant2.gif"}, {"debout.gif"}}},
      {"leg chop", {{"assis2.gif"}, {"genou1.gif"}, {"assis2.gif"}, {"genou3.gif"}, {"assis2.gif"}}},
      {"overhead chop", {{"front1.gif"}, {"front2.gif"}, {"front3.gif"}, {"front2.gif"}, {"debout.gif"}}},
      {"web spin", {{"toile1.gif"}, {"toile2.gif"}, {"toile3.gif"}, {"toile4.gif"}, {"debout.gif"}}},
      {"kick", {{"pied1.gif"}, {"pied2.gif"}, {"pied1.gif"}, {"debout.gif"}}},
      {"head butt", {{"tete1.gif"}, {"tete2.gif"}, {"tete1.gif"}, {"debout.gif"}}},
      {"beheading spin", {{"retourne1.gif"}, {"retourne2.gif"}, {"retourne3.gif"}, {"protegeH.gif"}, {"cou2.gif"},
                          {"cou3.gif"}}},
      {"recoil", {{"touche2.gif"}, {"touche1.gif"}, {"touche2.gif"}, {"debout.gif"}}},
      {"fall", {{"tombe1.gif"}, {"tombe2.gif"}, {"tombe3.gif"}, {"debout.gif"}}},
      {"dying", {{"assis1.gif"}, {"mort2.gif"}, {"mort3.gif"}, {"mort4.gif"}}},
      {"beheaded", {{"decap1.gif"}, {"decap2.gif"}, {"decap3.gif"}, {"decap4.gif"}}},
      {"victory", {{"vainqueur1.gif"}, {"vainqueur2.gif"}, {"vainqueur3.gif"}, {"vainqueur2.gif"}}},
  };
  // clang-format on
  return strips;
}

}  // namespace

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
    place(image, picture, left, spacing + height - picture.height, background);
    left += picture.width + spacing;
  }
  return image;
}

void add_move_strips(const PictureSet& warrior) {
  for (const MoveStrip& move : move_strips()) {
    std::vector<IndexedImage> frames;
    for (const StripFrame& frame : move.frames) {
      const IndexedImage& picture = warrior.at(frame.picture);
      frames.push_back(frame.mirrored ? mirrored(picture) : picture);
    }
    add_sheet_panel(std::string("move: ") + move.label, strip(frames, fight::key_red));
  }
}

void add_strike_panels(const PictureSet& warrior, char fighter) {
  // Three strikes to a panel keeps each panel small enough to be shown doubled.
  const std::vector<StrikeCell>& cells = strike_cells();
  constexpr int per_panel = 3, margin = 10;
  for (std::size_t first = 0; first < cells.size(); first += per_panel) {
    const std::size_t last = std::min(cells.size(), first + per_panel);
    int width = margin;
    std::string label = std::string("strikes ") + fighter + ":";
    for (std::size_t i = first; i < last; ++i) {
      width += std::max(warrior.at(cells[i].picture).width, cells[i].cell_x + 8) + margin;
      label += " " + cells[i].move + (i + 1 < last ? "," : "");
    }
    IndexedImage image = panel(width, 80 + 2 * margin);
    int left = margin;
    for (std::size_t i = first; i < last; ++i) {
      const StrikeCell& cell = cells[i];
      const IndexedImage& picture = warrior.at(cell.picture);
      const int tile_width = std::max(picture.width, cell.cell_x + 8);
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < tile_width; ++x)
          image.put(left + x, margin + y, x % 8 == 0 || y % 8 == 0 ? grid_colour : backdrop);
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
          if (picture.at(x, y) != fight::key_red) image.put(left + x, margin + y, picture.at(x, y));
      // The judged cell, ringed just outside so its contents stay visible.
      for (int k = -1; k <= 8; ++k) {
        image.put(left + cell.cell_x + k, margin + cell.cell_y - 1, mark_colour);
        image.put(left + cell.cell_x + k, margin + cell.cell_y + 8, mark_colour);
        image.put(left + cell.cell_x - 1, margin + cell.cell_y + k, mark_colour);
        image.put(left + cell.cell_x + 8, margin + cell.cell_y + k, mark_colour);
      }
      left += tile_width + margin;
    }
    add_sheet_panel(label, image);
  }
}

}  // namespace assetgen::figures
