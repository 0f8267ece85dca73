#include "warrior.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../fight_colours.h"
#include "../paint.h"
#include "model/assets.h"

namespace assetgen::figures {

namespace pic = assets::fighter_picture;

namespace {

// Moves the figure so that it rests on the ground line, centred on x.
void settle(IndexedImage& image, std::uint8_t background, int centre_x) {
  int left = image.width, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != background) left = std::min(left, x), right = std::max(right, x), bottom = y;
  if (right < 0) return;
  int dx = centre_x - (left + right + 1) / 2, dy = image.height - 1 - bottom;
  IndexedImage moved = image;
  std::fill(moved.pixels.begin(), moved.pixels.end(), background);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != background) moved.put(x + dx, y + dy, image.at(x, y));
  image = moved;
}

// The guard the warrior stands, walks and turns in: both hands on the hilt
// at his belt, the blade slanting up across his chest over the back
// shoulder. Nothing of him reaches the last seven columns of his cell, so
// once he has walked off to the left edge of the arena the tree there hides
// him whole. Seen three quarters from the front the slanting blade would lie
// hidden behind the near arm, so a turn may hold it more upright.
Pose guard(Pose pose, double sword = 215) {
  pose.right_upper = -20;
  pose.right_fore = 40;
  pose.sword = sword;
  return pose;
}

std::vector<FighterPicture> make_pictures() {
  constexpr SwordHold one_hand = SwordHold::right_hand;
  // A picture's pose a row, its angles lined up. Every figure stays inside
  // its box, which the game draws it cut to: a blade that would run out of
  // it is held in guard, angled, or turned toward the viewer (which shortens
  // it), and the limbs are kept in.
  // clang-format off
  return {
      // Standing and walking: the guard, then a stride cycle of three pictures
      // back to it, short enough in front to keep the lead foot in the cell.
      {pic::debout, 40, guard({.right_thigh = 14})},
      {pic::marche1, 40, guard({.y = 50, .right_thigh = 3, .right_shin = -4, .left_thigh = 22, .left_shin = -35})},
      {pic::marche2, 40, guard({.x = 20, .y = 52, .right_thigh = -25, .right_shin = -20, .left_thigh = 24,
                                .left_shin = 0})},
      {pic::marche3, 40, guard({.y = 50, .right_thigh = 25, .right_shin = -30, .left_thigh = -3, .left_shin = -6})},
      // Idling: the sword lowered, then turned over and looked along, its
      // point toward the viewer.
      {pic::attente1, 40, {.spine = 178, .head = 180, .right_upper = 15, .right_fore = 40, .left_upper = 5, .left_fore = 20,
                            .right_thigh = 10, .right_shin = 0, .left_thigh = -8, .left_shin = -4, .sword = 15, .hold = one_hand}},
      {pic::attente2, 48, {.spine = 176, .head = 165, .right_upper = 25, .right_fore = 60, .left_upper = 5, .left_fore = 40,
                            .right_thigh = 12, .right_shin = 0, .left_thigh = -8, .left_shin = -4, .sword = 35,
                            .sword_yaw = 0.5, .hold = one_hand}},
      {pic::attente3, 48, {.spine = 178, .head = 160, .right_upper = 15, .right_fore = 70, .left_upper = 10, .left_fore = 80,
                            .right_thigh = 12, .right_shin = 0, .left_thigh = -8, .left_shin = -4, .sword = 115,
                            .sword_yaw = 0.7, .hold = one_hand}},
      // Jumping: crouched for take-off and landing, legs tucked at the top
      // with the blade kept in guard.
      {pic::saut1, 48, {.x = 20, .y = 59, .spine = 158, .head = 165, .right_upper = -30, .right_fore = 40,
                         .left_upper = -40, .left_fore = -10, .right_thigh = 75, .right_shin = -25,
                         .left_thigh = 45, .left_shin = -35, .sword = 120, .sword_yaw = 0.5, .hold = one_hand}},
      {pic::saut2, 48, guard({.x = 20, .y = 43, .spine = 168, .right_thigh = 105, .right_shin = 5,
                               .left_thigh = 85, .left_shin = -15, .left_foot = 70})},
      // Crouching: on one knee going down (and the first of dying), then low
      // with the blade held back for the leg chop's swing.
      {pic::assis1, 40, {.x = 18, .y = 61, .spine = 168, .head = 172, .right_thigh = 75, .right_shin = -5,
                          .left_thigh = 8, .left_shin = -80, .left_foot = 0}},
      {pic::assis2, 40, {.x = 17, .y = 64, .spine = 160, .head = 168, .right_upper = 10, .right_fore = -60,
                          .left_upper = 20, .left_fore = 60, .right_thigh = 85, .right_shin = -15,
                          .left_thigh = 25, .left_shin = -80, .left_foot = 0, .sword = -100, .sword_yaw = 0.6,
                          .hold = one_hand}},
      // The leg chop, crouched: blade raised behind, then swept out low.
      {pic::genou1, 40, {.x = 17, .y = 64, .spine = 165, .head = 170, .right_upper = 190, .right_fore = 230,
                          .left_upper = 25, .left_fore = 70, .right_thigh = 85, .right_shin = -15,
                          .left_thigh = 25, .left_shin = -80, .left_foot = 0, .sword = 205, .hold = one_hand}},
      {pic::genou3, 64, {.x = 12, .y = 64, .spine = 150, .head = 155, .right_upper = 46, .right_fore = 59,
                          .left_upper = -40, .left_fore = -60, .right_thigh = 95, .right_shin = -5,
                          .left_thigh = 25, .left_shin = -85, .left_foot = 0, .sword = 85, .hold = one_hand}},
      // Rolls: the curled ball at four turns. The game shows the first two
      // mirrored too, as the turns the other way round the circle.
      {pic::roulade1, 40, {}, 45},
      {pic::roulade2, 40, {}, 110},
      {pic::roulade3, 40, {}, 180},
      {pic::roulade5, 40, {}, 290},
      // Turning round: the stance seen a quarter, half and three quarters round.
      {pic::retourne1, 40, guard({.turn = 45})},
      {pic::retourne2, 40, guard({.turn = 90, .leg_spread = 4})},
      {pic::retourne3, 40, guard({.turn = 135}, 185)},
      // Guards: the blade held flat over the head; held upright before the body.
      {pic::protegeH, 48, {.spine = 176, .head = 172, .right_upper = 170, .right_fore = 200, .left_upper = 150,
                            .left_fore = 165, .sword = 95, .hold = one_hand}},
      {pic::protegeD, 48, {.spine = 174, .right_upper = 60, .right_fore = 120, .sword = 8}},
      // The neck chop: drawn back at neck height, then a flat cut at full reach.
      {pic::cou2, 48, {.spine = 176, .right_upper = -40, .right_fore = 60, .left_upper = 20, .left_fore = 70,
                        .sword = -120, .hold = one_hand}},
      {pic::cou3, 73, {.x = 13, .y = 52, .spine = 158, .head = 160, .right_upper = 80, .right_fore = 114,
                        .left_upper = -20, .left_fore = -50, .right_thigh = 55, .right_shin = 5,
                        .left_thigh = -25, .left_shin = -10, .sword = 95, .hold = one_hand}},
      // The body chop: raised over the back shoulder, swung, cut at the body.
      {pic::devant1, 40, {.spine = 178, .head = 178, .right_upper = 300, .right_fore = 230, .left_upper = 30,
                           .left_fore = 70, .sword = 190, .hold = one_hand}},
      {pic::devant2, 40, {.x = 20, .spine = 170, .right_upper = 20, .right_fore = 40, .left_upper = 20, .left_fore = 80,
                           .sword = -80, .hold = one_hand}},
      {pic::devant3, 64, {.x = 12, .y = 52, .spine = 168, .head = 168, .right_upper = 29, .right_fore = 96,
                           .left_upper = -20, .left_fore = -40, .right_thigh = 45, .right_shin = 0,
                           .left_thigh = -22, .left_shin = -8, .sword = 78, .hold = one_hand}},
      // The overhead chop: raised high behind, over the head, down in front.
      {pic::front1, 48, {.spine = 180, .head = 178, .right_upper = 185, .right_fore = 215, .sword = 250, .sword_yaw = 0.7}},
      {pic::front2, 48, {.spine = 176, .head = 176, .right_upper = 165, .right_fore = 175, .sword = -95}},
      {pic::front3, 64, {.x = 16, .y = 52, .spine = 172, .head = 170, .right_upper = 110, .right_fore = 113,
                          .right_thigh = 45, .right_shin = 0, .left_thigh = -25, .left_shin = -20, .sword = 100}},
      // The web spin: the blade held out as the body turns its back, comes
      // round facing out, and sweeps across the opponent's body.
      {pic::toile1, 48, {.turn = 20, .right_upper = -30, .right_fore = 30, .sword = -95, .hold = one_hand}},
      {pic::toile2, 48, {.turn = 250, .right_upper = 60, .right_fore = 75, .left_upper = 60, .left_fore = 75,
                          .sword = 90, .sword_yaw = 0.6, .hold = one_hand, .arm_spread = 8}, {}, 170},
      {pic::toile3, 48, {.x = 24, .turn = 110, .right_upper = 60, .right_fore = 75, .left_upper = 60, .left_fore = 75,
                          .sword = 90, .sword_yaw = -0.6, .hold = one_hand, .arm_spread = 8}, {}, 300},
      {pic::toile4, 64, {.x = 10, .turn = 345, .spine = 168, .right_upper = 67, .right_fore = 148,
                          .left_upper = -30, .left_fore = -10, .right_thigh = 40, .left_thigh = -12,
                          .left_shin = 0, .sword = 45, .hold = one_hand}, {}, 260},
      // The kick: knee drawn up in guard, then the leg driven out at the legs.
      {pic::pied1, 48, guard({.x = 21, .spine = 186, .head = 178, .right_thigh = 100, .right_shin = 10,
                               .left_thigh = -3, .left_shin = 0})},
      {pic::pied2, 48, {.x = 16, .y = 52, .spine = 200, .head = 185, .right_upper = 140, .right_fore = 170,
                         .left_upper = 80, .left_fore = 100, .right_thigh = 75, .right_shin = 80, .right_foot = 100,
                         .left_thigh = -8, .left_shin = 0, .sword = 235, .sword_yaw = 0.6, .hold = one_hand}},
      // The head butt: gathered low, the blade lowered, then lunging head
      // first with the blade trailing behind.
      {pic::tete1, 48, {.x = 21, .y = 53, .spine = 186, .head = 192, .right_upper = 20, .right_fore = 60,
                         .left_upper = -10, .left_fore = -30, .right_thigh = 32, .right_shin = -8,
                         .left_thigh = -30, .left_shin = -22, .sword = 40, .hold = one_hand}},
      {pic::tete2, 40, {.x = 14, .y = 53, .spine = 145, .head = 128, .right_upper = -20, .right_fore = 20,
                         .left_upper = -50, .left_fore = -30, .right_thigh = 45, .right_shin = 0,
                         .left_thigh = -20, .left_shin = -25, .sword = -60, .hold = one_hand}},
      // Hit: thrown back by the blow, then doubled up over the wound.
      {pic::touche2, 40, {.x = 20, .spine = 200, .head = 210, .right_upper = 120, .right_fore = 160, .left_upper = 100,
                           .left_fore = 150, .right_thigh = 15, .right_shin = 5, .left_thigh = -25, .left_shin = -15,
                           .sword = 240, .hold = one_hand}},
      {pic::touche1, 40, {.x = 12, .y = 53, .spine = 145, .head = 120, .right_upper = 10, .right_fore = 20,
                           .left_upper = 60, .left_fore = 150, .right_thigh = 30, .right_shin = -10,
                           .left_thigh = -15, .left_shin = -15, .sword = -20, .hold = one_hand}},
      // Knocked down: falling back with the blade flung up, on the ground
      // with it across the body, sitting up.
      {pic::tombe1, 48, {.x = 27, .y = 60, .spine = 215, .head = 225, .right_upper = 190, .right_fore = 230,
                          .left_upper = 160, .left_fore = 200, .right_thigh = 50, .right_shin = 10,
                          .left_thigh = 40, .left_shin = 0, .sword = 160, .hold = one_hand}},
      {pic::tombe2, 64, {.x = 38, .y = 71, .spine = 270, .head = 272, .right_upper = 130, .right_fore = 100,
                          .left_upper = 200, .left_fore = 230, .right_thigh = 140, .right_shin = 10,
                          .left_thigh = 150, .left_shin = 5, .sword = 95, .hold = one_hand}},
      {pic::tombe3, 64, {.x = 26, .y = 70, .spine = 205, .head = 190, .right_upper = 30, .right_fore = 10,
                          .left_upper = -20, .left_fore = 0, .right_thigh = 120, .right_shin = 20,
                          .left_thigh = 95, .left_shin = 80, .sword = 95, .hold = one_hand}},
      // Dying: slumped on the knees, toppling back, lying still on the back
      // with the knees up. The body lies no longer than 57 columns: dragged
      // off to the right edge it is left facing the way it fell, and facing
      // left it is drawn mirrored into its 64-column box, whose last 7 columns
      // would reach out past the tree there.
      {pic::mort2, 48, {.x = 20, .y = 64, .spine = 150, .head = 100, .right_upper = 10, .right_fore = 0, .left_upper = 5,
                         .left_fore = 0, .right_thigh = 10, .right_shin = -90, .right_foot = 0, .left_thigh = 0,
                         .left_shin = -95, .left_foot = 0, .hold = SwordHold::on_ground, .ground_hilt = {22, 77},
                         .ground_tip = {47, 75}}},
      {pic::mort3, 48, {.x = 28, .y = 70, .spine = 220, .head = 225, .right_upper = 160, .right_fore = 150,
                         .left_upper = 140, .left_fore = 130, .right_thigh = 120, .right_shin = -20, .right_foot = 60,
                         .left_thigh = 110, .left_shin = -5, .hold = SwordHold::none}},
      {pic::mort4, 64, {.x = 36, .y = 72, .spine = 268, .curl = 0.15, .head = 275, .right_upper = 95, .right_fore = 80,
                         .left_upper = 120, .left_fore = 80, .right_thigh = 145, .right_shin = 30, .right_foot = 150,
                         .left_thigh = 135, .left_shin = 25, .left_foot = 140, .hold = SwordHold::none}},
      // Beheaded: the body stands, sinks to its knees, topples, lies as the
      // dead lie.
      {pic::decap1, 40, {.x = 20, .spine = 178, .head = 180, .right_upper = 25, .right_fore = 15, .left_upper = -20,
                          .left_fore = -15, .right_thigh = 12, .right_shin = 0, .left_thigh = -10, .left_shin = -5,
                          .sword = 20, .hold = one_hand, .headless = true}},
      {pic::decap2, 40, {.x = 19, .y = 64, .spine = 180, .head = 180, .right_upper = 15, .right_fore = 5, .left_upper = -10,
                          .left_fore = -5, .right_thigh = 8, .right_shin = -90, .right_foot = 0, .left_thigh = -2,
                          .left_shin = -95, .left_foot = 0, .hold = SwordHold::on_ground, .ground_hilt = {10, 78},
                          .ground_tip = {39, 76}, .headless = true}},
      {pic::decap3, 48, {.x = 27, .y = 70, .spine = 220, .head = 225, .right_upper = 160, .right_fore = 150,
                          .left_upper = 140, .left_fore = 130, .right_thigh = 120, .right_shin = -20, .right_foot = 60,
                          .left_thigh = 110, .left_shin = -5, .hold = SwordHold::none, .headless = true}},
      {pic::decap4, 64, {.x = 32, .y = 72, .spine = 268, .curl = 0.15, .head = 270, .right_upper = 95, .right_fore = 80,
                          .left_upper = 120, .left_fore = 80, .right_thigh = 145, .right_shin = 30, .right_foot = 150,
                          .left_thigh = 135, .left_shin = 25, .left_foot = 140, .hold = SwordHold::none,
                          .headless = true}},
      // Victory: leaning on the sword, resting it on the shoulder, brandishing it.
      {pic::vainqueur1, 40, {.spine = 180, .head = 178, .right_upper = 20, .right_fore = 60, .right_thigh = 12,
                              .right_shin = 0, .left_thigh = -12, .left_shin = -3, .sword = 5}},
      {pic::vainqueur2, 40, {.spine = 180, .head = 182, .right_upper = 30, .right_fore = 150, .left_upper = 20,
                              .left_fore = -40, .right_thigh = 12, .right_shin = 0, .left_thigh = -12, .left_shin = -3,
                              .sword = 230, .hold = one_hand}},
      {pic::vainqueur3, 40, {.spine = 182, .head = 188, .right_upper = 160, .right_fore = 190, .left_upper = 175,
                              .left_fore = 180, .right_thigh = 15, .right_shin = 0, .left_thigh = -15, .left_shin = -3,
                              .sword = 245, .sword_yaw = 0.3, .hold = one_hand}},
  };
  // clang-format on
}

}  // namespace

const std::vector<FighterPicture>& fighter_pictures() {
  static const std::vector<FighterPicture> pictures = make_pictures();
  return pictures;
}

const FighterPicture& fighter_picture(const std::string& name) {
  for (const FighterPicture& p : fighter_pictures())
    if (p.name == name) return p;
  throw std::runtime_error("no fighter picture " + name);
}

Build warrior_build() { return Build{}; }

Look warrior_look(char fighter) {
  // The same warrior in his own colour, tunic and headband; the second one
  // wears a beard.
  const std::uint8_t colour = fighter == 'A' ? fight::fighter_a : fight::fighter_b;
  return {.garment = colour, .trim = fight::gold, .skin = fight::skin, .hair = fight::leather, .band = colour,
          .boots = fight::leather, .bracers = fight::leather, .beard = fighter == 'A' ? Beard::none : Beard::trimmed};
}

// The web spin's blur: a crescent swept round the body at waist height, seen
// a little from above. Its outer edge is the path of the point, a bright
// line; it is widest just behind the blade and tapers to an unbroken thread
// as it trails away, ending before the point's path would leave the picture
// (so no edge of it is cut flat). The far half passes behind the figure, the
// near half in front of it.
void draw_web(Canvas& canvas, Vec centre, Vec blade_tip, double trail) {
  constexpr double flatten = 0.3, widest = 11, degrees = 180 / 3.14159265358979;
  auto angle_of = [&](double dx, double dy) { return std::atan2(dx, -dy / flatten) * degrees; };
  const Vec to_tip = blade_tip - centre;
  const double blade = angle_of(to_tip.x, to_tip.y);
  // The point's path, as far out as the blade reaches and the picture allows.
  const double outer = std::min(std::hypot(to_tip.x, to_tip.y / flatten), canvas.image().width - 1 - centre.x);
  double reach = trail;
  for (double behind = 0; behind < trail; ++behind) {
    const double path_x = centre.x + outer * std::sin((blade - behind) / degrees);
    if (path_x < 1 || path_x > canvas.image().width - 2) {
      reach = behind;
      break;
    }
  }
  for (int y = 0; y < canvas.image().height; ++y)
    for (int x = 0; x < canvas.image().width; ++x) {
      const double dx = x + 0.5 - centre.x, dy = y + 0.5 - centre.y;
      const double behind = std::fmod(angle_of(dx, dy) - blade + 720, 360);  // degrees behind the blade
      if (behind > reach) continue;
      const double fresh = 1 - behind / reach;
      const double depth_in = outer - std::hypot(dx, dy / flatten);  // in from the point's path
      const double width = std::max(1.2, widest * fresh);
      if (depth_in < 0 || depth_in > width) continue;
      if (canvas.covered(x, y) && dy < 0) continue;
      const bool soft = width > 3 && depth_in > width - 1.5;
      if (soft && !paint::dither(x, y, 8)) continue;
      canvas.pixel(x, y, depth_in < 1.6 && fresh > 0.2 ? fight::white : fight::steel);
    }
}

IndexedImage draw_fighter_picture(const FighterPicture& picture, const Look& look) {
  Canvas canvas(picture.width, 80, fight::key_red);
  if (!picture.tumble) {
    draw_figure(canvas, warrior_build(), look, picture.pose);
    if (picture.web > 0)
      draw_web(canvas, {picture.pose.x + 2, 42}, landmarks(warrior_build(), picture.pose).sword_tip, picture.web);
    return canvas.image();
  }
  draw_tumble(canvas, warrior_build(), look, {20, 50}, *picture.tumble);
  settle(canvas.image(), fight::key_red, 20);
  return canvas.image();
}

const std::vector<StrikeCell>& strike_cells() {
  // Text cells as picture pixels: the picture's top is the fighter's text
  // row 13 and its left edge the fighter's back column.
  static const std::vector<StrikeCell> cells = {
      {"neck chop", pic::cou3, 56, 24, Striker::blade},
      {"beheading spin", pic::cou3, 48, 24, Striker::blade},
      {"body chop", pic::devant3, 48, 40, Striker::blade},
      {"leg chop", pic::genou3, 56, 56, Striker::blade},
      {"overhead chop", pic::front3, 56, 16, Striker::blade},
      {"web spin", pic::toile4, 40, 40, Striker::blade},
      {"kick", pic::pied2, 40, 56, Striker::foot},
      {"head butt", pic::tete2, 32, 24, Striker::head},
      {"roll kick", pic::roulade3, 40, 56, Striker::foot},
  };
  return cells;
}

Vec strike_point(const FighterPicture& picture, Striker striker) {
  Landmarks marks = landmarks(warrior_build(), picture.pose);
  switch (striker) {
    case Striker::blade: return marks.sword_tip;
    case Striker::foot: return marks.right_toe;
    case Striker::head: return marks.head;
  }
  return {};
}

}  // namespace assetgen::figures
