#include "camera_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "offscreen_context.h"
#include "scene_room.h"

namespace arena::world {

CameraRenderer::CameraRenderer(const mjModel* model, int width, int height, RenderContext context)
    : world_model_(model) {
  if (context == RenderContext::own_offscreen) {
    context_ = std::make_unique<OffscreenContext>(width, height);
    if (std::string problem = context_->open(); !problem.empty()) throw std::runtime_error(problem);
  }
  // The renderer's offscreen buffer takes its size from the model, made before the context: a
  // copy gets the largest camera's.
  model_ = offscreen_model_copy(model, width, height);
  shown_ = mj_makeData(model_);
  mjv_defaultOption(&options_);
  // A camera sees bodies, not the model's markers.
  for (int group = 0; group < mjNGROUP; ++group) options_.sitegroup[group] = 0;
  mjv_defaultScene(&scene_);
  fit_scene(model_, scene_, engine_scene_geoms(model_, shown_, options_));
  mjr_defaultContext(&render_);
  mjr_makeContext(model_, &render_, mjFONTSCALE_100);
  mjr_setBuffer(mjFB_OFFSCREEN, &render_);
}

CameraRenderer::~CameraRenderer() {
  // OpenGL frees what the current context holds: this renderer's own.
  if (context_) context_->make_current();
  mjr_freeContext(&render_);
  mjv_freeScene(&scene_);
  mj_deleteData(shown_);
  mj_deleteModel(model_);
}

const std::vector<unsigned char>& CameraRenderer::render(const mjData* data, int camera, int width,
                                                         int height) {
  // Lit LEDs change their geom's colour in the world's model.
  std::copy_n(world_model_->geom_rgba, 4 * world_model_->ngeom, model_->geom_rgba);
  copy_shown_state(world_model_, data, model_, shown_);
  // A shared context (a window's) may have drawn elsewhere since.
  if (context_) context_->make_current();
  mjr_setBuffer(mjFB_OFFSCREEN, &render_);

  mjvCamera view;
  mjv_defaultCamera(&view);
  view.type = mjCAMERA_FIXED;
  view.fixedcamid = camera;
  // Static and moving things only: no decorations (rangefinder rays, contact points, lights' and
  // cameras' markers).
  fit_scene(model_, scene_, engine_scene_geoms(model_, shown_, options_));
  mjv_updateScene(model_, shown_, &options_, nullptr, &view, mjCAT_STATIC | mjCAT_DYNAMIC, &scene_);
  mjrRect viewport = {0, 0, width, height};
  mjr_render(viewport, &scene_, &render_);

  std::size_t bytes = static_cast<std::size_t>(width) * height * 3;
  upside_down_.resize(bytes);
  rows_.resize(bytes);
  mjr_readPixels(upside_down_.data(), nullptr, viewport, &render_);
  flip_rows(upside_down_, width, height, rows_);
  return rows_;
}

}  // namespace arena::world
