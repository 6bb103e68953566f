// A world file: an MJCF model that MuJoCo's own tools load as it is, plus the bindings that make
// some of its bodies robots. The bindings are MJCF custom elements:
//
//   <custom>
//     <text name="robot:NAME" data="program=PROGRAM body=BODY left_wheel=ACT right_wheel=ACT
//                                   speed_unit=RAD_PER_S supervisor=false frame=z_up
//                                   path_color=R,G,B args=ARG,ARG,..."/>
//     <text name="device:ROBOT:DEVICE" data="kind=KIND key=value ..."/>
//     <numeric name="response:TABLE" data="distance reading distance reading ..."/>
//   </custom>
//
// docs/worlds.md describes every key. Everything is checked once here, at load time, so that the
// run never meets a dangling name; each device kind reads its own binding (device_kinds.h).

#ifndef ARENA_WORLD_PHYSICS_WORLD_FILE_H
#define ARENA_WORLD_PHYSICS_WORLD_FILE_H

#include <mujoco/mujoco.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/world/devices/device.h"
#include "binding_keys.h"
#include "supervisor_access.h"
#include "world_parameters.h"

namespace arena::world {

struct RobotBinding {
  std::string name;     // what robot_get_name returns; prefixes its console lines
  std::string program;  // the controller program, a plain name
  bool supervisor = false;
  SupervisorFrame frame = SupervisorFrame::z_up;  // in which a supervisor sees and sets poses
  int body = -1;        // a top-level body; -1 for a supervisor without a body
  int left_wheel = -1;  // velocity actuators on hinge joints, -1 when the robot has no wheels
  int right_wheel = -1;
  double speed_unit = 1.0;  // radians per second of wheel speed per program speed unit
  std::array<float, 3> path_color{0.1f, 0.3f, 0.9f};  // the robot's path in pictures
  std::vector<std::string> arguments;                 // the program's command line after its name
  std::vector<std::unique_ptr<Device>> devices;       // in the order of the file
};

struct ModelDeleter {
  void operator()(mjModel* model) const { mj_deleteModel(model); }
};
using ModelPointer = std::unique_ptr<mjModel, ModelDeleter>;

struct WorldFile {
  ModelPointer model;
  std::vector<RobotBinding> robots;  // in the order of the file
  std::vector<std::string> notices;  // what loads but looks wrong (plausible_scales.h), each once
};

// Throws WorldFileError, whose message names the file, the element and the problem (a --set of
// parameters that names no robot or device of the world is one too).
WorldFile load_world(const std::filesystem::path& file, const WorldParameters& parameters = {});

// The robots that a loaded model's custom section declares, with parameters' overrides applied,
// checked against the model; `file` names the world in messages. Notices of what looks wrong go
// to notices when given.
std::vector<RobotBinding> read_bindings(const std::string& file, const mjModel* model,
                                        const WorldParameters& parameters = {},
                                        std::vector<std::string>* notices = nullptr);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_WORLD_FILE_H
