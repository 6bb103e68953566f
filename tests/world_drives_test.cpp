// Wheels that the world drives itself (arena/world/physics/drives.h): the motors' laws applied as
// generalised forces give MuJoCo's own actuators' trajectories, take over only above the size
// where MuJoCo's actuator moments are a burden, and hold the motors' torque limits; planar robots
// push with their motors' and tyres' limits, push a loose box, and stop against each other.

#include <gtest/gtest.h>
#include <mujoco/mujoco.h>

#include <cmath>
#include <map>

#include "arena/world/loading/drive_rewrites.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/physics/drives.h"
#include "support/robot_grid.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::read_file;
using arena::testing::robot_grid_world;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using arena::world::Drive;
using arena::world::load_world;
using arena::world::RobotBinding;
using arena::world::WorldFile;
using nlohmann::json;

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// tests/worlds/wheels.xml with its robot named for wheel_probe's speeds and keys added.
std::filesystem::path wheels_world(const std::string& name, const std::string& keys) {
  std::string world =
      replace_all(read_file(source_directory() / "tests/worlds/wheels.xml"), "NAME", name);
  world = replace_all(world, "speed_unit=0.08\"", "speed_unit=0.08 " + keys + "\"");
  return write_temporary(name + "_" + keys.substr(keys.find('=') + 1) + ".xml", world);
}

// Recorded positions are rounded to the micrometre, yaw to the microradian: two runs whose
// physics agree up to rounding record the same values or ones a unit apart.
constexpr double recorded_agreement = 3e-6;

// The largest difference of position and heading between two recordings of the same robots.
double largest_difference(const std::vector<json>& first, const std::vector<json>& second) {
  EXPECT_EQ(first.size(), second.size());
  double largest = 0;
  for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
    EXPECT_EQ(first[i]["robot"], second[i]["robot"]);
    for (const char* field : {"x", "y", "z"})
      largest = std::max(largest,
                         std::abs(first[i][field].get<double>() - second[i][field].get<double>()));
    largest = std::max(
        largest, std::abs(std::remainder(
                     first[i]["yaw"].get<double>() - second[i]["yaw"].get<double>(), 2 * M_PI)));
  }
  return largest;
}

struct Speeds {
  const char* name;
  int left, right;
  friend void PrintTo(const Speeds& c, std::ostream* out) {
    *out << c.name << " (" << c.left << ", " << c.right << ")";
  }
};

class WorldMotors : public ::testing::TestWithParam<Speeds> {};

TEST_P(WorldMotors, TraceTheTrajectoryOfMuJoCosActuators) {
  const Speeds& c = GetParam();
  std::string name = "wheels_" + std::to_string(c.left) + "_" + std::to_string(c.right);
  std::filesystem::path engine = wheels_world(name, "wheel_motors=engine");
  std::filesystem::path world = wheels_world(name, "wheel_motors=world");
  // The world's motors are no actuators of its model.
  EXPECT_EQ(load_world(engine).model->nu, 2);
  WorldFile file = load_world(world);
  EXPECT_EQ(file.model->nu, 0);
  EXPECT_EQ(file.robots[0].left_wheel, -1);
  ASSERT_EQ(file.robots[0].world_wheels.size(), 2u);

  auto by_engine = run_world(engine, 4);
  auto by_world = run_world(world, 4);
  ASSERT_EQ(by_engine.exit_code, 0) << by_engine.errors;
  ASSERT_EQ(by_world.exit_code, 0) << by_world.errors;
  ASSERT_EQ(by_engine.records.size(), 62u);
  // It went somewhere: the comparison is of a robot that drove.
  EXPECT_GT(std::hypot(by_engine.records.back()["x"].get<double>(),
                       by_engine.records.back()["y"].get<double>()) +
                std::abs(by_engine.records.back()["yaw"].get<double>() - M_PI / 6),
            0.05);
  EXPECT_LE(largest_difference(by_engine.records, by_world.records), recorded_agreement);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WorldMotors,
                         ::testing::Values(Speeds{"straight", 100, 100}, Speeds{"curve", 100, 60},
                                           Speeds{"spin", -80, 80}, Speeds{"slow_back", -20, -30}),
                         [](const auto& info) { return std::string(info.param.name); });

// bumper_escape's robot copied 16 times has 32 actuators x 128 degrees of freedom, the largest
// world whose motors MuJoCo keeps; 17 copies are one more robot. Both trace the same paths as
// MuJoCo's actuators give them, bumping into each other and the walls on the way.
TEST(WorldMotorsAboveTheSize, TakeOverFromMuJoCoWithTheSamePhysics) {
  const std::filesystem::path shipped = source_directory() / "worlds/bumper_escape.xml";
  for (int robots : {16, 17}) {
    SCOPED_TRACE(robots);
    auto automatic = write_temporary("grid_auto_" + std::to_string(robots) + ".xml",
                                     robot_grid_world(shipped, robots, 0.15));
    auto engine = write_temporary("grid_engine_" + std::to_string(robots) + ".xml",
                                  robot_grid_world(shipped, robots, 0.15, "wheel_motors=engine"));
    auto world = write_temporary("grid_world_" + std::to_string(robots) + ".xml",
                                 robot_grid_world(shipped, robots, 0.15, "wheel_motors=world"));
    EXPECT_EQ(load_world(automatic).model->nu, robots == 16 ? 32 : 0);
    EXPECT_EQ(load_world(engine).model->nu, 2 * robots);
    auto by_engine = run_world(engine, 3);
    auto by_world = run_world(world, 3);
    ASSERT_EQ(by_engine.exit_code, 0) << by_engine.errors;
    ASSERT_EQ(by_world.exit_code, 0) << by_world.errors;
    int touching = 0;
    for (const json& record : by_engine.records) touching += !record["contacts"].empty();
    EXPECT_GT(touching, 0);
    EXPECT_LE(largest_difference(by_engine.records, by_world.records), 1e-4);
  }
}

// The generalised forces the world adds in a step with its wheels' controls, from the state that
// set_state leaves (positions and velocities, then MuJoCo's mj_step1).
template <typename SetState>
std::vector<double> world_forces(const WorldFile& file, const std::array<double, 2>& controls,
                                 const RobotBinding& robot, SetState set_state) {
  mjData* data = mj_makeData(file.model.get());
  set_state(data);
  mj_step1(file.model.get(), data);
  std::vector<double> before(data->qfrc_passive, data->qfrc_passive + file.model->nv);
  arena::world::apply_world_wheels(file.model.get(), data, robot, controls);
  std::vector<double> added(static_cast<std::size_t>(file.model->nv));
  for (int i = 0; i < file.model->nv; ++i) added[i] = data->qfrc_passive[i] - before[i];
  mj_deleteData(data);
  return added;
}

// wheels.xml's motors: kv 0.01, torque within 0.02 N m.
TEST(WorldMotors, AStalledWheelPushesWithItsTorqueLimitAndNoMore) {
  WorldFile file = load_world(wheels_world("stalled", "wheel_motors=world"));
  const RobotBinding& robot = file.robots[0];
  int left = robot.world_wheels[0].dof, right = robot.world_wheels[1].dof;
  struct Case {
    double control, left_velocity, left_torque;
  };
  // Held still at full speed ahead and astern, driven backwards hard, and within the limit.
  for (Case c : {Case{50, 0, 0.02}, Case{-50, 0, -0.02}, Case{50, -40, 0.02}, Case{1, 0, 0.01},
                 Case{1, 0.5, 0.005}}) {
    auto added = world_forces(file, {c.control, 0}, robot,
                              [&](mjData* data) { data->qvel[left] = c.left_velocity; });
    EXPECT_NEAR(added[left], c.left_torque, 1e-15) << c.control << " at " << c.left_velocity;
    EXPECT_EQ(added[right], 0);
  }
}

// A planar robot at rest told to drive at full speed: each wheel pushes with its motor's torque
// limit / radius (0.02 N m / 2 cm = 1 N), or with what its grip allows where that is less.
TEST(PlanarDrive, AStalledRobotPushesWithItsMotorsOrItsGrip) {
  WorldFile file = load_world(wheels_world("planar_stalled", "drive=planar"));
  RobotBinding& robot = file.robots[0];
  ASSERT_EQ(robot.drive, Drive::planar);
  EXPECT_EQ(file.model->nu, 0);
  EXPECT_DOUBLE_EQ(robot.world_wheels[0].radius, 0.02);
  EXPECT_DOUBLE_EQ(robot.world_wheels[0].position[1] - robot.world_wheels[1].position[1], 0.084);
  double weight = file.model->body_subtreemass[robot.body] * 9.81;
  for (double friction : {1.2, 0.3}) {
    SCOPED_TRACE(friction);
    for (auto& wheel : robot.world_wheels) wheel.friction = friction;
    auto added = world_forces(file, {50, 50}, robot, [](mjData*) {});
    // The x slide runs along the robot's heading as it starts: straight ahead.
    double each = std::min(1.0, friction * weight / 2);
    EXPECT_NEAR(added[robot.planar_dofs[0]], 2 * each, 1e-9);
    EXPECT_NEAR(added[robot.planar_dofs[1]], 0, 1e-12);
    EXPECT_NEAR(added[robot.planar_dofs[2]], 0, 1e-12);
  }
}

// A wheel motor as the world file writes it, and the way its joint turns: the planar drive pushes
// as the same motor turning a rolling wheel would, whatever the signs, ranges and gains.
struct PlanarMotor {
  const char* name;
  const char* axis;   // the wheel joints' axis in the chassis' frame
  const char* motor;  // the actuator element of each wheel, JOINT for its joint's name
  int left, right;    // wheel_probe's speeds
  int ahead;  // which way wheel physics drives the robot along its heading: 1, -1, 0 (it stands
              // or turns on the spot)
  friend void PrintTo(const PlanarMotor& c, std::ostream* out) { *out << c.name; }
};

// tests/worlds/wheels.xml with the case's motors and axis, an encoder on each wheel (with a
// resolution, so that the readings are rounded on both drives alike), and its binding's keys.
std::filesystem::path planar_motor_world(const PlanarMotor& c, const std::string& keys) {
  std::string name = "wheels_" + std::to_string(c.left) + "_" + std::to_string(c.right);
  std::string world =
      replace_all(read_file(source_directory() / "tests/worlds/wheels.xml"), "NAME", name);
  world = replace_all(world, "axis=\"0 1 0\" armature=\"0.0001\"",
                      "axis=\"" + std::string(c.axis) + "\" armature=\"0.0001\"");
  std::size_t from = world.find("<actuator>"), to = world.find("</actuator>");
  std::string motors;
  for (std::string side : {"left", "right"})
    motors += replace_all(c.motor, "joint=\"JOINT\"",
                          "name=\"" + side + "_motor\" joint=\"" + side + "\"");
  world.replace(from, to - from, "<actuator>" + motors);
  world = replace_all(world, "speed_unit=0.08\"", "speed_unit=0.08 " + keys + "\"");
  world = replace_all(world, "</custom>",
                      "<text name=\"device:" + name +
                          ":left_encoder\" data=\"kind=position joint=left resolution=0.001\"/>"
                          "<text name=\"device:" +
                          name +
                          ":right_encoder\" data=\"kind=position joint=right "
                          "resolution=0.001\"/></custom>");
  return write_temporary(std::string(c.name) + "_" + keys.substr(keys.find('=') + 1) + ".xml",
                         world);
}

class PlanarMotors : public ::testing::TestWithParam<PlanarMotor> {};

// How far a recording drives along its own heading (backwards counts less than nothing), and
// how far it goes and turns in all, from its first line to each line.
struct Driven {
  std::vector<double> along, path, turned;
};

Driven driven(const std::vector<json>& records) {
  Driven out{{0}, {0}, {0}};
  for (std::size_t i = 1; i < records.size(); ++i) {
    double dx = records[i]["x"].get<double>() - records[i - 1]["x"].get<double>();
    double dy = records[i]["y"].get<double>() - records[i - 1]["y"].get<double>();
    double yaw = records[i - 1]["yaw"].get<double>();
    double turn = std::remainder(records[i]["yaw"].get<double>() - yaw, 2 * M_PI);
    out.along.push_back(out.along.back() + dx * std::cos(yaw) + dy * std::sin(yaw));
    out.path.push_back(out.path.back() + std::hypot(dx, dy));
    out.turned.push_back(out.turned.back() + std::abs(turn));
  }
  return out;
}

// Wheel physics and the planar drive take the robot the same way, at every control step of four
// seconds, to within what the planar drive leaves out: the wheels' own inertia (their armature),
// which spins wheel physics' wheels up later and so leaves it a little behind in place, heading
// and the encoders' angles, and the tyres' sinking a little into the floor, on which they roll a
// radius 0.8% smaller. Place within 2 cm plus 5% of the way so far, heading within 0.08 rad plus
// 1.5% of the turns so far, each encoder within 1 rad plus 1.5% of its angle.
TEST_P(PlanarMotors, PushAsTheSameMotorsOnRollingWheels) {
  const PlanarMotor& c = GetParam();
  auto wheels = run_world(planar_motor_world(c, "drive=wheels"), 4);
  auto planar = run_world(planar_motor_world(c, "drive=planar"), 4);
  ASSERT_EQ(wheels.exit_code, 0) << wheels.errors;
  ASSERT_EQ(planar.exit_code, 0) << planar.errors;
  ASSERT_EQ(wheels.records.size(), 62u);
  ASSERT_EQ(planar.records.size(), 62u);
  Driven way = driven(wheels.records);
  // Which way wheel physics drove it: the case says what the motors mean.
  if (c.ahead == 0)
    EXPECT_LT(std::abs(way.along.back()), 0.002);
  else
    EXPECT_GT(c.ahead * way.along.back(), 0.01);
  for (std::size_t i = 0; i < wheels.records.size(); ++i) {
    const json& by_wheels = wheels.records[i];
    const json& by_planar = planar.records[i];
    SCOPED_TRACE(by_wheels.dump() + "\n" + by_planar.dump());
    EXPECT_LT(std::hypot(by_wheels["x"].get<double>() - by_planar["x"].get<double>(),
                         by_wheels["y"].get<double>() - by_planar["y"].get<double>()),
              0.02 + 0.05 * way.path[i]);
    EXPECT_LT(std::abs(std::remainder(
                  by_wheels["yaw"].get<double>() - by_planar["yaw"].get<double>(), 2 * M_PI)),
              0.08 + 0.015 * way.turned[i]);
    for (const char* encoder : {"left_encoder", "right_encoder"}) {
      double angle = by_wheels["position_sensors"][encoder].get<double>();
      EXPECT_LT(std::abs(angle - by_planar["position_sensors"][encoder].get<double>()),
                1 + 0.015 * std::abs(angle))
          << encoder;
    }
  }
}

// wheels.xml's motors are <velocity> of kv 0.01 within 0.02 N m; speed 100 is 8 rad/s.
const char* const wheels_motor =
    R"(<velocity joint="JOINT" kv="0.01" forcelimited="true" forcerange="-0.02 0.02"/>)";
const char* const backward_motor =
    R"(<velocity joint="JOINT" kv="0.01" gear="-1" forcelimited="true" forcerange="-0.02 0.02"/>)";

INSTANTIATE_TEST_SUITE_P(
    GearsAndAxes, PlanarMotors,
    ::testing::Values(
        PlanarMotor{"forward", "0 1 0", wheels_motor, 100, 100, 1},
        PlanarMotor{"negative_gear_told_to_stop", "0 1 0", backward_motor, 0, 0, 0},
        PlanarMotor{"negative_gear_ahead", "0 1 0", backward_motor, 100, 100, -1},
        PlanarMotor{"negative_gear_curve", "0 1 0", backward_motor, -100, -60, 1},
        PlanarMotor{"negative_gear_spin", "0 1 0", backward_motor, -80, 80, 0},
        PlanarMotor{"axle_about_minus_y", "0 -1 0", wheels_motor, 100, 60, -1},
        PlanarMotor{"axle_about_minus_y_negative_gear", "0 -1 0", backward_motor, 100, 100, 1},
        PlanarMotor{"axle_about_minus_y_told_to_stop", "0 -1 0", backward_motor, 0, 0, 0},
        PlanarMotor{"gear_two", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.005" gear="2" forcelimited="true"
                                 forcerange="-0.01 0.01"/>)",
                    100, 80, 1},
        PlanarMotor{"gear_minus_a_half", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.04" gear="-0.5" forcelimited="true"
                                 forcerange="-0.04 0.04"/>)",
                    -80, -100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The motor's other keys, each as MuJoCo reads it: the control clamped to ctrlrange before the
// gain, the force to forcerange before the gear (so that a negative gear swaps which end holds
// which way), a constant bias that drives a robot told to stop, a stiffer gain.
INSTANTIATE_TEST_SUITE_P(
    MotorKeys, PlanarMotors,
    ::testing::Values(
        PlanarMotor{"control_range", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.01" gear="-1" ctrllimited="true"
                                 ctrlrange="-2 5" forcelimited="true" forcerange="-0.02 0.02"/>)",
                    -100, 100, -1},
        PlanarMotor{"uneven_force_range_ahead", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.01" gear="-1" forcelimited="true"
                                 forcerange="-0.004 0.02"/>)",
                    -100, -100, 1},
        PlanarMotor{"uneven_force_range_astern", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.01" gear="-1" forcelimited="true"
                                 forcerange="-0.004 0.02"/>)",
                    100, 100, -1},
        PlanarMotor{"unlimited_force", "0 1 0", R"(<velocity joint="JOINT" kv="0.003" gear="-1"/>)",
                    60, 100, -1},
        PlanarMotor{"constant_bias", "0 1 0",
                    R"(<general joint="JOINT" gaintype="fixed" biastype="affine" gainprm="0.01"
                                biasprm="0.002 0 -0.01" gear="-1" forcelimited="true"
                                forcerange="-0.02 0.02"/>)",
                    0, 0, -1},
        PlanarMotor{"stiff_gain", "0 1 0",
                    R"(<velocity joint="JOINT" kv="0.05" forcelimited="true"
                                 forcerange="-0.02 0.02"/>)",
                    100, -20, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A wheel whose joint turns about another axis than the chassis' y would not roll along the
// heading that the planar drive pushes along: refused, with the joint and its axis named.
TEST(PlanarDrive, RefusesAWheelThatDoesNotTurnAboutTheChassisYAxis) {
  for (const char* axis : {"1 0 0", "0 0 1", "0 1 0.2"}) {
    SCOPED_TRACE(axis);
    PlanarMotor skewed{"skewed", axis, wheels_motor, 100, 100, 1};
    EXPECT_NO_THROW(load_world(planar_motor_world(skewed, "drive=wheels")));
    try {
      load_world(planar_motor_world(skewed, "drive=planar"));
      ADD_FAILURE() << "loaded";
    } catch (const arena::world::WorldFileError& error) {
      EXPECT_NE(std::string(error.what())
                    .find("drive=planar: the left wheel's joint 'left' turns "
                          "about ("),
                std::string::npos)
          << error.what();
      EXPECT_NE(std::string(error.what()).find("expected its y axis"), std::string::npos);
    }
  }
}

struct Path {
  std::vector<json> records;
  double x(std::size_t i) const { return records[i]["x"].get<double>(); }
  double y(std::size_t i) const { return records[i]["y"].get<double>(); }
};

// The farthest a recording moves in one control step of 64 ms.
double longest_step(const Path& path) {
  double longest = 0;
  for (std::size_t i = 1; i < path.records.size(); ++i)
    longest = std::max(longest, std::hypot(path.x(i) - path.x(i - 1), path.y(i) - path.y(i - 1)));
  return longest;
}

// tests/worlds/planar.xml for three seconds.
class PlanarWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto run = run_world(source_directory() / "tests/worlds/planar.xml", 3);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.errors.find("unstable"), std::string::npos) << run.errors;
    for (const char* name : {"pusher", "box", "west", "east"}) paths()[name] = {run.robot(name)};
  }
  static std::map<std::string, Path>& paths() {
    static std::map<std::string, Path> all;
    return all;
  }
  // 16 cm/s for 64 ms, with room for the robots' start and being pushed.
  static constexpr double fastest_step = 0.16 * 0.064 * 1.3;
};

TEST_F(PlanarWorld, ARobotPushesALooseBoxAhead) {
  const Path& pusher = paths()["pusher"];
  const Path& box = paths()["box"];
  ASSERT_EQ(pusher.records.size(), 46u);
  ASSERT_EQ(box.records.size(), 46u);
  std::size_t last = box.records.size() - 1;
  // Pushed, the box slides on the floor: slower than the robot alone would go (48 cm), but far.
  EXPECT_GT(box.x(last) - box.x(0), 0.25);
  EXPECT_LT(box.x(last) - box.x(0), 0.48);
  for (std::size_t i = 0; i < box.records.size(); ++i) {
    // The box stays ahead of the robot by the chassis' radius and its own half depth, less a
    // little contact softness; the robot never goes through it.
    EXPECT_GT(box.x(i) - pusher.x(i), 0.055 - 0.003) << box.records[i].dump();
    EXPECT_LT(std::abs(box.y(i)), 0.01) << box.records[i].dump();
  }
  EXPECT_LT(longest_step(pusher), fastest_step);
  EXPECT_LT(longest_step(box), fastest_step);
  EXPECT_FALSE(pusher.records[last]["contacts"].empty());
}

TEST_F(PlanarWorld, TwoRobotsDrivenHeadOnStopAgainstEachOther) {
  const Path& west = paths()["west"];
  const Path& east = paths()["east"];
  ASSERT_EQ(west.records.size(), 46u);
  std::size_t last = west.records.size() - 1;
  for (std::size_t i = 0; i < west.records.size(); ++i) {
    // Two chassis of 3.5 cm radius: never closer than their sum, less contact softness.
    EXPECT_GT(east.x(i) - west.x(i), 0.07 - 0.002) << west.records[i].dump();
    EXPECT_NEAR(west.y(i), 0.5, 1e-3);
    EXPECT_NEAR(east.y(i), 0.5, 1e-3);
  }
  // They met in the middle and stand there, pushing.
  EXPECT_NEAR(west.x(last) + east.x(last), 0, 1e-3);
  EXPECT_LT(std::abs(west.x(last) - west.x(last - 10)), 1e-4);
  EXPECT_EQ(west.records[last]["contacts"], json::array({"east"}));
  EXPECT_LT(longest_step(west), fastest_step);
  EXPECT_LT(longest_step(east), fastest_step);
}

}  // namespace
