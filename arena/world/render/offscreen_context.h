// Offscreen OpenGL for MuJoCo's renderer: an OSMesa context (the library opened at run time, only
// when something is to be drawn), and the copy of the world's state that a frame is drawn from.

#ifndef ARENA_WORLD_RENDER_OFFSCREEN_CONTEXT_H
#define ARENA_WORLD_RENDER_OFFSCREEN_CONTEXT_H

#include <mujoco/mujoco.h>

#include <string>
#include <vector>

struct osmesa_context;

namespace arena::world {

struct Osmesa;

// Where a renderer draws: in an OSMesa context of its own (a run without a window), or in the
// OpenGL context current on the calling thread (the viewer's window: one process cannot drive
// OSMesa and a window's OpenGL side by side), into MuJoCo's offscreen buffer either way.
enum class RenderContext { own_offscreen, current };

// An OSMesa context rendering into a buffer of its own. Several may live at once (a video's and
// the cameras'): each is made current before it draws.
class OffscreenContext {
 public:
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  // Creates the context and makes it current; what went wrong when there is no context to render
  // into, else an empty text.
  std::string open();
  // Makes it current again, after another context has drawn.
  void make_current();

 private:
  int width_;
  int height_;
  const Osmesa* osmesa_ = nullptr;
  osmesa_context* context_ = nullptr;
  std::vector<unsigned char> buffer_;
};

// Puts into shown the world's state (source, of model) and its positions. The world's own data is
// left as the physics has it: a frame never changes what the physics computes next.
void copy_shown_state(const mjModel* model, const mjData* source, const mjModel* shown_model,
                      mjData* shown);

// Shadows are drawn from a shadow map, which software rendering draws (and clears) pixel by pixel
// at every frame: MuJoCo's default of 4096 x 4096 costs a small camera image more than its own
// pixels many times over, and a 1024 x 1024 picture more than it shows. A frame's map is twice its
// largest side (a power of two, at least 256), never more than the model asks for.
int shadow_map_size(const mjModel* model, int width, int height);

// A copy of the model for a renderer of frames of this size: MuJoCo sizes the offscreen buffer and
// the shadow map from the model that makes the rendering context. The caller deletes it.
mjModel* offscreen_model_copy(const mjModel* model, int width, int height);

// OpenGL reads rows from the bottom up; images store them from the top down.
void flip_rows(const std::vector<unsigned char>& upside_down, int width, int height,
               std::vector<unsigned char>& rows);

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_OFFSCREEN_CONTEXT_H
