#include "world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "arena/text/similar_names.h"
#include "arena/world/devices/call_arguments.h"
#include "arena/world/loading/engine_hooks.h"
#include "arena/world/physics/drives.h"
#include "arena/world/physics/loose_bodies.h"
#include "arena/world/render/camera_renderer.h"
#include "link/pose_mask.h"

namespace arena::world {
namespace {

using link::Operation;

// MuJoCo's warnings that mean the physics is wrong. On the first three MuJoCo resets the
// simulation (time back to 0, every body at its start) and steps on as if nothing happened; the
// others drop contacts or constraints, or a control, or divide by an inertia of nearly nothing.
constexpr mjtWarning unsound_physics[] = {mjWARN_BADQPOS, mjWARN_BADQVEL,     mjWARN_BADQACC,
                                          mjWARN_BADCTRL, mjWARN_CONTACTFULL, mjWARN_CNSTRFULL,
                                          mjWARN_INERTIA};

// One NaN or infinity among the seven values is enough to refuse the pose, which would otherwise
// be written into the simulation's state.
bool is_finite(const Pose& pose) {
  return std::all_of(pose.begin(), pose.end(), [](float value) { return std::isfinite(value); });
}

// The was_found and field_get operations do nothing in apply_call's switch; they are listed so
// that a robot that is no supervisor gets the notice for them too.
bool is_supervisor_operation(Operation operation) {
  return operation == Operation::supervisor_node_get_from_def ||
         operation == Operation::supervisor_node_was_found ||
         operation == Operation::supervisor_field_get ||
         operation == Operation::supervisor_field_set;
}

}  // namespace

World::World(WorldFile file, Notify notify)
    : file_(std::move(file)),
      model_(file_.model.get()),
      data_(nullptr),
      notify_(std::move(notify)),
      scheduler_(model_->opt.timestep, static_cast<int>(file_.robots.size())),
      wheel_ground_check_(model_, file_.robots),
      ray_index_(model_) {
  install_engine_hooks();
  data_ = mj_makeData(model_);
  // Where everything is at the start: messages sent before the first step measure their range
  // from there.
  mj_kinematics(model_, data_);
  if (file_.engine == Engine::box2d) {
    mj_comPos(model_, data_);
    planar_engine_ =
        std::make_unique<PlanarEngine>(model_, data_, file_.robots, file_.planar_regions);
    if (planar_engine_->regions() > 1)
      workers_ = std::make_unique<WorkerPool>(WorkerPool::run_helpers());
  }
  runtime_.resize(file_.robots.size());
  for (int i = 0; i < robot_count(); ++i)
    if (file_.robots[i].drive == Drive::planar && file_.robots[i].world_wheels.size() == 2)
      for (int side = 0; side < 2; ++side)
        runtime_[i].wheel_angles[side] = file_.robots[i].world_wheels[side].angle;
  robot_of_body_.assign(static_cast<std::size_t>(model_->nbody), -1);
  // The world file binds each body to one robot at most.
  for (int i = 0; i < robot_count(); ++i)
    if (file_.robots[i].body >= 0) robot_of_body_[file_.robots[i].body] = i;
  for (int body = 1; body < model_->nbody; ++body)
    if (is_loose_body(model_, file_.robots, body)) loose_bodies_.push_back(body);
  contacts_by_robot_.resize(file_.robots.size());
  geom_touched_.assign(static_cast<std::size_t>(model_->ngeom), 0);
  senses_.assign(file_.robots.size(), 0);
  counts_wheel_turns_.assign(file_.robots.size(), 0);
  for (int i = 0; i < robot_count(); ++i)
    for (const auto& device : file_.robots[i].devices) {
      device->start(device_context(i));
      if (device->senses()) senses_[i] = 1;
      if (device->reads_wheel_turns()) counts_wheel_turns_[i] = 1;
    }
  any_wheel_turns_ = std::find(counts_wheel_turns_.begin(), counts_wheel_turns_.end(), 1) !=
                     counts_wheel_turns_.end();
}

World::~World() {
  camera_renderer_.reset();
  mj_deleteData(data_);
}

bool World::take_image(int robot, const std::string& device, int camera, int width, int height,
                       std::string& pixels) {
  ensure_placed();
  if (!camera_renderer_ && camera_problem_.empty()) {
    try {
      // One offscreen buffer serves every camera: as large as the largest.
      link::Hello cameras;
      for (const RobotBinding& binding : file_.robots)
        for (const auto& each : binding.devices) each->greet(cameras);
      int largest_width = 1, largest_height = 1;
      for (const link::CameraShape& shape : cameras.cameras) {
        largest_width = std::max(largest_width, static_cast<int>(shape.width));
        largest_height = std::max(largest_height, static_cast<int>(shape.height));
      }
      camera_renderer_ = std::make_unique<CameraRenderer>(model_, largest_width, largest_height,
                                                          camera_rendering_);
    } catch (const std::runtime_error& error) {
      camera_problem_ = error.what();
    }
  }
  if (!camera_renderer_) {
    notice(robot, "camera '" + device + "' shows black: " + camera_problem_);
    return false;
  }
  const std::vector<unsigned char>& rgb = camera_renderer_->render(data_, camera, width, height);
  pixels.assign(rgb.begin(), rgb.end());
  if (image_sink_) image_sink_(robot, device, width, height, pixels);
  return true;
}

void World::begin_step() {
  if (planar_engine_) {
    placed_ = false;
    unplaced_.kept = false;
    ray_index_.moved();
    contacts_sorted_ = false;
    return;
  }
  mj_step1(model_, data_);
  ray_index_.moved();
  contacts_sorted_ = false;
  check_physics();
  keep_sound_state();
  wheel_ground_check_.observe(model_, data_,
                              [this](int robot, const std::string& text) { notice(robot, text); });
}

void World::end_step() {
  deliver_messages();
  for (int i = 0; i < robot_count(); ++i) {
    DeviceContext context = device_context(i);
    for (const auto& device : file_.robots[i].devices) device->actuate(context);
    if (!planar_engine_)
      apply_world_wheels(model_, data_, file_.robots[i], runtime_[i].wheel_controls);
  }
  if (planar_engine_) {
    place_or_keep_moment();
    last_velocities_.assign(data_->qvel, data_->qvel + model_->nv);
    planar_engine_->step(
        model_, data_,
        [this](int robot) -> const std::array<double, 2>& {
          return runtime_[robot].wheel_controls;
        },
        workers_.get());
    check_planar_physics();
  } else {
    mj_step2(model_, data_);
    check_physics();
  }
  for (int i = 0; i < robot_count(); ++i)
    if (counts_wheel_turns_[i])
      advance_planar_wheels(model_, data_, file_.robots[i], runtime_[i].wheel_angles);
  apply_supervisor_moves();
  ++physics_step_;
}

// Bodies go where the supervisors put them; a servo node's joint is set, and the servo that
// drives it (of whichever robot) holds it there.
void World::apply_supervisor_moves() {
  for (const auto& [body, pose] : pending_moves_)
    if (!planar_engine_ || !planar_engine_->move(model_, data_, body, pose))
      move_body(model_, data_, body, pose);
  pending_moves_.clear();
  for (const auto& [joint, position] : pending_joints_) {
    set_joint(model_, data_, joint, position);
    for (const RobotBinding& robot : file_.robots)
      for (const auto& device : robot.devices) device->joint_set(joint, position);
  }
  pending_joints_.clear();
}

DeviceContext World::device_context(int robot) {
  return {*this, robot, file_.robots[robot].body, model_, data_, physics_step_, recording_};
}

void World::sense(const std::vector<int>& due) {
  sensing_.clear();
  for (int robot : due)
    if (senses_[robot]) sensing_.push_back(robot);
  if (sensing_.empty()) return;
  ensure_placed();
  // What the threads read is made here, before they start: the index of the geoms as they
  // are now.
  ray_index_.ready(model_, data_);
  auto sense_robot = [this](std::size_t k) {
    DeviceContext context = device_context(sensing_[k]);
    for (const auto& device : file_.robots[sensing_[k]].devices)
      if (device->senses()) device->sense(context);
  };
  if (sensing_.size() == 1) return sense_robot(0);
  if (!workers_) workers_ = std::make_unique<WorkerPool>(WorkerPool::run_helpers());
  workers_->run(sensing_.size(), sense_robot);
}

link::StepState World::state_for(int index) {
  ensure_placed();
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  link::StepState state;
  // A robot whose controller has ended is still recorded at its pace, but it takes no more steps.
  if (!robot.controller_ended) ++robot.steps;
  state.step = static_cast<std::uint32_t>(robot.steps);

  if (binding.body >= 0) {
    const mjtNum* position = data_->xpos + 3 * binding.body;
    robot.path.push_back({static_cast<float>(position[0]),
                          static_cast<float>(position[1]),
                          {},
                          static_cast<float>(data_->time)});
  }

  DeviceContext context = device_context(index);
  for (const auto& device : binding.devices) device->serve(context, state);

  for (std::uint32_t node : robot.nodes_to_serve) {
    int body = robot.node_bodies.at(node);
    link::NodeState node_state;
    node_state.node = node;
    node_state.found = body >= 0;
    if (node_state.found) node_state.pose = to_frame(binding.frame, node_pose(model_, data_, body));
    state.nodes.push_back(node_state);
  }
  robot.nodes_to_serve.clear();
  return state;
}

void World::apply(int index, const std::vector<link::Call>& calls) {
  if (!calls.empty()) ensure_placed();
  for (const link::Call& call : calls) apply_call(index, call);
}

// Calls go to the robot, its supervisor access or the device they address by tag (each kind
// takes the operations that are its own and passes over the others).
void World::apply_call(int index, const link::Call& call) {
  if (is_supervisor_operation(call.operation)) return apply_supervisor_call(index, call);
  switch (call.operation) {
    case Operation::robot_get_device:
      return name_device(index, call);
    case Operation::differential_wheels_set_speed:
      return set_wheels(index, call);
    default: {
      const RobotRuntime& robot = runtime_[index];
      auto found = robot.device_by_tag.find(static_cast<int>(integer_argument(call, 0)));
      if (found != robot.device_by_tag.end())
        file_.robots[index].devices[found->second]->apply(call, device_context(index));
    }
  }
}

// The library gave the name a tag: later calls address the device by it. A lookup that the
// library made on its own is a motion's joint; one the robot lacks stays still while the motion
// plays, which the user is told, since nothing in the program's own calls would show it.
void World::name_device(int index, const link::Call& call) {
  std::int64_t tag = integer_result(call);
  const std::string* name = text_argument(call, 0);
  if (tag == 0 && name && call.internal)
    notice(index, "a motion drives joint '" + *name +
                      "', which is no device of this robot: the motion leaves it out");
  const auto& devices = file_.robots[index].devices;
  // A lookup that fails where the robot has a name one slip away is most likely a typing slip,
  // which would otherwise only show as a device that never answers.
  if (tag == 0 && name && !call.internal) {
    std::vector<std::string> names;
    for (const auto& device : devices) names.push_back(device->name());
    std::string meant = text::near_miss_among(*name, names);
    if (!meant.empty()) notice(index, "no device '" + *name + "'; it has '" + meant + "'");
  }
  if (tag == 0 || !name) return;
  for (std::size_t i = 0; i < devices.size(); ++i)
    if (devices[i]->name() == *name) runtime_[index].device_by_tag[static_cast<int>(tag)] = i;
}

void World::set_wheels(int index, const link::Call& call) {
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  if (robot.controller_ended) return;
  robot.left_speed = static_cast<int>(integer_argument(call, 0));
  robot.right_speed = static_cast<int>(integer_argument(call, 1));
  robot.wheel_controls = {robot.left_speed * binding.speed_unit,
                          robot.right_speed * binding.speed_unit};
  if (binding.left_wheel >= 0) {
    set_control(binding.left_wheel, robot.wheel_controls[0]);
    set_control(binding.right_wheel, robot.wheel_controls[1]);
  }
}

void World::apply_supervisor_call(int index, const link::Call& call) {
  RobotRuntime& robot = runtime_[index];
  auto node = static_cast<std::uint32_t>(integer_result(call));
  if (!file_.robots[index].supervisor) {
    notice(index,
           "this robot is not a supervisor: its supervisor operations find and move nothing");
    if (call.operation == Operation::supervisor_node_get_from_def) {
      robot.node_bodies[node] = -1;
      robot.nodes_to_serve.insert(node);
    }
    return;
  }
  if (call.operation == Operation::supervisor_node_get_from_def) {
    const std::string* name = text_argument(call, 0);
    int body = name ? mj_name2id(model_, mjOBJ_BODY, name->c_str()) : -1;
    robot.node_bodies[node] = body > 0 ? body : -1;
    robot.nodes_to_serve.insert(node);
  } else if (call.operation == Operation::supervisor_field_get) {
    auto asked = static_cast<std::uint32_t>(integer_argument(call, 0));
    if (robot.node_bodies.count(asked)) robot.nodes_to_serve.insert(asked);
  } else if (call.operation == Operation::supervisor_field_set) {
    move_node(index, call);
  }
}

// supervisor_field_set: the node's pose (as the supervisor sees it) with the fields of the mask
// replaced, applied after this step's mj_step2. A servo node's pose is relative to its parent and
// sets its joint.
void World::move_node(int index, const link::Call& call) {
  RobotRuntime& robot = runtime_[index];
  auto node = robot.node_bodies.find(static_cast<std::uint32_t>(integer_argument(call, 0)));
  if (node == robot.node_bodies.end() || node->second < 0) return;  // moves nothing
  int body = node->second;
  int joint = servo_node_joint(model_, body);
  std::string problem = joint >= 0 ? "" : move_problem(model_, body);
  if (problem.empty() && planar_engine_ && model_->body_jntnum[body] == 0)
    problem = "Box2D holds the bodies fixed to the world where they are";
  if (!problem.empty()) {
    notice(index, "cannot move '" + body_label(body) + "': " + problem);
    return;
  }
  const auto* values =
      call.arguments.size() > 2 ? std::get_if<std::vector<float>>(&call.arguments[2]) : nullptr;
  if (!values) return;
  SupervisorFrame frame = file_.robots[index].frame;
  Pose pose = to_frame(frame, node_pose(model_, data_, body));
  link::apply_pose_mask(pose, static_cast<int>(integer_argument(call, 1)), *values);
  if (!is_finite(pose)) {
    notice(index, "cannot move node '" + std::string(mj_id2name(model_, mjOBJ_BODY, body)) +
                      "': its pose holds a value that is not finite; the node keeps its pose");
    return;
  }
  pose = from_frame(frame, pose);
  if (joint >= 0) {
    double position = joint_position_for(model_, data_, joint, pose);
    pending_joints_.emplace_back(joint, position);
    if (observer_) observer_->joint_set(physics_step_, joint, position);
  } else {
    pending_moves_.emplace_back(body, pose);
    if (observer_) observer_->body_moved(physics_step_, body, pose);
  }
}

void World::broadcast(int index, const Transmission& transmission) {
  pending_messages_.emplace_back(index, transmission);
}

// Messages wait until every controller due at this moment has answered: a receiver enabled in
// the same moment hears them too, whichever robot comes first in the file. A message on a channel
// that no other robot has a receiver for is said once to its sender.
void World::deliver_messages() {
  if (!pending_messages_.empty()) ensure_placed();
  for (const auto& [sender, transmission] : pending_messages_) {
    int tuned = 0;
    for (int other = 0; other < robot_count(); ++other) {
      if (other == sender) continue;
      DeviceContext context = device_context(other);
      for (const auto& device : file_.robots[other].devices)
        if (device->hear(transmission, context)) ++tuned;
    }
    if (tuned == 0)
      notice(sender, "emitter '" + transmission.device + "' sends on channel " +
                         std::to_string(transmission.channel) +
                         ", where no other robot has a receiver: nobody hears it");
  }
  pending_messages_.clear();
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

void World::mark_failed(int index, const std::string& how) {
  RobotRuntime& robot = runtime_[index];
  robot.controller_failed = true;
  robot.failure = {how, robot.steps, time()};
}

std::string steps_label(const RobotRuntime& robot) {
  if (robot.controller_failed)
    return fmt::format("{} at step {}, {:.3f} s", robot.failure.how, robot.failure.step,
                       robot.failure.time);
  return fmt::format("{} steps", robot.steps);
}

void World::stop(int index) {
  RobotRuntime& robot = runtime_[index];
  const RobotBinding& binding = file_.robots[index];
  robot.controller_ended = true;
  robot.left_speed = robot.right_speed = 0;
  robot.wheel_controls = {0, 0};
  if (binding.left_wheel >= 0) {
    set_control(binding.left_wheel, 0);
    set_control(binding.right_wheel, 0);
  }
}

void World::set_control(int actuator, double control) {
  data_->ctrl[actuator] = control;
  if (observer_) observer_->control_set(physics_step_, actuator, control);
}

void World::place_from_joints(const std::vector<mjtNum>& velocities_before) const {
  ++placements_;
  mj_kinematics(model_, data_);
  mj_comPos(model_, data_);
  mj_camlight(model_, data_);
  if (model_->nsensor == 0) return;
  // Sensors of accelerations read the step's change of velocity.
  if (velocities_before.size() == static_cast<std::size_t>(model_->nv))
    for (int dof = 0; dof < model_->nv; ++dof)
      data_->qacc[dof] = (data_->qvel[dof] - velocities_before[dof]) / model_->opt.timestep;
  mj_tendon(model_, data_);
  mj_transmission(model_, data_);
  mj_sensorPos(model_, data_);
  mj_comVel(model_, data_);
  mj_sensorVel(model_, data_);
  mj_sensorAcc(model_, data_);
}

void World::ensure_placed() const {
  if (placed_) return;
  placed_ = true;
  if (!unplaced_.kept) return place_from_joints(last_velocities_);
  // Box2D has stepped on: the moment's joints go in for the placing, and the step's come back.
  std::swap_ranges(unplaced_.qpos.begin(), unplaced_.qpos.end(), data_->qpos);
  std::swap_ranges(unplaced_.qvel.begin(), unplaced_.qvel.end(), data_->qvel);
  place_from_joints(unplaced_.velocities_before);
  std::swap_ranges(unplaced_.qpos.begin(), unplaced_.qpos.end(), data_->qpos);
  std::swap_ranges(unplaced_.qvel.begin(), unplaced_.qvel.end(), data_->qvel);
}

void World::place_or_keep_moment() {
  if (placed_) return;
  // The wheels' turns are counted from the moment's places, and a move may place a body by them.
  if (any_wheel_turns_ || !pending_moves_.empty()) return ensure_placed();
  unplaced_.kept = true;
  unplaced_.qpos.assign(data_->qpos, data_->qpos + model_->nq);
  unplaced_.qvel.assign(data_->qvel, data_->qvel + model_->nv);
  unplaced_.velocities_before = last_velocities_;
}

void World::check_planar_physics() {
  int body = planar_engine_->unsound_body();
  if (body < 0) return;
  throw PhysicsError(fmt::format(
      "the physics went unstable at {:.3f} s: a position that is not finite, of {}; the run stops",
      data_->time, body_label(body)));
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

std::string World::unsound_physics_text(int warning, int info) const {
  auto body_text = [this](int body) {
    const char* name = mj_id2name(model_, mjOBJ_BODY, body);
    std::string text = name ? "body '" + std::string(name) + "'" : "body " + std::to_string(body);
    for (const RobotBinding& robot : file_.robots)
      if (robot.body == body) text += " (robot '" + robot.name + "')";
    return text;
  };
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
    case mjWARN_CNSTRFULL:
      return fmt::format("more constraint rows than MuJoCo holds (njmax {})", model_->njmax);
    default:
      return "a mass matrix that is (nearly) singular, at " +
             body_text(model_->dof_bodyid[std::clamp(info, 0, model_->nv - 1)]);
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
  mj_kinematics(model_, data_);
  mj_camlight(model_, data_);
  ray_index_.moved();
  contacts_sorted_ = false;
}

// Each text reaches a robot's user once, however often its cause recurs. It is remembered even
// when no callback is set.
void World::notice(int index, const std::string& text) {
  if (runtime_[index].notices.insert(text).second && notify_) notify_(index, text);
}

std::string World::body_label(int body) const {
  if (int robot = robot_of_body(body); robot >= 0) return file_.robots[robot].name;
  const char* name = mj_id2name(model_, mjOBJ_BODY, body);
  return name ? name : "body " + std::to_string(body);
}

void World::sort_contacts() const {
  if (contacts_sorted_) return;
  for (std::vector<std::string>& touched : contacts_by_robot_) touched.clear();
  std::fill(geom_touched_.begin(), geom_touched_.end(), 0);
  // The moment's touching geoms, from whichever engine found them.
  if (!planar_engine_) {
    mujoco_contacts_.clear();
    for (int i = 0; i < data_->ncon; ++i)
      mujoco_contacts_.emplace_back(data_->contact[i].geom1, data_->contact[i].geom2);
  }
  const std::vector<std::pair<int, int>>& pairs =
      planar_engine_ ? planar_engine_->contacts() : mujoco_contacts_;
  for (const auto& [first, second] : pairs) {
    int geoms[2] = {first, second};
    geom_touched_[first] = geom_touched_[second] = 1;
    for (int side = 0; side < 2; ++side) {
      int mine = geoms[side], other = geoms[1 - side];
      int body = model_->body_rootid[model_->geom_bodyid[mine]];
      int other_root = model_->body_rootid[model_->geom_bodyid[other]];
      if (robot_of_body(body) < 0 || other_root == body || model_->geom_type[other] == mjGEOM_PLANE)
        continue;
      std::string label = body_label(other_root);
      if (robot_of_body(other_root) < 0 && other_root == 0) {
        const char* name = mj_id2name(model_, mjOBJ_GEOM, other);
        label = name ? name : "geom " + std::to_string(other);
      }
      if (int robot = robot_of_body(body); robot >= 0) contacts_by_robot_[robot].push_back(label);
    }
  }
  for (std::vector<std::string>& touched : contacts_by_robot_) {
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  }
  contacts_sorted_ = true;
}

const std::vector<std::string>& World::contacts(int index) const {
  sort_contacts();
  return contacts_by_robot_[index];
}

bool World::touched(int geom) const {
  sort_contacts();
  return geom_touched_[geom] != 0;
}

}  // namespace arena::world
