// worlds/humanoid_oscillator.xml: the humanoid on its stand swings each driven joint out in the
// positive half of every sine period and rests it at 0 in the negative half; the six joints
// without an oscillator stay at 0; the same run twice gives the same recording.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::WorldRun;

std::filesystem::path world_file() {
  return source_directory() / "worlds/humanoid_oscillator.xml";
}

// A joint as the world builds it: the oscillator's amplitude and the joint's range.
struct Joint {
  const char* name;
  double amplitude;  // 0: no oscillator drives it
  double low, high;  // the joint's range in the world, radians
};

const Joint joints[] = {
    {"back_1", 0, -0.5, 1.0},          {"back_2", 0, -0.5, 0.5},
    {"left_hip_1", 1.4, -0.5, 2.0},    {"left_hip_2", 1.4, -0.4, 0.8},
    {"left_hip_3", 0, -0.6, 0.6},      {"left_knee", 2.8, 0, 2.5},
    {"left_ankle_1", 1.4, -0.8, 0.5},  {"left_ankle_2", 0, -0.4, 0.4},
    {"left_shoulder_1", 1.4, -1, 3},   {"left_shoulder_2", 1.4, -0.2, 2.8},
    {"left_elbow", 1.4, 0, 2.6},       {"neck", 1.4, -1.5, 1.5},
    {"right_hip_1", 1.4, -0.5, 2.0},   {"right_hip_2", 1.4, -0.4, 0.8},
    {"right_hip_3", 0, -0.6, 0.6},     {"right_knee", 2.8, 0, 2.5},
    {"right_ankle_1", 1.4, -0.8, 0.5}, {"right_ankle_2", 0, -0.4, 0.4},
    {"right_shoulder_1", 1.4, -1, 3},  {"right_shoulder_2", 1.4, -0.2, 2.8},
    {"right_elbow", 1.4, 0, 2.6},
};

// What the program commands at its call n (n = 0 at time 0): max(0, amplitude sin(0.1 n)), which
// the servo holds within the joint's range.
double commanded(const Joint& joint, long call) {
  double target = std::max(0.0, joint.amplitude * std::sin(0.1 * static_cast<double>(call)));
  return std::clamp(target, joint.low, joint.high);
}

// Two sine periods and a little more: 4.02 s each.
constexpr double duration = 9;

const WorldRun& oscillating_run() {
  static const WorldRun run = run_world(world_file(), duration);
  return run;
}

// The line of step k is the moment after k control steps: the command of call k - 1 has acted
// for one step, that of call k - 2 for two. A servo follows a moving target with a lag of at most
// about one control step (its damping over its gain: 120 / 2000 s at the hips, 35 / 1000 s at the
// knees, 5 / 60 s at the neck), so once it has settled its angle lies between those two
// commands, give or take what gravity and the swing of the other limbs bend it by: 0.06 rad.
constexpr double follow_tolerance = 0.06;
constexpr double rest_tolerance = 0.03;  // undriven joints, shaken by the others' swings
constexpr int settle_steps = 3;

TEST(HumanoidOscillatorWorld, DrivenJointsFollowTheClippedPositiveHalfOfTheSine) {
  const WorldRun& run = oscillating_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("humanoid");
  ASSERT_GE(lines.size(), static_cast<std::size_t>(duration / 0.064) - 1);
  for (const Joint& joint : joints) {
    if (joint.amplitude == 0) continue;
    double highest = 0;
    for (std::size_t i = settle_steps; i < lines.size(); ++i) {
      long step = lines[i]["step"];
      double angle = lines[i]["servos"][joint.name];
      double newer = commanded(joint, step - 1), older = commanded(joint, step - 2);
      EXPECT_GE(angle, std::min(newer, older) - follow_tolerance) << joint.name << " step " << step;
      EXPECT_LE(angle, std::max(newer, older) + follow_tolerance) << joint.name << " step " << step;
      highest = std::max(highest, angle);
    }
    // It swings all the way out: to its amplitude, or to the end of its range.
    EXPECT_NEAR(highest, std::min(joint.amplitude, joint.high), follow_tolerance) << joint.name;
  }
}

TEST(HumanoidOscillatorWorld, NegativeHalfRestsEveryJointAtZero) {
  const WorldRun& run = oscillating_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // Calls 32 to 62 command 0 everywhere; by the second half of that stretch every joint is back.
  for (const auto& line : run.robot("humanoid")) {
    long step = line["step"];
    if (step < 48 || step > 63) continue;
    for (const Joint& joint : joints)
      EXPECT_NEAR(line["servos"][joint.name].get<double>(), 0, rest_tolerance)
          << joint.name << " step " << step;
  }
}

TEST(HumanoidOscillatorWorld, UndrivenJointsStayAtZero) {
  const WorldRun& run = oscillating_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("humanoid");
  ASSERT_FALSE(lines.empty());
  for (const Joint& joint : joints) {
    if (joint.amplitude != 0) continue;
    for (const auto& line : lines)
      EXPECT_NEAR(line["servos"][joint.name].get<double>(), 0, rest_tolerance)
          << joint.name << " step " << line["step"];
  }
}

TEST(HumanoidOscillatorWorld, TwoRunsGiveTheSameRecording) {
  const WorldRun& first = oscillating_run();
  WorldRun second = run_world(world_file(), duration);
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  ASSERT_FALSE(first.recording.empty());
  EXPECT_TRUE(first.recording == second.recording);
}

}  // namespace
