#include "world_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "arena/files/program_reference.h"
#include "arena/world/devices/device_kinds.h"
#include "arena/world/loading/engine_hooks.h"
#include "engine_choice.h"
#include "load_stop.h"
#include "physics_buffers.h"
#include "plausible_scales.h"
#include "world_source.h"

namespace arena::world {
namespace {

// The smallest physics time step a world may have, in seconds.
constexpr double smallest_timestep = 1e-6;

constexpr const char* robot_prefix = "robot:";
constexpr const char* device_prefix = "device:";

bool starts_with(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

class Loader {
 public:
  Loader(std::string file, const mjModel* model, const WorldParameters& parameters,
         const std::vector<RobotCopies>& copies)
      : file_(std::move(file)),
        model_(model),
        parameters_(parameters),
        copies_(copies),
        overrides_used_(parameters.overrides.size(), false) {}

  std::vector<RobotBinding> robots() {
    std::vector<RobotBinding> robots;
    for (int i = 0; i < model_->ntext; ++i) {
      end_load_if_stopped(file_);
      std::string name = model_->names + model_->name_textadr[i];
      if (!starts_with(name, robot_prefix)) continue;
      BindingKeys keys(file_, name, model_->text_data + model_->text_adr[i]);
      std::string robot_name = name.substr(std::string(robot_prefix).size());
      apply_overrides(keys, robot_name, "");
      robots.push_back(robot(keys, robot_name));
      take_notes(keys);
    }
    if (robots.empty())
      throw WorldFileError(file_ + ": declares no robot (a custom text named 'robot:NAME')");
    // Each device's robot looked up by name, not among every robot: ten thousand robots' devices.
    std::unordered_map<std::string, RobotBinding*> by_name;
    for (RobotBinding& robot : robots) by_name[robot.name] = &robot;

    for (int i = 0; i < model_->ntext; ++i) {
      end_load_if_stopped(file_);
      std::string name = model_->names + model_->name_textadr[i];
      if (!starts_with(name, device_prefix)) continue;
      BindingKeys keys(file_, name, model_->text_data + model_->text_adr[i]);
      std::string rest = name.substr(std::string(device_prefix).size());
      auto colon = rest.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size())
        keys.fail("a device is named 'device:ROBOT:DEVICE'");
      std::string robot_name = rest.substr(0, colon);
      auto found = by_name.find(robot_name);
      if (found == by_name.end()) keys.fail("no robot is named '" + robot_name + "'");
      RobotBinding* owner = found->second;
      apply_overrides(keys, robot_name, rest.substr(colon + 1));
      // MuJoCo refuses two custom texts of one name, so a device is never declared twice.
      owner->devices.push_back(device(keys, *owner, rest.substr(colon + 1)));
      check_camera_room(keys, *owner);
      take_notes(keys);
    }
    check_overrides_used(robots);
    return robots;
  }

  // What loads but looks wrong, each said once (many sensors may share one response table).
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  void take_notes(const BindingKeys& keys) {
    for (const std::string& note : keys.notes())
      if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(note);
  }

  // The command line's settings for the binding of robot (of its device when device is not
  // empty), in order: those that name the robot, and those that name the robot it is a copy of.
  void apply_overrides(BindingKeys& keys, const std::string& robot, const std::string& device) {
    const RobotCopies* copies = copies_holding(robot, copies_);
    std::string tail = device.empty() ? "" : "." + device;
    std::string own = robot + tail, of_copies = copies ? copies->robot + tail : "";
    for (std::size_t i = 0; i < parameters_.overrides.size(); ++i) {
      const BindingOverride& each = parameters_.overrides[i];
      if (each.owner == own)
        keys.override_key(each.key, each.value, each.setting);
      else if (copies && each.owner == of_copies)
        keys.override_key(each.key, value_of_copy(*copies, robot, each.key, each.value),
                          each.setting);
      else
        continue;
      overrides_used_[i] = true;
    }
  }

  // A setting that reached no binding names a robot or a device that the world lacks. Those of
  // copies texts were the rewrite's to read (robot_copies.h).
  void check_overrides_used(const std::vector<RobotBinding>& robots) const {
    for (std::size_t i = 0; i < overrides_used_.size(); ++i) {
      const BindingOverride& each = parameters_.overrides[i];
      if (overrides_used_[i] || starts_with(each.owner, "copies:")) continue;
      std::vector<std::string> names;
      for (const RobotBinding& robot : robots) {
        if (each.owner.rfind(robot.name + ".", 0) == 0)
          throw WorldFileError(fmt::format("{}: --set {}: robot '{}' has no device '{}'", file_,
                                           each.setting, robot.name,
                                           each.owner.substr(robot.name.size() + 1)));
        names.push_back(robot.name);
      }
      for (const RobotCopies& copies : copies_)
        if (each.owner.rfind(copies.robot + ".", 0) == 0)
          throw WorldFileError(fmt::format(
              "{}: --set {}: the copies of robot '{}' have no device "
              "'{}'",
              file_, each.setting, copies.robot, each.owner.substr(copies.robot.size() + 1)));
      throw WorldFileError(
          fmt::format("{}: --set {}: no robot is named '{}' (the robots: {})", file_, each.setting,
                      each.owner.substr(0, each.owner.find('.')), robot_list(names, copies_)));
    }
  }

  // A robot's cameras' images of one step travel together in one link frame.
  static void check_camera_room(const BindingKeys& keys, const RobotBinding& robot) {
    link::Hello greeting;
    for (const auto& device : robot.devices) device->greet(greeting);
    long long pixels = 0;
    for (const link::CameraShape& camera : greeting.cameras)
      pixels += static_cast<long long>(camera.width) * camera.height;
    if (pixels > max_robot_camera_pixels)
      keys.fail(
          fmt::format("robot '{}': its cameras together hold {} pixels, more than the {} "
                      "that one step can carry",
                      robot.name, pixels, max_robot_camera_pixels));
  }

  RobotBinding robot(BindingKeys& keys, const std::string& name) {
    RobotBinding robot;
    robot.name = name;
    if (name.empty() || name.find(':') != std::string::npos)
      keys.fail("a robot's name is not empty and has no ':'");
    read_program(keys, robot);
    if (keys.has("body") || !robot.supervisor) read_body(keys, robot);
    read_drive(keys, robot);
    robot.speed_unit = keys.positive("speed_unit", 1.0);
    std::string implausible_unit =
        implausible("speed_unit", robot.speed_unit, plausible_speed_unit);
    if (!implausible_unit.empty()) keys.note(implausible_unit);
    if (keys.has("path_color")) {
      auto color = keys.numbers("path_color", 3, 0, 1);
      robot.path_color = {color[0], color[1], color[2]};
    }
    if (keys.has("args")) robot.arguments = program_arguments(keys.text("args"));
    keys.check_all_used(
        "program, body, supervisor, frame, left_wheel, right_wheel, speed_unit, drive, "
        "wheel_motors, path_color, args");
    return robot;
  }

  // Keys 'program', 'supervisor' and 'frame': what runs the robot, and how a supervisor sees.
  void read_program(BindingKeys& keys, RobotBinding& robot) {
    robot.program = keys.text("program");
    if (!host::is_program_reference(robot.program))
      keys.fail("program '" + robot.program +
                "' is not a plain program name, nor a path from this file's folder (./...) "
                "or the root (/...)");
    robot.supervisor = keys.flag("supervisor", false);
    if (keys.has("frame")) robot.frame = frame(keys, robot.supervisor);
  }

  // Key 'body': a top-level body, at a finite position, that no other robot has.
  void read_body(BindingKeys& keys, RobotBinding& robot) {
    std::string body = keys.text("body");
    robot.body = element(keys, mjOBJ_BODY, "body", body);
    if (robot.body == 0) keys.fail("body 'world' is the world itself, not a robot's body");
    if (model_->body_parentid[robot.body] != 0)
      keys.fail("body '" + body + "' is not a top-level body (a child of the worldbody)");
    if (seen_bodies_.count(robot.body)) keys.fail("body '" + body + "' is already a robot");
    seen_bodies_.insert(robot.body);
    // MuJoCo keeps an infinite position as it is (and reads a NaN as 0, with a warning).
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(model_->body_pos[3 * robot.body + i]))
        keys.fail("body '" + body + "' is not at a finite position");
  }

  // Keys 'drive', 'wheel_motors', 'left_wheel' and 'right_wheel': the drive model and its wheels,
  // read from the motors the drive rewrites left where they took the wheels over.
  void read_drive(BindingKeys& keys, RobotBinding& robot) {
    std::string drive = keys.has("drive") ? keys.text("drive") : "wheels";
    if (drive != "wheels" && drive != "planar")
      keys.fail("unknown drive '" + drive + "' (expected wheels or planar)");
    robot.drive = drive == "planar" ? Drive::planar : Drive::wheels;
    std::string motors = keys.has("wheel_motors") ? keys.text("wheel_motors") : "auto";
    if (motors != "auto" && motors != "engine" && motors != "world")
      keys.fail("unknown wheel_motors '" + motors + "' (expected auto, engine or world)");
    if (keys.has("left_wheel") || keys.has("right_wheel")) {
      if (robot.body < 0) keys.fail("a robot with wheels needs a body");
      if (has_text("wheel_motor:" + robot.name + ":left")) {
        read_world_wheels(keys, robot);
      } else {
        if (robot.drive == Drive::planar) keys.fail("drive=planar: its wheels were not rewritten");
        robot.left_wheel = wheel(keys, "left_wheel", robot.body);
        robot.right_wheel = wheel(keys, "right_wheel", robot.body);
        if (robot.left_wheel == robot.right_wheel)
          keys.fail("actuator '" + keys.text("left_wheel") + "' cannot drive both wheels");
      }
    } else if (robot.drive == Drive::planar) {
      keys.fail("drive=planar needs wheels (left_wheel, right_wheel)");
    }
  }

  // Key 'args': the program's arguments, separated by commas ("--speed,5" is two of them).
  static std::vector<std::string> program_arguments(const std::string& text) {
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = text.find(',', start);
      arguments.push_back(text.substr(start, comma - start));
      if (comma == std::string::npos) return arguments;
      start = comma + 1;
    }
  }

  // Key 'frame' of a supervisor: the frame in which it sees and sets poses.
  SupervisorFrame frame(BindingKeys& keys, bool supervisor) {
    std::string name = keys.text("frame");
    if (!supervisor) keys.fail("frame '" + name + "' is for a supervisor, and this robot is none");
    if (name == "z_up") return SupervisorFrame::z_up;
    if (name == "y_up") return SupervisorFrame::y_up;
    keys.fail("unknown frame '" + name + "' (expected z_up or y_up)");
  }

  bool has_text(const std::string& name) const {
    return mj_name2id(model_, mjOBJ_TEXT, name.c_str()) >= 0;
  }

  // The wheels whose motor laws the world applies, from the wheel_motor texts that the drive
  // rewrites left (drive_rewrites.h).
  void read_world_wheels(BindingKeys& robot_keys, RobotBinding& robot) {
    // The binding still names the motors that were taken out.
    robot_keys.text("left_wheel");
    robot_keys.text("right_wheel");
    for (const char* side : {"left", "right"}) {
      std::string name = "wheel_motor:" + robot.name + ":" + side;
      int text = mj_name2id(model_, mjOBJ_TEXT, name.c_str());
      if (text < 0) robot_keys.fail("no custom text '" + name + "'");
      BindingKeys keys(file_, name, model_->text_data + model_->text_adr[text]);
      WorldWheel wheel;
      wheel.law = read_motor_law(keys);
      if (robot.drive == Drive::planar) {
        std::vector<double> position = keys.decimals("position", 2);
        wheel.position = {position[0], position[1]};
        wheel.radius = keys.positive("radius", 1);
        wheel.friction = keys.non_negative("friction", 0);
        wheel.joint_name = keys.text("joint");
        wheel.roll = keys.integer("roll", 1);
        if (wheel.roll != 1 && wheel.roll != -1) keys.fail("roll: expected 1 or -1");
        wheel.angle = keys.number("angle", 0);
        keys.check_all_used(
            "gain, bias, gear, ctrlrange, forcerange, position, radius, friction, joint, roll, "
            "angle");
      } else {
        std::string joint = keys.text("joint");
        wheel.joint = element(keys, mjOBJ_JOINT, "joint", joint);
        if (model_->jnt_type[wheel.joint] != mjJNT_HINGE)
          keys.fail("joint '" + joint + "' is not a hinge");
        if (model_->body_rootid[model_->jnt_bodyid[wheel.joint]] != robot.body)
          keys.fail("joint '" + joint + "' is outside the robot's body");
        wheel.dof = model_->jnt_dofadr[wheel.joint];
        keys.check_all_used("joint, gain, bias, gear, ctrlrange, forcerange");
      }
      robot.world_wheels.push_back(wheel);
    }
    if (robot.drive == Drive::planar) {
      int first = model_->body_jntadr[robot.body];
      const int types[3] = {mjJNT_SLIDE, mjJNT_SLIDE, mjJNT_HINGE};
      if (model_->body_jntnum[robot.body] != 3)
        robot_keys.fail("drive=planar: the body has not the three joints of the plane");
      for (int i = 0; i < 3; ++i) {
        if (model_->jnt_type[first + i] != types[i])
          robot_keys.fail("drive=planar: the body has not the three joints of the plane");
        robot.planar_dofs[i] = model_->jnt_dofadr[first + i];
      }
    }
  }

  int wheel(BindingKeys& keys, const char* key, int robot_body) {
    std::string name = keys.text(key);
    int actuator = element(keys, mjOBJ_ACTUATOR, "actuator", name);
    if (model_->actuator_trntype[actuator] != mjTRN_JOINT)
      keys.fail("actuator '" + name + "' does not drive a joint");
    int joint = model_->actuator_trnid[2 * actuator];
    if (model_->jnt_type[joint] != mjJNT_HINGE)
      keys.fail("actuator '" + name + "' does not drive a hinge joint");
    // A velocity actuator: force = kv (control - joint velocity), so its bias pulls on velocity.
    if (model_->actuator_biastype[actuator] != mjBIAS_AFFINE ||
        model_->actuator_biasprm[actuator * mjNBIAS + 2] >= 0)
      keys.fail("actuator '" + name + "' is not a velocity actuator");
    if (model_->body_rootid[model_->jnt_bodyid[joint]] != robot_body)
      keys.fail("actuator '" + name + "' drives a joint outside the robot's body");
    return actuator;
  }

  std::unique_ptr<Device> device(BindingKeys& keys, const RobotBinding& robot,
                                 const std::string& name) {
    std::string kind = keys.text("kind");
    DeviceFactory factory = device_factory(kind);
    if (!factory) keys.fail("unknown kind '" + kind + "' (expected " + device_kind_names() + ")");
    DeviceBindingReader reader(keys, model_, robot.body, robot.supervisor, kind, name, robot.name,
                               parameters_.seed);
    if (robot.drive == Drive::planar && robot.world_wheels.size() == 2)
      reader.set_planar_wheel_joints(
          {robot.world_wheels[0].joint_name, robot.world_wheels[1].joint_name});
    return factory(reader);
  }

  int element(BindingKeys& keys, mjtObj type, const char* what, const std::string& name) {
    int id = mj_name2id(model_, type, name.c_str());
    if (id < 0) keys.fail("no " + std::string(what) + " named '" + name + "'");
    return id;
  }

  std::string file_;
  const mjModel* model_;
  const WorldParameters& parameters_;
  const std::vector<RobotCopies>& copies_;
  std::vector<bool> overrides_used_;
  std::vector<std::string> notes_;
  std::set<int> seen_bodies_;
};

}  // namespace

WorldFile load_world(const std::filesystem::path& file, const WorldParameters& parameters,
                     WorldUse use) {
  WorldFile world;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw WorldFileError(file.string() + ": no such world file");
  install_engine_hooks();
  char message[1024] = "";
  WarningCollector warnings;
  try {
    world.model.reset(compile_world(file, parameters, message, sizeof message, &world.copies));
  } catch (const PhysicsError& error) {
    throw WorldFileError(file.string() + ": " + error.what());
  }
  if (!world.model) throw WorldFileError(file.string() + ": " + message);
  // A warning while loading means the model is not what the file says (a NaN is read as 0).
  if (!warnings.warnings().empty())
    throw WorldFileError(file.string() + ": MuJoCo: " + warnings.warnings().front());
  double timestep = world.model->opt.timestep;
  if (!std::isfinite(timestep) || timestep <= 0)
    throw WorldFileError(fmt::format("{}: <option timestep>: {} is not a positive time step",
                                     file.string(), timestep));
  // Control steps are whole milliseconds: below this, one of them is more than a thousand physics
  // steps, and a run of seconds would take hours (a 1e-9 s time step is a slip for 1e-3).
  if (timestep < smallest_timestep)
    throw WorldFileError(fmt::format(
        "{}: <option timestep>: {:g} s is too small: a 1 ms control step would take {:.0f} physics "
        "steps; the time step must be at least {:g} s",
        file.string(), timestep, 1e-3 / timestep, smallest_timestep));
  world.engine = chosen_engine(file.string(), world.model.get(), parameters);
  end_load_if_stopped(file);
  world.robots =
      read_bindings(file.string(), world.model.get(), parameters, &world.notices, world.copies);
  if (!engine_named(world.model.get(), parameters)) {
    int robots = 0, planar = 0;
    for (const RobotBinding& robot : world.robots) {
      robots += robot.body >= 0;
      planar += robot.body >= 0 && robot.drive == Drive::planar;
    }
    // The document was compiled for Box2D by the same count (size_box2d_worlds_for_compiling); a
    // world that Box2D cannot step after all is compiled again for MuJoCo, as it names it.
    if (box2d_by_robots(robots, planar)) {
      if (!box2d_problem(world.model.get(), world.robots).empty()) {
        WorldParameters on_mujoco = parameters;
        on_mujoco.engine = Engine::mujoco;
        return load_world(file, on_mujoco, use);
      }
      world.engine = Engine::box2d;
      world.notices.insert(world.notices.begin(), box2d_by_robots_note(planar));
    }
  }
  // MuJoCo's own collision never runs where Box2D finds the contacts.
  if (world.engine == Engine::box2d) world.model->opt.disableflags |= mjDSBL_CONTACT;
  try {
    if (use == WorldUse::run)
      size_physics_buffers(world.model.get(), own_buffer_sizes_of_file(file), world.engine);
  } catch (const std::runtime_error& error) {
    throw WorldFileError(file.string() + ": " + error.what());
  }
  if (world.engine == Engine::box2d)
    if (std::string problem = box2d_problem(world.model.get(), world.robots); !problem.empty())
      throw WorldFileError(file.string() + ": engine box2d: " + problem);
  for (const RobotBinding& robot : world.robots) {
    end_load_if_stopped(file);
    for (const auto& device : robot.devices) device->prepare(world.model.get());
  }
  return world;
}

std::vector<RobotBinding> read_bindings(const std::string& file, const mjModel* model,
                                        const WorldParameters& parameters,
                                        std::vector<std::string>* notices,
                                        const std::vector<RobotCopies>& copies) {
  Loader loader(file, model, parameters, copies);
  std::vector<RobotBinding> robots = loader.robots();
  if (notices) *notices = loader.notes();
  return robots;
}

}  // namespace arena::world
