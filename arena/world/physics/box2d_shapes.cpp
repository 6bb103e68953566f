#include "box2d_shapes.h"

#include <cmath>
#include <vector>

namespace arena::world {
namespace {

using Point = std::array<double, 2>;

// The convex polygon (counter-clockwise) with each edge moved inwards by inset; empty when an
// edge would turn round (the polygon is too thin for it).
std::vector<Point> shrunk(const std::vector<Point>& corners, double inset) {
  std::size_t n = corners.size();
  std::vector<Point> out(n);
  // Each edge's inward normal.
  std::vector<Point> normal(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % n];
    double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (length <= 0) return {};
    normal[i] = {-(b[1] - a[1]) / length, (b[0] - a[0]) / length};
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The corner between edge i-1 and edge i moves along the bisector of their normals.
    const Point& before = normal[(i + n - 1) % n];
    const Point& after = normal[i];
    double cosine = before[0] * after[0] + before[1] * after[1];
    double scale = inset / (1 + cosine);
    out[i] = {corners[i][0] + scale * (before[0] + after[0]),
              corners[i][1] + scale * (before[1] + after[1])};
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = out[i];
    const Point& b = out[(i + 1) % n];
    const Point& c = corners[(i + 1) % n];
    const Point& d = corners[i];
    // The moved edge runs the way it ran before, and keeps Box2D's smallest length.
    double along = (b[0] - a[0]) * (c[0] - d[0]) + (b[1] - a[1]) * (c[1] - d[1]);
    if (along <= 0 || std::hypot(b[0] - a[0], b[1] - a[1]) < 2 * b2_linearSlop) return {};
  }
  return out;
}

}  // namespace

void add_fixture(b2Body& body, const FootprintShape& shape, std::uintptr_t user) {
  const double k = box2d_units_per_metre;
  b2FixtureDef fixture;
  fixture.density = 0;
  fixture.friction = 0;
  fixture.restitution = 0;
  fixture.userData.pointer = user;
  if (shape.circle) {
    b2CircleShape circle;
    circle.m_p.Set(static_cast<float>(k * shape.centre[0]),
                   static_cast<float>(k * shape.centre[1]));
    circle.m_radius = static_cast<float>(k * shape.radius);
    fixture.shape = &circle;
    body.CreateFixture(&fixture);
    return;
  }
  std::vector<Point> scaled;
  for (const Point& corner : shape.corners) scaled.push_back({k * corner[0], k * corner[1]});
  std::vector<Point> inner = shrunk(scaled, b2_polygonRadius);
  if (inner.empty()) inner = scaled;
  std::vector<b2Vec2> points;
  for (const Point& corner : inner)
    points.emplace_back(static_cast<float>(corner[0]), static_cast<float>(corner[1]));
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int>(points.size()));
  fixture.shape = &polygon;
  body.CreateFixture(&fixture);
}

double shape_area(const FootprintShape& shape) {
  if (shape.circle) return M_PI * shape.radius * shape.radius;
  double twice = 0;
  for (std::size_t i = 0; i < shape.corners.size(); ++i) {
    const Point& a = shape.corners[i];
    const Point& b = shape.corners[(i + 1) % shape.corners.size()];
    twice += a[0] * b[1] - a[1] * b[0];
  }
  return std::abs(twice) / 2;
}

}  // namespace arena::world
