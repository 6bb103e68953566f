#include "stroke_painter.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

double dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::array<double, 3> as_doubles(const float v[3]) {
  return {v[0], v[1], v[2]};
}

}  // namespace

// The view as mjr_render sets it up: a frustum whose left and right match the frame's aspect, and
// a camera frame whose right is forward x up.
FrameProjection::FrameProjection(const mjvGLCamera& camera, int width, int height)
    : position_(as_doubles(camera.pos)),
      forward_(as_doubles(camera.forward)),
      up_(as_doubles(camera.up)),
      width_(width),
      height_(height) {
  right_ = {forward_[1] * up_[2] - forward_[2] * up_[1],
            forward_[2] * up_[0] - forward_[0] * up_[2],
            forward_[0] * up_[1] - forward_[1] * up_[0]};
  high_ = camera.frustum_top - camera.frustum_bottom;
  across_ = high_ * width / height;
  left_ = camera.frustum_center - across_ / 2;
  bottom_ = camera.frustum_bottom;
  near_ = camera.frustum_near;
  far_ = camera.frustum_far;
}

FrameProjection::Spot FrameProjection::project(double x, double y, double z) const {
  const std::array<double, 3> offset = {x - position_[0], y - position_[1], z - position_[2]};
  Spot spot;
  spot.depth = dot(offset, forward_);
  if (spot.depth <= 0) return spot;
  double on_near_x = dot(offset, right_) * near_ / spot.depth;
  double on_near_y = dot(offset, up_) * near_ / spot.depth;
  spot.x = (on_near_x - left_) / across_ * width_;
  spot.y = (on_near_y - bottom_) / high_ * height_;
  return spot;
}

// The depth buffer holds (f + n) / (2 (f - n)) - f n / ((f - n) d) + 1/2 for d metres along the
// view between the near plane n and the far plane f.
double FrameProjection::depth_of(float stored) const {
  double normalized = 2.0 * stored - 1;
  return 2 * far_ * near_ / ((far_ + near_) - normalized * (far_ - near_));
}

double FrameProjection::depth_on_level(int column, int row, double z) const {
  double on_near_x = left_ + (column + 0.5) / width_ * across_;
  double on_near_y = bottom_ + (row + 0.5) / height_ * high_;
  // The ray's direction, scaled so that it goes near metres along the view.
  double rise = forward_[2] * near_ + right_[2] * on_near_x + up_[2] * on_near_y;
  if (rise == 0) return 0;
  double scale = (z - position_[2]) / rise;
  return scale > 0 ? scale * near_ : 0;
}

double FrameProjection::pixels_per_metre(double depth) const {
  return height_ * near_ / (high_ * depth);
}

StrokePainter::StrokePainter(std::vector<unsigned char>& rgb, const std::vector<float>& depth,
                             int width, int height)
    : rgb_(rgb),
      depth_(depth),
      width_(width),
      height_(height),
      layer_(static_cast<std::size_t>(width) * height, {0, 0, 0, 0}),
      touched_low_{width, height},
      touched_high_{-1, -1} {}

void StrokePainter::stroke(const std::vector<TrailPoint>& points, double width, double height,
                           const std::array<float, 4>* one_ink) {
  for (std::size_t k = 1; k < points.size(); ++k) {
    const std::array<float, 4>& ink = one_ink ? *one_ink : points[k].ink;
    if (ink[3] <= 0) continue;
    const std::array<float, 4> lit = {std::min(1.0f, ink[0] * light_[0]),
                                      std::min(1.0f, ink[1] * light_[1]),
                                      std::min(1.0f, ink[2] * light_[2]), ink[3]};
    stretch(points[k - 1], points[k], lit, width, height);
  }
  blend_layer();
}

// A stretch is a capsule seen from anywhere: every pixel within half its width of the line between
// its ends, each end's width taken at its own depth.
void StrokePainter::stretch(const TrailPoint& from, const TrailPoint& to,
                            const std::array<float, 4>& ink, double width, double height) {
  FrameProjection::Spot a = projection_.project(from.x, from.y, height);
  FrameProjection::Spot b = projection_.project(to.x, to.y, height);
  if (a.depth <= 0 || b.depth <= 0) return;
  if (!std::isfinite(a.x + a.y + b.x + b.y)) return;  // nothing that can be placed on the frame
  double radius_a = width / 2 * projection_.pixels_per_metre(a.depth);
  double radius_b = width / 2 * projection_.pixels_per_metre(b.depth);
  double reach = std::max(radius_a, radius_b) + 1;
  int low_x = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
  int high_x = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
  int low_y = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
  int high_y = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
  if (low_x > high_x || low_y > high_y) return;
  touched_low_[0] = std::min(touched_low_[0], low_x);
  touched_low_[1] = std::min(touched_low_[1], low_y);
  touched_high_[0] = std::max(touched_high_[0], high_x);
  touched_high_[1] = std::max(touched_high_[1], high_y);

  const double along_x = b.x - a.x, along_y = b.y - a.y;
  const double length_squared = along_x * along_x + along_y * along_y;
  for (int row = low_y; row <= high_y; ++row) {
    for (int column = low_x; column <= high_x; ++column) {
      double px = column + 0.5 - a.x, py = row + 0.5 - a.y;
      double t = length_squared > 0
                     ? std::clamp((px * along_x + py * along_y) / length_squared, 0.0, 1.0)
                     : 0.0;
      double distance = std::hypot(px - t * along_x, py - t * along_y);
      double coverage = std::clamp(radius_a + t * (radius_b - radius_a) + 0.5 - distance, 0.0, 1.0);
      if (coverage <= 0) continue;
      // Hidden where what the frame shows stands higher above the floor than the stroke does
      // (by twice, to spare the depth buffer's rounding): a robot over its own trail.
      std::size_t at = static_cast<std::size_t>(row) * width_ + column;
      double on_stroke = projection_.depth_on_level(column, row, height);
      double on_floor = projection_.depth_on_level(column, row, 0);
      if (on_stroke <= 0 || on_floor <= 0) continue;
      if (projection_.depth_of(depth_[at]) < 2 * on_stroke - on_floor) continue;

      std::array<float, 4>& cell = layer_[at];
      float weight = static_cast<float>(coverage);
      for (int c = 0; c < 3; ++c)
        cell[c] = cell[3] > 0 ? cell[c] + weight * (ink[c] - cell[c]) : ink[c];
      cell[3] = std::max(cell[3], weight * ink[3]);
    }
  }
}

void StrokePainter::blend_layer() {
  for (int row = touched_low_[1]; row <= touched_high_[1]; ++row) {
    for (int column = touched_low_[0]; column <= touched_high_[0]; ++column) {
      std::size_t at = static_cast<std::size_t>(row) * width_ + column;
      std::array<float, 4>& cell = layer_[at];
      if (cell[3] <= 0) continue;
      for (int c = 0; c < 3; ++c) {
        float under = rgb_[3 * at + c] / 255.0f;
        float blended = under + cell[3] * (cell[c] - under);
        rgb_[3 * at + c] =
            static_cast<unsigned char>(std::lround(255 * std::clamp(blended, 0.0f, 1.0f)));
      }
      cell = {0, 0, 0, 0};
    }
  }
  touched_low_[0] = width_, touched_low_[1] = height_;
  touched_high_[0] = touched_high_[1] = -1;
}

}  // namespace arena::world
