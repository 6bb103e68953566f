// arena/world/render: what is drawn offscreen: the world for pictures and videos, camera images,
// the strokes of paths and pens, and the PNG and video files they go to.
//
// The world drawn by MuJoCo's renderer offscreen through OSMesa, with each robot's path and each
// pen's trail on the floor and lit LEDs glowing: one frame for a picture, a frame at a time for a
// video. It is seen from above, from the side, or through one of the model's cameras.

#ifndef ARENA_WORLD_RENDER_WORLD_RENDERER_H
#define ARENA_WORLD_RENDER_WORLD_RENDERER_H

#include <mujoco/mujoco.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/world/world.h"
#include "offscreen_context.h"
#include "png_writer.h"
#include "stroke_painter.h"

namespace arena::world {

// Where the world is seen from: "top" looks straight down, x to the right and y up; "side" looks
// level along +y, x to the right and z up; any other name is a <camera> of the model.
inline constexpr const char* top_view = "top";
inline constexpr const char* side_view = "side";

// Whether the model can be seen from the view: top, side or the name of one of its cameras.
bool is_picture_view(const mjModel* model, const std::string& view);

// The view a world names for its pictures and videos, in a custom text named "view" (a humanoid is
// best seen from the side, a mat from a camera above it at an angle); top when it names none.
std::string world_view(const mjModel* model);

// What the top and side views keep in sight. A picture, taken once at the end, frames what
// happened: every thing but the floor, every path and every trail. A video, whose camera must not
// jump from frame to frame, frames the whole floor (and every thing) as it was at its first frame.
enum class Framing { what_happened, whole_floor };

// Which part of each robot's path a picture draws: all of it, none, or the last seconds of it
// (`--paths all|none|last:S`).
struct PathsShown {
  enum class Part { all, none, last } part = Part::all;
  double seconds = 0;  // with last: simulated seconds before the end
};
// "all", "none" or "last:S" (S seconds, more than 0) as a part; the problem, empty when none.
std::string parse_paths_shown(const std::string& text, PathsShown& paths);
// A picture's paths unless told: the last 30 s of each in a crowd (more than 32 robots) that ran
// longer than 60 s, whose paths would cover the floor; else all.
PathsShown default_paths_shown(const World& world);
// The points of the path that are shown ("all": the path itself).
std::vector<TrailPoint> shown_part(const std::vector<TrailPoint>& path, const PathsShown& paths,
                                   double now);

// How the robots' paths and the pens' trails are drawn: as scene geoms, or painted over the
// rendered frame (paint_robot_strokes), which costs far less in a software renderer.
enum class Strokes { as_geoms, painted };

// Each robot's devices' drawings (pen trails, lit LEDs) added to the scene, then its path from a
// dot where it started, trails and paths at least a few pixels of pixel metres wide; each robot
// with a body in the legend (names and steps, a line each). Stretches shorter than shortest
// metres join the next (in the same ink): a frame drawn again and again costs only as many geoms
// as it can tell apart, not one per control step of a long run. With Strokes::painted, the paths
// and trails are left for paint_robot_strokes.
void add_robot_drawings(const World& world, mjvScene& scene, double pixel,
                        std::string& legend_names, std::string& legend_values, double shortest = 0,
                        Strokes strokes = Strokes::as_geoms, const PathsShown& paths = {});
// Each robot's path, then each pen's trail over it, painted over the rendered frame as
// add_robot_drawings would draw them as geoms.
void paint_robot_strokes(const World& world, StrokePainter& painter, double pixel,
                         const PathsShown& paths = {});
// The scene geoms that add_robot_drawings needs at most now.
std::size_t robot_drawing_geoms(const World& world);

// Places the world's state as it is now in shown (data of shown_model, a copy of the world's
// model), with the LEDs' colours, leaving the world's own data as the physics has it (its
// positions may be a step ahead of where its bodies were placed).
void show_state(const World& world, mjModel* shown_model, mjData* shown);

class OffscreenContext;

class WorldRenderer {
 public:
  // A renderer of frames width x height pixels for file (named in its errors). Throws PictureError
  // when the view is none of the model's or there is no offscreen renderer.
  WorldRenderer(const World& world, int width, int height, const std::string& view, Framing framing,
                const std::filesystem::path& file,
                RenderContext context = RenderContext::own_offscreen);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // The world as it is now: RGB rows from the top down, width * height * 3 bytes, valid until the
  // next frame. The camera is placed at the first frame and kept.
  const std::vector<unsigned char>& render(const World& world);
  // The part of each path drawn from the next frame on (default: all).
  void show_paths(const PathsShown& paths) { paths_ = paths; }

  // Frames from now on draw the rays of the ray sensors (sensor_rays.h), or not.
  void draw_rays(bool on) { rays_ = on; }

 private:
  void free_engine_parts();

  int width_;
  int height_;
  std::string view_;
  Framing framing_;
  std::unique_ptr<OffscreenContext> context_;
  mjModel* model_ = nullptr;  // a copy whose offscreen buffer is the frame's size
  mjData* shown_ = nullptr;   // the state drawn: the world's, copied and placed
  mjvScene scene_;
  mjrContext render_;
  mjvOption options_;
  mjvCamera camera_;
  bool camera_placed_ = false;
  PathsShown paths_;
  bool rays_ = false;
  double pixel_ = 0;  // metres a pixel spans at the world's middle
  std::vector<unsigned char> upside_down_;
  std::vector<float> depth_;  // the frame's depth buffer, for the strokes painted over it
  StrokePainter painter_;
  std::vector<unsigned char> rows_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_WORLD_RENDERER_H
