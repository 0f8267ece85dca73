// The figures' drawing surface. Every body part is a shape measured by its
// distance from a pixel (negative inside), filled with one of the fight's
// fixed colours, shaded on the side away from the light and ringed by a
// one-pixel black outline. Parts are drawn in layers, far to near: a layer
// first lays all its outlines, then all its fills, so the joints inside one
// limb stay seamless while a near limb is cut out against a far one.
#pragma once

#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "../image_io.h"

namespace assetgen::figures {

struct Vec {
  double x = 0, y = 0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
  Vec operator*(double k) const { return {x * k, y * k}; }
  double dot(Vec o) const { return x * o.x + y * o.y; }
  double length() const { return std::sqrt(x * x + y * y); }
  Vec unit() const {
    double l = length();
    return l > 1e-9 ? Vec{x / l, y / l} : Vec{0, 0};
  }
};

inline Vec lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }

// A limb: the hull of a circle of radius ra at a and one of radius rb at b.
struct Capsule {
  Vec a, b;
  double ra = 1, rb = 1;
};

// A convex or concave outline, its points in order.
struct Polygon {
  std::vector<Vec> points;
};

using Shape = std::variant<Capsule, Polygon>;

// The colour of a part. Pixels whose outward side faces away from the light
// take the shade colour in a checker (or solid when deep in shadow), the few
// that face it squarely take the light colour.
struct Paint {
  std::uint8_t fill = 0;
  std::uint8_t shade = 0;
  std::uint8_t light = 0;
  double darkness = 0;  // 0 for a near part; more for parts turned away
  bool outlined = true;
};

// A part to draw: its shape and paint.
struct Part {
  Shape shape;
  Paint paint;
};

using Layer = std::vector<Part>;

class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t background);

  void draw(const Layer& layer);
  void pixel(int x, int y, std::uint8_t colour) { image_.put(x, y, colour); }
  std::uint8_t at(int x, int y) const { return image_.inside(x, y) ? image_.at(x, y) : background_; }
  bool covered(int x, int y) const { return at(x, y) != background_; }
  const IndexedImage& image() const { return image_; }
  IndexedImage& image() { return image_; }

 private:
  void fill_part(const Part& part);
  IndexedImage image_;
  std::uint8_t background_;
};

// Signed distance of p from the shape (negative inside) and the outward
// direction there.
double distance(const Shape& shape, Vec p, Vec* outward = nullptr);

// The convex hull of a set of points, in order.
std::vector<Vec> convex_hull(std::vector<Vec> points);

// The palette every figure is drawn in: the fight's shared colours at their
// shared indices, the rest black (unused).
std::vector<Rgb> figure_palette();

// The same picture mirrored left to right, as the game's boxes draw it.
IndexedImage mirrored(const IndexedImage& image);

}  // namespace assetgen::figures
