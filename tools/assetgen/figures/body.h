// A posed figure: a small skeleton (pelvis, spine, neck and head, two arms,
// two legs, a sword in the right hand) whose bones point in directions given
// by a pose, turned about the vertical axis and drawn side on.
//
// Directions are in degrees within the figure's own upright plane, whatever
// way it is turned: 0 points down, 90 forward (the way the figure faces),
// 180 up and 270 (or -90) backward. Turn 0 shows the figure's right side,
// facing right; 90 faces the viewer, 180 faces left, 270 shows its back.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace assetgen::figures {

// Lengths and thicknesses of a figure's parts, in pixels.
struct Build {
  double spine = 22;         // pelvis to the base of the neck
  double neck = 3;
  double head_radius = 5.5;
  double shoulder_half = 4;  // across the body, from the spine
  double hip_half = 2.5;
  double waist_radius = 4.2, chest_radius = 5.5, chest_breadth = 6.5;
  double upper_arm = 9, forearm = 8.5, arm_radius = 2.1;
  double thigh = 13.5, shin = 13, foot = 5, thigh_radius = 2.9, shin_radius = 2.2;
  double blade = 21;
  bool shaded = true;        // small figures read better in flat colours
};

enum class Clothes { tunic, robe, dress, loincloth };
enum class HeadKind { warrior, hooded, maiden, goblin };
enum class Beard { none, stubble, trimmed, long_flowing };  // in the hair's colour; stubble in a checker

// What a figure wears, in the fight's colours.
struct Look {
  Clothes clothes = Clothes::tunic;
  HeadKind head = HeadKind::warrior;
  std::uint8_t garment = 0;   // tunic, robe or dress
  std::uint8_t trim = 0;      // belt, hem, headband
  std::uint8_t skin = 0;
  std::uint8_t hair = 0;
  std::uint8_t band = 0;       // headband; the skin colour for none
  std::uint8_t boots = 0;
  std::uint8_t bracers = 0;
  Beard beard = Beard::none;
};

// Where the sword is.
enum class SwordHold { right_hand, both_hands, none, on_ground };

// A pose. The defaults are the fighting stance, so a table row names only
// what its picture changes.
struct Pose {
  double x = 22, y = 51;    // the pelvis in the picture
  double turn = 0;
  double spine = 172;       // pelvis to neck
  double curl = 0;          // how much a rounded back shortens the spine, 0..1
  double head = 176;        // neck to the head's centre
  double right_upper = 5, right_fore = 95;  // the sword arm, nearer the viewer at turn 0
  double left_upper = 15, left_fore = 75;   // (ignored while both hands hold the sword)
  double right_thigh = 22, right_shin = 0, right_foot = 90;
  double left_thigh = -18, left_shin = -10, left_foot = 90;
  double sword = 168;       // direction of the blade from the hand
  double sword_yaw = 0;     // how far the blade turns toward the viewer, -1..1
  SwordHold hold = SwordHold::both_hands;
  Vec ground_hilt{}, ground_tip{};  // a dropped sword
  bool headless = false;    // the beheaded body: a bleeding stump
  double arm_spread = 0;    // hands apart from the body, across (front views)
  double leg_spread = 0;
};

// The paint of a part in one of the fight's colours: its shade and light
// colours, and `darkness` for a part turned away from the light.
Paint paint_of(std::uint8_t fill, double darkness = 0);

// The points a pose puts on the picture that the rules care about.
struct Landmarks {
  Vec head, sword_tip, right_toe;
};

Landmarks landmarks(const Build& build, const Pose& pose);

// Draws the figure onto the canvas.
void draw_figure(Canvas& canvas, const Build& build, const Look& look, const Pose& pose);

// The figure curled into a ball, as in a roll: knees to the chest, arms round
// the shins, the ball turned forward by the given degrees about its centre.
void draw_tumble(Canvas& canvas, const Build& build, const Look& look, Vec centre, double degrees);

// A head alone (the severed head), turned and tilted as a pose's head would be.
void draw_head(Canvas& canvas, const Look& look, Vec centre, double radius, double turn, double tilt);

}  // namespace assetgen::figures
