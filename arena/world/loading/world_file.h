// arena/world/loading: a world file made into what a run starts from: its document and the rewrites
// that expand it, MuJoCo's model, the robots' bindings and parameters, buffer sizes, load checks.
//
// A world file: an MJCF model that MuJoCo's own tools load as it is, plus the bindings that make
// some of its bodies robots. The bindings are MJCF custom elements:
//
//   <custom>
//     <text name="robot:NAME" data="program=PROGRAM body=BODY left_wheel=ACT right_wheel=ACT
//                                   speed_unit=RAD_PER_S supervisor=false frame=z_up
//                                   path_color=R,G,B args=ARG,ARG,...
//                                   drive=wheels|planar wheel_motors=auto|engine|world"/>
//     <text name="device:ROBOT:DEVICE" data="kind=KIND key=value ..."/>
//     <numeric name="response:TABLE" data="distance reading distance reading ..."/>
//   </custom>
//
// docs/worlds.md describes every key. Everything is checked once here, at load time, so that the
// run never meets a dangling name; each device kind reads its own binding (device_kinds.h).

#ifndef ARENA_WORLD_LOADING_WORLD_FILE_H
#define ARENA_WORLD_LOADING_WORLD_FILE_H

#include <mujoco/mujoco.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/world/devices/device.h"
#include "arena/world/loading/motor_law.h"
#include "arena/world/loading/supervisor_frame.h"
#include "binding_keys.h"
#include "copy_names.h"
#include "load_stop.h"
#include "world_parameters.h"

namespace arena::world {

// How a robot's wheels move it (drive_rewrites.h): as wheels on the floor, or as a chassis on
// x, y and yaw joints pushed by the differential-drive law (drives.h).
enum class Drive { wheels, planar };

// A wheel whose motor's law the world applies (its actuator taken out of the model).
struct WorldWheel {
  MotorLaw law;
  int dof = -1;                          // the wheel joint's; -1 on a planar robot
  int joint = -1;                        // likewise
  std::array<double, 2> position{0, 0};  // planar: the contact point in the chassis' frame
  double radius = 0;                     // planar: metres
  double friction = 0;                   // planar: the tyre's sliding friction
  std::string joint_name;                // planar: the wheel's joint, taken out of the model
  int roll = 1;      // planar: the joint's turn as the wheel rolls forward, +1 or -1
  double angle = 0;  // planar: the joint's angle at the start, radians
};

struct RobotBinding {
  std::string name;     // what robot_get_name returns; prefixes its console lines
  std::string program;  // the controller program, a plain name
  bool supervisor = false;
  SupervisorFrame frame = SupervisorFrame::z_up;  // in which a supervisor sees and sets poses
  int body = -1;        // a top-level body; -1 for a supervisor without a body
  int left_wheel = -1;  // velocity actuators on hinge joints, -1 when the robot has no wheels
  int right_wheel = -1;
  double speed_unit = 1.0;  // radians per second of wheel speed per program speed unit
  Drive drive = Drive::wheels;
  // Left and right, when the world applies the wheels' motor laws (left_wheel and right_wheel are
  // then -1); empty otherwise.
  std::vector<WorldWheel> world_wheels;
  int planar_dofs[3] = {-1, -1, -1};  // planar: the chassis' x, y and yaw degrees of freedom
  std::array<float, 3> path_color{0.1f, 0.3f, 0.9f};  // the robot's path in pictures
  std::vector<std::string> arguments;                 // the program's command line after its name
  std::vector<std::unique_ptr<Device>> devices;       // in the order of the file
};

// True when the robot has wheels, driven by MuJoCo or by the world.
inline bool has_wheels(const RobotBinding& robot) {
  return robot.left_wheel >= 0 || !robot.world_wheels.empty();
}

struct ModelDeleter {
  void operator()(mjModel* model) const { mj_deleteModel(model); }
};
using ModelPointer = std::unique_ptr<mjModel, ModelDeleter>;

struct WorldFile {
  ModelPointer model;
  std::vector<RobotBinding> robots;  // in the order of the file
  // What the run says of the world as it loads, each once: what loads but looks wrong
  // (plausible_scales.h), and an engine that the world chose by its robots (engine_choice.h).
  std::vector<std::string> notices;
  std::vector<RobotCopies> copies;  // the copies that its copies texts made (robot_copies.h)
  Engine engine = Engine::mujoco;   // what steps its physics (engine_choice.h)
  int planar_regions = 0;  // Box2D's regions, above 0; 0: chosen from the world (planar_regions.h)
};

// What a world is loaded for: a run steps its physics, whose contact and constraint buffers are
// sized for it (physics_buffers.h), and a world whose physics MuJoCo cannot hold is refused; a
// scene (a replay page's) only shows the model, and makes no physics data at all.
enum class WorldUse { run, scene };

// Throws WorldFileError, whose message names the file, the element and the problem (a --set of
// parameters that names no robot or device of the world is one too); LoadStopped when a stop is
// requested while it loads (load_stop.h).
WorldFile load_world(const std::filesystem::path& file, const WorldParameters& parameters = {},
                     WorldUse use = WorldUse::run);

// The robots that a loaded model's custom section declares, with parameters' overrides applied,
// checked against the model; `file` names the world in messages. Notices of what looks wrong go
// to notices when given. copies says which robots are copies of which (a setting of the robot
// they copy reaches each of them).
std::vector<RobotBinding> read_bindings(const std::string& file, const mjModel* model,
                                        const WorldParameters& parameters = {},
                                        std::vector<std::string>* notices = nullptr,
                                        const std::vector<RobotCopies>& copies = {});

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_WORLD_FILE_H
