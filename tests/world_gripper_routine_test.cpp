// worlds/gripper_routine.xml: the robot picks the block up, carries it and puts it down by the
// fingers' squeeze and friction; its gripper reads open, closed on the block, open; the same run
// twice gives the same recording. The gripper device itself (tests/programs/gripper_probe.cpp in
// the same world): what the controller reads is what the recording shows, the resistivity of the
// block while both fingers hold it, a force limit that decides whether the block is carried, and
// bindings with a mistake.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::Replacements;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;
using nlohmann::json;

std::filesystem::path world_file() {
  return source_directory() / "worlds/gripper_routine.xml";
}

// One cycle of the routine (260 steps of 64 ms) and a little more.
constexpr double cycle_duration = 17;

constexpr double block_half_size = 0.02;       // the block is a 4 cm cube
constexpr double open_opening = 0.058;         // metres between the fingers, fully open
constexpr double declared_resistivity = 1e14;  // the block's, in the world file

const WorldRun& routine_run() {
  static const WorldRun run = run_world(world_file(), cycle_duration);
  return run;
}

// The robot's recording lines by step. The line of step n shows the moment the program is served
// for the nth time: the calls of its routine's tick n act from then on.
std::map<int, json> lines_by_step(const WorldRun& run) {
  std::map<int, json> lines;
  for (const json& line : run.robot("robot")) lines[line["step"].get<int>()] = line;
  return lines;
}

struct Point {
  double x, y, z;
};

Point block_at(const json& line) {
  const json& block = line.at("bodies").at("block");
  return {block[0].get<double>(), block[1].get<double>(), block[2].get<double>()};
}

double opening_at(const json& line) {
  return line.at("grippers").at("gripper").at("opening").get<double>();
}

TEST(GripperRoutineWorld, CarriesTheBlockOffTheFloorAndPutsItDownElsewhere) {
  const WorldRun& run = routine_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = lines_by_step(run);
  ASSERT_GE(lines.size(), 260u);
  Point start = block_at(lines.at(1));
  EXPECT_NEAR(start.z, block_half_size, 1e-3) << "the block starts on the floor";

  // Lifted at tick 80: the arm swings up within a second (16 steps); the block's underside stays
  // above 1 cm from then until the lowering at tick 200, through both turns and the drive.
  for (int step = 96; step <= 200; ++step) {
    Point block = block_at(lines.at(step));
    EXPECT_GT(block.z - block_half_size, 0.01) << "at step " << step;
  }
  // The robot really moved with it: the block is carried, not left hanging in place.
  Point carried = block_at(lines.at(200));
  EXPECT_GT(std::hypot(carried.x - start.x, carried.y - start.y), 0.1);

  // Released at tick 220: from shortly after, the block lies still on the floor, at least 10 cm
  // from where it started.
  Point rest = block_at(lines.at(226));
  for (int step = 226; step <= 260; ++step) {
    Point block = block_at(lines.at(step));
    EXPECT_NEAR(block.z, block_half_size, 1e-3) << "at step " << step;
    EXPECT_NEAR(block.x, rest.x, 1e-4) << "at step " << step;
    EXPECT_NEAR(block.y, rest.y, 1e-4) << "at step " << step;
  }
  EXPECT_GE(std::hypot(rest.x - start.x, rest.y - start.y), 0.1);
}

TEST(GripperRoutineWorld, TheGripperReadsOpenThenClosedOnTheBlockThenOpen) {
  const WorldRun& run = routine_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = lines_by_step(run);
  ASSERT_GE(lines.size(), 260u);
  // Open until the close at tick 40.
  for (int step = 1; step <= 40; ++step)
    EXPECT_NEAR(opening_at(lines.at(step)), open_opening, 1e-4) << "at step " << step;
  // Closed on the block from shortly after tick 40 until the release at tick 220: the fingers
  // stop at its faces (less a millimetre or two of squeezed pads), far from closed.
  for (int step = 46; step <= 220; ++step) {
    double opening = opening_at(lines.at(step));
    EXPECT_GT(opening, 2 * block_half_size - 0.003) << "at step " << step;
    EXPECT_LT(opening, 2 * block_half_size + 0.001) << "at step " << step;
  }
  // Open again once the release has had a few steps.
  for (int step = 226; step <= 260; ++step)
    EXPECT_NEAR(opening_at(lines.at(step)), open_opening, 1e-4) << "at step " << step;
}

TEST(GripperRoutineWorld, RunsTheSameTwice) {
  const WorldRun& first = routine_run();
  WorldRun second = run_world(world_file(), cycle_duration);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  ASSERT_FALSE(first.recording.empty());
  EXPECT_EQ(first.recording, second.recording);
}

// The routine's world driven by the probe instead of the routine.
std::filesystem::path probe_world(const std::string& name, Replacements more = {}) {
  more.insert(more.begin(), {"program=gripper_routine", "program=gripper_probe"});
  return world_variant(world_file(), name, more);
}

constexpr double probe_duration = 6.4;  // the probe's plan ends at step 70 of 64 ms

const WorldRun& probe_run() {
  static const WorldRun run = run_world(probe_world("gripper_probe.xml"), probe_duration, true);
  return run;
}

TEST(Gripper, TheControllerReadsTheOpeningAndResistivityThatTheRecordingShows) {
  const WorldRun& run = probe_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = lines_by_step(run);
  int compared = 0;
  std::map<int, float> resistivity_read;
  for (const std::string& text : run.console_lines("robot")) {
    std::istringstream values(text);
    if (text.rfind("none ", 0) == 0) {
      // A device that the robot lacks reads 0.
      EXPECT_EQ(text, "none 0 0");
      continue;
    }
    int step;
    float opening, resistivity;
    values >> step >> opening >> resistivity;
    ASSERT_TRUE(values) << text;
    ASSERT_TRUE(lines.count(step)) << text;
    const json& gripper = lines[step]["grippers"]["gripper"];
    // The recording writes each 32-bit value as the shortest decimal that reads back as it.
    EXPECT_EQ(opening, gripper["opening"].get<float>()) << "at step " << step;
    EXPECT_EQ(resistivity, gripper["resistivity"].get<float>()) << "at step " << step;
    resistivity_read[step] = resistivity;
    ++compared;
  }
  ASSERT_GE(compared, 90);
  // Nothing held before the close at step 25; the block while both fingers hold it (also up in
  // the air after the lift at step 40); nothing once it has dropped from the opened fingers.
  EXPECT_EQ(resistivity_read.at(20), 0);
  EXPECT_EQ(resistivity_read.at(30), static_cast<float>(declared_resistivity));
  EXPECT_EQ(resistivity_read.at(65), static_cast<float>(declared_resistivity));
  EXPECT_EQ(resistivity_read.at(80), 0);
}

TEST(Gripper, AnOpeningThatIsNotFiniteIsIgnoredAndSaidOnceAndOneBeyondOpenStopsThere) {
  const WorldRun& run = probe_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  const std::string notice =
      "arena: robot 'robot': gripper 'gripper': an opening that is not a finite number is ignored";
  auto first = run.errors.find(notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
  auto lines = lines_by_step(run);
  // The NaN (steps 30 to 32) left the fingers on the block, lifted at step 40.
  EXPECT_NEAR(opening_at(lines.at(60)), 2 * block_half_size, 0.003);
  EXPECT_GT(block_at(lines.at(60)).z - block_half_size, 0.01);
  // Told 1 m at step 70: the fingers stop fully open, and the block falls to the floor.
  for (int step = 80; step <= 99; ++step) {
    EXPECT_NEAR(opening_at(lines.at(step)), open_opening, 1e-4) << "at step " << step;
    EXPECT_NEAR(block_at(lines.at(step)).z, block_half_size, 2e-3) << "at step " << step;
  }
}

// Only friction at the two finger pads holds the block: fingers squeezing with 3 N each carry its
// 45 g (0.44 N against up to 2 x 1 x 3 N of friction); with 0.1 N each (at most 0.2 N) the block
// slides out as the arm lifts and stays on the floor.
struct ForceCase {
  const char* name;
  const char* max_force;
  bool carried;
  friend void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }
};

class GripperForce : public ::testing::TestWithParam<ForceCase> {};

TEST_P(GripperForce, DecidesWhetherTheBlockIsCarried) {
  const ForceCase& c = GetParam();
  auto world = probe_world(std::string("gripper_force_") + c.name + ".xml",
                           {{"max_force=3", std::string("max_force=") + c.max_force}});
  WorldRun run = run_world(world, 4.2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = lines_by_step(run);
  Point block = block_at(lines.at(65));  // 25 steps after the lift
  if (c.carried)
    EXPECT_GT(block.z - block_half_size, 0.05);
  else
    EXPECT_NEAR(block.z, block_half_size, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Limits, GripperForce,
                         ::testing::Values(ForceCase{"firm", "3", true},
                                           ForceCase{"feeble", "0.1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A gripper binding with a mistake: arena names the file, the binding and the problem, exits 2 and
// starts no controller.
struct BadGripper {
  const char* name;
  Replacements replacements;
  std::string expected;
  friend void PrintTo(const BadGripper& c, std::ostream* out) { *out << c.name; }
};

class BadGripperBindings : public ::testing::TestWithParam<BadGripper> {};

TEST_P(BadGripperBindings, NameTheFileTheBindingAndTheProblem) {
  const BadGripper& c = GetParam();
  auto world = world_variant(world_file(), std::string(c.name) + ".xml", c.replacements);
  WorldRun run = run_world(world, 1, true);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find(world.string()), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("device:robot:gripper"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
  EXPECT_TRUE(run.console.empty());
  EXPECT_TRUE(run.records.empty());
}

const std::string binding = "left=left_finger right=right_finger";

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadGripperBindings,
    ::testing::Values(
        BadGripper{"missing_actuator",
                   {{binding, "left=lost_finger right=right_finger"}},
                   "no actuator named 'lost_finger'"},
        BadGripper{"missing_key", {{binding, "left=left_finger"}}, "missing key 'right'"},
        BadGripper{"hinge",
                   {{binding, "left=left_finger right=shoulder"}},
                   "right finger's actuator 'shoulder' drives no slide joint"},
        BadGripper{"one_finger_twice",
                   {{binding, "left=left_finger right=left_finger"}},
                   "left and right drive the same joint"},
        BadGripper{"velocity_actuator",
                   {{R"(<position name="left_finger" joint="left_finger" kp="500"/>)",
                     R"(<velocity name="left_finger" joint="left_finger" kv="1"/>)"}},
                   "left finger's actuator 'left_finger' is not a position actuator"},
        BadGripper{"no_travel",
                   {{R"(<joint type="slide" range="0 0.029")", R"(<joint type="slide")"}},
                   "drives a joint without a range"},
        BadGripper{"negative_force", {{"max_force=3", "max_force=-3"}}, "max_force"},
        BadGripper{"unknown_key", {{binding, binding + " grip=9"}}, "grip"},
        BadGripper{"resistivity_of_nothing",
                   {{R"(name="resistivity:block")", R"(name="resistivity:ghost")"}},
                   "custom numeric 'resistivity:ghost': the world has no body named 'ghost'"},
        BadGripper{"resistivity_not_positive",
                   {{R"(data="1e14")", R"(data="0")"}},
                   "custom numeric 'resistivity:block': expected one positive number"},
        // The program reads it as a 32-bit float.
        BadGripper{"resistivity_beyond_a_float",
                   {{R"(data="1e14")", R"(data="1e39")"}},
                   "custom numeric 'resistivity:block': expected one positive number (ohm "
                   "metres) up to 3.4028235e+38"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
