// A world file: an MJCF model that MuJoCo's own tools load as it is, plus the bindings that make
// some of its bodies robots. The bindings are MJCF custom elements:
//
//   <custom>
//     <text name="robot:NAME" data="program=PROGRAM body=BODY left_wheel=ACT right_wheel=ACT
//                                   speed_unit=RAD_PER_S supervisor=false path_color=R,G,B"/>
//     <text name="device:ROBOT:DEVICE" data="kind=KIND key=value ..."/>
//     <numeric name="response:TABLE" data="distance reading distance reading ..."/>
//   </custom>
//
// docs/worlds.md describes every key. Everything is checked once here, at load time, so that the
// run never meets a dangling name.

#ifndef ARENA_WORLD_WORLD_FILE_H
#define ARENA_WORLD_WORLD_FILE_H

#include <mujoco/mujoco.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "response_table.h"

namespace arena::world {

enum class DeviceKind { distance, light, touch, led, pen, gps, emitter, receiver };

const char* device_kind_name(DeviceKind kind);

// One device of a robot: which model element it stands for and its parameters, defaults filled in.
struct DeviceBinding {
  std::string name;  // what the program passes to robot_get_device
  DeviceKind kind = DeviceKind::distance;
  int sensor = -1;  // distance: a MuJoCo rangefinder
  int site = -1;    // light, pen, gps, emitter, receiver: where it sits (-1: the robot's body)
  int geom = -1;    // touch: the touch zone; led: the geom that lights up
  ResponseTable response;                      // distance, light: distance in metres -> reading
  std::vector<int> lights;                     // light: the lights it sees
  std::array<float, 4> led_color{1, 0, 0, 1};  // led: colour when on
  double pen_width = 0.006;                    // pen: trail width in metres
  int channel = 1;                             // emitter, receiver
  double range = -1;                           // emitter: reach in metres; -1 reaches everywhere
};

struct RobotBinding {
  std::string name;     // what robot_get_name returns; prefixes its console lines
  std::string program;  // the controller program, a plain name
  bool supervisor = false;
  int body = -1;        // a top-level body; -1 for a supervisor without a body
  int left_wheel = -1;  // velocity actuators on hinge joints, -1 when the robot has no wheels
  int right_wheel = -1;
  double speed_unit = 1.0;  // radians per second of wheel speed per program speed unit
  std::array<float, 3> path_color{0.1f, 0.3f, 0.9f};  // the robot's path in pictures
  std::vector<DeviceBinding> devices;
};

struct ModelDeleter {
  void operator()(mjModel* model) const { mj_deleteModel(model); }
};
using ModelPointer = std::unique_ptr<mjModel, ModelDeleter>;

struct WorldFile {
  std::filesystem::path path;
  ModelPointer model;
  std::vector<RobotBinding> robots;  // in the order of the file
};

// A world file that cannot be used; the message names the file, the element and the problem.
class WorldFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

WorldFile load_world(const std::filesystem::path& file);

// The robots that a loaded model's custom section declares, checked against the model; `file`
// names the world in messages.
std::vector<RobotBinding> read_bindings(const std::string& file, const mjModel* model);

}  // namespace arena::world

#endif  // ARENA_WORLD_WORLD_FILE_H
