#include "../families.h"
#include "creatures.h"
#include "warrior.h"

namespace assetgen {

void make_figures(const std::string& root) {
  using namespace figures;
  for (char fighter : {'A', 'B'}) {
    Look look = warrior_look(fighter);
    for (const FighterPicture& picture : fighter_pictures())
      write_gif(root, std::string("PC/sprites") + fighter + "/" + picture.name, draw_fighter_picture(picture, look));
  }
  for (const auto& family : {severed_head_pictures(), sorcerer_pictures(), princess_pictures(), goblin_pictures()})
    for (const NamedPicture& picture : family) write_gif(root, picture.path, picture.image);
}

}  // namespace assetgen
