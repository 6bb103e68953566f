/*
 * Advances the MuJoCo simulation one physics step in two halves and carries out the controllers'
 * calls between them. begin_step computes positions and contacts, state_for reads a robot's state
 * from those, apply turns its calls into controls, messages and queued moves, and end_step
 * integrates the motion and then makes the moves. now_ counts finished steps and times the sensor
 * samples, while runtime_ holds what changes per robot and device beside the fixed bindings in
 * file_. Both halves check MuJoCo's warnings; a failed check goes back to the last sound state and
 * throws PhysicsError.
 */
#include "world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "devices.h"
#include "engine_hooks.h"

namespace arena::world {
namespace {

using link::Operation;

// MuJoCo's warnings that mean the physics is wrong. On the first three MuJoCo resets the
// simulation (time back to 0, every body at its start) and steps on as if nothing happened; the
// others drop contacts or constraints, or a control.
constexpr mjtWarning unsound_physics[] = {mjWARN_BADQPOS, mjWARN_BADQVEL,     mjWARN_BADQACC,
                                          mjWARN_BADCTRL, mjWARN_CONTACTFULL, mjWARN_CNSTRFULL};

// One NaN or infinity among the seven values is enough to refuse the pose, which would otherwise
// be written into the simulation's state.
bool is_finite(const Pose& pose) {
  return std::all_of(pose.begin(), pose.end(), [](float value) { return std::isfinite(value); });
}

// A missing argument and one of another type both read as 0, without conversion. Read as a device
// tag, 0 finds nothing, because robot_get_device skips tag 0.
std::int64_t integer(const link::Call& call, std::size_t index) {
  if (index >= call.arguments.size()) return 0;
  if (const auto* value = std::get_if<std::int64_t>(&call.arguments[index])) return *value;
  return 0;
}

float real(const link::Call& call, std::size_t index) {
  if (index >= call.arguments.size()) return 0;
  if (const auto* value = std::get_if<float>(&call.arguments[index])) return *value;
  return 0;
}

// Arguments are read defensively: a call with fewer or other arguments than its operation has
// changes nothing.
const std::string* text(const link::Call& call, std::size_t index) {
  return index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
}

// Device tags and node handles come with the call as its result; the world only files them as keys
// and does not hand them out. Without a result the key is 0.
std::int64_t result(const link::Call& call) {
  if (call.result)
    if (const auto* value = std::get_if<std::int64_t>(&*call.result)) return *value;
  return 0;
}

// The was_found and field_get operations do nothing in apply_call's switch; they are listed so
// that a robot that is no supervisor gets the notice for them too.
bool is_supervisor_operation(Operation operation) {
  return operation == Operation::supervisor_node_get_from_def ||
         operation == Operation::supervisor_node_was_found ||
         operation == Operation::supervisor_field_get ||
         operation == Operation::supervisor_field_set;
}

// An LED that is off shows a dim version of its colour.
constexpr float led_off_brightness = 0.25f;

}  // namespace

// model_ is a plain pointer into file_, which keeps ownership, so file_ must be initialised before
// model_, and model_ before scheduler_. Only data_ is freed in the destructor.
World::World(WorldFile file, Notify notify)
    : file_(std::move(file)),
      model_(file_.model.get()),
      data_(nullptr),
      notify_(std::move(notify)),
      scheduler_(model_->opt.timestep, static_cast<int>(file_.robots.size())) {
  install_engine_hooks();
  data_ = mj_makeData(model_);
  runtime_.resize(file_.robots.size());
  // runtime_[r].devices[d] belongs to file_.robots[r].devices[d]; device(), state_for and send()
  // all rely on the two lists keeping the same order and length.
  for (std::size_t i = 0; i < file_.robots.size(); ++i) {
    runtime_[i].devices.resize(file_.robots[i].devices.size());
    for (const DeviceBinding& device : file_.robots[i].devices)
      if (device.kind == DeviceKind::led) set_led(device, false);
  }
}

World::~World() {
  mj_deleteData(data_);
}

// mj_step1 works out body poses and contacts from the current positions, which the sensor readings
// need. The check comes before the copy, so a state that failed it cannot replace the last sound
// one.
void World::begin_step() {
  mj_step1(model_, data_);
  check_physics();
  keep_sound_state();
}

// mj_step2 turns the controls into forces and integrates. Moves wait until after it, so that the
// integration does not carry a body on from its new pose; derived poses such as xpos follow at the
// next begin_step. When the check throws, the moves stay unmade and now_ does not advance.
void World::end_step() {
  mj_step2(model_, data_);
  check_physics();
  for (const auto& [body, pose] : pending_moves_) move_body(model_, data_, body, pose);
  pending_moves_.clear();
  ++now_;
}

// Not a mere query: a call counts a robot step (the first is 1), extends the path and pen trails
// and takes a message from each enabled receiver's queue. Call it once per controller step, after
// begin_step.
link::StepState World::state_for(int index) {
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  link::StepState state;
  state.step = static_cast<std::uint32_t>(++robot.steps);

  if (binding.body >= 0) {
    const mjtNum* position = data_->xpos + 3 * binding.body;
    robot.path.push_back({static_cast<float>(position[0]), static_cast<float>(position[1]), {}});
  }

  for (std::size_t i = 0; i < binding.devices.size(); ++i) {
    const DeviceBinding& device = binding.devices[i];
    DeviceRuntime& runtime = robot.devices[i];
    // This stands before the period test because the enable operations are meant for sensors and
    // receivers, so a pen's period stays 0 and the test would skip it.
    if (device.kind == DeviceKind::pen) {
      // The trail is drawn to this point with the ink the pen has held since the last step.
      const mjtNum* tip = data_->site_xpos + 3 * device.site;
      runtime.trail.push_back(
          {static_cast<float>(tip[0]), static_cast<float>(tip[1]), runtime.ink});
    }
    if (runtime.period == 0) continue;
    // With a period of 4 physics steps and a robot that steps every 3, a sample at 10 is sent
    // again at 13 (3 < 4) and renewed at 16 (6 >= 4). A last_sample of -1 forces a sample at once.
    bool sample = runtime.last_sample < 0 || now_ - runtime.last_sample >= runtime.period;
    switch (device.kind) {
      case DeviceKind::distance:
      case DeviceKind::light:
      case DeviceKind::touch:
        if (sample) {
          runtime.reading =
              device.kind == DeviceKind::distance ? distance_reading(model_, data_, device)
              : device.kind == DeviceKind::light  ? light_reading(model_, data_, device)
                                                  : touch_reading(model_, data_, device);
          runtime.last_sample = now_;
        }
        state.readings.emplace_back(device.name, runtime.reading);
        break;
      case DeviceKind::gps:
        // Position is read afresh at every robot step; the period only switches it on or off.
        state.gps.emplace_back(device.name, gps_matrix(data_, device));
        break;
      case DeviceKind::receiver:
        // One message per step, oldest first: none is lost while the program reads each step.
        if (!runtime.queue.empty()) {
          state.messages.emplace_back(device.name, std::move(runtime.queue.front()));
          runtime.queue.pop_front();
        }
        break;
      default:
        break;
    }
  }

  // Every node looked up so far is reported at each step. One with body -1 goes out as not found,
  // so the controller's side hears of failed lookups too.
  for (const auto& [node, body] : robot.node_bodies) {
    link::NodeState node_state;
    node_state.node = node;
    node_state.found = body >= 0;
    if (node_state.found) node_state.pose = body_pose(data_, body);
    state.nodes.push_back(node_state);
  }
  return state;
}

// Order matters: a device's tag must be registered by robot_get_device before a later call can use
// it, and the last of several speeds set in one step stands.
void World::apply(int index, const std::vector<link::Call>& calls) {
  for (const link::Call& call : calls) apply_call(index, call);
}

// Finds a device by the tag its controller uses. For an unknown tag it returns null and leaves
// *binding untouched, so callers test the result before they use the binding.
DeviceRuntime* World::device(int index, std::int64_t tag, const DeviceBinding** binding) {
  RobotRuntime& robot = runtime_[index];
  auto found = robot.device_by_tag.find(static_cast<int>(tag));
  if (found == robot.device_by_tag.end()) return nullptr;
  *binding = &file_.robots[index].devices[found->second];
  return &robot.devices[found->second];
}

void World::apply_call(int index, const link::Call& call) {
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  const DeviceBinding* device_binding = nullptr;

  if (is_supervisor_operation(call.operation) && !binding.supervisor) {
    notice(index,
           "this robot is not a supervisor: its supervisor operations find and move nothing");
    if (call.operation == Operation::supervisor_node_get_from_def)
      robot.node_bodies[static_cast<std::uint32_t>(result(call))] = -1;
    return;
  }

  switch (call.operation) {
    case Operation::robot_get_device: {
      std::int64_t tag = result(call);
      const std::string* name = text(call, 0);
      // A name that no device has leaves the tag unregistered, and later calls with that tag
      // change nothing.
      if (tag == 0 || !name) break;
      for (std::size_t i = 0; i < binding.devices.size(); ++i)
        if (binding.devices[i].name == *name) robot.device_by_tag[static_cast<int>(tag)] = i;
      break;
    }
    case Operation::distance_sensor_enable:
    case Operation::light_sensor_enable:
    case Operation::touch_sensor_enable:
    case Operation::gps_enable:
    case Operation::receiver_enable:
      if (DeviceRuntime* device = this->device(index, integer(call, 0), &device_binding)) {
        int ms = static_cast<int>(integer(call, 1));
        // A period of 0 ms or less switches the device off. Enabling again resets last_sample, so
        // the next state carries a fresh reading even in the middle of the old period.
        device->period = ms > 0 ? scheduler_.steps_for(ms) : 0;
        device->last_sample = -1;
        // Messages that were waiting are discarded, so a receiver enabled later does not deliver
        // old ones.
        if (device->period == 0) device->queue.clear();
      }
      break;
    case Operation::differential_wheels_set_speed:
      // Calls that arrive after stop() must not set the wheels turning again.
      if (robot.controller_ended) break;
      robot.left_speed = static_cast<int>(integer(call, 0));
      robot.right_speed = static_cast<int>(integer(call, 1));
      // Only the left wheel is tested: a robot with a left wheel must have a right one as well.
      if (binding.left_wheel >= 0) {
        set_control(binding.left_wheel, robot.left_speed * binding.speed_unit);
        set_control(binding.right_wheel, robot.right_speed * binding.speed_unit);
      }
      break;
    case Operation::led_set:
      if (DeviceRuntime* device = this->device(index, integer(call, 0), &device_binding);
          device && device_binding->kind == DeviceKind::led) {
        device->led_on = integer(call, 1) != 0;
        set_led(*device_binding, device->led_on);
      }
      break;
    case Operation::pen_set_ink_color:
      if (DeviceRuntime* device = this->device(index, integer(call, 0), &device_binding);
          device && device_binding->kind == DeviceKind::pen) {
        // Argument 0 is the tag, so channel i is argument i + 1. A value of 1.5 becomes 1.0 and
        // -0.2 becomes 0.
        for (int i = 0; i < 4; ++i) device->ink[i] = std::clamp(real(call, 1 + i), 0.0f, 1.0f);
      }
      break;
    case Operation::emitter_send:
      if (DeviceRuntime* device = this->device(index, integer(call, 0), &device_binding);
          device && device_binding->kind == DeviceKind::emitter && call.data) {
        send(index, *device_binding, *call.data);
      }
      break;
    case Operation::supervisor_node_get_from_def: {
      const std::string* name = text(call, 0);
      int body = name ? mj_name2id(model_, mjOBJ_BODY, name->c_str()) : -1;
      // mj_name2id gives -1 for an unknown name and 0 for the world body; both are stored as -1,
      // so the world counts as not found.
      robot.node_bodies[static_cast<std::uint32_t>(result(call))] = body > 0 ? body : -1;
      break;
    }
    case Operation::supervisor_field_set: {
      auto node = robot.node_bodies.find(static_cast<std::uint32_t>(integer(call, 0)));
      if (node == robot.node_bodies.end() || node->second < 0) break;  // moves nothing
      int body = node->second;
      std::string problem = move_problem(model_, body);
      if (!problem.empty()) {
        notice(index, "cannot move '" + body_label(body) + "': " + problem);
        break;
      }
      const auto* values =
          call.arguments.size() > 2 ? std::get_if<std::vector<float>>(&call.arguments[2]) : nullptr;
      if (!values) break;
      Pose pose = masked_pose(body_pose(data_, body), static_cast<int>(integer(call, 1)), *values);
      if (!is_finite(pose)) {
        notice(index, "cannot move node '" + std::string(mj_id2name(model_, mjOBJ_BODY, body)) +
                          "': its pose holds a value that is not finite; the node keeps its pose");
        break;
      }
      // The move is only queued: mj_step2 has still to run in this step, and end_step applies the
      // queue after it.
      pending_moves_.emplace_back(body, pose);
      // In the log an actuator of -1 marks a move; set_control writes the reverse, a body of -1.
      // Both carry the step in which they were ordered.
      if (input_log_) input_log_->push_back({now_, -1, 0, body, pose});
      break;
    }
    default:
      break;
  }
}

// Delivers to matching enabled receivers of the other robots at once, judging the distance by
// where the devices are now. The sender's own receivers are passed over, and a disabled receiver
// misses the message for good.
void World::send(int index, const DeviceBinding& emitter, const std::string& bytes) {
  auto from = device_position(data_, emitter, file_.robots[index].body);
  for (int other = 0; other < robot_count(); ++other) {
    if (other == index) continue;
    const RobotBinding& binding = file_.robots[other];
    for (std::size_t i = 0; i < binding.devices.size(); ++i) {
      const DeviceBinding& receiver = binding.devices[i];
      DeviceRuntime& runtime = runtime_[other].devices[i];
      if (receiver.kind != DeviceKind::receiver || runtime.period == 0 ||
          receiver.channel != emitter.channel)
        continue;
      // A negative range means no limit. The limit itself is within reach: an offset of (3, 4, 0)
      // is a distance of 5, which a range of 5 still covers.
      if (emitter.range >= 0) {
        auto to = device_position(data_, receiver, binding.body);
        double distance = std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
        if (distance > emitter.range) continue;
      }
      runtime.queue.push_back(bytes);
      if (runtime.queue.size() > receiver_queue_limit) {
        runtime.queue.pop_front();
        notice(other, "receiver '" + receiver.name + "' holds more than " +
                          std::to_string(receiver_queue_limit) +
                          " messages: the oldest are dropped");
      }
    }
  }
}

// The step count is returned whether or not ms fits the physics step; the notice only tells the
// user how long the step really lasts. Its text contains ms, so each odd length is reported once
// per robot.
std::int64_t World::step_length(int index, int ms) {
  if (!scheduler_.is_whole(ms)) {
    std::int64_t steps = scheduler_.steps_for(ms);
    char text[160];
    std::snprintf(text, sizeof text,
                  "a step of %d ms is not a whole number of physics steps of %g ms: it lasts %g ms",
                  ms, model_->opt.timestep * 1000, steps * model_->opt.timestep * 1000);
    notice(index, text);
  }
  return scheduler_.steps_for(ms);
}

// MuJoCo keeps a control until it is overwritten, so without the zeros the wheels would go on
// turning at the last speed after the controller has ended.
void World::stop(int index) {
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  robot.controller_ended = true;
  robot.left_speed = robot.right_speed = 0;
  if (binding.left_wheel >= 0) {
    set_control(binding.left_wheel, 0);
    set_control(binding.right_wheel, 0);
  }
}

void World::set_control(int actuator, double control) {
  data_->ctrl[actuator] = control;
  if (input_log_) input_log_->push_back({now_, actuator, control, -1, {}});
}

// The colour is written into the model itself, where the renderer finds it. Only red, green and
// blue are dimmed: 0.8 becomes 0.2 when off, and the opacity stays.
void World::set_led(const DeviceBinding& led, bool on) {
  float* rgba = model_->geom_rgba + 4 * led.geom;
  float brightness = on ? 1.0f : led_off_brightness;
  for (int i = 0; i < 3; ++i) rgba[i] = led.led_color[i] * brightness;
  rgba[3] = led.led_color[3];
}

// The counts are not cleared here, so a world that has failed once fails at every later check.
// With several warnings raised, the first in unsound_physics is the one reported.
void World::check_physics() {
  for (mjtWarning warning : unsound_physics) {
    if (data_->warning[warning].number == 0) continue;
    std::string what = unsound_physics_text(warning, data_->warning[warning].lastinfo);
    // Restoring comes before the message is built, so that data_->time is the last sound time
    // instead of the 0 that MuJoCo's reset may have left.
    restore_sound_state();
    throw PhysicsError(
        fmt::format("the physics went unstable at {:.3f} s: {}; the run stops", data_->time, what));
  }
}

// What info means depends on the warning: an index into qpos, a degree of freedom or an actuator.
std::string World::unsound_physics_text(int warning, int info) const {
  auto body_text = [this](int body) {
    const char* name = mj_id2name(model_, mjOBJ_BODY, body);
    std::string text = name ? "body '" + std::string(name) + "'" : "body " + std::to_string(body);
    for (const RobotBinding& robot : file_.robots)
      if (robot.body == body) text += " (robot '" + robot.name + "')";
    return text;
  };
  // Finds the last joint that starts at or before the address, as a joint may take several places
  // in qpos. With a free joint at 0 (7 values) and hinges at 7 and 8, address 5 gives joint 0 and
  // address 8 gives joint 2.
  auto joint_of_position = [this](int address) {
    int joint = 0;
    while (joint + 1 < model_->njnt && model_->jnt_qposadr[joint + 1] <= address) ++joint;
    return joint;
  };
  switch (warning) {
    case mjWARN_BADQPOS:
      return "a position that is not finite or is huge, of " +
             body_text(model_->jnt_bodyid[joint_of_position(info)]);
    case mjWARN_BADQVEL:
      return "a velocity that is not finite or is huge, of " + body_text(model_->dof_bodyid[info]);
    case mjWARN_BADQACC:
      return "an acceleration that is not finite or is huge, of " +
             body_text(model_->dof_bodyid[info]);
    case mjWARN_BADCTRL: {
      const char* name = mj_id2name(model_, mjOBJ_ACTUATOR, info);
      return "a control that is not finite or is huge, of actuator '" +
             std::string(name ? name : std::to_string(info)) + "'";
    }
    case mjWARN_CONTACTFULL:
      return fmt::format("more contacts than MuJoCo holds (nconmax {})", model_->nconmax);
    // Only mjWARN_CNSTRFULL arrives here; a warning added to unsound_physics needs a case of its
    // own, or it would be described as this one.
    default:
      return fmt::format("more constraints than MuJoCo's memory holds (nstack {})", model_->nstack);
  }
}

// The state that the last physics check passed: what was sound before the physics went wrong.
void World::keep_sound_state() {
  // Quantities that follow from these are not copied. A body without joints has its pose in the
  // model, which MuJoCo's reset leaves alone, so it needs no copy either.
  sound_.time = data_->time;
  sound_.qpos.assign(data_->qpos, data_->qpos + model_->nq);
  sound_.qvel.assign(data_->qvel, data_->qvel + model_->nv);
  sound_.act.assign(data_->act, data_->act + model_->na);
  sound_.mocap_pos.assign(data_->mocap_pos, data_->mocap_pos + 3 * model_->nmocap);
  sound_.mocap_quat.assign(data_->mocap_quat, data_->mocap_quat + 4 * model_->nmocap);
}

// Puts the world back where it was last sound (MuJoCo has reset it), so that time does not go
// back and the picture shows where things were.
void World::restore_sound_state() {
  if (sound_.qpos.empty() && model_->nq > 0) return;  // nothing sound yet: the start will do
  data_->time = sound_.time;
  std::copy(sound_.qpos.begin(), sound_.qpos.end(), data_->qpos);
  std::copy(sound_.qvel.begin(), sound_.qvel.end(), data_->qvel);
  std::copy(sound_.act.begin(), sound_.act.end(), data_->act);
  std::copy(sound_.mocap_pos.begin(), sound_.mocap_pos.end(), data_->mocap_pos);
  std::copy(sound_.mocap_quat.begin(), sound_.mocap_quat.end(), data_->mocap_quat);
  // Body and geom poses still belong to the reset state and are recomputed from the restored
  // positions; cameras and lights come second because they are placed relative to the bodies.
  mj_kinematics(model_, data_);
  mj_camlight(model_, data_);
}

// Each text reaches a robot's user once, however often its cause recurs. It is remembered even
// when no callback is set.
void World::notice(int index, const std::string& text) {
  if (runtime_[index].notices.insert(text).second && notify_) notify_(index, text);
}

std::string World::body_label(int body) const {
  for (const RobotBinding& robot : file_.robots)
    if (robot.body == body) return robot.name;
  const char* name = mj_id2name(model_, mjOBJ_BODY, body);
  return name ? name : "body " + std::to_string(body);
}

// Names what the robot touches, sorted and without repeats. Bodies are compared by their top-level
// ancestor, so a contact of a wheel counts for its robot; this needs the robot's own body to be
// top-level.
std::vector<std::string> World::contacts(int index) const {
  int body = file_.robots[index].body;
  std::vector<std::string> touched;
  if (body < 0) return touched;
  for (int i = 0; i < data_->ncon; ++i) {
    const mjContact& contact = data_->contact[i];
    int geoms[2] = {contact.geom1, contact.geom2};
    // MuJoCo may list the robot's geom first or second, so both ways round are tried.
    for (int side = 0; side < 2; ++side) {
      int mine = geoms[side], other = geoms[1 - side];
      if (model_->body_rootid[model_->geom_bodyid[mine]] != body) continue;
      int other_root = model_->body_rootid[model_->geom_bodyid[other]];
      // Contacts within the robot, and those with planes such as a floor, are left out.
      if (other_root == body || model_->geom_type[other] == mjGEOM_PLANE) continue;
      std::string label = body_label(other_root);
      bool robot_body = false;
      for (const RobotBinding& robot : file_.robots)
        robot_body = robot_body || robot.body == other_root;
      // Fixed geoms attached to the world all share root 0, so the geom's name is used to tell one
      // from another.
      if (!robot_body && other_root == 0) {
        const char* name = mj_id2name(model_, mjOBJ_GEOM, other);
        label = name ? name : "geom " + std::to_string(other);
      }
      touched.push_back(label);
    }
  }
  // std::unique drops only neighbouring repeats, hence the sort; a box that touches at four points
  // is then named once.
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  return touched;
}

}  // namespace arena::world
