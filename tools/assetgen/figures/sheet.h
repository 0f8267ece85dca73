// The contact sheet's review panels for the figures: each move's pictures in
// the order the game shows them, and each strike picture over the text-cell
// grid with the cell its blow is judged in marked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../image_io.h"

namespace assetgen::figures {

using PictureSet = std::map<std::string, IndexedImage>;  // by picture file name

// Pictures (all on the same key background) side by side on a neutral
// backdrop, bottoms aligned.
IndexedImage strip(const std::vector<IndexedImage>& pictures, int background);

// A strip per move of one warrior, as fighter A facing right sees it.
void add_move_strips(const PictureSet& warrior);

// A warrior's strike pictures over the text-cell grid, the judged cell marked.
void add_strike_panels(const PictureSet& warrior, char fighter);

}  // namespace assetgen::figures
