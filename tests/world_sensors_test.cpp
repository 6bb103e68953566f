// Sensors read from the physics: a light sensor sees the nearest lamp that nothing hides; position
// sensors read their joint over turns, inertial units, accelerometers, gyros and compasses read
// their body's orientation and motion (tests/worlds/motion_sensors.xml); and the world in
// docs/worlds.md runs as the text says.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <mujoco/mujoco.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

#include "arena/world/loading/world_file.h"
#include "arena/world/physics/ray_index.h"
#include "support/png_reading.h"
#include "support/robot_grid.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::png_pixels;
using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// A robot standing still, its light sensor 1 m from lamp "near" (and 1.5 m from lamp "far"); the
// wall, when present, stands between the sensor and lamp "near".
std::string light_world(bool wall, const std::string& lights) {
  return std::string(R"(<mujoco>
  <worldbody>
    <light name="sun" directional="true" pos="0 0 3" dir="0 0 -1"/>
    <light name="near" pos="1 0 0.1"/>
    <light name="far" pos="0 1.5 0.1"/>
    <geom name="floor" type="plane" size="3 3 0.1"/>
    )") + (wall ? R"(<geom name="wall" type="box" pos="0.5 0 0.1" size="0.02 0.3 0.1"/>)" : "") +
         R"(
    <body name="BOT" pos="0 0 0.1">
      <freejoint/>
      <geom type="box" size="0.02 0.02 0.02" mass="0.1"/>
      <site name="eye" pos="0 0 0"/>
    </body>
  </worldbody>
  <custom>
    <numeric name="response:lamp" data="0 1000  2 0"/>
    <text name="robot:light" data="program=world_probe body=BOT"/>
    <text name="device:light:light" data="kind=light site=eye response=lamp )" +
         lights + R"("/>
  </custom>
</mujoco>
)";
}

struct LightCase {
  const char* name;
  bool wall;
  std::string lights;
  std::string reading;
  friend void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }
};

class LightSensor : public ::testing::TestWithParam<LightCase> {};

TEST_P(LightSensor, ReadsTheNearestVisibleLampThroughItsTable) {
  const LightCase& c = GetParam();
  auto run = run_world(write_temporary("light.xml", light_world(c.wall, c.lights)), 0.2, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("light");
  ASSERT_EQ(lines.size(), 3u);
  // The robot settles on the floor by a few millimetres: readings within a unit or two.
  EXPECT_NEAR(std::stoi(lines.back()), std::stoi(c.reading), 2) << run.console;
}

INSTANTIATE_TEST_SUITE_P(Cases, LightSensor,
                         ::testing::Values(
                             // 1 m on a table from 1000 at 0 m to 0 at 2 m.
                             LightCase{"nearest_lamp", false, "", "500"},
                             // The wall hides the near lamp: the far one, 1.5 m away, is seen.
                             LightCase{"hidden_lamp", true, "", "250"},
                             LightCase{"only_listed_lamps", false, "lights=far", "250"},
                             // Nothing visible: the table's far value.
                             LightCase{"no_lamp_visible", true, "lights=near", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Motion sensors
// ------------------------------------------------------------------------------

// One line of motion_sensor_probe: the servo's and three position sensors' readings, then four
// sensors of three numbers.
struct MotionLine {
  int step = 0;
  double servo = 0, encoder = 0, ticks = 0, noisy = 0;
  std::array<double, 3> imu{}, accelerometer{}, gyro{}, compass{};
};

MotionLine parse_motion_line(const std::string& line) {
  MotionLine parsed;
  std::istringstream in(line);
  std::string bar;
  in >> parsed.step >> parsed.servo >> parsed.encoder >> parsed.ticks >> parsed.noisy;
  for (auto* values : {&parsed.imu, &parsed.accelerometer, &parsed.gyro, &parsed.compass})
    in >> bar >> (*values)[0] >> (*values)[1] >> (*values)[2];
  EXPECT_FALSE(in.fail()) << line;
  return parsed;
}

std::string motion_world_text() {
  return read_file(source_directory() / "tests/worlds/motion_sensors.xml");
}

// The probe's lines of each robot of the world (text: its file, perhaps changed) run for 2 s.
class MotionSensors : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new arena::testing::WorldRun(run_motion_world(motion_world_text()));
  }
  static void TearDownTestSuite() { delete run_; }

  static arena::testing::WorldRun run_motion_world(const std::string& text) {
    return run_world(write_temporary("motion_sensors.xml", text), 2, true);
  }
  static std::vector<MotionLine> lines(const arena::testing::WorldRun& run,
                                       const std::string& robot) {
    std::vector<MotionLine> parsed;
    for (const std::string& line : run.console_lines(robot))
      parsed.push_back(parse_motion_line(line));
    return parsed;
  }

  static arena::testing::WorldRun* run_;
};

arena::testing::WorldRun* MotionSensors::run_ = nullptr;

double wrapped(double angle) {
  return std::remainder(angle, 2 * M_PI);
}

// The tilted body's rotation in the world, R = Rz(yaw) Ry(pitch) Rx(roll) at roll 0.3, pitch
// -0.2, yaw 1.0: its columns are the body's axes, its rows the world's axes in the body's frame.
std::array<std::array<double, 3>, 3> tilted_rotation() {
  double cr = std::cos(0.3), sr = std::sin(0.3), cp = std::cos(-0.2), sp = std::sin(-0.2),
         cy = std::cos(1.0), sy = std::sin(1.0);
  return {{{cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr},
           {sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr},
           {-sp, cp * sr, cp * cr}}};
}

// The servo turns the rotor at 2 rad/s towards 20 rad: the encoder reads the hinge's position as
// the servo measures it, turn after turn; the coarse one in whole ticks; the noisy one about it.
TEST_F(MotionSensors, PositionSensorsReadTheJointOverTurnsInTicksAndWithNoise) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto turner = lines(*run_, "turner");
  ASSERT_EQ(turner.size(), 62u);
  EXPECT_EQ(turner.front().encoder, turner.front().servo);
  const double tick = 0.0628318530718;
  double squares = 0, sum = 0;
  for (const MotionLine& line : turner) {
    SCOPED_TRACE(line.step);
    EXPECT_FLOAT_EQ(line.encoder, line.servo);
    double whole_ticks = line.ticks / tick;
    EXPECT_NEAR(whole_ticks, std::round(whole_ticks), 1e-4);
    EXPECT_LE(std::fabs(line.ticks - line.servo), tick / 2 + 1e-6);
    sum += line.noisy - line.servo;
    squares += (line.noisy - line.servo) * (line.noisy - line.servo);
  }
  // Past a whole turn, and not wrapped back: about 2 rad/s for 2 s.
  EXPECT_GT(turner.back().encoder, 3.5);
  EXPECT_LT(turner.back().encoder, 4.1);
  double mean = sum / turner.size();
  double deviation = std::sqrt(squares / turner.size() - mean * mean);
  EXPECT_NEAR(mean, 0, 0.004);
  EXPECT_NEAR(deviation, 0.01, 0.003);
}

TEST_F(MotionSensors, AMoreThanThreeTurnRunAccumulates) {
  // Run longer than the suite's run: 20 rad is reached in about 10 s.
  auto run = run_world(source_directory() / "tests/worlds/motion_sensors.xml", 11, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto turner = lines(run, "turner");
  ASSERT_FALSE(turner.empty());
  EXPECT_NEAR(turner.back().encoder, 20, 0.05);
  EXPECT_GT(turner.back().encoder, 3 * 2 * M_PI);
}

// The rotor turns at the servo's 2 rad/s about its vertical axis: the gyro reads it on z, the
// inertial unit's yaw is the base's 0.5 rad plus the hinge's angle, and the compass sees north
// (+y) turn the other way: heading from north atan2(-y, x) = yaw - pi/2.
TEST_F(MotionSensors, ATurningBodysGyroInertialUnitAndCompassFollowItsHeading) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto turner = lines(*run_, "turner");
  ASSERT_GT(turner.size(), 40u);
  for (std::size_t k = 20; k < turner.size(); ++k) {
    const MotionLine& line = turner[k];
    SCOPED_TRACE(line.step);
    EXPECT_NEAR(line.gyro[2], 2, 0.05);
    EXPECT_NEAR(line.gyro[0], 0, 1e-6);
    EXPECT_NEAR(line.gyro[1], 0, 1e-6);
    EXPECT_NEAR(line.imu[0], 0, 1e-6);
    EXPECT_NEAR(line.imu[1], 0, 1e-6);
    EXPECT_NEAR(wrapped(line.imu[2] - (0.5 + line.encoder)), 0, 1e-5);
    EXPECT_NEAR(std::hypot(line.compass[0], line.compass[1], line.compass[2]), 1, 1e-9);
    EXPECT_NEAR(wrapped(std::atan2(-line.compass[1], line.compass[0]) - (line.imu[2] - M_PI / 2)),
                0, 1e-6);
  }
}

// A body fixed at roll 0.3, pitch -0.2, yaw 1.0: the inertial unit reads them; the accelerometer
// reads gravity's reaction, +9.81 up, in the body's frame; the compass reads north (+y) in it.
TEST_F(MotionSensors, ATiltedBodysInertialUnitAccelerometerAndCompassReadItsOrientation) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto tilted = lines(*run_, "tilted");
  ASSERT_FALSE(tilted.empty());
  const MotionLine& line = tilted.back();
  EXPECT_NEAR(line.imu[0], 0.3, 1e-6);
  EXPECT_NEAR(line.imu[1], -0.2, 1e-6);
  EXPECT_NEAR(line.imu[2], 1.0, 1e-6);
  auto R = tilted_rotation();
  const double g = 9.81;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(line.accelerometer[axis], R[2][axis] * g, 1e-3) << axis;
    EXPECT_NEAR(line.compass[axis], R[1][axis], 1e-6) << axis;
  }
  EXPECT_EQ(line.gyro, (std::array<double, 3>{0, 0, 0}));  // it has none: tag 0 reads 0
}

TEST_F(MotionSensors, AnAccelerometerAtRestOnTheFloorReadsGravityUp) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto resting = lines(*run_, "resting");
  ASSERT_GT(resting.size(), 20u);
  for (std::size_t k = 10; k < resting.size(); ++k) {
    SCOPED_TRACE(resting[k].step);
    EXPECT_NEAR(resting[k].accelerometer[0], 0, 0.01);
    EXPECT_NEAR(resting[k].accelerometer[1], 0, 0.01);
    EXPECT_NEAR(resting[k].accelerometer[2], 9.81, 0.01);
    for (double rate : resting[k].gyro) EXPECT_NEAR(rate, 0, 1e-3);
  }
}

// The world says where north is: with its numeric "north" along +x (of any length), the tilted
// body's compass reads R^T (1, 0, 0), the first row of R.
TEST_F(MotionSensors, TheCompassTakesNorthFromTheWorld) {
  std::string text = motion_world_text();
  text.replace(text.find("<custom>"), 8, R"(<custom><numeric name="north" data="2 0 0"/>)");
  auto run = run_motion_world(text);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto tilted = lines(run, "tilted");
  ASSERT_FALSE(tilted.empty());
  auto R = tilted_rotation();
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(tilted.back().compass[axis], R[0][axis], 1e-6) << axis;
}

// A scenario serves the same values by name: position sensors among the positions, the others
// among the vectors, each element k during step k; the trace shows what the program read, and a
// sensor that the scenario leaves out reads 0, 0, 0.
TEST(MotionSensorScenario, ServesPositionsAndVectorsStepByStepAndTheTraceShowsThem) {
  nlohmann::json positions = {{"encoder", {0.25, 7.5, -40.125}}};
  nlohmann::json vectors = {{"imu", {{0.1, 0.2, 0.3}, {0.4, -0.5, 3.125}, {1e-9, 0, -1}}},
                            {"gyro", {0, 0, 2}}};
  nlohmann::json scenario = {{"program", "motion_sensor_probe"},
                             {"robot_name", "turner"},
                             {"steps", 3},
                             {"devices", {"encoder", "imu", "gyro", "compass"}},
                             {"positions", positions},
                             {"vectors", vectors}};
  auto run = arena::testing::run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto at_step = [](const nlohmann::json& list, int step) {
    return list[std::min<std::size_t>(step, list.size() - 1)];
  };
  // The probe reads three position sensors; "ticks" and "noisy" are not devices here (tag 0).
  std::vector<nlohmann::json> encoder;
  for (const nlohmann::json& call : run.calls("position_sensor_get_value"))
    if (call["args"][0] != 0) encoder.push_back(call);
  auto imu = run.calls("inertial_unit_get_roll_pitch_yaw");
  auto gyro = run.calls("gyro_get_values");
  auto compass = run.calls("compass_get_values");
  ASSERT_EQ(encoder.size(), 3u);
  ASSERT_EQ(imu.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    int step = encoder[k]["step"];
    EXPECT_EQ(step, static_cast<int>(k) + 1);
    EXPECT_EQ(encoder[k]["ret"], at_step(positions["encoder"], step));
    EXPECT_EQ(imu[k]["values"], at_step(vectors["imu"], step));
    EXPECT_EQ(gyro[k]["values"], vectors["gyro"]);
    EXPECT_EQ(compass[k]["values"], nlohmann::json::array({0, 0, 0}));
  }
  // The program was handed the numbers themselves: it prints them.
  auto texts = run.console_texts();
  std::string printed;
  for (const std::string& text : texts) printed += text;
  EXPECT_NE(printed.find("| 0.4 -0.5 3.125 | 0 0 0 | 0 0 2 | 0 0 0"), std::string::npos) << printed;
  EXPECT_NE(printed.find("3 0 -40.125"), std::string::npos) << printed;
}

// The recording shows, at each step, what the probe read that step (it samples every step).
TEST_F(MotionSensors, TheRecordingShowsWhatTheControllerRead) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto turner = lines(*run_, "turner");
  auto recorded = run_->robot("turner");
  ASSERT_EQ(recorded.size(), turner.size());
  for (std::size_t k = 0; k < turner.size(); ++k) {
    SCOPED_TRACE(k);
    const nlohmann::json& line = recorded[k];
    EXPECT_FLOAT_EQ(line["position_sensors"]["encoder"].get<float>(), turner[k].encoder);
    EXPECT_FLOAT_EQ(line["position_sensors"]["ticks"].get<float>(), turner[k].ticks);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(line["inertial_units"]["imu"][i].get<float>(),
                      static_cast<float>(turner[k].imu[i]));
      EXPECT_FLOAT_EQ(line["gyros"]["gyro"][i].get<float>(), static_cast<float>(turner[k].gyro[i]));
      EXPECT_FLOAT_EQ(line["compasses"]["compass"][i].get<float>(),
                      static_cast<float>(turner[k].compass[i]));
    }
  }
}

// Noise on a sensor of three numbers: each number of each sample, about the true value.
TEST_F(MotionSensors, AnInertialUnitsNoiseScattersEachAngleAboutItsValue) {
  std::string text = motion_world_text();
  std::string binding = "kind=inertial_unit sensor=tilted_orientation";
  text.replace(text.find(binding), binding.size(), binding + " noise=0.02");
  auto run = run_motion_world(text);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto tilted = lines(run, "tilted");
  ASSERT_GT(tilted.size(), 50u);
  const double truth[3] = {0.3, -0.2, 1.0};
  for (int i = 0; i < 3; ++i) {
    double sum = 0, squares = 0;
    for (const MotionLine& line : tilted) {
      sum += line.imu[i] - truth[i];
      squares += (line.imu[i] - truth[i]) * (line.imu[i] - truth[i]);
    }
    double mean = sum / tilted.size();
    EXPECT_NEAR(mean, 0, 0.008) << i;
    EXPECT_NEAR(std::sqrt(squares / tilted.size() - mean * mean), 0.02, 0.006) << i;
  }
}

// Bindings that cannot work are refused at load, naming the device and what is wrong.
struct BadBinding {
  const char* name;
  std::string from, to;  // the passage of the world file replaced
  std::string said;
  friend void PrintTo(const BadBinding& c, std::ostream* out) { *out << c.name; }
};

class MotionSensorBinding : public ::testing::TestWithParam<BadBinding> {};

TEST_P(MotionSensorBinding, IsRefusedAtLoad) {
  const BadBinding& c = GetParam();
  std::string text = motion_world_text();
  auto at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, c.from.size(), c.to);
  auto run = run_world(write_temporary("bad_motion.xml", text), 0.1);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionSensorBinding,
    ::testing::Values(
        BadBinding{"gyro_of_another_type", "kind=gyro sensor=rotor_gyro",
                   "kind=gyro sensor=rotor_orientation", "is not a gyro"},
        BadBinding{"inertial_unit_of_a_gyro", "kind=inertial_unit sensor=rotor_orientation",
                   "kind=inertial_unit sensor=rotor_gyro", "is not a framequat"},
        BadBinding{"accelerometer_of_another_robot",
                   "kind=accelerometer sensor=tilted_acceleration",
                   "kind=accelerometer sensor=resting_acceleration", "is not of a site or body"},
        BadBinding{"position_sensor_of_no_joint", "kind=position joint=spin noise=0.01",
                   "kind=position joint=wheel", "no joint named"},
        BadBinding{"negative_resolution", "resolution=0.0628318530718", "resolution=-1",
                   "resolution"},
        // What the program reads as a 32-bit float must stay one.
        BadBinding{"encoder_noise_of_1e300", "joint=spin noise=0.01", "joint=spin noise=1e300",
                   "'device:turner:noisy': key 'noise': '1e300' is more than 1e+37"},
        BadBinding{"encoder_noise_just_beyond", "joint=spin noise=0.01",
                   "joint=spin noise=1.0000001e37", "key 'noise': '1.0000001e37'"},
        BadBinding{"denormal_resolution", "resolution=0.0628318530718", "resolution=1e-320",
                   "key 'resolution': '1e-320' is finer than 1.1754944e-38, the smallest normal "
                   "32-bit float"},
        BadBinding{"resolution_beyond_a_float", "resolution=0.0628318530718", "resolution=1e39",
                   "key 'resolution': '1e39' is beyond the largest 32-bit float"},
        BadBinding{"gyro_noise_of_1e300", "kind=gyro sensor=rotor_gyro",
                   "kind=gyro sensor=rotor_gyro noise=1e300",
                   "'device:turner:gyro': key 'noise': '1e300' is more than 1e+37"},
        BadBinding{"north_of_no_length", "<custom>",
                   R"(<custom><numeric name="north" data="0 0 0"/>)", "north"}),
    [](const auto& info) { return std::string(info.param.name); });
// A distance sensor measures as its rangefinder is defined: from its site along its z axis, past
// its own body (the site is inside it), no further than the cutoff. A robot standing still, its
// eye looking along +x at a wall (when there is one) that far ahead, on a table from 1000 at 0 m
// to 0 at 1 m.
std::string distance_world(double wall, double cutoff) {
  return fmt::format(R"(<mujoco>
  <worldbody>
    <geom name="floor" type="plane" size="3 3 0.1"/>
    {}
    <body name="BOT" pos="0 0 0.1">
      <freejoint/>
      <geom type="box" size="0.02 0.02 0.02" mass="0.1"/>
      <site name="eye" pos="0 0 0" zaxis="1 0 0"/>
    </body>
  </worldbody>
  <sensor><rangefinder name="range" site="eye" {}/></sensor>
  <custom>
    <numeric name="response:metre" data="0 1000  1 0"/>
    <text name="robot:distance" data="program=world_probe body=BOT"/>
    <text name="device:distance:distance" data="kind=distance sensor=range response=metre"/>
  </custom>
</mujoco>
)",
                     wall > 0 ? fmt::format(R"(<geom name="wall" type="box" pos="{} 0 0.1" )"
                                            R"(size="0.02 0.3 0.1"/>)",
                                            wall + 0.02)
                              : "",
                     cutoff > 0 ? fmt::format(R"(cutoff="{}")", cutoff) : "");
}

struct DistanceCase {
  const char* name;
  double wall;    // metres ahead of the eye; 0: none
  double cutoff;  // the rangefinder's; 0: none
  int reading;
  friend void PrintTo(const DistanceCase& c, std::ostream* out) { *out << c.name; }
};

class DistanceSensor : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceSensor, ReadsWhatItsRangefinderMeasuresThroughItsTable) {
  const DistanceCase& c = GetParam();
  auto run =
      run_world(write_temporary("distance.xml", distance_world(c.wall, c.cutoff)), 0.2, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("distance");
  ASSERT_EQ(lines.size(), 3u) << run.console;
  EXPECT_NEAR(std::stoi(lines.back()), c.reading, 2) << run.console;
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceSensor,
                         ::testing::Values(DistanceCase{"wall_ahead", 0.5, 0, 500},
                                           DistanceCase{"wall_within_the_cutoff", 0.2, 0.3, 800},
                                           // A hit beyond the cutoff measures the cutoff.
                                           DistanceCase{"wall_beyond_the_cutoff", 0.5, 0.3, 700},
                                           // Nothing met: the table's far value.
                                           DistanceCase{"nothing_ahead", 0, 0, 0},
                                           DistanceCase{"nothing_within_the_cutoff", 0, 0.3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first ```xml block of docs/worlds.md, the complete small world.
std::string documented_world() {
  std::ifstream input(source_directory() / "docs/worlds.md");
  std::stringstream text;
  text << input.rdbuf();
  std::string doc = text.str();
  auto begin = doc.find("```xml\n");
  auto end = doc.find("```", begin + 7);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return doc.substr(begin + 7, end - begin - 7);
}

TEST(DocumentedWorld, TheRobotStopsShortOfTheWall) {
  std::string world = documented_world();
  ASSERT_FALSE(world.empty());
  auto run = run_world(write_temporary("wall.xml", world), 15);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto robot = run.robot("cautious");
  ASSERT_EQ(robot.size(), 234u);
  EXPECT_EQ(robot.front()["wheels"], nlohmann::json::array({10, 10}));
  EXPECT_EQ(robot.back()["wheels"], nlohmann::json::array({0, 0}));
  for (const auto& step : robot) EXPECT_TRUE(step["contacts"].empty()) << step.dump();
  // The wall's face is at x = 0.48; the robot's front 3.5 cm ahead of its centre.
  double gap = 0.48 - (robot.back()["x"].get<double>() + 0.035);
  EXPECT_GT(gap, 0.08);
  EXPECT_LT(gap, 0.15);
}

// Its floor (0.85 0.85 0.8) shows in its own colour under the world's lights, as the shipped
// worlds' floors do, not washed out to white.
TEST(DocumentedWorld, ItsPictureShowsTheFloorInItsOwnColour) {
  std::string world = documented_world();
  ASSERT_FALSE(world.empty());
  auto picture = write_temporary("wall.png", "");
  auto run = run_world(write_temporary("wall.xml", world), 1, false,
                       "--picture '" + picture.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto raw = png_pixels(read_file(picture), 1024, 1024);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));
  // Open floor, a quarter of the way in from the bottom left corner.
  for (std::size_t row : {700u, 800u})
    for (std::size_t column : {200u, 300u}) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
      EXPECT_LT(rgb[0], 240) << row << ' ' << column;
      EXPECT_GT(rgb[0], 170) << row << ' ' << column;
      EXPECT_LT(rgb[2], rgb[0]) << row << ' ' << column;  // a touch of yellow, as 0.8 < 0.85
    }
}

// The rays of sensors go through the world's index of geoms; each must give what MuJoCo's mj_ray
// gives, the same distance to the bit and the same geom, for every ray, wherever it starts.
namespace ray_index {

using arena::world::RayIndex;

// Geoms of every kind, fixed and moving, some invisible to rays (alpha 0, their own or their
// material's), a mocap body, a flat height field and a mesh, crowded into a few metres.
std::string crowded_world() {
  std::ostringstream text;
  text << R"(<mujoco>
  <asset>
    <material name="glass" rgba="1 1 1 0"/>
    <material name="paint" rgba="0 0 1 1"/>
    <mesh name="wedge" vertex="0 0 0  0.2 0 0  0 0.2 0  0 0 0.2"/>
    <hfield name="ground" nrow="10" ncol="10" size="1 1 0.1 0.05"/>
  </asset>
  <worldbody>
    <geom name="floor" type="plane" size="5 5 0.1"/>
    <geom type="hfield" hfield="ground" pos="-3 -3 0"/>
    <body name="carried" mocap="true" pos="0 0 1"><geom type="box" size="0.1 0.2 0.05"/></body>
    <body name="shelf" pos="1 1 0.5"><geom type="mesh" mesh="wedge"/>
      <geom type="sphere" size="0.1" pos="0.3 0 0" material="glass"/></body>
)";
  const char* shapes[] = {"sphere", "box", "capsule", "cylinder", "ellipsoid"};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-2, 2), size(0.02, 0.2), height(0.1, 1.5);
  for (int i = 0; i < 120; ++i) {
    const char* shape = shapes[i % 5];
    std::string attributes = fmt::format(R"(type="{}" size="{:.3f} {:.3f} {:.3f}")", shape,
                                         size(random), size(random), size(random));
    if (i % 11 == 5)
      attributes += R"( rgba="1 0 0 0")";
    else if (i % 13 == 6)
      attributes += R"( material="glass")";
    else if (i % 17 == 7)
      attributes += R"( material="paint")";
    if (i % 3 == 0) {  // fixed to the world
      text << fmt::format(R"(    <geom {} pos="{:.3f} {:.3f} {:.3f}" euler="{} {} 0"/>)",
                          attributes, place(random), place(random), height(random), i * 7, i * 13)
           << '\n';
    } else {  // falling and tumbling
      text << fmt::format(R"(    <body pos="{:.3f} {:.3f} {:.3f}" euler="{} 0 {}"><freejoint/>)",
                          place(random), place(random), height(random), i * 5, i * 11)
           << fmt::format("<geom {}/>", attributes);
      if (i % 4 == 1) text << R"(<geom type="sphere" size="0.05" pos="0.1 0 0.1"/>)";
      text << "</body>\n";
    }
  }
  // A robot with a sensor's site, among the crowd.
  text
      << R"(    <body name="BOT" pos="0.3 -0.2 0.3"><freejoint/><geom type="box" size="0.05 0.05 0.05"/>
      <site name="eye" pos="0.06 0 0"/></body>
  </worldbody>
  <custom><text name="robot:bot" data="program=world_probe body=BOT"/></custom>
</mujoco>
)";
  return text.str();
}

// The world as arena loads it: its buffers sized for its crowd.
struct Model {
  arena::world::WorldFile file;
  mjModel* model = nullptr;
  mjData* data = nullptr;
  explicit Model(const std::filesystem::path& path) : file(arena::world::load_world(path)) {
    model = file.model.get();
    data = mj_makeData(model);
  }
  ~Model() { mj_deleteData(data); }
};

// A moment later: the world driven a while by random controls, and the index told it moved.
void move_on(Model& world, RayIndex& index, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int step = 0; step < 25; ++step) {
    for (int i = 0; i < world.model->nu; ++i) world.data->ctrl[i] = unit(random);
    mj_step(world.model, world.data);
  }
  mj_forward(world.model, world.data);
  index.moved();
}

// Where ray (or fan) number n starts: at a random point, or (every other one) at a site, whose
// body it skips as a sensor's ray does; the body it skips, -1 for none.
int pick_origin(const Model& world, std::mt19937& random, int n, mjtNum origin[3]) {
  std::uniform_real_distribution<double> place(-3, 3), height(-0.1, 2);
  origin[0] = place(random);
  origin[1] = place(random);
  origin[2] = height(random);
  const mjModel* model = world.model;
  if (model->nsite > 0 && n % 2 == 0) {
    int site = static_cast<int>(random() % model->nsite);
    mju_copy3(origin, world.data->site_xpos + 3 * site);
    return model->site_bodyid[site];
  }
  if (n % 5 == 0) return static_cast<int>(random() % model->nbody);
  return -1;
}

// Random rays, from anywhere in the world and from its sites (whose bodies they skip, as a
// sensor's do), at moments while the world moves, each compared with mj_ray; then the same rays
// with a reach, which keeps a hit within it and drops one beyond.
void expect_rays_as_mj_ray(const std::filesystem::path& file, int moments, int rays) {
  Model world(file);
  const mjModel* model = world.model;
  mjData* data = world.data;
  RayIndex index(model);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(-1, 1), reach(0, 2);
  int hits = 0;
  for (int moment = 0; moment < moments; ++moment) {
    move_on(world, index, random);
    for (int ray = 0; ray < rays; ++ray) {
      mjtNum origin[3];
      int exclude = pick_origin(world, random, ray, origin);
      mjtNum direction[3] = {unit(random), unit(random), unit(random) * (ray % 3 ? 0.2 : 1)};
      if (ray % 7 == 0) direction[2] = 0;  // level, as most sensors look
      if (mju_normalize3(direction) < 1e-6) continue;
      int expected_geom = -2;
      mjtNum expected = mj_ray(model, data, origin, direction, nullptr, 1, exclude, &expected_geom);
      int geom = -2;
      mjtNum distance = index.cast(model, data, origin, direction,
                                   std::numeric_limits<double>::infinity(), exclude, &geom);
      ASSERT_EQ(distance, expected) << file << " moment " << moment << " ray " << ray;
      ASSERT_EQ(geom, expected_geom) << file << " moment " << moment << " ray " << ray;
      if (expected >= 0) ++hits;
      double limit = reach(random);
      distance = index.cast(model, data, origin, direction, limit, exclude, &geom);
      if (expected >= 0 && expected <= limit) {
        ASSERT_EQ(distance, expected) << "within reach " << limit;
        ASSERT_EQ(geom, expected_geom) << "within reach " << limit;
      } else {
        ASSERT_EQ(distance, -1) << "beyond reach " << limit << ": " << expected;
        ASSERT_EQ(geom, -1);
      }
    }
  }
  // Many rays meet something: the comparison is of hits more than of misses.
  EXPECT_GT(hits, moments * rays / 4) << file;
}

// Fans of rays, as a laser casts them, from random origins and from the sites, in planes level
// and tilted every way, of a few rays to many, around the whole circle or part of it, reaching
// a little way or far: each ray's answer compared with mj_ray's along the same direction, hits
// within the reach kept, those beyond dropped.
void expect_fans_as_mj_ray(const std::filesystem::path& file, int moments, int fans) {
  Model world(file);
  const mjModel* model = world.model;
  mjData* data = world.data;
  RayIndex index(model);
  std::mt19937 random(13);
  std::uniform_real_distribution<double> unit(-1, 1), reach(0.05, 4),
      turn(-std::numbers::pi, std::numbers::pi);
  const int ray_counts[] = {1, 7, 360, 1000};
  int hits = 0, rays = 0;
  for (int moment = 0; moment < moments; ++moment) {
    move_on(world, index, random);
    for (int fan = 0; fan < fans; ++fan) {
      mjtNum origin[3];
      int exclude = pick_origin(world, random, fan, origin);
      // Level (turned about z only), a little tilted, or any way at all.
      mjtNum quaternion[4] = {1, 0, 0, 0}, frame[9];
      double tilt = fan % 3 == 0 ? 0 : fan % 3 == 1 ? 0.1 : 1;
      mjtNum axis[3] = {unit(random) * tilt, unit(random) * tilt, 1};
      mju_normalize3(axis);
      mju_axisAngle2Quat(quaternion, axis, turn(random));
      mju_quat2Mat(frame, quaternion);
      int count = ray_counts[fan % 4];
      double field =
          fan % 8 < 4 ? 2 * std::numbers::pi : 2 * std::numbers::pi * (unit(random) + 1) / 2;
      std::vector<std::array<double, 2>> directions;
      for (int i = 0; i < count; ++i) {
        double angle = count == 1 ? turn(random) : -field / 2 + field * i / count;
        directions.push_back({std::cos(angle), std::sin(angle)});
      }
      double limit = fan % 6 == 5 ? std::numeric_limits<double>::infinity() : reach(random);
      std::vector<mjtNum> distances(directions.size());
      std::vector<int> geoms(directions.size());
      index.fan(model, data, origin, frame, directions, limit, exclude, distances, geoms);
      for (std::size_t i = 0; i < directions.size(); ++i) {
        mjtNum direction[3];
        RayIndex::fan_direction(frame, directions[i], direction);
        int expected_geom = -2;
        mjtNum expected =
            mj_ray(model, data, origin, direction, nullptr, 1, exclude, &expected_geom);
        ++rays;
        if (expected >= 0 && expected <= limit) {
          ++hits;
          ASSERT_EQ(distances[i], expected) << file << " moment " << moment << " fan " << fan
                                            << " ray " << i << " reach " << limit;
          ASSERT_EQ(geoms[i], expected_geom)
              << file << " moment " << moment << " fan " << fan << " ray " << i;
        } else {
          ASSERT_EQ(distances[i], -1) << file << " moment " << moment << " fan " << fan << " ray "
                                      << i << " beyond reach " << limit << ": " << expected;
          ASSERT_EQ(geoms[i], -1);
        }
      }
    }
  }
  // Many rays meet something within reach: the comparison is of hits more than of misses.
  EXPECT_GT(hits, rays / 5) << file;
}

TEST(RayIndex, CrowdedWorldOfEveryKindOfGeomAnswersAsMjRay) {
  expect_rays_as_mj_ray(write_temporary("crowded.xml", crowded_world()), 8, 2000);
}

TEST(RayIndex, ShippedScoutWorldAnswersAsMjRay) {
  expect_rays_as_mj_ray(source_directory() / "worlds/braitenberg_scout.xml", 8, 2000);
}

TEST(RayIndex, SixtyFourScoutsAnswerAsMjRay) {
  expect_rays_as_mj_ray(
      write_temporary("scouts.xml", arena::testing::robot_grid_world(
                                        source_directory() / "worlds/braitenberg_scout.xml", 64)),
      6, 2000);
}

TEST(RayIndex, FansInTheCrowdedWorldAnswerAsMjRay) {
  expect_fans_as_mj_ray(write_temporary("crowded_fans.xml", crowded_world()), 6, 120);
}

TEST(RayIndex, FansAmongSixtyFourScoutsAnswerAsMjRay) {
  expect_fans_as_mj_ray(
      write_temporary("scout_fans.xml",
                      arena::testing::robot_grid_world(
                          source_directory() / "worlds/braitenberg_scout.xml", 64)),
      4, 120);
}

// The bench's crowd of laser robots: their scanners' heads lie in the fans' planes, just above
// shells whose bounding spheres reach into them, and the fans come from the scanners' own sites.
TEST(RayIndex, FansAmongSixtyFourLaserRobotsAnswerAsMjRay) {
  expect_fans_as_mj_ray(
      write_temporary("laser_fans.xml",
                      arena::testing::robot_grid_world(
                          source_directory() / "worlds/laser_wall_follower.xml", 64)),
      4, 120);
}

}  // namespace ray_index

}  // namespace
