// The controller's side of the link: what the library knows about its robot during one step, the
// calls recorded since the last step, and the exchange with the host at each step.
//
// There is exactly one session per controller process, reached through session(): the C interface
// of the Controller operations leaves no other place to keep it.

#ifndef ARENA_CONTROLLER_SESSION_H
#define ARENA_CONTROLLER_SESSION_H

#include <array>
#include <csignal>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "controller.h"
#include "link/frame_channel.h"
#include "link/wire.h"

struct SupervisorNode {
  std::uint32_t number = 0;  // 1, 2, ... in order of lookup; the host knows the node by it
  std::string def_name;
};

namespace arena::controller {

using link::Operation;
using link::Value;

class Session {
 public:
  // Connects to the host named by the environment; a process started without one is told so on
  // standard error and exits with status 1.
  Session();

  // Records one call of the program (or, with internal set, of the library itself).
  void record(Operation operation, std::vector<Value> arguments,
              std::optional<Value> result = std::nullopt, bool internal = false,
              std::optional<std::string> data = std::nullopt);

  // Ends the current step: sends the recorded calls, waits for the next step's state, and returns
  // true. When the host ends the controller instead, runs the die function and exits the process;
  // or, with return_at_end set, runs it, sends the last calls and returns false, as does every
  // step after that one (a binding whose loop ends with the run). Inside the die function a step
  // is only recorded.
  bool step(int ms, bool internal, bool return_at_end = false);

  void set_die_function(DieFunction die) { die_ = die; }

  // Sends what was recorded since the last step; called once as the process ends, in whatever way.
  void send_final() noexcept;
  // The same from a fatal signal handler: a single write, no allocation.
  void send_final_from_signal() noexcept;

  // Robot and devices.
  const std::string& robot_name() const { return robot_name_; }
  // Radians per second of wheel speed per program speed unit, from the greeting.
  double speed_unit() const { return speed_unit_; }
  // The device names that the greeting listed, and whether any name is a device (a scenario's).
  const std::vector<std::string>& known_devices() const { return known_devices_; }
  bool every_device_exists() const { return every_device_exists_; }
  DeviceTag device(const std::string& name);
  const std::string* device_name(DeviceTag tag) const;
  // What the host served of the device for this step: a value of the shape of what, or nullptr
  // for a device that never served one. A value that a device serves no longer (a sensor
  // disabled) rests at zero, a GPS's at the identity; a scan stays until a newer one comes.
  // Values stay where they are: a pointer into one that a getter handed out never dangles.
  const link::ServedValue* served(DeviceTag tag, link::Served what) const;
  template <typename T>
  const T* served_as(DeviceTag tag, link::Served what) const {
    const link::ServedValue* value = served(tag, what);
    return value ? std::get_if<T>(value) : nullptr;
  }
  const std::string* message(DeviceTag tag) const;  // nullptr when none waits this step
  // A camera the host told of: its size, and its latest image (black before the first); nullptr
  // for any other tag.
  const link::CameraShape* camera(DeviceTag tag) const;
  const unsigned char* camera_image(DeviceTag tag) const;
  unsigned char* emitter_buffer(DeviceTag tag);
  // A laser the host told of: its shape; nullptr for any other tag.
  const link::LaserShape* laser(DeviceTag tag) const;
  char* formated_string() { return formated_string_.data(); }

  // Supervisor nodes.
  NodeRef new_node(const std::string& def_name);
  bool node_found(NodeRef node) const;
  void request_pose(NodeRef node, int mask, void* destination);

  // Motions' last error.
  std::string& motion_error() { return motion_error_; }

  // Hooks run at every step before the calls are sent (motions playing).
  void add_step_hook(void (*hook)(int ms)) { step_hooks_.push_back(hook); }

 private:
  void apply_state(link::StepState state);
  [[noreturn]] void end_by_host();

  link::FrameChannel channel_;
  std::string robot_name_;
  double speed_unit_ = 1.0;
  bool every_device_exists_ = false;
  std::vector<std::string> known_devices_;
  std::map<std::string, DeviceTag> tags_;
  std::vector<std::string> tag_names_{""};  // index = tag; tag 0 has no name

  // Every value that the host served, by device name and what it is (see served()).
  std::map<std::pair<std::string, link::Served>, link::ServedValue> values_;
  std::map<std::string, std::string> messages_;  // each holds one zero byte past its size
  std::map<std::uint32_t, link::NodeState> nodes_;
  // Cameras by name: their shapes from the greeting, and each one's latest image, which stays
  // until the host sends a newer one.
  std::map<std::string, link::CameraShape> cameras_;
  std::map<std::string, std::string> camera_images_;
  // Lasers by name: their shapes from the greeting.
  std::map<std::string, link::LaserShape> lasers_;

  std::deque<SupervisorNode> node_storage_;
  struct PoseRequest {
    std::uint32_t node;
    int mask;
    void* destination;
  };
  std::vector<PoseRequest> pose_requests_;
  // What the requests of the last step wrote as this step began; the trace shows them on the
  // robot_step record that ends this step.
  std::vector<link::ArrivedPose> arrived_poses_;

  std::map<DeviceTag, std::array<unsigned char, emitter_buffer_size>> emitter_buffers_;
  std::array<char, formated_string_size> formated_string_{};
  std::string motion_error_;
  std::vector<void (*)(int)> step_hooks_;

  // The calls since the last step, already encoded; a frame header is put in front when sent.
  link::Writer calls_;
  // Set once the last calls have gone, from normal code or from a fatal signal's handler.
  volatile std::sig_atomic_t final_sent_ = 0;
  bool in_die_function_ = false;
  bool ended_ = false;  // the host ended the run and a step returned false (return_at_end)
  DieFunction die_ = nullptr;
};

Session& session();

}  // namespace arena::controller

#endif  // ARENA_CONTROLLER_SESSION_H
