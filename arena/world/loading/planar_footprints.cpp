/*
 * Flattens a body's colliding geoms into circles and convex polygons, each with a height range.
 * For each geom that belongs, footprint composes two poses from the model's starting poses: one in
 * the root body's frame, which gives the outline, and one in the world's, which gives the height.
 * It hands both to project, which appends the shapes or returns the reason for refusing. The first
 * refusal drops everything gathered so far.
 */
#include "planar_footprints.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

// Within this of 1 a cosine counts as upright, within this of 0 as lying flat.
constexpr double level = 1e-6;

using Point = std::array<double, 2>;

// Positive when the path o, a, b turns left, negative when it turns right, zero when the three lie
// on one line.
double cross(const Point& o, const Point& a, const Point& b) {
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The convex hull of the points, counter-clockwise (Andrew's monotone chain).
std::vector<Point> hull(std::vector<Point> points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // Fewer than three distinct points enclose no area and come back as they are.
  if (points.size() < 3) return points;
  std::vector<Point> out(2 * points.size());
  std::size_t k = 0;
  // The lower chain, left to right. Popping at zero as well as below drops points in the middle of
  // an edge.
  for (const Point& p : points) {
    while (k >= 2 && cross(out[k - 2], out[k - 1], p) <= 0) --k;
    out[k++] = p;
  }
  // The upper chain, back from the last point but one. low keeps the finished lower chain from
  // being popped.
  for (std::size_t i = points.size() - 1, low = k + 1; i-- > 0;) {
    while (k >= low && cross(out[k - 2], out[k - 1], points[i]) <= 0) --k;
    out[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so that is cut: a square leaves k at 5 and
  // keeps 4 corners.
  out.resize(k - 1);
  return out;
}

struct Frame {
  mjtNum position[3] = {0, 0, 0};
  mjtNum quat[4] = {1, 0, 0, 0};
};

// The body's frame in the frame of root (root 0: the world's), composed of the bodies' own poses
// in their parents as the model starts.
Frame body_in(const mjModel* model, int body, int root) {
  Frame frame;
  // Climbs towards root, putting each parent's pose in front. Root's own pose is left out, so a
  // body in its own frame gets the identity.
  for (int b = body; b != root && b != 0; b = model->body_parentid[b]) {
    Frame out;
    mju_mulPose(out.position, out.quat, model->body_pos + 3 * b, model->body_quat + 4 * b,
                frame.position, frame.quat);
    frame = out;
  }
  return frame;
}

std::string geom_name(const mjModel* model, int geom) {
  const char* name = mj_id2name(model, mjOBJ_GEOM, geom);
  return name ? "geom '" + std::string(name) + "'" : "geom " + std::to_string(geom);
}

// The shapes of one geom, its frame given in the root's; the height range from its height and
// orientation in the world.
std::string project(const mjModel* model, int geom, const Frame& frame, mjtNum height,
                    const mjtNum world[9], std::vector<FootprintShape>& out) {
  mjtNum matrix[9];
  mju_quat2Mat(matrix, frame.quat);
  const mjtNum* size = model->geom_size + 3 * geom;
  // The x and y parts of the geom's k-th axis; MuJoCo's matrices are stored row by row.
  auto column = [&](int k) { return Point{matrix[k], matrix[3 + k]}; };
  // The cosine between the geom's z axis and the root's; the sign is dropped because a geom upside
  // down has the same outline.
  double upright = std::abs(matrix[8]);
  Point centre{frame.position[0], frame.position[1]};
  FootprintShape shape;
  shape.geom = geom;
  // Half the height the geom spans.
  double half_height = 0;
  double cosine = std::abs(world[8]);
  // Rounding can take the cosine just past 1, and the root of a negative number would be NaN.
  double sine = std::sqrt(std::max(0.0, 1 - cosine * cosine));
  auto circle = [&](const Point& at, double radius) {
    FootprintShape each = shape;
    each.circle = true;
    each.centre = at;
    each.radius = radius;
    out.push_back(each);
  };
  auto polygon = [&](std::vector<Point> points) {
    FootprintShape each = shape;
    each.corners = hull(std::move(points));
    out.push_back(each);
  };
  // out already holds the shapes of earlier geoms; only those from here on get this geom's
  // heights.
  std::size_t first = out.size();
  switch (model->geom_type[geom]) {
    case mjGEOM_SPHERE:
      circle(centre, size[0]);
      half_height = size[0];
      break;
    case mjGEOM_ELLIPSOID:
      if (upright < 1 - level || std::abs(size[0] - size[1]) > level * size[0])
        return geom_name(model, geom) +
               ": an ellipsoid whose outline from above is no circle (it is not upright with "
               "equal semi-axes across)";
      circle(centre, size[0]);
      half_height = size[2];
      break;
    case mjGEOM_CYLINDER: {
      // With radius 0.03 and half-length 0.01 this gives 0.01 standing and 0.03 lying flat.
      half_height = size[0] * sine + size[1] * cosine;
      if (upright >= 1 - level) {
        circle(centre, size[0]);
        break;
      }
      if (upright > level)
        return geom_name(model, geom) +
               ": a cylinder that leans (neither upright nor lying flat) has no outline from "
               "above that Box2D holds";
      Point axis = column(2);
      Point across{-axis[1], axis[0]};
      std::vector<Point> corners;
      for (int a : {-1, 1})
        for (int b : {-1, 1})
          corners.push_back({centre[0] + a * size[1] * axis[0] + b * size[0] * across[0],
                             centre[1] + a * size[1] * axis[1] + b * size[0] * across[1]});
      polygon(corners);
      break;
    }
    case mjGEOM_CAPSULE: {
      half_height = size[0] + size[1] * cosine;
      Point axis = column(2);
      // The centres of the end caps as seen from above: with half-length 0.05 and an axis whose
      // part in the plane is 0.6 long, they lie 0.06 apart.
      Point ends[2] = {{centre[0] - size[1] * axis[0], centre[1] - size[1] * axis[1]},
                       {centre[0] + size[1] * axis[0], centre[1] + size[1] * axis[1]}};
      double length = std::hypot(ends[1][0] - ends[0][0], ends[1][1] - ends[0][1]);
      // Seen end on, the two circles fall together, and the division by length below would break
      // down.
      if (length < level * size[0]) {
        circle(centre, size[0]);
        break;
      }
      circle(ends[0], size[0]);
      circle(ends[1], size[0]);
      Point across{-(ends[1][1] - ends[0][1]) / length, (ends[1][0] - ends[0][0]) / length};
      std::vector<Point> corners;
      for (const Point& end : ends)
        for (int b : {-1, 1})
          corners.push_back({end[0] + b * size[0] * across[0], end[1] + b * size[0] * across[1]});
      polygon(corners);
      break;
    }
    case mjGEOM_BOX: {
      std::vector<Point> corners;
      for (int a : {-1, 1})
        for (int b : {-1, 1})
          for (int c : {-1, 1}) {
            Point x = column(0), y = column(1), z = column(2);
            corners.push_back(
                {centre[0] + a * size[0] * x[0] + b * size[1] * y[0] + c * size[2] * z[0],
                 centre[1] + a * size[0] * x[1] + b * size[1] * y[1] + c * size[2] * z[1]});
          }
      polygon(corners);
      // The third row of the world matrix holds each axis' vertical part: half-edges 0.1, 0.2 and
      // 0.05 give 0.05 upright and 0.2 when the y axis stands vertical.
      for (int k = 0; k < 3; ++k) half_height += size[k] * std::abs(world[6 + k]);
      break;
    }
    case mjGEOM_PLANE:
      return geom_name(model, geom) + ": a plane on a body that moves";
    default:
      return geom_name(model, geom) +
             ": a mesh or height field, whose outline from above Box2D does not hold";
  }
  for (std::size_t i = first; i < out.size(); ++i) {
    out[i].bottom = height - half_height;
    out[i].top = height + half_height;
  }
  return {};
}

}  // namespace

bool collides(const mjModel* model, int geom) {
  return model->geom_contype[geom] != 0 || model->geom_conaffinity[geom] != 0;
}

std::vector<FootprintShape> footprint(const mjModel* model, int body, std::string& problem) {
  std::vector<FootprintShape> shapes;
  Frame root = body_in(model, body, 0);
  for (int geom = 0; geom < model->ngeom; ++geom) {
    int owner = model->geom_bodyid[geom];
    if (!collides(model, geom)) continue;
    // Body 0 takes geoms on any body welded to the world; another body takes its whole tree,
    // jointed parts included, held in their starting pose.
    if (body == 0 ? model->body_weldid[owner] != 0 : model->body_rootid[owner] != body) continue;
    // Planes are skipped for the world only; on any other body they reach project and are refused.
    if (body == 0 && model->geom_type[geom] == mjGEOM_PLANE) continue;
    Frame in_body = body_in(model, owner, body), geom_frame, world;
    mju_mulPose(geom_frame.position, geom_frame.quat, in_body.position, in_body.quat,
                model->geom_pos + 3 * geom, model->geom_quat + 4 * geom);
    mju_mulPose(world.position, world.quat, root.position, root.quat, geom_frame.position,
                geom_frame.quat);
    mjtNum world_matrix[9];
    mju_quat2Mat(world_matrix, world.quat);
    // Each geom overwrites problem, but a body with no geom that qualifies leaves it as the caller
    // passed it.
    problem = project(model, geom, geom_frame, world.position[2], world_matrix, shapes);
    if (!problem.empty()) return {};
  }
  return shapes;
}

}  // namespace arena::world
