// The families of assets; each writes its files beneath root (the folder
// that holds PC/).
#pragma once

#include <string>

namespace assetgen {

void make_stages(const std::string& root);   // PC/stage
void make_menus(const std::string& root);    // PC/menu
void make_effects(const std::string& root);  // PC/sprites: spurts, blood, fire
void make_sounds(const std::string& root);   // PC/sound
void make_figures(const std::string& root);  // PC/spritesA, PC/spritesB, and the
                                             // sorcerer, princess and goblin in PC/sprites

}  // namespace assetgen
