// worlds/judo.xml: the judokas fight until one falls; each fall is followed by a request, and the
// supervisor stands that judoka up at once where it asked, upright, at its start height, with its
// joints at their start angles; the debug supervisor prints the start poses; the same run twice
// gives the same recording.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;

std::filesystem::path world_file() {
  return source_directory() / "worlds/judo.xml";
}

constexpr double match_seconds = 60;
constexpr double control_step = 0.064;
constexpr double pi = 3.14159265358979;
constexpr double degree = pi / 180;

const char* const servo_names[] = {
    "back_1",           "back_2",       "left_hip_1",    "left_hip_2",      "left_hip_3",
    "left_knee",        "left_ankle_1", "left_ankle_2",  "left_shoulder_1", "left_shoulder_2",
    "left_elbow",       "neck",         "neck_tilt",     "right_hip_1",     "right_hip_2",
    "right_hip_3",      "right_knee",   "right_ankle_1", "right_ankle_2",   "right_shoulder_1",
    "right_shoulder_2", "right_elbow"};

const WorldRun& match() {
  static const WorldRun run = run_world(world_file(), match_seconds, true);
  return run;
}

// A judoka is down when its pelvis is tilted past 45 degrees or lower than 0.6 m.
bool down(const nlohmann::json& line) {
  return line["tilt"].get<double>() > pi / 4 || line["z"].get<double>() < 0.6;
}

// A request as its sender printed it: "T s: stand me up N x z angle".
struct Request {
  double time;
  int judoka;
  double x, z, angle;
};

std::vector<Request> requests(const WorldRun& run) {
  std::vector<Request> found;
  for (const char* name : {"judoka_0", "judoka_1"})
    for (const std::string& line : run.console_lines(name)) {
      Request request{};
      if (std::sscanf(line.c_str(), "%lf s: stand me up %d %lf %lf %lf", &request.time,
                      &request.judoka, &request.x, &request.z, &request.angle) == 5)
        found.push_back(request);
    }
  return found;
}

double angle_between(double a, double b) {
  return std::fabs(std::remainder(a - b, 2 * pi));
}

TEST(JudoWorld, FallsHappenAndEachIsFollowedByARequest) {
  const WorldRun& run = match();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto asked = requests(run);
  int falls = 0;
  for (int judoka = 0; judoka < 2; ++judoka) {
    auto lines = run.robot("judoka_" + std::to_string(judoka));
    ASSERT_GT(lines.size(), 900u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (!down(lines[i]) || down(lines[i - 1])) continue;
      ++falls;
      double fell = lines[i]["time"];
      bool followed = false;
      for (const Request& request : asked)
        followed = followed ||
                   (request.judoka == judoka && request.time > fell && request.time < fell + 3);
      EXPECT_TRUE(followed) << "judoka_" << judoka << " fell at " << fell << " s";
    }
  }
  EXPECT_GE(falls, 1);
}

// The pelvis of the other judoka at a moment, and whether it lies so near that a judoka stood up
// at (x, y) would stand in it: a lying judoka reaches 0.9 m from its pelvis, a standing one's
// arms 0.3 m. Then the two bodies push each other apart at once, as they should.
bool other_is_in_the_way(const WorldRun& run, int judoka, double time, double x, double y) {
  for (const auto& line : run.robot("judoka_" + std::to_string(1 - judoka)))
    if (line["time"].get<double>() >= time)
      return std::hypot(line["x"].get<double>() - x, line["y"].get<double>() - y) < 1.2;
  return false;
}

// The request is heard at the supervisor's next step and the judoka moved then; its own line one
// step later shows it standing where it asked.
TEST(JudoWorld, SupervisorStandsTheFallenJudokaUpWhereItAsked) {
  const WorldRun& run = match();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto asked = requests(run);
  ASSERT_FALSE(asked.empty());
  auto settings = run.console_lines("referee");
  ASSERT_EQ(settings.size(), asked.size());
  int checked = 0;
  for (const Request& request : asked) {
    std::string name = "judoka_" + std::to_string(request.judoka);
    // The console names what the supervisor set: the place and heading asked for, upright, at
    // the height recorded at the start (the pelvis 0.97 m up, settled on its feet).
    double start_height = -1;
    for (const std::string& setting : settings) {
      int judoka;
      double x, y, z, ax, ay, az, angle;
      if (std::sscanf(setting.c_str(), "setting robot %d to position %lf %lf %lf - %lf %lf %lf %lf",
                      &judoka, &x, &y, &z, &ax, &ay, &az, &angle) == 8 &&
          judoka == request.judoka && std::fabs(x - request.x) < 1e-4 &&
          std::fabs(z - request.z) < 1e-4 && std::fabs(angle - request.angle) < 1e-4 && ax == 0 &&
          ay == 1 && az == 0)
        start_height = y;
    }
    EXPECT_NEAR(start_height, 0.97, 0.005) << name << " at " << request.time;

    if (other_is_in_the_way(run, request.judoka, request.time, request.x, -request.z)) continue;
    const nlohmann::json* after = nullptr;
    auto lines = run.robot(name);
    for (const auto& line : lines)
      if (line["time"].get<double>() > request.time + 1.5 * control_step) {
        after = &line;
        break;
      }
    if (!after) continue;  // asked in the last steps of the match
    ++checked;
    const nlohmann::json& line = *after;
    EXPECT_NEAR(line["time"].get<double>(), request.time + 2 * control_step, 1e-6) << name;
    EXPECT_LT(line["tilt"].get<double>(), 5 * degree) << name << " at " << request.time;
    EXPECT_NEAR(line["x"].get<double>(), request.x, 0.01) << name << " at " << request.time;
    EXPECT_NEAR(-line["y"].get<double>(), request.z, 0.01) << name << " at " << request.time;
    EXPECT_LT(angle_between(line["yaw"], request.angle), 1 * degree)
        << name << " at " << request.time;
    EXPECT_NEAR(line["z"].get<double>(), start_height, 0.01) << name << " at " << request.time;
    // The start angles are 0: the judokas stand still while the supervisor records them.
    for (const char* servo : servo_names)
      EXPECT_NEAR(line["servos"][servo].get<double>(), 0, 0.02)
          << name << " " << servo << " at " << request.time;
  }
  EXPECT_GE(checked, 1);
}

// The debug build of the supervisor prints the poses it recorded at the start, in its y-up frame:
// each judoka where the world puts it, and each servo node where its body sits on its parent, at
// angle 0 (the judokas stand still while it records them).
TEST(JudoWorld, DebugSupervisorPrintsTheStartPoses) {
  auto world = world_variant(world_file(), "judo_debug.xml",
                             {{"program=judo_supervisor ", "program=judo_supervisor_debug "}});
  auto run = run_world(world, 0.5, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("referee");
  ASSERT_EQ(lines.size(), 46u) << run.console;

  // Judoka 0 at x = -0.5 facing +x; judoka 1 at x = 0.5 turned half round about the vertical.
  const double judoka_x[] = {-0.5, 0.5};
  const double judoka_angle[] = {0, pi};
  // Each servo body's place on its parent in the y-up frame (world x, z, -y).
  const double offsets[][3] = {
      {0, 0.1, 0},   {0, 0, 0},     {0, -0.05, -0.09}, {0, 0, 0},        {0, 0, 0},
      {0, -0.42, 0}, {0, -0.42, 0}, {0, 0, 0},         {0, 0.36, -0.19}, {0, 0, 0},
      {0, -0.29, 0}, {0, 0.43, 0},  {0, 0.06, 0},      {0, -0.05, 0.09}, {0, 0, 0},
      {0, 0, 0},     {0, -0.42, 0}, {0, -0.42, 0},     {0, 0, 0},        {0, 0.36, 0.19},
      {0, 0, 0},     {0, -0.29, 0}};
  std::size_t at = 0;
  for (int judoka = 0; judoka < 2; ++judoka) {
    int number;
    double t[3], r[4];
    ASSERT_EQ(std::sscanf(lines[at].c_str(), "SUPERVISOR robot %d: T:%lf,%lf,%lf R:%lf,%lf,%lf,%lf",
                          &number, &t[0], &t[1], &t[2], &r[0], &r[1], &r[2], &r[3]),
              8)
        << lines[at];
    ++at;
    EXPECT_EQ(number, judoka);
    // Recorded after the first step, settled on its feet: within millimetres of where it was put.
    EXPECT_NEAR(t[0], judoka_x[judoka], 0.005) << judoka;
    EXPECT_NEAR(t[1], 0.97, 0.005) << judoka;  // the pelvis, settled on its feet
    EXPECT_NEAR(t[2], 0, 0.005) << judoka;
    // A turn about the vertical: the axis is +-y in this frame, unless there is no turn at all.
    if (judoka_angle[judoka] != 0) {
      EXPECT_NEAR(std::fabs(r[1]), 1, 1e-4) << judoka;
    }
    EXPECT_NEAR(std::fabs(r[3]), judoka_angle[judoka], 0.01) << judoka;

    for (int servo = 0; servo < 22; ++servo, ++at) {
      char name[40];
      ASSERT_EQ(std::sscanf(lines[at].c_str(),
                            "SUPERVISOR  servo %39[^:]: T:%lf,%lf,%lf R:%lf,%lf,%lf,%lf", name,
                            &t[0], &t[1], &t[2], &r[0], &r[1], &r[2], &r[3]),
                8)
          << lines[at];
      EXPECT_STREQ(name, servo_names[servo]);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(t[k], offsets[servo][k], 1e-4) << judoka << " " << name << " " << k;
      // At angle 0, give or take what the judoka's weight bends a joint by against its servo.
      EXPECT_NEAR(r[3], 0, 0.01) << judoka << " " << name;
    }
  }
}

TEST(JudoWorld, TwoRunsGiveTheSameRecording) {
  const WorldRun& first = match();
  WorldRun second = run_world(world_file(), match_seconds, true);
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  ASSERT_FALSE(first.recording.empty());
  EXPECT_TRUE(first.recording == second.recording);
  EXPECT_EQ(first.console, second.console);
}

}  // namespace
