// The odometry example (examples/odometry_square) in its world: it drives a square by its wheel
// encoders, and the pose it dead-reckons from them stays with the one the physics gave it, as its
// recording shows, on full wheel physics and on the planar drive alike.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;

struct Corner {
  double odometry_x, odometry_y, odometry_heading, gps_x, gps_y, gps_heading;
  nlohmann::json line;  // the recording's line of the step that printed it
};

// The corners the program printed, each with the recording's line of its step.
std::vector<Corner> corners_of(const std::vector<nlohmann::json>& lines) {
  std::vector<Corner> corners;
  for (const nlohmann::json& line : lines) {
    if (!line.contains("console")) continue;
    for (const auto& text : line["console"]) {
      Corner corner;
      int number = 0;
      if (std::sscanf(text.get<std::string>().c_str(),
                      "corner %d: odometry %lf %lf %lf gps %lf %lf %lf", &number,
                      &corner.odometry_x, &corner.odometry_y, &corner.odometry_heading,
                      &corner.gps_x, &corner.gps_y, &corner.gps_heading) != 7)
        continue;
      EXPECT_EQ(number, static_cast<int>(corners.size()) + 1) << text;
      corner.line = line;
      corners.push_back(corner);
    }
  }
  return corners;
}

// One run of the world on each drive (wheels, planar: --set robot.drive=), shared by the tests.
const arena::testing::WorldRun& odometry_run(const std::string& drive) {
  static std::map<std::string, arena::testing::WorldRun> runs;
  auto [at, added] = runs.try_emplace(drive);
  if (added)
    at->second = run_world(source_directory() / "worlds/odometry_square.xml", 38, false,
                           "--set robot.drive=" + drive);
  return at->second;
}

// The program steers by its encoders on either drive: on the planar drive they read the angles
// the rolling wheels would have turned.
class OdometrySquare : public ::testing::TestWithParam<std::string> {
 protected:
  const arena::testing::WorldRun* run_ = &odometry_run(GetParam());
};

const double side = 0.5;  // metres
const double path_length = 4 * side;

// After the whole square (2 m of driving and four quarter turns) the dead-reckoned position is
// within 5% of the path from where the robot really is, its heading within 0.05 rad.
TEST_P(OdometrySquare, TheDeadReckonedPoseStaysWithinFivePercentOfTheTruePose) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto corners = corners_of(run_->robot("robot"));
  ASSERT_EQ(corners.size(), 4u);
  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.line.dump());
    double true_x = corner.line["x"], true_y = corner.line["y"], true_yaw = corner.line["yaw"];
    // What the program printed of its GPS is where the recording has the robot.
    EXPECT_NEAR(corner.gps_x, true_x, 1e-3);
    EXPECT_NEAR(corner.gps_y, true_y, 1e-3);
    EXPECT_NEAR(std::remainder(corner.gps_heading - true_yaw, 2 * M_PI), 0, 1e-3);
    EXPECT_LT(std::hypot(corner.odometry_x - true_x, corner.odometry_y - true_y),
              0.05 * path_length);
    EXPECT_LT(std::fabs(std::remainder(corner.odometry_heading - true_yaw, 2 * M_PI)), 0.05);
  }
}

// The encoders alone steer it: it really drives the square (corners within 3 cm of where they
// should be) and ends where it started, heading as it started.
TEST_P(OdometrySquare, TheRobotDrivesTheSquareAndStopsWhereItStarted) {
  ASSERT_EQ(run_->exit_code, 0) << run_->errors;
  auto lines = run_->robot("robot");
  auto corners = corners_of(lines);
  ASSERT_EQ(corners.size(), 4u);
  const double expected[4][2] = {{side, 0}, {side, side}, {0, side}, {0, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(corners[k].line["x"].get<double>(), expected[k][0], 0.03) << k;
    EXPECT_NEAR(corners[k].line["y"].get<double>(), expected[k][1], 0.03) << k;
  }
  EXPECT_EQ(lines.back()["wheels"], nlohmann::json::array({0, 0}));
  EXPECT_NEAR(std::hypot(lines.back()["x"].get<double>(), lines.back()["y"].get<double>()), 0,
              0.03);
  // The encoders are in the recording, and both wheels turned about 2 m / 2 cm = 100 rad
  // forward (and the turns' share, one wheel back and one ahead, cancels between them).
  double left = lines.back()["position_sensors"]["left_encoder"];
  double right = lines.back()["position_sensors"]["right_encoder"];
  EXPECT_NEAR((left + right) / 2, path_length / 0.02, 3);
}

INSTANTIATE_TEST_SUITE_P(Drives, OdometrySquare, ::testing::Values("wheels", "planar"),
                         [](const auto& info) { return info.param; });

// On the planar drive the encoders read, at every control step, what wheel physics' read at the
// same moment of the same run: within 2 rad of angles that grow to about 100 (the planar robot
// keeps a little ahead, its wheels having no inertia to spin up), and within 0.5 rad at the end.
TEST(OdometrySquareOnThePlanarDrive, ReadsTheEncodersThatWheelPhysicsReads) {
  auto wheels = odometry_run("wheels").robot("robot");
  auto planar = odometry_run("planar").robot("robot");
  ASSERT_EQ(planar.size(), wheels.size());
  ASSERT_FALSE(planar.empty());
  for (std::size_t i = 0; i < wheels.size(); ++i)
    for (const char* encoder : {"left_encoder", "right_encoder"}) {
      double by_wheels = wheels[i]["position_sensors"][encoder];
      double by_planar = planar[i]["position_sensors"][encoder];
      EXPECT_NEAR(by_planar, by_wheels, i + 1 < wheels.size() ? 2 : 0.5)
          << encoder << " at " << wheels[i]["time"];
    }
}

// The encoders' resolution rounds the planar wheels' angles as it rounds the joints' (the
// recording shows each rounded to it, the noise left out).
TEST(OdometrySquareOnThePlanarDrive, RoundsTheEncodersToTheirResolution) {
  auto run = run_world(source_directory() / "worlds/odometry_square.xml", 4, false,
                       "--set robot.drive=planar --set robot.left_encoder.resolution=0.25 "
                       "--set robot.left_encoder.noise=0.01");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("robot");
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) {
    double left = line["position_sensors"]["left_encoder"];
    EXPECT_NEAR(std::remainder(left, 0.25), 0, 1e-5) << line.dump();
  }
  // It drove on: 4 s at speed 60 (4.8 rad/s), less the start.
  EXPECT_GT(lines.back()["position_sensors"]["left_encoder"].get<double>(), 15);
}

}  // namespace
