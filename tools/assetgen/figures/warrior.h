// The two warriors: one build, one table of poses, two sets of colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "body.h"

namespace assetgen::figures {

// One fighter picture: its file name, width (the box it is drawn into when
// mirrored; 80 rows high) and pose.
struct FighterPicture {
  std::string name;  // e.g. "debout.gif"
  int width = 40;
  Pose pose;
  std::optional<double> tumble = {};  // a roll: the curled ball's turn instead of the pose
  double web = 0;  // the web spin: how far round the body the blade's blur trails behind it, in degrees
};

const std::vector<FighterPicture>& fighter_pictures();
const FighterPicture& fighter_picture(const std::string& name);

Build warrior_build();
Look warrior_look(char fighter);  // 'A' or 'B'

IndexedImage draw_fighter_picture(const FighterPicture& picture, const Look& look);

// Where the rules put a blow's point on a strike picture: the 8x8 text cell
// (its top-left pixel in the picture) that the blade's point, the foot or
// the head must reach.
enum class Striker { blade, foot, head };
struct StrikeCell {
  std::string move;
  std::string picture;
  int cell_x = 0, cell_y = 0;
  Striker striker = Striker::blade;
};
const std::vector<StrikeCell>& strike_cells();

// The point of the striker on a picture, from its pose.
Vec strike_point(const FighterPicture& picture, Striker striker);

}  // namespace assetgen::figures
