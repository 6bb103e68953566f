// What the world's cameras see, drawn by MuJoCo's renderer offscreen through OSMesa: one renderer
// for every camera of a world, made when a camera first takes an image, so that a world whose
// cameras stay off never opens OpenGL. It draws the scene as it is (no paths, trails or
// overlays, no sites or decorations): what a camera on the robot would see.

#ifndef ARENA_WORLD_RENDER_CAMERA_RENDERER_H
#define ARENA_WORLD_RENDER_CAMERA_RENDERER_H

#include <mujoco/mujoco.h>

#include <memory>
#include <vector>

#include "offscreen_context.h"

namespace arena::world {

class OffscreenContext;

class CameraRenderer {
 public:
  // Draws the model's cameras, whose images are at most width x height, in an OSMesa context of
  // its own or in the context current when it is made and draws (a window's). Throws
  // std::runtime_error, saying why, when there is no offscreen renderer.
  CameraRenderer(const mjModel* model, int width, int height, RenderContext context);
  ~CameraRenderer();
  CameraRenderer(const CameraRenderer&) = delete;
  CameraRenderer& operator=(const CameraRenderer&) = delete;

  // What the model's camera sees in the state data: width x height RGB pixels, rows from the top
  // down, valid until the next image.
  const std::vector<unsigned char>& render(const mjData* data, int camera, int width, int height);

 private:
  const mjModel* world_model_;
  mjModel* model_ = nullptr;  // a copy with the cameras' shadow map
  std::unique_ptr<OffscreenContext> context_;
  mjData* shown_ = nullptr;
  mjvScene scene_;
  mjrContext render_;
  mjvOption options_;
  std::vector<unsigned char> upside_down_;
  std::vector<unsigned char> rows_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_CAMERA_RENDERER_H
