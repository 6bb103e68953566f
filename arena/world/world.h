// arena/world: a world run on MuJoCo: the hub World, which holds the model, the robots and their
// devices, over its rooms loading/, physics/, devices/, render/ and outputs/.
//
// The physics world as the run sees it: the MuJoCo model and data, each robot's devices and what
// its controller has set, in phases called in a fixed order by the run loop:
//
//   begin_step()      mj_step1: positions, contacts and sensors of the current moment
//   state_for(robot)  the readings, messages, GPS poses and nodes that a due controller is served
//   apply(robot, ..)  the calls of its step: actuators, device calls, supervisor moves
//   end_step()        the messages sent at this moment reach their receivers, servos move
//                     their setpoints, the wheels that the world drives push (drives.h),
//                     mj_step2 (actuators act), then supervisor moves, then time has advanced
//
// A world on Box2D (loading/engine_choice.h) steps the same phases with Box2D moving its bodies
// (physics/planar_engine.h): everything is placed from the joints that Box2D set, by MuJoCo's
// kinematics (and its sensors, where the model has any), without MuJoCo's collision; end_step
// steps Box2D where MuJoCo would step, in the same order of everything else.
//
// The placing is what MuJoCo costs a world on Box2D, and most physics steps nobody looks at: no
// controller is due, no recording line, frame or viewer wants it. So begin_step only marks the
// moment's places stale, and whatever reads MuJoCo's data brings them up to date first: data(),
// sense, state_for, apply, take_image, messages (their range) and, inside end_step, the wheels'
// turns that an encoder reads and a supervisor's move. What the readers see is what the placing at
// begin_step gave: when end_step steps Box2D with the moment still unplaced, it keeps the
// moment's joints (qpos, qvel and the velocities before), and a reader after the step is placed
// from those, as begin_step would have placed it, with the joints then put back.
//
// begin_step and end_step throw PhysicsError when the physics goes unstable (the world is put
// back as it was last sound) or MuJoCo meets an error.

#ifndef ARENA_WORLD_WORLD_H
#define ARENA_WORLD_WORLD_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arena/world/devices/device.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/physics/planar_engine.h"
#include "arena/world/physics/ray_index.h"
#include "arena/world/physics/scheduler.h"
#include "arena/world/physics/supervisor_access.h"
#include "arena/world/physics/wheel_ground_check.h"
#include "arena/world/physics/worker_pool.h"
#include "arena/world/render/offscreen_context.h"
#include "link/wire.h"

namespace arena::world {

class CameraRenderer;

// Where a robot's controller failed: how ("crashed", "exited", "hung", "broke the link"), after
// how many of its control steps and at what simulated time.
struct ControllerFailure {
  std::string how;
  std::int64_t step = 0;
  double time = 0;
};

struct RobotRuntime {
  std::map<int, std::size_t> device_by_tag;  // tag -> index in the binding's devices
  std::map<std::uint32_t, int> node_bodies;  // the controller's node number -> body, -1: none
  // The nodes whose state its next step carries: those it looked up or asked the pose of in its
  // last step. The library keeps what it was told of a node, and reads a pose only where it asked
  // for one, so no other node needs sending again.
  std::set<std::uint32_t> nodes_to_serve;
  int left_speed = 0, right_speed = 0;         // program units
  std::array<double, 2> wheel_controls{0, 0};  // what the world's own wheel motors are set to
  std::array<double, 2> wheel_angles{0, 0};    // planar: what its wheels turned (drives.h)
  std::int64_t steps = 0;                      // control steps served; no more once it has ended
  bool controller_ended = false;
  bool controller_failed = false;  // it crashed, hung, exited by itself or broke the link
  ControllerFailure failure;       // where, when it failed
  std::vector<TrailPoint> path;    // the body's position at each control step
  std::set<std::string> notices;   // misuse already reported
};

// Watches what the controllers do to the physics, for whoever wants to do the same physics without
// them (the world benchmark does). Each is told with the physics step it happens at.
class PhysicsObserver {
 public:
  // A control set on an actuator (a wheel), acting from this step's mj_step2 on. Wheels that the
  // world drives itself (drives.h) have no actuator and are not told.
  virtual void control_set(std::int64_t physics_step, int actuator, double control) = 0;
  // A body moved by a supervisor, after this step's mj_step2.
  virtual void body_moved(std::int64_t physics_step, int body, const Pose& pose) = 0;
  // A joint set by a supervisor (through a servo node), after this step's mj_step2.
  virtual void joint_set(std::int64_t physics_step, int joint, double position) = 0;

 protected:
  ~PhysicsObserver() = default;
};

class World {
 public:
  // Notices about a program's misuse go to notify, once each, with the robot's index.
  using Notify = std::function<void(int robot, const std::string& text)>;
  World(WorldFile file, Notify notify);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const mjModel* model() const { return model_; }
  // Placed as at begin_step (see above).
  const mjData* data() const {
    ensure_placed();
    return data_;
  }
  // The regions a world on Box2D steps in (physics/planar_regions.h); 0 on MuJoCo.
  int planar_regions() const { return planar_engine_ ? planar_engine_->regions() : 0; }
  // How many times a world on Box2D has placed its bodies by MuJoCo's kinematics.
  std::int64_t placements() const { return placements_; }
  int robot_count() const { return static_cast<int>(file_.robots.size()); }
  const RobotBinding& robot(int index) const { return file_.robots[index]; }
  const std::vector<RobotBinding>& robots() const { return file_.robots; }
  const RobotRuntime& runtime(int index) const { return runtime_[index]; }

  std::int64_t physics_step() const { return physics_step_; }  // physics steps since the start
  double time() const { return data_->time; }                  // seconds since the start
  const Scheduler& scheduler() const { return scheduler_; }
  Scheduler& scheduler() { return scheduler_; }

  void begin_step();
  void end_step();
  // Runs the sense hook of the devices of the robots due now (in due) that sense, side by side
  // on worker threads when there are several; then state_for of each serves what they found.
  void sense(const std::vector<int>& due);
  // What the robot's controller is served at this moment; counts one control step.
  link::StepState state_for(int robot);
  // Applies the calls that the robot's controller made during its step.
  void apply(int robot, const std::vector<link::Call>& calls);
  // Physics steps of the controller's next step of ms milliseconds (said once if rounded).
  std::int64_t step_length(int robot, int ms);
  // The controller has ended: the wheels stop and nothing more comes from it.
  void stop(int robot);
  // The controller has failed (and is stopped) as how says, now: its robot is marked so in
  // pictures, the viewer and the recording.
  void mark_failed(int robot, const std::string& how);

  // The robot's contacts now: names of what it touches, the floor (planes) left out, sorted.
  const std::vector<std::string>& contacts(int robot) const;
  // Whether any contact now involves the geom (a touch sensor's zone).
  bool touched(int geom) const;
  // The loose bodies (loose_bodies.h), in the order of the model.
  const std::vector<int>& loose_bodies() const { return loose_bodies_; }

  // Where the geoms are, for the rays of devices (devices/ray_cast.h). The world owns it: it
  // knows when the physics has moved on, which is when the index of moving geoms goes stale,
  // and every device of every robot shares the one index.
  RayIndex& ray_index() { return ray_index_; }

  // What the run's recording asks of the devices from now on (nothing: it records nothing).
  void record(const RecordingChoices& choices) { recording_ = choices; }

  // Tells observer (nullptr: none) of every control and move from now on.
  void observe(PhysicsObserver* observer) { observer_ = observer; }

  // The first state a controller gets in its greeting: nothing enabled yet.
  link::StepState initial_state() const { return {}; }

  // Says text to the robot's controller, once (devices' misuse notices come here too).
  void notice(int robot, const std::string& text);
  // Takes a message from the robot's emitter; it reaches the devices of every other robot at the
  // end of this moment, once every controller due now has answered (see end_step).
  void broadcast(int robot, const Transmission& transmission);
  // Sets an actuator's control (observers are told).
  void set_control(int actuator, double control);

  // Cameras. take_image renders what the model's camera sees now into pixels (width x height
  // RGB, rows from the top down) with the renderer that all the world's cameras share, made at
  // the first image; then tells the image sink. False, with the problem said once to the robot's
  // controller, when there is no offscreen renderer.
  using ImageSink = std::function<void(int robot, const std::string& device, int width, int height,
                                       const std::string& pixels)>;
  void on_camera_image(ImageSink sink) { image_sink_ = std::move(sink); }
  // Where cameras draw: a window's context when the run is watched.
  void render_cameras_in(RenderContext context) { camera_rendering_ = context; }
  bool take_image(int robot, const std::string& device, int camera, int width, int height,
                  std::string& pixels);

 private:
  DeviceContext device_context(int robot);
  void apply_call(int robot, const link::Call& call);
  void name_device(int robot, const link::Call& call);
  void set_wheels(int robot, const link::Call& call);
  void apply_supervisor_call(int robot, const link::Call& call);
  void move_node(int robot, const link::Call& call);
  void apply_supervisor_moves();
  std::string body_label(int body) const;
  // The robot whose body it is; -1 for none.
  int robot_of_body(int body) const { return robot_of_body_[body]; }
  // Sorts the moment's contacts by the robots they touch, once per moment, when first asked.
  void sort_contacts() const;
  void check_physics();
  void check_planar_physics();
  // Box2D's world: MuJoCo's kinematics from the joints it set, and the sensors of the model
  // (accelerations from the velocities before).
  void place_from_joints(const std::vector<mjtNum>& velocities_before) const;
  // Box2D's world: places the moment when it is stale, from its kept joints once Box2D has stepped.
  void ensure_placed() const;
  // Box2D's world, in end_step before Box2D steps: places the moment now when something in the
  // step reads it, else keeps its joints.
  void place_or_keep_moment();
  std::string unsound_physics_text(int warning, int info) const;
  void keep_sound_state();
  void restore_sound_state();
  void deliver_messages();

  WorldFile file_;
  mjModel* model_;
  mjData* data_;
  Notify notify_;
  Scheduler scheduler_;
  std::int64_t physics_step_ = 0;
  std::vector<RobotRuntime> runtime_;
  std::vector<std::pair<int, Pose>> pending_moves_;     // body, pose: applied after mj_step2
  std::vector<std::pair<int, double>> pending_joints_;  // joint, position: likewise
  std::vector<std::pair<int, Transmission>> pending_messages_;  // sender, message: in send order
  PhysicsObserver* observer_ = nullptr;
  RecordingChoices recording_;
  WheelGroundCheck wheel_ground_check_;
  RayIndex ray_index_;
  std::vector<char> senses_;             // per robot: whether a device of it senses
  std::vector<int> sensing_;             // the robots due now that sense
  std::unique_ptr<WorkerPool> workers_;  // made when several robots first sense at once, or
                                         // at the start for Box2D's regions
  std::vector<int> robot_of_body_;       // per body of the model
  std::vector<int> loose_bodies_;
  std::unique_ptr<PlanarEngine> planar_engine_;  // a world on Box2D's; null on MuJoCo
  std::vector<mjtNum> last_velocities_;          // Box2D's world: qvel of the last step
  std::vector<char> counts_wheel_turns_;         // per robot: an encoder reads its wheels' turns
  bool any_wheel_turns_ = false;
  // Box2D's world: whether the moment is placed, and its joints once Box2D has stepped on.
  mutable bool placed_ = true;
  mutable std::int64_t placements_ = 0;
  struct Moment {
    bool kept = false;
    std::vector<mjtNum> qpos, qvel, velocities_before;
  };
  mutable Moment unplaced_;
  // The moment's contacts, each robot's and each geom's, found once per moment: sorting them is
  // one pass over the contacts, where asking each robot of all of them grows with the square of
  // the robots.
  mutable bool contacts_sorted_ = false;
  mutable std::vector<std::vector<std::string>> contacts_by_robot_;
  mutable std::vector<char> geom_touched_;
  mutable std::vector<std::pair<int, int>> mujoco_contacts_;  // MuJoCo's, as geom pairs
  std::unique_ptr<CameraRenderer> camera_renderer_;
  RenderContext camera_rendering_ = RenderContext::own_offscreen;
  std::string camera_problem_;  // why there is no camera renderer; empty: none tried or it works
  ImageSink image_sink_;
  struct SoundState {
    double time = 0;
    std::vector<mjtNum> qpos, qvel, act, mocap_pos, mocap_quat;
  } sound_;
};

// What a robot's label says of its steps: "156 steps", or where its controller failed: "crashed at
// step 50, 1.568 s".
std::string steps_label(const RobotRuntime& robot);

}  // namespace arena::world

#endif  // ARENA_WORLD_WORLD_H
