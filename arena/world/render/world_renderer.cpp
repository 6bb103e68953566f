#include "world_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "arena/world/loading/engine_hooks.h"
#include "offscreen_context.h"
#include "scene_room.h"
#include "sensor_rays.h"

namespace arena::world {
namespace {

// A robot's path is drawn under the pen's trail, both at least this many pixels wide.
constexpr double path_pixels = 2.5;
// A crowd's paths: in a world of more robots than crowd_robots, each path is drawn one pixel wide
// and faint, so that where many went shows darker than where one did and the swarm's pattern
// shows through.
constexpr int crowd_robots = 32;
// A crowd's picture of a run longer than this draws, by default, only each path's last stretch.
constexpr double crowd_whole_paths_seconds = 60;
constexpr double crowd_recent_path_seconds = 30;
constexpr double crowd_path_pixels = 1;
constexpr float crowd_path_level = 0.3f;
constexpr double trail_pixels = 5;
// A legend names each robot of a world of at most this many; the list of a larger one would stand
// over the robots it names (thirty names fill a picture's side), and it counts them instead.
constexpr int legend_named_robots = 8;
constexpr double path_height = 0.0015;  // metres above the floor, under any pen trail
constexpr double trail_height = 0.003;  // metres above the floor
constexpr float trail_glow = 0.6f;      // emission, so that ink colours stay true under any light
// A robot whose controller failed is crossed out, the cross at least this many pixels across.
constexpr double failure_cross_pixels = 24;
constexpr double failure_cross_width_pixels = 4;
constexpr double view_margin = 1.08;    // the view is this much larger than what it must show
constexpr double side_elevation = -12;  // degrees: the side view looks down this much
// Degrees: the side view's field of view, narrower than the default so that things near the
// camera do not loom over things behind them.
constexpr double side_field_of_view = 20;

struct Bounds {
  double low[2] = {1e300, 1e300};
  double high[2] = {-1e300, -1e300};
  double top = 0;
  void add(double x, double y, double radius) {
    low[0] = std::min(low[0], x - radius), high[0] = std::max(high[0], x + radius);
    low[1] = std::min(low[1], y - radius), high[1] = std::max(high[1], y + radius);
  }
  bool empty() const { return low[0] > high[0]; }
};

// What the devices draw, measured: the room their trails take, and the geoms they need.
class MeasuringCanvas : public PictureCanvas {
 public:
  explicit MeasuringCanvas(Bounds& bounds) : bounds_(bounds) {}
  void trail(const std::vector<TrailPoint>& points, double) override {
    for (const TrailPoint& point : points) bounds_.add(point.x, point.y, 0.01);
    geoms += points.size();
  }
  void glow(int) override {}
  std::size_t geoms = 0;

 private:
  Bounds& bounds_;
};

// Adds a flat-lying capsule from a to b to the scene; false when the scene is full.
bool add_segment(mjvScene* scene, const TrailPoint& a, const TrailPoint& b, double width,
                 double height, const float rgba[4]) {
  if (scene->ngeom >= scene->maxgeom) return false;
  if (a.x == b.x && a.y == b.y) return true;
  mjvGeom* geom = scene->geoms + scene->ngeom;
  mjv_initGeom(geom, mjGEOM_CAPSULE, nullptr, nullptr, nullptr, rgba);
  mjv_makeConnector(geom, mjGEOM_CAPSULE, width / 2, a.x, a.y, height, b.x, b.y, height);
  geom->emission = trail_glow;
  geom->category = mjCAT_DECOR;
  ++scene->ngeom;
  return true;
}

// A red cross over a robot whose controller failed (crashed, hung, exited by itself), lying just
// above its body's highest geom so that nothing of the robot hides it, and where the camera sees
// the body's middle (the scene's camera is placed).
void add_failure_cross(const World& world, int body, mjvScene& scene, double pixel) {
  const mjModel* model = world.model();
  const mjData* data = world.data();
  const mjtNum* middle = data->xpos + 3 * body;
  double top = middle[2], reach = 0;
  for (int geom = 0; geom < model->ngeom; ++geom) {
    if (model->geom_bodyid[geom] != body) continue;
    top = std::max(top, data->geom_xpos[3 * geom + 2] + model->geom_rbound[geom]);
    reach = std::max(reach, std::hypot(data->geom_xpos[3 * geom] - middle[0],
                                       data->geom_xpos[3 * geom + 1] - middle[1]) +
                                model->geom_rbound[geom]);
  }
  top += 0.005;
  double at[2] = {middle[0], middle[1]};
  const mjvGLCamera camera = mjv_averageCamera(scene.camera, scene.camera + 1);
  if (camera.pos[2] > top) {
    double along = (camera.pos[2] - top) / (camera.pos[2] - middle[2]);
    for (int k = 0; k < 2; ++k) at[k] = camera.pos[k] + along * (middle[k] - camera.pos[k]);
  }
  double arm = std::max(reach, failure_cross_pixels * pixel / 2);
  const float red[4] = {0.9f, 0.05f, 0.05f, 1};
  for (double turn : {M_PI / 4, -M_PI / 4}) {
    TrailPoint from{static_cast<float>(at[0] - arm * std::cos(turn)),
                    static_cast<float>(at[1] - arm * std::sin(turn)),
                    {}};
    TrailPoint to{static_cast<float>(at[0] + arm * std::cos(turn)),
                  static_cast<float>(at[1] + arm * std::sin(turn)),
                  {}};
    if (add_segment(&scene, from, to, failure_cross_width_pixels * pixel, top, red))
      scene.geoms[scene.ngeom - 1].emission = 1;
  }
}

// What the devices draw, added to the scene: trails at least a few pixels wide, lit geoms glowing.
class SceneCanvas : public PictureCanvas {
 public:
  SceneCanvas(mjvScene& scene, double pixel, double shortest, Strokes strokes)
      : scene_(scene), pixel_(pixel), shortest_(shortest), strokes_(strokes) {}
  void trail(const std::vector<TrailPoint>& points, double width) override {
    if (strokes_ == Strokes::painted) return;
    width = std::max(width, trail_pixels * pixel_);
    std::size_t from = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
      const TrailPoint& to = points[k];
      if (to.ink[3] <= 0) {  // no ink, no trail
        from = k;
        continue;
      }
      // A short stretch in the same ink as the next joins it.
      bool last = k + 1 == points.size();
      if (!last && points[k + 1].ink == to.ink && near(points[from], to)) continue;
      float rgba[4] = {to.ink[0], to.ink[1], to.ink[2], to.ink[3]};
      add_segment(&scene_, points[from], to, width, trail_height, rgba);
      from = k;
    }
  }
  bool near(const TrailPoint& a, const TrailPoint& b) const {
    return std::hypot(a.x - b.x, a.y - b.y) < shortest_;
  }
  void glow(int geom) override {
    for (int g = 0; g < scene_.ngeom; ++g)
      if (scene_.geoms[g].objtype == mjOBJ_GEOM && scene_.geoms[g].objid == geom)
        scene_.geoms[g].emission = 1;
  }

 private:
  mjvScene& scene_;
  double pixel_;
  double shortest_;
  Strokes strokes_;
};

// What the devices draw, painted over the rendered frame: their trails (lit LEDs are the scene's).
class PaintingCanvas : public PictureCanvas {
 public:
  PaintingCanvas(StrokePainter& painter, double pixel) : painter_(painter), pixel_(pixel) {}
  void trail(const std::vector<TrailPoint>& points, double width) override {
    painter_.stroke(points, std::max(width, trail_pixels * pixel_), trail_height);
  }
  void glow(int) override {}

 private:
  StrokePainter& painter_;
  double pixel_;
};

// How much the scene's lights brighten a glowing ink on a level surface: its glow, the
// headlight's ambient and diffuse light (a capsule always turns a side to it), and each light's
// ambient light and its diffuse light as far as it shines down.
std::array<float, 3> stroke_light(const mjModel* model, const mjData* data) {
  std::array<float, 3> light;
  for (int c = 0; c < 3; ++c)
    light[c] = trail_glow + model->vis.headlight.ambient[c] + model->vis.headlight.diffuse[c];
  for (int l = 0; l < model->nlight; ++l) {
    if (!model->light_active[l]) continue;
    double down = std::max(0.0, -data->light_xdir[3 * l + 2]);
    for (int c = 0; c < 3; ++c)
      light[c] += static_cast<float>(model->light_ambient[3 * l + c] +
                                     model->light_diffuse[3 * l + c] * down);
  }
  return light;
}

// What the view must show: every geom but the floor, every path and every trail; for a whole-floor
// framing also every floor of a finite size.
void measure(const World& world, const mjData* data, Framing framing, Bounds& bounds) {
  const mjModel* model = world.model();
  for (int geom = 0; geom < model->ngeom; ++geom) {
    const mjtNum* size = model->geom_size + 3 * geom;
    bool plane = model->geom_type[geom] == mjGEOM_PLANE;
    // A plane of size 0 is endless: no framing can hold it.
    if (plane && (framing != Framing::whole_floor || size[0] <= 0 || size[1] <= 0)) continue;
    const mjtNum* position = data->geom_xpos + 3 * geom;
    double radius = model->geom_rbound[geom];
    if (model->geom_type[geom] == mjGEOM_BOX || plane) {
      // A box's bounding sphere is far larger than a long wall's footprint: use its corners. A
      // plane is a box without height.
      const mjtNum box[3] = {size[0], size[1], plane ? 0 : size[2]};
      size = box;
      const mjtNum* rotation = data->geom_xmat + 9 * geom;
      double reach[3] = {0, 0, 0};
      for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
          reach[row] += std::fabs(rotation[3 * row + column]) * size[column];
      bounds.low[0] = std::min(bounds.low[0], position[0] - reach[0]);
      bounds.high[0] = std::max(bounds.high[0], position[0] + reach[0]);
      bounds.low[1] = std::min(bounds.low[1], position[1] - reach[1]);
      bounds.high[1] = std::max(bounds.high[1], position[1] + reach[1]);
      bounds.top = std::max(bounds.top, position[2] + reach[2]);
      continue;
    }
    bounds.add(position[0], position[1], radius);
    bounds.top = std::max(bounds.top, position[2] + radius);
  }
  MeasuringCanvas canvas(bounds);
  for (int i = 0; i < world.robot_count(); ++i) {
    for (const TrailPoint& point : world.runtime(i).path) bounds.add(point.x, point.y, 0.01);
    for (const auto& device : world.robot(i).devices) device->draw(canvas);
  }
  if (bounds.empty()) bounds.add(0, 0, 1);
}

// From straight above, x to the right and y up, far enough to see everything.
mjvCamera camera_above(const mjModel* model, const Bounds& bounds, double half) {
  mjvCamera camera;
  mjv_defaultCamera(&camera);
  camera.type = mjCAMERA_FREE;
  camera.lookat[0] = (bounds.low[0] + bounds.high[0]) / 2;
  camera.lookat[1] = (bounds.low[1] + bounds.high[1]) / 2;
  camera.lookat[2] = 0;
  camera.elevation = -90;
  camera.azimuth = 90;
  double half_angle = model->vis.global.fovy * M_PI / 360;
  camera.distance = bounds.top + half / std::tan(half_angle);
  return camera;
}

// From the side, looking along +y with x to the right and z up, a little from above so that the
// floor shows, far enough back to see everything from the floor to the top of the tallest thing.
mjvCamera camera_beside(mjModel* model, const Bounds& bounds, double half) {
  model->vis.global.fovy = side_field_of_view;
  mjvCamera camera;
  mjv_defaultCamera(&camera);
  camera.type = mjCAMERA_FREE;
  camera.lookat[0] = (bounds.low[0] + bounds.high[0]) / 2;
  camera.lookat[1] = (bounds.low[1] + bounds.high[1]) / 2;
  camera.lookat[2] = bounds.top / 2;
  camera.elevation = side_elevation;
  camera.azimuth = 90;
  double half_angle = model->vis.global.fovy * M_PI / 360;
  camera.distance = (bounds.high[1] - bounds.low[1]) / 2 + half / std::tan(half_angle);
  return camera;
}

// The camera of the view for frames aspect times as wide as high; half is half the height of the
// world to show (the field of view is vertical).
mjvCamera view_camera(mjModel* model, const Bounds& bounds, const std::string& view, double aspect,
                      double& half) {
  const double across = bounds.high[0] - bounds.low[0];
  if (view == top_view) {
    half = view_margin * std::max(across / aspect, bounds.high[1] - bounds.low[1]) / 2;
    return camera_above(model, bounds, half);
  }
  if (view == side_view) {
    half = view_margin * std::max(across / aspect, bounds.top) / 2;
    return camera_beside(model, bounds, half);
  }
  mjvCamera camera;
  mjv_defaultCamera(&camera);
  camera.type = mjCAMERA_FIXED;
  camera.fixedcamid = mj_name2id(model, mjOBJ_CAMERA, view.c_str());
  // Trails are drawn at least a few pixels wide; seen through a camera, a pixel is taken as the
  // size of one at the world's middle, as from above.
  half = view_margin * std::max(across / aspect, bounds.high[1] - bounds.low[1]) / 2;
  return camera;
}

struct PathLook {
  bool crowd;
  double pixels;  // width
  float level;    // of the ink: 1 opaque
};

PathLook path_look(const World& world) {
  if (world.robot_count() > crowd_robots) return {true, crowd_path_pixels, crowd_path_level};
  return {false, path_pixels, 1};
}

// The corners a legend may take, in the order it tries them: the time holds the top left.
constexpr int legend_corners[] = {mjGRID_TOPRIGHT, mjGRID_BOTTOMRIGHT, mjGRID_BOTTOMLEFT};
// Room kept around a robot's drawn position that no legend covers.
constexpr double robot_room = 0.06;  // metres

// The pixels an overlay's box of these lines takes (MuJoCo's: the longest name and the longest
// value side by side, a line each, within a margin of about a line).
std::array<int, 2> legend_size(const mjrContext& render, const std::string& names,
                               const std::string& values) {
  auto widest = [&render](const std::string& text) {
    int widest = 0, width = 0;
    for (char c : text) {
      if (c == '\n')
        width = 0;
      else
        width += render.charWidth[static_cast<unsigned char>(c) & 127];
      widest = std::max(widest, width);
    }
    return widest;
  };
  int lines = 1 + static_cast<int>(std::count(names.begin(), names.end(), '\n'));
  return {widest(names) + widest(values) + 3 * render.charHeight, (lines + 1) * render.charHeight};
}

// The corner whose legend box covers no robot's drawn position, or else the fewest.
int legend_corner(const World& world, const mjData* shown, const FrameProjection& projection,
                  int width, int height, std::array<int, 2> box) {
  int best = legend_corners[0];
  int fewest = std::numeric_limits<int>::max();
  for (int corner : legend_corners) {
    double left = corner == mjGRID_BOTTOMLEFT ? 0 : width - box[0];
    double bottom = corner == mjGRID_TOPRIGHT ? height - box[1] : 0;
    int covered = 0;
    for (int i = 0; i < world.robot_count(); ++i) {
      int body = world.robot(i).body;
      if (body < 0) continue;
      const mjtNum* at = shown->xpos + 3 * body;
      FrameProjection::Spot spot = projection.project(at[0], at[1], at[2]);
      if (spot.depth <= 0) continue;
      double room = robot_room * projection.pixels_per_metre(spot.depth);
      covered += spot.x + room > left && spot.x - room < left + box[0] && spot.y + room > bottom &&
                 spot.y - room < bottom + box[1];
    }
    if (covered < fewest) {
      fewest = covered;
      best = corner;
    }
    if (covered == 0) break;
  }
  return best;
}

}  // namespace

void add_robot_drawings(const World& world, mjvScene& scene, double pixel,
                        std::string& legend_names, std::string& legend_values, double shortest,
                        Strokes strokes, const PathsShown& paths) {
  SceneCanvas canvas(scene, pixel, shortest, strokes);
  const PathLook look = path_look(world);
  int listed = 0;  // robots in the legend
  const bool named = world.robot_count() <= legend_named_robots;
  for (int i = 0; i < world.robot_count(); ++i) {
    const RobotBinding& robot = world.robot(i);
    const RobotRuntime& runtime = world.runtime(i);
    for (const auto& device : robot.devices) device->draw(canvas);
    float color[4] = {robot.path_color[0], robot.path_color[1], robot.path_color[2], look.level};
    const std::vector<TrailPoint> path = shown_part(runtime.path, paths, world.time());
    std::size_t from = 0;
    for (std::size_t k = 1; strokes == Strokes::as_geoms && k < path.size(); ++k) {
      if (k + 1 < path.size() && canvas.near(path[from], path[k])) continue;
      add_segment(&scene, path[from], path[k], look.pixels * pixel, path_height, color);
      from = k;
    }
    // The dot marks where the path starts: of a part of it, there is no start to mark.
    if (paths.part == PathsShown::Part::all && !path.empty() && scene.ngeom < scene.maxgeom) {
      mjtNum dot[3] = {4 * pixel, 4 * pixel, 0.001};
      mjtNum at[3] = {path.front().x, path.front().y, path_height};
      mjv_initGeom(scene.geoms + scene.ngeom, mjGEOM_CYLINDER, dot, at, nullptr, color);
      scene.geoms[scene.ngeom].emission = trail_glow;
      scene.geoms[scene.ngeom].category = mjCAT_DECOR;
      ++scene.ngeom;
    }
    if (runtime.controller_failed && robot.body >= 0)
      add_failure_cross(world, robot.body, scene, pixel);
    // A line each, with no newline after the last: MuJoCo's overlay counts a line after it too,
    // and sizes its box for that empty line.
    if (robot.body >= 0 && named) {
      if (listed++ > 0) {
        legend_names += '\n';
        legend_values += '\n';
      }
      legend_names += robot.name;
      legend_values += steps_label(runtime);
    }
  }
  if (!named) {
    legend_names = fmt::format("{} robots", world.robot_count());
    legend_values.clear();
  }
}

void paint_robot_strokes(const World& world, StrokePainter& painter, double pixel,
                         const PathsShown& paths) {
  const PathLook look = path_look(world);
  for (int i = 0; i < world.robot_count(); ++i) {
    const RobotBinding& robot = world.robot(i);
    const std::array<float, 4> color = {robot.path_color[0], robot.path_color[1],
                                        robot.path_color[2], look.level};
    if (paths.part == PathsShown::Part::all)
      painter.stroke(world.runtime(i).path, look.pixels * pixel, path_height, &color);
    else if (paths.part == PathsShown::Part::last)
      painter.stroke(shown_part(world.runtime(i).path, paths, world.time()), look.pixels * pixel,
                     path_height, &color);
  }
  PaintingCanvas canvas(painter, pixel);
  for (int i = 0; i < world.robot_count(); ++i)
    for (const auto& device : world.robot(i).devices) device->draw(canvas);
}

std::size_t robot_drawing_geoms(const World& world) {
  Bounds bounds;
  MeasuringCanvas canvas(bounds);
  for (int i = 0; i < world.robot_count(); ++i) {
    canvas.geoms += world.runtime(i).path.size() + 3;  // and a dot, and a cross when it failed
    for (const auto& device : world.robot(i).devices) device->draw(canvas);
  }
  return canvas.geoms;
}

void show_state(const World& world, mjModel* shown_model, mjData* shown) {
  const mjModel* model = world.model();
  // Lit LEDs change their geom's colour in the world's model.
  std::copy_n(model->geom_rgba, 4 * model->ngeom, shown_model->geom_rgba);
  copy_shown_state(model, world.data(), shown_model, shown);
}

std::string parse_paths_shown(const std::string& text, PathsShown& paths) {
  if (text == "all" || text == "none") {
    paths = {text == "all" ? PathsShown::Part::all : PathsShown::Part::none, 0};
    return {};
  }
  const std::string last = "last:";
  double seconds = 0;
  if (text.rfind(last, 0) == 0) {
    const char* from = text.data() + last.size();
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(from, end, seconds);
    if (error == std::errc() && stop == end && from != end && seconds > 0 &&
        std::isfinite(seconds)) {
      paths = {PathsShown::Part::last, seconds};
      return {};
    }
  }
  return "'" + text + "': expected all, none or last:S (the last S seconds, S more than 0)";
}

PathsShown default_paths_shown(const World& world) {
  if (world.robot_count() > crowd_robots && world.time() > crowd_whole_paths_seconds)
    return {PathsShown::Part::last, crowd_recent_path_seconds};
  return {};
}

std::vector<TrailPoint> shown_part(const std::vector<TrailPoint>& path, const PathsShown& paths,
                                   double now) {
  if (paths.part == PathsShown::Part::none) return {};
  if (paths.part == PathsShown::Part::all) return path;
  const float since = static_cast<float>(now - paths.seconds);
  auto first =
      std::lower_bound(path.begin(), path.end(), since,
                       [](const TrailPoint& point, float time) { return point.time < time; });
  return {first, path.end()};
}

bool is_picture_view(const mjModel* model, const std::string& view) {
  return view == top_view || view == side_view ||
         mj_name2id(model, mjOBJ_CAMERA, view.c_str()) >= 0;
}

std::string world_view(const mjModel* model) {
  int text = mj_name2id(model, mjOBJ_TEXT, "view");
  if (text < 0) return top_view;
  return std::string(model->text_data + model->text_adr[text],
                     std::max(0, model->text_size[text] - 1));
}

WorldRenderer::WorldRenderer(const World& world, int width, int height, const std::string& view,
                             Framing framing, const std::filesystem::path& file,
                             RenderContext context)
    : width_(width),
      height_(height),
      view_(view),
      framing_(framing),
      upside_down_(static_cast<std::size_t>(width) * height * 3),
      depth_(static_cast<std::size_t>(width) * height),
      painter_(upside_down_, depth_, width, height),
      rows_(upside_down_.size()) {
  if (!is_picture_view(world.model(), view))
    throw PictureError(file, "no view named '" + view + "': top, side or a <camera> of the world");
  if (context == RenderContext::own_offscreen) {
    context_ = std::make_unique<OffscreenContext>(width, height);
    if (std::string problem = context_->open(); !problem.empty()) throw PictureError(file, problem);
  }

  mjv_defaultScene(&scene_);
  mjr_defaultContext(&render_);
  mjv_defaultOption(&options_);
  options_.flags[mjVIS_RANGEFINDER] = 0;  // sixteen rays would hide the paths
  // MuJoCo's errors (no memory, an offscreen buffer OpenGL refuses) are the picture's or video's
  // to report, not the world file's; what was made before is freed, as no destructor runs.
  try {
    // The renderer's offscreen buffer takes its size from the model: a copy gets the frame's.
    model_ = offscreen_model_copy(world.model(), width, height);
    model_->vis.quality.offsamples = 4;
    shown_ = mj_makeData(model_);
    mjr_makeContext(model_, &render_, height >= 600 ? mjFONTSCALE_150 : mjFONTSCALE_100);
    mjr_setBuffer(mjFB_OFFSCREEN, &render_);
  } catch (const PhysicsError& error) {
    free_engine_parts();
    throw PictureError(file, error.what());
  }
}

WorldRenderer::~WorldRenderer() {
  free_engine_parts();
}

void WorldRenderer::free_engine_parts() {
  // OpenGL frees what the current context holds: this renderer's own.
  if (context_) context_->make_current();
  mjr_freeContext(&render_);
  mjv_freeScene(&scene_);
  if (shown_) mj_deleteData(shown_);
  if (model_) mj_deleteModel(model_);
  shown_ = nullptr;
  model_ = nullptr;
}

const std::vector<unsigned char>& WorldRenderer::render(const World& world) {
  // The world's own data is left as the physics has it (its positions may be a step ahead of
  // where its bodies were placed, or not yet placed at all before the first step): the frame is
  // drawn from a copy of its state, placed here.
  show_state(world, model_, shown_);
  // The world's cameras may have drawn since the last frame, in a context of their own.
  if (context_) context_->make_current();

  Bounds bounds;
  measure(world, shown_, framing_, bounds);
  // Paths and trails are painted over the frame: the scene holds what MuJoCo shows of the model
  // (its geoms, its sites, ...) and a dot and at most a cross for each robot.
  fit_scene(model_, scene_,
            engine_scene_geoms(model_, shown_, options_) +
                3 * static_cast<std::size_t>(world.robot_count()) +
                (rays_ ? sensor_ray_geoms(world) : 0));
  if (!camera_placed_) {
    double half = 0;
    camera_ = view_camera(model_, bounds, view_, static_cast<double>(width_) / height_, half);
    pixel_ = 2 * half / height_;
    camera_placed_ = true;
  }
  mjv_updateScene(model_, shown_, &options_, nullptr, &camera_, mjCAT_ALL, &scene_);

  std::string legend_names, legend_values;
  add_robot_drawings(world, scene_, pixel_, legend_names, legend_values, 0, Strokes::painted,
                     paths_);
  if (rays_) add_sensor_rays(world, shown_, scene_, pixel_);

  mjrRect viewport = {0, 0, width_, height_};
  // A context shared with a window draws there too: the frame goes to this renderer's buffer.
  mjr_setBuffer(mjFB_OFFSCREEN, &render_);
  mjr_render(viewport, &scene_, &render_);
  // The paths and trails are painted over the frame, under the time and the legend.
  mjr_readPixels(upside_down_.data(), depth_.data(), viewport, &render_);
  const FrameProjection projection(mjv_averageCamera(scene_.camera, scene_.camera + 1), width_,
                                   height_);
  painter_.look_through(projection);
  painter_.light_with(stroke_light(model_, shown_));
  paint_robot_strokes(world, painter_, pixel_, paths_);
  mjr_drawPixels(upside_down_.data(), nullptr, viewport, &render_);
  std::string time = fmt::format("t = {:.1f} s", world.time());
  mjr_overlay(mjFONT_NORMAL, mjGRID_TOPLEFT, viewport, time.c_str(), nullptr, &render_);
  // The legend takes a corner where it covers no robot.
  if (!legend_names.empty())
    mjr_overlay(mjFONT_NORMAL,
                legend_corner(world, shown_, projection, width_, height_,
                              legend_size(render_, legend_names, legend_values)),
                viewport, legend_names.c_str(), legend_values.c_str(), &render_);
  mjr_readPixels(upside_down_.data(), nullptr, viewport, &render_);
  flip_rows(upside_down_, width_, height_, rows_);
  return rows_;
}

}  // namespace arena::world
