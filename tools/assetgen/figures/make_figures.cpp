/*
 * Draws every fighter picture for warriors A and B in each one's look and writes each as a GIF
 * under that warrior's folder. It then adds review panels, move strips from A's set only and
 * strike panels for both, and writes the head, sorcerer, princess and goblin pictures with one
 * strip per family.
 */
#include "../families.h"
#include "../fight_colours.h"
#include "creatures.h"
#include "model/assets.h"
#include "sheet.h"
#include "warrior.h"

namespace assetgen {

void make_figures(const std::string& root) {
  using namespace figures;
  for (char fighter : {'A', 'B'}) {
    const Look look = warrior_look(fighter);
    const std::string folder = fighter == 'A' ? assets::fighter_a_folder : assets::fighter_b_folder;
    PictureSet drawn;
    for (const FighterPicture& picture : fighter_pictures()) {
      // Keying the set by picture name lets the sheet helpers look frames up by name.
      drawn[picture.name] = draw_fighter_picture(picture, look);
      write_gif(root, folder + picture.name, drawn[picture.name]);
    }
    if (fighter == 'A') add_move_strips(drawn);
    add_strike_panels(drawn, fighter);
  }
  const std::pair<const char*, std::vector<NamedPicture>> families[] = {
      {"severed head", severed_head_pictures()},
      {"sorcerer and princess", [] {
         auto both = sorcerer_pictures();
         for (auto& p : princess_pictures()) both.push_back(p);
         return both;
       }()},
      {"goblin: walk, laugh", goblin_pictures()},
  };
  for (const auto& [label, family] : families) {
    std::vector<IndexedImage> pictures;
    for (const NamedPicture& picture : family) {
      write_gif(root, picture.path, picture.image);
      pictures.push_back(picture.image);
    }
    // The creature canvases are all cleared to key red, so that colour becomes the strip's
    // backdrop.
    add_sheet_panel(std::string("move: ") + label, strip(pictures, fight::key_red));
  }
}

}  // namespace assetgen
