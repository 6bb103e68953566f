// The physics world as the run sees it: the MuJoCo model and data, each robot's devices and what
// its controller has set, in phases called in a fixed order by the run loop:
//
//   begin_step()      mj_step1: positions, contacts and sensors of the current moment
//   state_for(robot)  the readings, messages, GPS poses and nodes that a due controller is served
//   apply(robot, ..)  the calls of its step: actuators, enables, sends, supervisor moves
//   end_step()        mj_step2 (actuators act), then supervisor moves, then time has advanced
//
// begin_step and end_step throw PhysicsError when the physics goes unstable (the world is put
// back as it was last sound) or MuJoCo meets an error.

#ifndef ARENA_WORLD_WORLD_H
#define ARENA_WORLD_WORLD_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "link/wire.h"
#include "scheduler.h"
#include "supervisor_access.h"
#include "world_file.h"

namespace arena::world {

// A point of a robot's path or of a pen's trail, with the ink the pen drew with on the way to it.
struct TrailPoint {
  float x = 0, y = 0;
  std::array<float, 4> ink{};
};

struct DeviceRuntime {
  std::int64_t period = 0;        // physics steps between samples; 0 while not enabled
  std::int64_t last_sample = -1;  // moment of the last sample; -1 before the first
  std::uint16_t reading = 0;
  bool led_on = false;
  std::array<float, 4> ink{0, 0, 0, 1};  // pen: red, green, blue, level
  std::deque<std::string> queue;         // receiver: messages not yet presented, oldest first
  std::vector<TrailPoint> trail;         // pen: its tip at each control step
};

struct RobotRuntime {
  std::map<int, int> device_by_tag;          // tag -> index in the binding's devices
  std::map<std::uint32_t, int> node_bodies;  // the controller's node number -> body, -1: none
  std::vector<DeviceRuntime> devices;        // as the binding's devices
  int left_speed = 0, right_speed = 0;       // program units
  std::int64_t steps = 0;                    // control steps served
  bool controller_ended = false;
  std::vector<TrailPoint> path;   // the body's position at each control step
  std::set<std::string> notices;  // misuse already reported
};

// What the controllers did to the physics, for replaying the same physics without them (the
// benchmark does): a wheel control set, or a body moved by a supervisor, at a physics step.
struct PhysicsInput {
  std::int64_t step = 0;
  int actuator = -1;  // a control...
  double control = 0;
  int body = -1;  // ...or a move, applied after the step's mj_step2
  Pose pose{};
};

class World {
 public:
  // Notices about a program's misuse go to notify, once each, with the robot's index.
  using Notify = std::function<void(int robot, const std::string& text)>;
  World(WorldFile file, Notify notify);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const WorldFile& file() const { return file_; }
  const mjModel* model() const { return model_; }
  const mjData* data() const { return data_; }
  int robot_count() const { return static_cast<int>(file_.robots.size()); }
  const RobotBinding& robot(int index) const { return file_.robots[index]; }
  const RobotRuntime& runtime(int index) const { return runtime_[index]; }

  std::int64_t now() const { return now_; }  // physics steps since the start
  double time() const { return data_->time; }
  const Scheduler& scheduler() const { return scheduler_; }
  Scheduler& scheduler() { return scheduler_; }

  void begin_step();
  void end_step();
  // What the robot's controller is served at this moment; counts one control step.
  link::StepState state_for(int robot);
  // Applies the calls that the robot's controller made during its step.
  void apply(int robot, const std::vector<link::Call>& calls);
  // Physics steps of the controller's next step of ms milliseconds (said once if rounded).
  std::int64_t step_length(int robot, int ms);
  // The controller has ended: the wheels stop and nothing more comes from it.
  void stop(int robot);

  // The robot's contacts now: names of what it touches, the floor (planes) left out, sorted.
  std::vector<std::string> contacts(int robot) const;

  // Logs every control and move from now on into log (nullptr: none).
  void log_inputs(std::vector<PhysicsInput>* log) { input_log_ = log; }

  // The first state a controller gets in its greeting: nothing enabled yet.
  link::StepState initial_state() const { return {}; }

 private:
  void apply_call(int robot, const link::Call& call);
  DeviceRuntime* device(int robot, std::int64_t tag, const DeviceBinding** binding);
  void send(int robot, const DeviceBinding& emitter, const std::string& bytes);
  void set_led(const DeviceBinding& led, bool on);
  void notice(int robot, const std::string& text);
  void check_physics();
  std::string unsound_physics_text(int warning, int info) const;
  void keep_sound_state();
  void restore_sound_state();
  void set_control(int actuator, double control);
  std::string body_label(int body) const;

  WorldFile file_;
  mjModel* model_;
  mjData* data_;
  Notify notify_;
  Scheduler scheduler_;
  std::int64_t now_ = 0;
  std::vector<RobotRuntime> runtime_;
  std::vector<std::pair<int, Pose>> pending_moves_;  // body, pose: applied after mj_step2
  std::vector<PhysicsInput>* input_log_ = nullptr;
  struct SoundState {
    double time = 0;
    std::vector<mjtNum> qpos, qvel, act, mocap_pos, mocap_quat;
  } sound_;
};

// Messages a receiver holds at most; older ones are dropped past this (and said once).
inline constexpr std::size_t receiver_queue_limit = 256;

}  // namespace arena::world

#endif  // ARENA_WORLD_WORLD_H
