// The figures other than the two warriors: the severed head and its shadow,
// the sorcerer, the princess and the goblin. Each function draws its
// pictures, writes them beneath root and returns them in order for the
// contact sheet's strips.
#pragma once

#include <string>
#include <vector>

#include "../image_io.h"

namespace assetgen::figures {

struct NamedPicture {
  std::string path;  // beneath root, e.g. "PC/sprites/gnome1.gif"
  IndexedImage image;
};

// The tumbling head "tetedecap1" to "tetedecap6" and its shadow "teteombre".
std::vector<NamedPicture> severed_head_pictures();
// "thulk1" standing and "thulk2" casting, facing left.
std::vector<NamedPicture> sorcerer_pictures();
// "ysmera", facing left.
std::vector<NamedPicture> princess_pictures();
// The walk "gnome1" to "gnome4" and the laugh "gnomerire1", "gnomerire2".
std::vector<NamedPicture> goblin_pictures();

}  // namespace assetgen::figures
