// Strokes on the floor painted over a rendered frame: the robots' paths and the pens' trails drawn
// in 2D onto the frame that MuJoCo rendered without them, hidden wherever the frame's depth shows
// something standing in front. As scene geoms, a long run's trails cost one lit capsule per control
// step, each drawn in software for the scene, its reflection and its shadow; painted, they cost a
// few pixels each.

#ifndef ARENA_WORLD_RENDER_STROKE_PAINTER_H
#define ARENA_WORLD_RENDER_STROKE_PAINTER_H

#include <mujoco/mujoco.h>

#include <array>
#include <vector>

#include "arena/world/devices/device.h"

namespace arena::world {

// Where the points of the world land on a frame width x height pixels seen by camera (as
// mjr_render projects them), and how far from the camera they are.
class FrameProjection {
 public:
  FrameProjection() = default;
  FrameProjection(const mjvGLCamera& camera, int width, int height);

  struct Spot {
    double x = 0, y = 0;  // pixels from the left and from the bottom row
    double depth = 0;     // metres along the view; 0 or less: behind the camera
  };
  Spot project(double x, double y, double z) const;
  // Metres along the view of what a depth buffer's value (0 near .. 1 far) holds.
  double depth_of(float stored) const;
  // Metres along the view to where the ray through the pixel's centre meets the level plane at
  // height z; 0 when it never does.
  double depth_on_level(int column, int row, double z) const;
  // Pixels that a metre spans at depth metres along the view.
  double pixels_per_metre(double depth) const;

 private:
  std::array<double, 3> position_{}, forward_{}, up_{}, right_{};
  double left_ = 0, bottom_ = 0, across_ = 1, high_ = 1, near_ = 1, far_ = 2;
  int width_ = 1, height_ = 1;
};

// Paints strokes onto a frame's RGB rows (from the bottom up, as OpenGL reads them) with the
// depth buffer read with them, width x height pixels, seen as the projection has it.
class StrokePainter {
 public:
  StrokePainter(std::vector<unsigned char>& rgb, const std::vector<float>& depth, int width,
                int height);
  // The frame's camera, for the strokes from now on.
  void look_through(const FrameProjection& projection) { projection_ = projection; }
  // How much the scene's lights brighten an ink, red, green and blue (1: the ink as it is).
  void light_with(const std::array<float, 3>& light) { light_ = light; }

  // A stroke lying level at height metres through points, width metres wide, each stretch in the
  // ink of its end point (red, green, blue, level; level 0 leaves no stretch, level 0.5 lets the
  // frame show through by half). Later strokes lie over earlier ones, and later stretches of a
  // stroke over its earlier ones; the edges are smoothed over a pixel. With one_ink, every stretch
  // is in that ink whatever its points hold.
  void stroke(const std::vector<TrailPoint>& points, double width, double height,
              const std::array<float, 4>* one_ink = nullptr);

 private:
  void stretch(const TrailPoint& from, const TrailPoint& to, const std::array<float, 4>& ink,
               double width, double height);
  void blend_layer();

  std::vector<unsigned char>& rgb_;
  const std::vector<float>& depth_;
  FrameProjection projection_;
  std::array<float, 3> light_{1, 1, 1};
  int width_, height_;
  // The stroke being painted, blended onto the frame when it is done: where its stretches
  // overlap (at every joint) they do not darken each other's smoothed edges.
  std::vector<std::array<float, 4>> layer_;
  int touched_low_[2], touched_high_[2];
};

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_STROKE_PAINTER_H
