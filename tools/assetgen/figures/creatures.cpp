#include "creatures.h"

#include <cmath>

#include "../fight_colours.h"
#include "body.h"
#include "model/assets.h"
#include "warrior.h"

namespace assetgen::figures {

namespace {

constexpr SwordHold no_sword = SwordHold::none;

IndexedImage draw_posed(int width, int height, const Build& build, const Look& look, const Pose& pose) {
  Canvas canvas(width, height, fight::key_red);
  draw_figure(canvas, build, look, pose);
  return canvas.image();
}

}  // namespace

std::vector<NamedPicture> severed_head_pictures() {
  // One head serves both warriors: their hair, without the coloured band that
  // tells them apart, which the blow has cut away, and a jaw dark with
  // stubble that could be the one's unshaven chin or the other's beard.
  Look look = warrior_look('A');
  look.band = look.skin;
  look.beard = Beard::stubble;
  std::vector<NamedPicture> pictures;
  for (int phase = 1; phase <= 6; ++phase) {
    // It turns a sixth of a circle per picture; the cut neck shows red.
    const double tilt = 180 - 60.0 * (phase - 1);
    Canvas canvas(12, 12, fight::key_red);
    const Vec centre{6, 6};
    draw_head(canvas, look, centre, 4.8, 0, tilt);
    const double a = (tilt + 180) * 3.14159265358979 / 180;
    const Vec neck = centre + Vec{std::sin(a), std::cos(a)} * 4.2;
    canvas.draw({Part{Capsule{neck, neck, 1.6, 1.6}, Paint{fight::blood, fight::blood, fight::blood, 0, false}}});
    pictures.push_back({assets::severed_head(phase), canvas.image()});
  }
  Canvas shadow(12, 4, fight::key_red);
  shadow.draw({Part{Capsule{{3, 2}, {9, 2}, 1.6, 1.6}, Paint{fight::black, fight::black, fight::black, 0, false}}});
  pictures.push_back({assets::head_shadow, shadow.image()});
  return pictures;
}

std::vector<NamedPicture> sorcerer_pictures() {
  const Look look{.clothes = Clothes::robe, .head = HeadKind::hooded, .garment = fight::blood, .trim = fight::gold,
                  .skin = fight::skin, .hair = fight::white, .band = fight::skin, .boots = fight::black,
                  .bracers = fight::blood, .beard = Beard::long_flowing};
  const Build build;
  // He faces left, toward the fighter: standing with his hands joined, then
  // casting with his arm thrust out at the height the fire leaves at.
  const Pose standing{.x = 22, .turn = 180, .spine = 178, .head = 172, .right_upper = 10, .right_fore = 100,
                      .left_upper = 5, .left_fore = 95, .right_thigh = 8, .right_shin = 0, .left_thigh = -8,
                      .left_shin = 0, .hold = no_sword};
  const Pose casting{.x = 24, .turn = 180, .spine = 174, .head = 168, .right_upper = 100, .right_fore = 92,
                     .left_upper = -30, .left_fore = 20, .right_thigh = 14, .right_shin = 0, .left_thigh = -12,
                     .left_shin = 0, .hold = no_sword};
  return {{assets::sorcerer_1, draw_posed(40, 80, build, look, standing)},
          {assets::sorcerer_2, draw_posed(40, 80, build, look, casting)}};
}

std::vector<NamedPicture> princess_pictures() {
  const Look look{.clothes = Clothes::dress, .head = HeadKind::maiden, .garment = fight::white, .trim = fight::gold,
                  .skin = fight::skin, .hair = fight::gold, .band = fight::white, .boots = fight::white,
                  .bracers = fight::skin};
  // Slighter than the warriors.
  const Build build{.spine = 20, .head_radius = 5.5, .shoulder_half = 3.5, .waist_radius = 3.5, .chest_radius = 4.5,
                    .chest_breadth = 5.5, .upper_arm = 8, .forearm = 7.5, .arm_radius = 1.7, .thigh = 12.5, .shin = 12};
  // Facing left toward her rescuer, one hand lifted to him.
  const Pose waiting{.x = 20, .y = 54, .turn = 180, .spine = 180, .head = 170, .right_upper = 60, .right_fore = 130,
                     .left_upper = 15, .left_fore = 60, .right_thigh = 6, .right_shin = 0, .left_thigh = -6,
                     .left_shin = 0, .hold = no_sword};
  return {{assets::princess, draw_posed(40, 80, build, look, waiting)}};
}

std::vector<NamedPicture> goblin_pictures() {
  // Green and barefoot, in a pale rag belted with leather.
  const Look look{.clothes = Clothes::loincloth, .head = HeadKind::goblin, .garment = fight::skin,
                  .trim = fight::leather, .skin = fight::fighter_b, .hair = fight::black, .band = fight::fighter_b,
                  .boots = fight::fighter_b, .bracers = fight::fighter_b};
  // Small, with a big head.
  const Build build{.spine = 8, .neck = 1, .head_radius = 4.5, .shoulder_half = 2.5, .hip_half = 1.8,
                    .waist_radius = 3.8, .chest_radius = 4.2, .chest_breadth = 4.5, .upper_arm = 5.5, .forearm = 5,
                    .arm_radius = 1.4, .thigh = 5.5, .shin = 5.5, .foot = 3, .thigh_radius = 1.8, .shin_radius = 1.4,
                    .shaded = false};
  // Hunched, big-headed, walking right on bent legs; laughing, it throws its
  // head back, then doubles up.
  const Pose base{.x = 14, .y = 20, .spine = 160, .head = 150, .hold = no_sword};
  auto step = [&](double right_thigh, double right_shin, double left_thigh, double left_shin, double arm, double lift) {
    Pose pose = base;
    pose.y -= lift;
    pose.right_thigh = right_thigh, pose.right_shin = right_shin;
    pose.left_thigh = left_thigh, pose.left_shin = left_shin;
    pose.right_upper = -arm, pose.right_fore = 40 - arm;
    pose.left_upper = arm, pose.left_fore = 60 + arm;
    return pose;
  };
  Pose laugh_back = base;
  laugh_back.x += 3, laugh_back.spine = 195, laugh_back.head = 215;
  laugh_back.right_upper = 40, laugh_back.right_fore = 120, laugh_back.left_upper = 30, laugh_back.left_fore = 110;
  laugh_back.right_thigh = 15, laugh_back.right_shin = -5, laugh_back.left_thigh = -15, laugh_back.left_shin = -5;
  Pose laugh_bent = base;
  laugh_bent.x -= 3, laugh_bent.spine = 140, laugh_bent.head = 150;
  laugh_bent.right_upper = 30, laugh_bent.right_fore = 10, laugh_bent.left_upper = 20, laugh_bent.left_fore = 0;
  laugh_bent.right_thigh = 30, laugh_bent.right_shin = -10, laugh_bent.left_thigh = -10, laugh_bent.left_shin = -15;
  const Pose poses[] = {step(30, 0, -25, -15, 30, 0), step(5, -5, 20, -40, 0, 1), step(-25, -15, 30, 0, -30, 0),
                        step(20, -40, 5, -5, 0, 1), laugh_back, laugh_bent};
  std::vector<NamedPicture> pictures;
  for (int i = 0; i < 6; ++i) {
    IndexedImage image = draw_posed(30, 32, build, look, poses[i]);
    // The game sets no see-through colour for the goblin: the file's own serves.
    image.transparent = fight::key_red;
    pictures.push_back({assets::goblin[i], image});
  }
  return pictures;
}

}  // namespace assetgen::figures
