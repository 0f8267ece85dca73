/*
 * Everything here is drawn from signed distances: capsules and polygons each report how far a
 * pixel centre lies from their edge, negative inside, and which way is outward there. draw walks a
 * layer twice, first ringing each outlined part with black one pixel beyond its edge, then filling
 * every part in order, so a later fill paints over earlier outlines and fills. fill_part picks
 * fill, shade or light from how deep the pixel lies and how its outward direction meets the fixed
 * light. The palette, hull and mirror helpers are free functions used beside the canvas.
 */
#include "canvas.h"

#include <algorithm>

#include "../fight_colours.h"

namespace assetgen::figures {

namespace {

// The light comes from above and a little ahead of a fighter facing right.
const Vec light_direction = Vec{0.45, -0.9}.unit();

// The nearest axis point is found by projecting p onto a to b, with t clamped to 0..1, and the
// radius is interpolated by the same t. For a=(0,0), b=(10,0), ra=2, rb=4 and p=(5,5), t is 0.5,
// the centre is (5,0) and the radius is 3, so the distance is 5-3=2. When a equals b, t is 0 and
// the capsule is a circle.
double capsule_distance(const Capsule& c, Vec p, Vec* outward) {
  Vec axis = c.b - c.a;
  double length2 = axis.dot(axis);
  double t = length2 > 1e-9 ? std::clamp((p - c.a).dot(axis) / length2, 0.0, 1.0) : 0.0;
  Vec centre = c.a + axis * t;
  Vec away = p - centre;
  // On the axis itself the outward direction falls back to the axis turned a quarter; for a zero
  // axis unit() yields the zero vector.
  if (outward) *outward = away.length() > 1e-6 ? away.unit() : Vec{-axis.y, axis.x}.unit();
  return away.length() - (c.ra + (c.rb - c.ra) * t);
}

// The distance is that to the nearest point on any edge, and the sign comes from an even-odd count
// of edge crossings.
double polygon_distance(const Polygon& poly, Vec p, Vec* outward) {
  const auto& pts = poly.points;
  double best = 1e9;
  Vec nearest = p;
  bool inside = false;
  // j starts at the last point, so the first edge closes the outline back to the start.
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    Vec a = pts[j], b = pts[i];
    Vec edge = b - a;
    double length2 = edge.dot(edge);
    double t = length2 > 1e-9 ? std::clamp((p - a).dot(edge) / length2, 0.0, 1.0) : 0.0;
    Vec q = a + edge * t;
    double d = (p - q).length();
    if (d < best) {
      best = d;
      nearest = q;
    }
    // An edge counts when it straddles the horizontal line through p and crosses it to p's right.
    // Straddling means a.y differs from b.y, so the division never sees zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  // Inside, the outward direction runs from p toward the nearest edge point.
  if (outward) *outward = inside ? (nearest - p).unit() : (p - nearest).unit();
  return inside ? -best : best;
}

}  // namespace

double distance(const Shape& shape, Vec p, Vec* outward) {
  if (const auto* c = std::get_if<Capsule>(&shape)) return capsule_distance(*c, p, outward);
  return polygon_distance(std::get<Polygon>(shape), p, outward);
}

// The background is kept so that at() can answer for coordinates outside the image.
Canvas::Canvas(int width, int height, std::uint8_t background)
    : image_(width, height, figure_palette(), background), background_(background) {}

void Canvas::draw(const Layer& layer) {
  for (const Part& part : layer) {
    if (!part.paint.outlined) continue;
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) {
        // Pixel centres sit at half-pixel offsets, so a distance of 1 or less reaches just one
        // pixel ring.
        double d = distance(part.shape, {x + 0.5, y + 0.5});
        if (d > 0 && d <= 1.0) image_.at(x, y) = fight::black;
      }
  }
  for (const Part& part : layer) fill_part(part);
}

void Canvas::fill_part(const Part& part) {
  const Paint& paint = part.paint;
  for (int y = 0; y < image_.height; ++y)
    for (int x = 0; x < image_.width; ++x) {
      Vec outward;
      double d = distance(part.shape, {x + 0.5, y + 0.5}, &outward);
      // A distance of exactly 0 still counts as inside.
      if (d > 0) continue;
      double depth = -d;
      // Darkness lowers every pixel's tone, so a darker paint shades more of its rim.
      double tone = outward.dot(light_direction) - paint.darkness;
      bool checker = ((x + y) & 1) == 0;
      std::uint8_t colour = paint.fill;
      // Shading only touches the rim. Within 1 pixel of the edge, a tone below -0.55 gives solid
      // shade. Within 2 pixels, a tone below -0.15 shades every pixel whose x+y is even. For
      // example, outward·light of -0.3 with darkness 0 at depth 1.5 gives shade at (4,6) but fill
      // at (4,7).
      if (depth < 1.0 && tone < -0.55) colour = paint.shade;
      else if (depth < 2.0 && tone < -0.15 && checker) colour = paint.shade;
      else if (depth < 1.0 && tone > 0.8) colour = paint.light;
      image_.at(x, y) = colour;
    }
}

// Builds the hull by the monotone chain method: points sorted by x then y, a lower chain, then an
// upper one. Fewer than three points come back sorted and unchanged.
std::vector<Vec> convex_hull(std::vector<Vec> points) {
  std::sort(points.begin(), points.end(), [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  auto cross = [](Vec o, Vec a, Vec b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain may not pop below lower, which protects the finished lower chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain ends on the first point again; the repeat is cut off.
  hull.resize(k - 1);
  return hull;
}

std::vector<Rgb> figure_palette() {
  // Every index without a named colour stays black.
  std::vector<Rgb> palette(16, fight::black_rgb);
  palette[fight::gold] = fight::gold_rgb;
  palette[fight::key_red] = fight::key_red_rgb;
  palette[fight::blood] = fight::blood_rgb;
  palette[fight::skin] = fight::skin_rgb;
  palette[fight::steel] = fight::steel_rgb;
  palette[fight::fighter_a] = fight::fighter_a_rgb;
  palette[fight::fighter_b] = fight::fighter_b_rgb;
  palette[fight::leather] = fight::leather_rgb;
  palette[fight::white] = fight::white_rgb;
  return palette;
}

IndexedImage mirrored(const IndexedImage& image) {
  // Starting from a copy keeps the palette and the other fields; only the pixels are rewritten.
  IndexedImage out = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.at(x, y) = image.at(image.width - 1 - x, y);
  return out;
}

}  // namespace assetgen::figures
