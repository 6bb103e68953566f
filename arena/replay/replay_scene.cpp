#include "replay_scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "arena/text/rounded.h"
#include "arena/world/physics/body_parts.h"
#include "arena/world/physics/loose_bodies.h"

namespace arena::replay {
namespace {

using text::rounded;

using Json = nlohmann::ordered_json;

// A plane of size 0 is endless; the page draws it this many metres across each way.
constexpr double endless_plane_half = 5.0;

struct DataDeleter {
  void operator()(mjData* data) const { mj_deleteData(data); }
};

const char* geom_type_name(int type) {
  switch (type) {
    case mjGEOM_PLANE:
      return "plane";
    case mjGEOM_SPHERE:
      return "sphere";
    case mjGEOM_CAPSULE:
      return "capsule";
    case mjGEOM_ELLIPSOID:
      return "ellipsoid";
    case mjGEOM_CYLINDER:
      return "cylinder";
    case mjGEOM_BOX:
      return "box";
    case mjGEOM_MESH:
      return "mesh";
    default:
      return nullptr;  // height fields and anything newer are not drawn
  }
}

// A frame in the world: its origin and the rotation matrix of its axes.
struct Frame {
  std::array<double, 3> origin{0, 0, 0};
  std::array<mjtNum, 9> rotation{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// A robot's frame: its body's position and heading about the world's vertical, as the recording's
// x, y, z and yaw give it.
Frame robot_frame(const mjData* data, int body) {
  Frame frame;
  for (int i = 0; i < 3; ++i) frame.origin[i] = data->xpos[3 * body + i];
  const mjtNum* rotation = data->xmat + 9 * body;
  double yaw = std::atan2(rotation[3], rotation[0]);
  double c = std::cos(yaw), s = std::sin(yaw);
  frame.rotation = {c, -s, 0, s, c, 0, 0, 0, 1};
  return frame;
}

// A body's own frame: its position and turn in the world, as the recording's poses give them.
Frame part_frame(const mjData* data, int body) {
  Frame frame;
  for (int i = 0; i < 3; ++i) frame.origin[i] = data->xpos[3 * body + i];
  for (int i = 0; i < 9; ++i) frame.rotation[i] = data->xmat[9 * body + i];
  return frame;
}

// A pose in the world (position, rotation matrix) written in the frame: position and quaternion
// (w, x, y, z).
void write_pose(Json& out, const Frame& frame, const mjtNum* position, const mjtNum* rotation) {
  mjtNum offset[3] = {position[0] - frame.origin[0], position[1] - frame.origin[1],
                      position[2] - frame.origin[2]};
  // The inverse of the frame's rotation (its transpose), applied to the offset and the rotation.
  mjtNum local[3], local_rotation[9];
  mju_mulMatTVec(local, frame.rotation.data(), offset, 3, 3);
  mju_mulMatTMat(local_rotation, frame.rotation.data(), rotation, 3, 3, 3);
  mjtNum quaternion[4];
  mju_mat2Quat(quaternion, local_rotation);
  out["pos"] = {rounded(local[0]), rounded(local[1]), rounded(local[2])};
  out["quat"] = {rounded(quaternion[0]), rounded(quaternion[1]), rounded(quaternion[2]),
                 rounded(quaternion[3])};
}

Json mesh_json(const mjModel* model, int mesh) {
  Json vertices = Json::array(), faces = Json::array();
  int first_vertex = model->mesh_vertadr[mesh];
  for (int v = 0; v < 3 * model->mesh_vertnum[mesh]; ++v)
    vertices.push_back(rounded(model->mesh_vert[3 * first_vertex + v]));
  int first_face = model->mesh_faceadr[mesh];
  for (int f = 0; f < 3 * model->mesh_facenum[mesh]; ++f)
    faces.push_back(model->mesh_face[3 * first_face + f]);
  return Json{{"vertices", vertices}, {"faces", faces}};
}

std::string name_of(const mjModel* model, int type, int id) {
  const char* name = mj_id2name(model, type, id);
  return name ? name : "";
}

// A robot's entry in the scene, as its devices' present hooks write into it.
class RobotPageScene : public world::PageScene {
 public:
  RobotPageScene(Json& robot, const mjData* data, const Frame& frame)
      : robot_(robot), data_(data), frame_(frame) {}

  Json& robot() override { return robot_; }

  Json site_position(int site) const override {
    Json pose;
    write_pose(pose, frame_, data_->site_xpos + 3 * site, data_->site_xmat + 9 * site);
    return pose["pos"];
  }

 private:
  Json& robot_;
  const mjData* data_;
  const Frame& frame_;
};

// What each robot's devices show on the page, each kind by its own hook, in the order of the
// world file; the devices were made with the run's binding keys as the world was loaded.
void add_devices(const mjData* data, const std::vector<Frame>& frames,
                 const world::WorldFile& world, Json& robots) {
  for (std::size_t r = 0; r < world.robots.size(); ++r) {
    if (world.robots[r].body < 0) continue;  // nothing of it is drawn
    RobotPageScene scene(robots[r], data, frames[r]);
    for (const auto& device : world.robots[r].devices) device->present(scene);
  }
}

// Loose bodies, by the label the recording follows them by, and where each starts. The recording
// gives their position only, so their geoms are written relative to where the body starts, in the
// world's axes: moved to a recorded position they keep the turn the model starts them with.
struct LooseBodies {
  std::vector<int> index_of_body;  // per body of the model, -1 for one that is not loose
  std::vector<Frame> frames;
  Json json = Json::array();  // {name, start} of each
};

LooseBodies find_loose_bodies(const mjModel* model, const mjData* data,
                              const world::WorldFile& world) {
  LooseBodies loose;
  loose.index_of_body.assign(model->nbody, -1);
  for (int body = 1; body < model->nbody; ++body) {
    if (!world::is_loose_body(model, world.robots, body)) continue;
    Frame frame;
    for (int i = 0; i < 3; ++i) frame.origin[i] = data->xpos[3 * body + i];
    loose.index_of_body[body] = static_cast<int>(loose.frames.size());
    loose.frames.push_back(frame);
    loose.json.push_back(
        {{"name", world::body_label(model, body)},
         {"start",
          {rounded(frame.origin[0]), rounded(frame.origin[1]), rounded(frame.origin[2])}}});
  }
  return loose;
}

// Each robot's entry (name, program, where it starts, its parts, which signals it has), and the
// frame of the robot and of each part its geoms are written in.
struct Robots {
  std::vector<int> robot_of_body;  // per body of the model, -1 for one that is no robot's
  std::vector<Frame> frames;
  std::vector<Frame> part_frames;  // per body of the model: its frame when it is a robot's part
  Json json = Json::array();
};

Robots robot_entries(const mjModel* model, const mjData* data, const world::WorldFile& world) {
  Robots robots;
  robots.robot_of_body.assign(model->nbody, -1);
  robots.frames.resize(world.robots.size());
  robots.part_frames.resize(model->nbody);
  for (std::size_t r = 0; r < world.robots.size(); ++r) {
    const world::RobotBinding& robot = world.robots[r];
    Json entry{{"name", robot.name},
               {"program", robot.program},
               {"supervisor", robot.supervisor},
               {"body", robot.body >= 0 ? Json(name_of(model, mjOBJ_BODY, robot.body)) : Json()},
               {"path_color", {robot.path_color[0], robot.path_color[1], robot.path_color[2]}}};
    if (robot.body >= 0) {
      robots.robot_of_body[robot.body] = static_cast<int>(r);
      Frame& frame = robots.frames[r];
      frame = robot_frame(data, robot.body);
      // Where the robot starts: the page keeps it there when the recording has no line of it.
      entry["start"] = {rounded(frame.origin[0]), rounded(frame.origin[1]),
                        rounded(frame.origin[2]),
                        rounded(std::atan2(frame.rotation[3], frame.rotation[0]))};
      // Its parts, by the labels of the recording's poses, each where it starts in the robot's
      // frame: a line without poses (an older recording) shows them there.
      Json parts = Json::array();
      for (int part : world::robot_parts(model, robot.body)) {
        robots.part_frames[part] = part_frame(data, part);
        Json pose{{"name", world::body_label(model, part)}};
        write_pose(pose, frame, data->xpos + 3 * part, data->xmat + 9 * part);
        parts.push_back(pose);
      }
      entry["parts"] = parts;
    }
    // The page plots only the signals a robot has: wheel speeds only for one with wheels.
    entry["wheels"] = has_wheels(robot);
    robots.json.push_back(entry);
  }
  return robots;
}

// Each ray sensor's mounting, for the page to draw its rays at each step's pose from the recorded
// ray lengths: the part it moves with, its site's pose in that part's frame, its range and its
// rays' directions in the site's frame, as angles counter-clockwise about the site's z axis from
// its x axis for rays that lie in that plane (a laser's), else as unit vectors (a distance
// sensor's, along z).
void add_rays(const mjModel* model, const mjData* data, const world::WorldFile& world,
              Robots& robots) {
  for (std::size_t r = 0; r < world.robots.size(); ++r) {
    const world::RobotBinding& robot = world.robots[r];
    if (robot.body < 0) continue;
    Json rays = Json::array();
    for (const auto& device : robot.devices) {
      std::optional<world::SensorRays> sensor = device->rays();
      if (!sensor) continue;
      int part = world::part_of(model, robot.body, model->site_bodyid[sensor->site]);
      if (part < 0) part = robot.body;
      Json entry{{"device", device->name()}, {"part", world::body_label(model, part)}};
      write_pose(entry, robots.part_frames[part], data->site_xpos + 3 * sensor->site,
                 data->site_xmat + 9 * sensor->site);
      entry["range"] = rounded(sensor->range);
      bool planar = true;
      for (const auto& direction : sensor->directions) planar = planar && direction[2] == 0;
      Json directions = Json::array();
      for (const auto& direction : sensor->directions)
        directions.push_back(
            planar ? Json(rounded(std::atan2(direction[1], direction[0])))
                   : Json{rounded(direction[0]), rounded(direction[1]), rounded(direction[2])});
      entry[planar ? "angles" : "directions"] = directions;
      rays.push_back(entry);
    }
    if (!rays.empty()) robots.json[r]["rays"] = rays;
  }
}

// Every visible geom with its shape, colour, owner and pose in its owner's frame.
Json geoms_json(const mjModel* model, const mjData* data, const world::WorldFile& world,
                const Robots& robots, const LooseBodies& loose_bodies) {
  Json geoms = Json::array();
  for (int g = 0; g < model->ngeom; ++g) {
    const char* type = geom_type_name(model->geom_type[g]);
    if (!type || !world::is_drawn_geom(model, g)) continue;
    std::array<float, 4> colour = world::geom_colour(model, g);
    int root = model->body_rootid[model->geom_bodyid[g]];
    int robot = robots.robot_of_body[root], loose = loose_bodies.index_of_body[root];
    Json geom{{"id", g}, {"name", name_of(model, mjOBJ_GEOM, g)}, {"type", type}};
    const mjtNum* size = model->geom_size + 3 * g;
    geom["size"] = {rounded(size[0]), rounded(size[1]), rounded(size[2])};
    if (model->geom_type[g] == mjGEOM_PLANE && (size[0] <= 0 || size[1] <= 0))
      geom["size"] = {endless_plane_half, endless_plane_half, rounded(size[2])};
    geom["rgba"] = {colour[0], colour[1], colour[2], colour[3]};
    if (model->geom_type[g] == mjGEOM_MESH) geom["mesh"] = model->geom_dataid[g];
    // A geom of neither a robot nor a loose body (a wall, the floor) stays where the model puts
    // it, in world coordinates.
    geom["robot"] = robot >= 0 ? Json(world.robots[robot].name) : Json();
    geom["body"] = loose >= 0 ? loose_bodies.json[loose]["name"] : Json();
    // A robot's geom is written in the frame of the part it moves with.
    int part = robot >= 0 ? world::part_of(model, root, model->geom_bodyid[g]) : -1;
    geom["part"] = part >= 0 ? Json(world::body_label(model, part)) : Json();
    Frame frame = part >= 0    ? robots.part_frames[part]
                  : loose >= 0 ? loose_bodies.frames[loose]
                               : Frame{};
    write_pose(geom, frame, data->geom_xpos + 3 * g, data->geom_xmat + 9 * g);
    geoms.push_back(geom);
  }
  return geoms;
}

}  // namespace

Json replay_scene(const world::WorldFile& world, const std::string& /*file*/) {
  const mjModel* model = world.model.get();
  std::unique_ptr<mjData, DataDeleter> data(mj_makeData(model));
  mj_forward(model, data.get());

  Robots robots = robot_entries(model, data.get(), world);
  add_devices(data.get(), robots.frames, world, robots.json);
  add_rays(model, data.get(), world, robots);
  LooseBodies loose_bodies = find_loose_bodies(model, data.get(), world);
  Json geoms = geoms_json(model, data.get(), world, robots, loose_bodies);
  Json meshes = Json::array();
  for (int m = 0; m < model->nmesh; ++m) meshes.push_back(mesh_json(model, m));

  return Json{{"model", std::string(model->names)},
              {"robots", robots.json},
              {"bodies", loose_bodies.json},
              {"geoms", geoms},
              {"meshes", meshes}};
}

}  // namespace arena::replay
