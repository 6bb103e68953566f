// worlds/motion_player.xml: the robot dog plays the trot three times and walks forward upright,
// then stands; its paws' touch sensors read 1 while the paws carry it and 0 while they swing;
// its twin "demo" stands idle where it started; the controllers find the devices by their
// locators; the same run twice gives the same recording; and a robot that lacks joints the
// motion drives is told so while the rest of the motion plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_json_lines;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;
using nlohmann::json;

std::filesystem::path world_file() {
  return source_directory() / "worlds/motion_player.xml";
}

constexpr double pi = 3.14159265358979;
constexpr double degree = pi / 180;
constexpr double control_step = 0.064;

// WWFWD.MTN's last keyframe is at 3584 ms: a play commands the joints at 57 steps of 64 ms, and
// the next play starts on the step after, so the plays start at steps 0, 57 and 114 and the
// third one's last command is at step 170.
constexpr int play_steps = 57;
constexpr int plays = 3;
constexpr int last_command_step = plays * play_steps - 1;
// Three plays, and a second and a half of standing after them.
constexpr double duration = 12.5;

const char* const camera_locator = "PRM:/r1/c1/c2/c3/i1-FbkImageSensor:F1";
const char* const distance_locator = "PRM:/r1/c1/c2/c3/p1-Sensor:p1";
// The paws' touch sensors, by the leg they are on.
const char* const front_left_paw = "PRM:/r2/c1/c2/c3/c4-Sensor:s4";
const char* const hind_left_paw = "PRM:/r3/c1/c2/c3/c4-Sensor:s4";
const char* const front_right_paw = "PRM:/r4/c1/c2/c3/c4-Sensor:s4";
const char* const hind_right_paw = "PRM:/r5/c1/c2/c3/c4-Sensor:s4";
const char* const paws[] = {front_left_paw, hind_left_paw, front_right_paw, hind_right_paw};

const char* const joints[] = {"front_left_hip_pitch",  "front_left_hip_roll",  "front_left_knee",
                              "front_right_hip_pitch", "front_right_hip_roll", "front_right_knee",
                              "hind_left_hip_pitch",   "hind_left_hip_roll",   "hind_left_knee",
                              "hind_right_hip_pitch",  "hind_right_hip_roll",  "hind_right_knee"};

struct TracedRun {
  WorldRun run;
  std::vector<json> dog_trace, demo_trace;
};

const TracedRun& walk() {
  static const TracedRun traced = [] {
    auto traces = fresh_directory("arena-motion-player-test");
    TracedRun result;
    result.run = run_world(world_file(), duration, true, "--trace '" + traces.string() + "'");
    result.dog_trace = read_json_lines(traces / "dog.jsonl");
    result.demo_trace = read_json_lines(traces / "demo.jsonl");
    std::filesystem::remove_all(traces);
    return result;
  }();
  return traced;
}

std::vector<json> dog_lines() {
  const WorldRun& run = walk().run;
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("dog");
  EXPECT_GE(lines.size(), static_cast<std::size_t>(duration / control_step) - 1);
  return lines;
}

TEST(MotionPlayerWorld, ThreePlaysWalkTheDogForwardUprightAndThenItStands) {
  auto lines = dog_lines();
  ASSERT_GT(lines.size(), static_cast<std::size_t>(last_command_step + 15));
  const json& start = lines.front();
  double heading = start["yaw"];

  // Upright all the way, not only at the end: a trot that stumbles and rights itself would not
  // do either.
  for (const json& line : lines)
    ASSERT_LT(line["tilt"].get<double>(), 30 * degree) << "step " << line["step"];

  // Nine trot cycles: in each half cycle the two paws that carry the body sweep back by 0.6 rad
  // of hip pitch about 11 cm below the hips, some 6.5 cm; without slipping that is about 1.2 m.
  // Half of it is asked for, along the heading the dog started with.
  const json& after = lines[last_command_step + 5];
  double dx = after["x"].get<double>() - start["x"].get<double>();
  double dy = after["y"].get<double>() - start["y"].get<double>();
  double forward = dx * std::cos(heading) + dy * std::sin(heading);
  EXPECT_GE(forward, 0.6) << "dx " << dx << " dy " << dy;

  // The third play is the last: from a few steps after its end the dog stands where it stopped.
  for (std::size_t i = last_command_step + 5; i < lines.size(); ++i) {
    EXPECT_NEAR(lines[i]["x"].get<double>(), after["x"].get<double>(), 0.002)
        << "step " << lines[i]["step"];
    EXPECT_NEAR(lines[i]["y"].get<double>(), after["y"].get<double>(), 0.002)
        << "step " << lines[i]["step"];
  }
}

// In each trot cycle one diagonal pair of legs swings with its knees lifted while the other pair
// carries the body, then the other way round. Early in each swing (its knees commanded to 0.9 rad
// on their way up to 1.1) the carrying paws stand on the floor and read 1, and the swinging ones
// are in the air and read 0. A hind paw, which the short lower leg lifts by under 2 cm, may brush
// the floor now and then as the body rolls: once of its nine swings is let pass. Which locator is
// which paw shows too: only the right pairs read alike.
TEST(MotionPlayerWorld, PawsReadOneWhileTheyCarryTheDogAndZeroWhileTheySwing) {
  auto lines = dog_lines();
  ASSERT_GT(lines.size(), static_cast<std::size_t>(last_command_step));
  std::map<std::string, int> swings, in_the_air;
  for (int play = 0; play < plays; ++play)
    for (int half_cycle = 0; half_cycle < 6; ++half_cycle) {
      // A swing starts every 512 ms from play time 256 ms, and its knees are commanded to 0.9 at
      // play time 384 ms of the first, at step 6 of the play. The line of step s shows the pose
      // that the commands up to step s - 1 brought about.
      int step = play * play_steps + 7 + 8 * half_cycle;
      const json& line = lines.at(step - 1);
      ASSERT_EQ(line["step"], step);
      bool first_pair_swings = half_cycle % 2 == 0;
      const char* swinging[] = {first_pair_swings ? front_left_paw : front_right_paw,
                                first_pair_swings ? hind_right_paw : hind_left_paw};
      const char* carrying[] = {first_pair_swings ? front_right_paw : front_left_paw,
                                first_pair_swings ? hind_left_paw : hind_right_paw};
      for (const char* paw : carrying) EXPECT_EQ(line["touch"][paw], 1) << paw << " step " << step;
      for (const char* paw : swinging) {
        ++swings[paw];
        if (line["touch"][paw] == 0) ++in_the_air[paw];
      }
    }
  for (const char* paw : paws) {
    EXPECT_EQ(swings[paw], plays * 3) << paw;
    EXPECT_GE(in_the_air[paw], swings[paw] - 1) << paw;
  }

  // Standing after the plays, all four paws are on the floor.
  for (std::size_t i = last_command_step + 2; i < lines.size(); ++i)
    for (const char* paw : paws) EXPECT_EQ(lines[i]["touch"][paw], 1) << "step " << i + 1;
}

TEST(MotionPlayerWorld, DemoStandsIdleWhereItStarted) {
  const WorldRun& run = walk().run;
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("demo");
  ASSERT_GE(lines.size(), static_cast<std::size_t>(duration / control_step) - 1);
  const json& start = lines.front();
  for (const json& line : lines) {
    int step = line["step"];
    EXPECT_NEAR(line["x"].get<double>(), start["x"].get<double>(), 0.001) << "step " << step;
    EXPECT_NEAR(line["y"].get<double>(), start["y"].get<double>(), 0.001) << "step " << step;
    EXPECT_NEAR(line["z"].get<double>(), start["z"].get<double>(), 0.001) << "step " << step;
    EXPECT_NEAR(line["yaw"].get<double>(), start["yaw"].get<double>(), 0.01) << "step " << step;
    EXPECT_LT(line["tilt"].get<double>(), 0.01) << "step " << step;
    // Its servos hold the stretched legs it started on: no motion drives them.
    for (const char* joint : joints)
      EXPECT_NEAR(line["servos"][joint].get<double>(), 0, 0.02) << joint << " step " << step;
    for (const char* paw : paws) EXPECT_EQ(line["touch"][paw], 1) << paw << " step " << step;
  }
  // Idle: it looked its six devices up and asked its name, and made no other call but its steps.
  for (const json& record : walk().demo_trace) {
    if (!record.contains("call")) continue;
    std::string call = record["call"];
    EXPECT_TRUE(call == "robot_get_device" || call == "robot_get_name" || call == "robot_step" ||
                call == "robot_live" || call == "robot_die" || call == "robot_run")
        << record.dump();
  }
}

// Device names hold colons of their own ("device:dog:PRM:/r2/...:s4"): the world binds them to
// the robot named before the first colon, and the program finds them by the whole locator.
TEST(MotionPlayerWorld, ProgramFindsTheLocatorsItLooksUp) {
  for (const auto* trace : {&walk().dog_trace, &walk().demo_trace}) {
    std::map<std::string, int> tags;
    for (const json& record : *trace)
      if (record.value("call", "") == "robot_get_device" && !record.value("internal", false))
        tags[record["args"][0]] = record["ret"];
    ASSERT_EQ(tags.size(), 6u);
    EXPECT_NE(tags[camera_locator], 0);
    EXPECT_NE(tags[distance_locator], 0);
    for (const char* paw : paws) EXPECT_NE(tags[paw], 0) << paw;
  }
  // The dog's motion found every joint it drives.
  int joints_found = 0;
  for (const json& record : walk().dog_trace)
    if (record.value("call", "") == "robot_get_device" && record.value("internal", false)) {
      EXPECT_NE(record["ret"], 0) << record["args"][0];
      ++joints_found;
    }
  EXPECT_EQ(joints_found, 12);
}

TEST(MotionPlayerWorld, TwoRunsGiveTheSameRecording) {
  const WorldRun& first = walk().run;
  WorldRun second = run_world(world_file(), duration);
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  ASSERT_FALSE(first.recording.empty());
  EXPECT_TRUE(first.recording == second.recording);
}

// The dog's hind knees are bound under other names, so the motion's "hind_left_knee" and
// "hind_right_knee" name no device of the robot: arena says so once each, the other joints
// follow the motion, the knees stay where they started and the controllers run to the end.
TEST(MotionPlayerWorld, JointsTheRobotLacksAreReportedAndLeftStill) {
  auto world = world_variant(world_file(), "motion_player_without_hind_knees.xml",
                             {{"device:dog:hind_left_knee\"", "device:dog:spare_left_knee\""},
                              {"device:dog:hind_right_knee\"", "device:dog:spare_right_knee\""}});
  WorldRun run = run_world(world, 2, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const char* joint : {"hind_left_knee", "hind_right_knee"}) {
    std::string notice = "arena: robot 'dog': a motion drives joint '" + std::string(joint) +
                         "', which is no device of this robot: the motion leaves it out\n";
    auto at = run.errors.find(notice);
    ASSERT_NE(at, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(notice, at + 1), std::string::npos) << "said twice";
  }
  EXPECT_EQ(run.errors.find("robot 'demo'"), std::string::npos) << run.errors;

  auto lines = run.robot("dog");
  ASSERT_GE(lines.size(), static_cast<std::size_t>(2 / control_step) - 1);
  for (const json& line : lines) {
    EXPECT_FALSE(line.contains("stopped"));
    EXPECT_NEAR(line["servos"]["spare_left_knee"].get<double>(), 0, 0.05) << line["step"];
    EXPECT_NEAR(line["servos"]["spare_right_knee"].get<double>(), 0, 0.05) << line["step"];
  }
  // The joints it has follow the motion: the front knees bend to its 0.5 and beyond.
  double highest = 0;
  for (const json& line : lines)
    highest = std::max(highest, line["servos"]["front_left_knee"].get<double>());
  EXPECT_GT(highest, 0.8);
}

}  // namespace
