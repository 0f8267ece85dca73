#include "body.h"

#include <algorithm>
#include <functional>
#include <numbers>

#include "../fight_colours.h"

namespace assetgen::figures {

namespace {

// A point or offset in the figure's own space: forward, down, and across
// toward its right side.
struct P3 {
  double f = 0, y = 0, r = 0;
  P3 operator+(P3 o) const { return {f + o.f, y + o.y, r + o.r}; }
  P3 operator-(P3 o) const { return {f - o.f, y - o.y, r - o.r}; }
  P3 operator*(double k) const { return {f * k, y * k, r * k}; }
};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

P3 bone(double degrees, double length, double across = 0) {
  return {std::sin(radians(degrees)) * length, std::cos(radians(degrees)) * length, across};
}

// Turns figure space into picture space for one pose.
struct Projector {
  Vec origin;
  double c = 1, s = 0;
  Vec screen(P3 p) const { return {origin.x + p.f * c - p.r * s, origin.y + p.y}; }
  double depth(P3 p) const { return p.f * s + p.r * c; }  // toward the viewer
};

enum Side { right = 0, left = 1 };

struct Skeleton {
  P3 neck, head;
  P3 shoulder[2], elbow[2], wrist[2], hand[2];
  P3 hip[2], knee[2], ankle[2], toe[2];
  P3 pommel, guard, tip;
};

// The elbow of an arm from shoulder to wrist, bent downward, when the wrist
// must reach a given point (the second hand on the grip).
P3 elbow_reaching(P3 shoulder, P3 wrist, double upper, double fore) {
  P3 to = wrist - shoulder;
  double d = std::sqrt(to.f * to.f + to.y * to.y);
  d = std::clamp(d, std::abs(upper - fore) + 0.01, upper + fore - 0.01);
  double along = (upper * upper - fore * fore + d * d) / (2 * d);
  double height = std::sqrt(std::max(0.0, upper * upper - along * along));
  double uf = to.f / std::max(d, 1e-6), uy = to.y / std::max(d, 1e-6);
  // The perpendicular that points down-ward keeps the elbow under the arm.
  double pf = -uy, py = uf;
  if (py < 0) pf = -pf, py = -py;
  return {shoulder.f + uf * along + pf * height, shoulder.y + uy * along + py * height,
          (shoulder.r + wrist.r) / 2};
}

Skeleton pose_skeleton(const Build& b, const Pose& p) {
  Skeleton s;
  P3 up = bone(p.spine, 1);
  double spine = b.spine * (1 - p.curl);
  s.neck = up * spine;
  s.head = s.neck + bone(p.head, b.neck + b.head_radius);
  const double upper[2] = {p.right_upper, p.left_upper}, fore[2] = {p.right_fore, p.left_fore};
  const double thigh[2] = {p.right_thigh, p.left_thigh}, shin[2] = {p.right_shin, p.left_shin};
  const double foot[2] = {p.right_foot, p.left_foot};
  for (int side : {right, left}) {
    double sign = side == right ? 1 : -1;
    s.shoulder[side] = up * (spine - 2) + P3{0, 0, sign * b.shoulder_half};
    s.elbow[side] = s.shoulder[side] + bone(upper[side], b.upper_arm, sign * p.arm_spread * 0.5);
    s.wrist[side] = s.elbow[side] + bone(fore[side], b.forearm, sign * p.arm_spread * 0.5);
    s.hand[side] = s.wrist[side] + bone(fore[side], 1.3);
    s.hip[side] = {0, 0, sign * b.hip_half};
    s.knee[side] = s.hip[side] + bone(thigh[side], b.thigh, sign * p.leg_spread * 0.5);
    s.ankle[side] = s.knee[side] + bone(shin[side], b.shin, sign * p.leg_spread * 0.5);
    s.toe[side] = s.ankle[side] + bone(foot[side], b.foot);
  }
  double yaw = radians(p.sword_yaw * 90);
  P3 flat = bone(p.sword, 1);
  P3 dir{flat.f * std::cos(yaw), flat.y, flat.f * std::sin(yaw)};
  s.pommel = s.hand[right] - dir * 3;
  s.guard = s.hand[right] + dir * 2.2;
  s.tip = s.guard + dir * b.blade;
  if (p.hold == SwordHold::both_hands) {
    s.hand[left] = s.hand[right] - dir * 2.4 + P3{0, 0, -1.5};
    s.wrist[left] = s.hand[left] - dir * 1.0;
    s.elbow[left] = elbow_reaching(s.shoulder[left], s.wrist[left], b.upper_arm, b.forearm);
  }
  return s;
}

// A sword from its pommel, crossguard and point: a leather grip, gold pommel
// and guard, a steel blade narrowing to the point. The blade is too narrow
// for a shaded side: a checker of shade along it would read as a saw's teeth,
// so it is plain steel with its lit edge.
Layer sword_parts(Vec pommel, Vec guard, Vec tip) {
  const Vec dir = (tip - guard).unit(), across{-dir.y, dir.x};
  Paint blade = paint_of(fight::steel);
  blade.shade = fight::steel;
  return {{Capsule{pommel, guard, 1.0, 1.0}, paint_of(fight::leather)},
          {Capsule{pommel, pommel, 1.2, 1.2}, paint_of(fight::gold)},
          {Capsule{guard, tip, 1.15, 0.25}, blade},
          {Capsule{guard - across * 2.6, guard + across * 2.6, 0.9, 0.9}, paint_of(fight::gold)}};
}

// A head on the picture: its centre and size, which way the figure is turned
// and which way the head tilts (the direction from the neck, as a pose gives
// it). Points on it are named in the head's own terms: forward (toward the
// face), up, and across toward the figure's right.
class Head {
 public:
  Head(Vec centre, double radius, double turn, double tilt)
      : centre_(centre), r_(radius), c_(std::cos(radians(turn))), s_(std::sin(radians(turn))) {
    double a = radians(tilt);
    uf_ = std::sin(a), uy_ = std::cos(a);
    ff_ = -uy_, fy_ = uf_;
  }

  Vec at(double forward, double up, double across) const {
    P3 p = offset(forward, up, across);
    return {centre_.x + p.f * c_ - p.r * s_, centre_.y + p.y};
  }
  double depth(double forward, double up, double across) const {
    P3 p = offset(forward, up, across);
    return p.f * s_ + p.r * c_;
  }

  // The parts drawn with the skull, as one outlined shape: the first
  // behind_count of them hang behind it (long hair, a hood's cowl).
  Layer parts(const Look& look) const {
    const double R = r_;
    Layer layer;
    auto capsule = [](Vec a, Vec b, double ra, double rb, std::uint8_t colour) {
      return Part{Capsule{a, b, ra, rb}, paint_of(colour)};
    };
    if (look.head == HeadKind::maiden)
      layer.push_back(capsule(at(-0.3 * R, 0.2 * R, 0), at(-0.9 * R, -2.6 * R, 0), R * 0.8, R * 0.6, look.hair));
    if (look.head == HeadKind::hooded)
      layer.push_back(capsule(at(-0.35 * R, 0.1 * R, 0), at(-0.6 * R, -1.9 * R, 0), R * 0.95, R * 0.8, look.garment));
    // Faces stay clear of shading, which would read as stubble at this size;
    // a maiden's face, smaller and framed by her hair, none at all.
    layer.push_back(
        {Capsule{centre_, centre_, R, R}, paint_of(look.skin, look.head == HeadKind::maiden ? -1.2 : -0.6)});
    bool goblin = look.head == HeadKind::goblin;
    // A nose seen three quarters on reaches just past the cheek's outline.
    double nose = goblin ? 3.2 : face_out(look) ? std::max(0.6, (R + 0.8) / std::abs(c_) - R) : 0.6;
    if (depth(R + nose, -0.35 * R, 0) > -R * 0.6 && std::abs(c_) > 0.35)
      layer.push_back(
          capsule(at(0.75 * R, -0.15 * R, 0), at(R + nose, -0.35 * R, 0), 1.0, goblin ? 1.3 : 0.7, look.skin));
    if (goblin) {
      for (double side : {1.0, -1.0}) {
        if (depth(-0.1 * R, 0.1 * R, side * 0.9 * R) < -0.3 * R) continue;
        Vec root = at(-0.1 * R, 0.1 * R, side * 0.9 * R);
        Vec tip = at(-1.4 * R, 0.9 * R, side * 1.1 * R);
        layer.push_back({Polygon{{root + Vec{0, -1.5}, tip, root + Vec{0, 2}}}, paint_of(look.skin)});
      }
    }
    if (look.beard == Beard::long_flowing)
      layer.push_back(capsule(at(0.45 * R, -0.6 * R, 0), at(0.55 * R, -1.9 * R, 0), R * 0.5, 1.0, look.hair));
    return layer;
  }
  std::size_t behind_count(const Look& look) const {
    return look.head == HeadKind::maiden || look.head == HeadKind::hooded ? 1 : 0;
  }

  // Hair, headband, hood and eyes, laid over the skull pixel by pixel from
  // where each pixel lies on the head's sphere.
  void paint(Canvas& canvas, const Look& look) const {
    const double R = r_;
    const bool face_out = this->face_out(look);
    const std::uint8_t shade = paint_of(look.skin).shade;
    for (int y = int(centre_.y - R - 1); y <= int(centre_.y + R + 1); ++y)
      for (int x = int(centre_.x - R - 1); x <= int(centre_.x + R + 1); ++x) {
        double dx = x + 0.5 - centre_.x, dy = y + 0.5 - centre_.y;
        double inside = R * R - dx * dx - dy * dy;
        const std::uint8_t now = canvas.at(x, y);
        if (inside < 0 || (now != look.skin && !(face_out && now == shade))) continue;
        double f = dx * c_ + std::sqrt(inside) * s_;
        double forward = f * ff_ + dy * fy_;
        double up = f * uf_ + dy * uy_;
        std::uint8_t colour = colour_at(look, forward / R, up / R);
        const bool jaw = up < -0.25 * R && forward > -0.35 * R;
        if (look.beard == Beard::stubble && jaw && ((x + y) & 1)) colour = look.skin;
        canvas.pixel(x, y, colour);
      }
    // A maiden's eye sits a little lower, under her circlet, with a lash
    // over it, and she has a red mouth: her small face reads by those.
    const bool maiden = look.head == HeadKind::maiden;
    const double eye_up = maiden || face_out ? -0.1 * R : 0.05 * R;
    for (double side : {1.0, -1.0}) {
      if (depth(0.55 * R, eye_up, side * 0.45 * R) < -0.1) continue;
      Vec eye = at(0.55 * R, eye_up, side * 0.45 * R);
      if (look.head == HeadKind::goblin) canvas.pixel(int(eye.x), int(eye.y) - 1, fight::white);
      if (maiden) canvas.pixel(int(eye.x), int(eye.y) - 1, fight::black);
      canvas.pixel(int(eye.x), int(eye.y), fight::black);
    }
    if (maiden) {
      Vec mouth = at(0.7 * R, -0.55 * R, 0);
      canvas.pixel(int(mouth.x), int(mouth.y), fight::blood);
    }
    if (face_out) {
      if (std::abs(c_) <= 0.35) {  // full face: the nose's shadow
        Vec nose = at(R, -0.4 * R, 0);
        canvas.pixel(int(nose.x), int(nose.y), shade);
      }
      const std::uint8_t mouth = look.beard == Beard::none ? shade : fight::black;
      for (double side : {-0.25, 0.0, 0.25}) {
        Vec lip = at(0.9 * R, -0.7 * R, side * R);
        canvas.pixel(int(lip.x), int(lip.y), mouth);
      }
    }
  }

 private:
  // A warrior turned toward the viewer shows his face from the front: it is
  // lit evenly (a shade's checker across it would read as stubble), his eyes
  // sit a row clear of the headband, over a nose and a mouth, or the face
  // would read as a blank under the band.
  bool face_out(const Look& look) const { return look.head == HeadKind::warrior && s_ > 0.5; }

  P3 offset(double forward, double up, double across) const {
    return {ff_ * forward + uf_ * up, fy_ * forward + uy_ * up, across};
  }

  // The colour of the head's surface at a point given in head radii.
  static std::uint8_t colour_at(const Look& look, double forward, double up) {
    if (look.beard != Beard::none && up < -0.25 && forward > -0.35 && look.head != HeadKind::hooded) return look.hair;
    switch (look.head) {
      case HeadKind::warrior:
        if (look.band != look.skin && up > 0.2 && up <= 0.45) return look.band;
        if (up > 0.42 || (forward < -0.3 && up > -0.75)) return look.hair;
        break;
      case HeadKind::hooded:
        if (up > 0.2 || forward < 0.15) return look.garment;
        if (look.beard != Beard::none && up < -0.3 && forward > 0.1) return look.hair;
        break;
      case HeadKind::maiden:
        if (up > 0.3 && up <= 0.55 && forward > -0.4) return look.band;  // her circlet
        if (up > 0.3 || forward < -0.2) return look.hair;
        break;
      case HeadKind::goblin:
        if (up > 0.55) return look.hair;
        break;
    }
    return look.skin;
  }

  Vec centre_;
  double r_, c_, s_;
  double ff_, fy_, uf_, uy_;  // the head's forward and up in the figure's (forward, down)
};

// One layer of the figure, with its depth toward the viewer and the details
// painted over it once it is down.
struct DepthLayer {
  double depth = 0;
  Layer parts;
  std::function<void(Canvas&)> details;
};

class FigureDrawer {
 public:
  FigureDrawer(Canvas& canvas, const Build& build, const Look& look, const Pose& pose)
      : canvas_(canvas), b_(build), look_(look), pose_(pose), s_(pose_skeleton(build, pose)) {
    proj_.origin = {pose.x, pose.y};
    proj_.c = std::cos(radians(pose.turn));
    proj_.s = std::sin(radians(pose.turn));
  }

  void draw() {
    for (int side : {right, left}) {
      add_leg(side);
      add_arm(side);
    }
    add_torso();
    add_clothes();
    add_head();
    add_sword();
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const DepthLayer& a, const DepthLayer& b) { return a.depth < b.depth; });
    for (const DepthLayer& layer : layers_) {
      canvas_.draw(layer.parts);
      if (layer.details) layer.details(canvas_);
    }
  }

 private:
  Vec at(P3 p) const { return proj_.screen(p); }
  double depth(P3 p) const { return proj_.depth(p); }
  // Limbs on the side turned away from the viewer sit in more shadow.
  double side_darkness(P3 p) const { return depth(p) < -0.5 ? 0.45 : 0.0; }
  Part capsule(P3 a, P3 b, double ra, double rb, std::uint8_t colour, double darkness = 0) const {
    return {Capsule{at(a), at(b), ra, rb}, paint_of(colour, b_.shaded ? darkness : -2)};
  }

  void add_leg(int side) {
    double dark = side_darkness(s_.hip[side]);
    DepthLayer layer{depth(s_.hip[side]) + (side == right ? 0.01 : 0), {}, {}};
    P3 knee = s_.knee[side], ankle = s_.ankle[side];
    layer.parts.push_back(capsule(s_.hip[side], knee, b_.thigh_radius, b_.shin_radius + 0.3, look_.skin, dark));
    layer.parts.push_back(capsule(knee, ankle, b_.shin_radius + 0.2, b_.shin_radius - 0.4, look_.skin, dark));
    P3 boot_top = knee + (ankle - knee) * 0.3;
    layer.parts.push_back(capsule(boot_top, ankle, b_.shin_radius + 0.4, b_.shin_radius, look_.boots, dark));
    layer.parts.push_back(capsule(ankle, s_.toe[side], b_.shin_radius, 1.5, look_.boots, dark));
    layers_.push_back(std::move(layer));
  }

  void add_arm(int side) {
    double dark = side_darkness(s_.shoulder[side]);
    P3 hand = s_.hand[side];
    DepthLayer layer{(depth(s_.shoulder[side]) + depth(hand)) / 2 + (side == right ? 0.02 : 0), {}, {}};
    std::uint8_t sleeve =
        look_.clothes == Clothes::tunic || look_.clothes == Clothes::loincloth ? look_.skin : look_.garment;
    layer.parts.push_back(capsule(s_.shoulder[side], s_.elbow[side], b_.arm_radius + 0.4, b_.arm_radius, sleeve, dark));
    // Bare forearms and hands are lit as the face is: on limbs this thin
    // the shade's checker would make them darker than the face.
    const double bare = -0.6;
    if (look_.clothes == Clothes::robe)
      layer.parts.push_back(
          capsule(s_.elbow[side], s_.wrist[side], b_.arm_radius, b_.arm_radius - 0.3, look_.garment, dark));
    else
      layer.parts.push_back(
          capsule(s_.elbow[side], s_.wrist[side], b_.arm_radius, b_.arm_radius - 0.3, look_.skin, bare));
    if (look_.bracers != look_.skin) {
      P3 bracer_top = s_.elbow[side] + (s_.wrist[side] - s_.elbow[side]) * 0.4;
      layer.parts.push_back(
          capsule(bracer_top, s_.wrist[side], b_.arm_radius + 0.2, b_.arm_radius, look_.bracers, dark));
    }
    layer.parts.push_back(capsule(hand, hand, 1.8, 1.8, look_.skin, bare));
    layers_.push_back(std::move(layer));
  }

  // The body's thickness on the picture: its depth front to back side on, its
  // breadth from the front or the back.
  double across(double thickness, double breadth) const {
    return std::sqrt(std::pow(thickness * proj_.c, 2) + std::pow(breadth * proj_.s, 2));
  }

  void add_torso() {
    P3 up = bone(pose_.spine, 1);
    double spine = b_.spine * (1 - pose_.curl);
    P3 bottom = up * 1.5, top = up * std::max(2.0, spine - b_.chest_radius + 0.5);
    DepthLayer layer{0, {}, {}};
    layer.parts.push_back(capsule(bottom, top, across(b_.waist_radius, b_.waist_radius + 0.8),
                                  across(b_.chest_radius, b_.chest_breadth), look_.garment));
    layers_.push_back(std::move(layer));
  }

  void add_clothes() {
    P3 up = bone(pose_.spine, 1);
    double waist = across(b_.waist_radius, b_.waist_radius + 0.8);
    Vec w = at(up * 2.5);
    Vec spine_dir = (at(up * 10) - at({})).unit();
    Vec normal{-spine_dir.y, spine_dir.x};
    std::vector<Vec> hull{w + normal * waist, w - normal * waist};
    double hem_depth = std::max(depth(s_.hip[right]), depth(s_.hip[left])) + 0.05;
    double reach = look_.clothes == Clothes::tunic ? 0.45 : look_.clothes == Clothes::loincloth ? 0.3 : 1.0;
    for (int side : {right, left}) {
      P3 hem_point = look_.clothes == Clothes::tunic || look_.clothes == Clothes::loincloth
                         ? s_.hip[side] + (s_.knee[side] - s_.hip[side]) * reach
                         : s_.knee[side] + (s_.ankle[side] - s_.knee[side]) * 0.9;
      P3 limb = look_.clothes == Clothes::tunic || look_.clothes == Clothes::loincloth ? s_.knee[side] - s_.hip[side]
                                                                                   : s_.ankle[side] - s_.knee[side];
      Vec dir = (at(limb) - at({})).unit();
      Vec n{-dir.y, dir.x};
      double flare = look_.clothes == Clothes::tunic       ? b_.thigh_radius + 1.2
                     : look_.clothes == Clothes::loincloth ? 2.5
                                                           : 5.0;
      hull.push_back(at(hem_point) + n * flare);
      hull.push_back(at(hem_point) - n * flare);
    }
    if (look_.clothes != Clothes::tunic && look_.clothes != Clothes::loincloth) {
      // Long skirts fall to the ground between the feet.
      Vec ground{(at(s_.ankle[right]).x + at(s_.ankle[left]).x) / 2,
                 std::max(at(s_.ankle[right]).y, at(s_.ankle[left]).y) + 2};
      hull.push_back(ground + Vec{-7, 0});
      hull.push_back(ground + Vec{7, 0});
    }
    std::uint8_t skirt = look_.clothes == Clothes::loincloth ? look_.trim : look_.garment;
    DepthLayer layer{hem_depth, {}, {}};
    layer.parts.push_back({Polygon{convex_hull(hull)}, paint_of(skirt, b_.shaded ? 0 : -2)});
    if (look_.clothes == Clothes::tunic || look_.clothes == Clothes::robe) {
      Vec belt = at(up * 3.5);
      std::uint8_t belt_colour = look_.clothes == Clothes::tunic ? fight::leather : look_.trim;
      layer.parts.push_back(
          {Capsule{belt - normal * (waist + 0.3), belt + normal * (waist + 0.3), 1.3, 1.3}, paint_of(belt_colour)});
      // The buckle sits at the front of the belt while the front is seen.
      double front = proj_.s;  // >0 facing the viewer
      if (proj_.c > -0.2 || front > 0.2) {
        P3 buckle_at = up * 3.5 + P3{waist * 0.9, 0, 0};
        Vec buckle = at(buckle_at);
        layer.details = [buckle](Canvas& canvas) { canvas.pixel(int(buckle.x), int(buckle.y), fight::gold); };
      }
    }
    layers_.push_back(std::move(layer));
  }

  void add_head() {
    if (pose_.headless) {
      add_stump();
      return;
    }
    Head head(at(s_.head), b_.head_radius, pose_.turn, pose_.head);
    DepthLayer layer{0.3, {}, {}};
    layer.parts.push_back(capsule(s_.neck + bone(pose_.spine, -1), s_.head, 2.0, 2.0, look_.skin));
    Layer skull = head.parts(look_);
    layer.parts.insert(layer.parts.begin(), skull.begin(), skull.begin() + head.behind_count(look_));
    layer.parts.insert(layer.parts.end(), skull.begin() + head.behind_count(look_), skull.end());
    layer.details = [head, this](Canvas& canvas) { head.paint(canvas, look_); };
    layers_.push_back(std::move(layer));
  }

  void add_stump() {
    DepthLayer layer{0.3, {}, {}};
    P3 top = s_.neck + bone(pose_.head, 2.5);
    layer.parts.push_back(capsule(s_.neck + bone(pose_.spine, -1), top, 2.2, 2.2, look_.skin));
    layer.parts.push_back(capsule(top, top, 2.0, 2.0, fight::blood));
    layers_.push_back(std::move(layer));
  }

  void add_sword() {
    if (pose_.hold == SwordHold::none) return;
    DepthLayer layer{depth(s_.hand[right]) + 0.3, {}, {}};
    Vec pommel, hand, guard, tip;
    if (pose_.hold == SwordHold::on_ground) {
      tip = pose_.ground_tip;
      hand = pose_.ground_hilt;
      Vec dir = (tip - hand).unit();
      pommel = hand - dir * 3;
      guard = hand + dir * 2.2;
      tip = guard + dir * b_.blade;
      layer.depth = 10;
    } else {
      pommel = at(s_.pommel);
      hand = at(s_.hand[right]);
      guard = at(s_.guard);
      tip = at(s_.tip);
    }
    layer.parts = sword_parts(pommel, guard, tip);
    const double sword_depth = layer.depth;
    layers_.push_back(std::move(layer));
    if (pose_.hold == SwordHold::on_ground) return;
    // The fist closes over the grip.
    DepthLayer fist{sword_depth + 0.01, {}, {}};
    fist.parts.push_back({Capsule{hand, hand, 1.8, 1.8}, paint_of(look_.skin)});
    if (pose_.hold == SwordHold::both_hands) {
      Vec second = at(s_.hand[left]);
      fist.parts.push_back({Capsule{second, second, 1.8, 1.8}, paint_of(look_.skin)});
    }
    layers_.push_back(std::move(fist));
  }

  Canvas& canvas_;
  const Build& b_;
  const Look& look_;
  const Pose& pose_;
  Skeleton s_;
  Projector proj_;
  std::vector<DepthLayer> layers_;
};

}  // namespace

Paint paint_of(std::uint8_t fill, double darkness) {
  Paint paint;
  paint.fill = fill;
  paint.darkness = darkness;
  switch (fill) {
    case fight::skin: paint.shade = fight::leather; paint.light = fight::skin; break;
    case fight::steel: paint.shade = fight::black; paint.light = fight::white; break;
    case fight::gold: paint.shade = fight::leather; paint.light = fight::white; break;
    case fight::white: paint.shade = fight::steel; paint.light = fight::white; break;
    case fight::blood: paint.shade = fight::black; paint.light = fight::blood; break;
    default: paint.shade = fight::black; paint.light = fill; break;
  }
  return paint;
}

Landmarks landmarks(const Build& build, const Pose& pose) {
  Skeleton s = pose_skeleton(build, pose);
  Projector proj{{pose.x, pose.y}, std::cos(radians(pose.turn)), std::sin(radians(pose.turn))};
  return {proj.screen(s.head), proj.screen(s.tip), proj.screen(s.toe[right])};
}

void draw_figure(Canvas& canvas, const Build& build, const Look& look, const Pose& pose) {
  FigureDrawer(canvas, build, look, pose).draw();
}

void draw_head(Canvas& canvas, const Look& look, Vec centre, double radius, double turn, double tilt) {
  Head head(centre, radius, turn, tilt);
  canvas.draw(head.parts(look));
  head.paint(canvas, look);
}

void draw_tumble(Canvas& canvas, const Build& build, const Look& look, Vec centre, double degrees) {
  // The ball upright, facing right, about its centre; then turned.
  double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
  auto at = [&](double x, double y) { return centre + Vec{x * c - y * s, x * s + y * c}; };
  auto limb = [](Vec a, Vec b, double ra, double rb, std::uint8_t colour, double darkness = 0) {
    return Part{Capsule{a, b, ra, rb}, paint_of(colour, darkness)};
  };
  const double shin = build.shin_radius;
  // The sword rides in the fist, its blade behind the back.
  const Vec hand = at(9.5, 3.7), blade = (at(-9, -14) - hand).unit();
  canvas.draw(sword_parts(hand - blade * 3, hand + blade * 2.2, hand + blade * (2.2 + build.blade)));
  canvas.draw(
      {limb(at(6, -4), at(4, 7), shin, shin, look.boots, 0.5), limb(at(4, 7), at(8, 8), shin, 1.5, look.boots, 0.5)});
  canvas.draw({limb(at(-2, 3), at(0, -3), 7, 7.2, look.garment)});
  canvas.draw({limb(at(-6, 5), at(0, 7.5), 1.3, 1.3, fight::leather)});
  Head head(at(4.5, -9), build.head_radius, 0, 125 - degrees);
  canvas.draw(head.parts(look));
  head.paint(canvas, look);
  canvas.draw({limb(at(-3, 5), at(8, -2), build.thigh_radius, shin + 0.3, look.skin),
               limb(at(8, -2), at(7, 9), shin + 0.2, shin, look.skin),
               limb(at(7.7, 1.3), at(7, 9), shin + 0.4, shin, look.boots),
               limb(at(7, 9), at(11, 9.5), shin, 1.5, look.boots)});
  canvas.draw({limb(at(0, -5), at(4, 1), build.arm_radius + 0.4, build.arm_radius, look.skin),
               limb(at(4, 1), at(9, 3.5), build.arm_radius, build.arm_radius - 0.3, look.skin),
               limb(at(6, 2), at(9, 3.5), build.arm_radius + 0.2, build.arm_radius, look.bracers),
               limb(at(9.5, 3.7), at(9.5, 3.7), 1.8, 1.8, look.skin)});
}

}  // namespace assetgen::figures
