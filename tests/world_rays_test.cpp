// --rays: each distance sensor's ray and each laser's fan drawn in the picture and the video, from
// the sensor to what it met or to its range, and the recording's ray_lengths they come from; the
// run is the same, byte for byte, whether they are drawn or not.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/png_reading.h"
#include "support/ray_pixels.h"
#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::find_ray_row;
using arena::testing::png_pixels;
using arena::testing::RayRow;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

const std::filesystem::path ray_wall = source_directory() / "tests/worlds/ray_wall.xml";

// The ray wall world's rays as the picture of a run with the extra options draws them.
RayRow picture_rays(const std::string& options) {
  auto picture = write_temporary("rays.png", "");
  auto run = run_world(ray_wall, 0.3, false, "--picture '" + picture.string() + "' " + options);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::ifstream input(picture, std::ios::binary);
  std::stringstream bytes;
  bytes << input.rdbuf();
  std::vector<unsigned char> rows = png_pixels(bytes.str(), 1024, 1024);
  EXPECT_FALSE(rows.empty());
  if (rows.empty()) return {};
  // Each row of the PNG starts with its filter byte.
  return find_ray_row(rows.data() + 1, 1024, 1024, 1 + 3 * 1024);
}

struct RayCase {
  const char* name;
  const char* options;
  double east;  // metres: how far the distance sensor's ray goes (its wall is 0.3 m ahead)
  friend void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }
};

class PictureRays : public ::testing::TestWithParam<RayCase> {};

// The laser's middle ray goes 0.4 m, to its wall; the distance sensor's to its wall 0.3 m ahead
// when that is within its range, else to its range. Seen from above, the two lie on one row, as
// long as they go.
TEST_P(PictureRays, EndAtTheWallOrAtTheirRange) {
  const RayCase& c = GetParam();
  RayRow rays = picture_rays(std::string("--rays ") + c.options);
  ASSERT_GE(rays.row, 0) << "no row holds both rays";
  ASSERT_GT(rays.west_length(), 100);
  EXPECT_NEAR(static_cast<double>(rays.east_length()) / rays.west_length(), c.east / 0.4, 0.05);
  // The laser's ray meets its wall; the distance sensor's, when it reaches, meets its own.
  EXPECT_GE(rays.west_gap, 0);
  EXPECT_LE(rays.west_gap, 3);
  // A ray that stops short leaves floor before its wall; seen from above in perspective, the wall's
  // face near the camera shows from its foot, up to 3 cm nearer than where the ray would meet it.
  double pixels_per_metre = rays.west_length() / 0.4;
  EXPECT_NEAR(rays.east_gap, (0.3 - c.east) * pixels_per_metre, 0.03 * pixels_per_metre);
}

INSTANTIATE_TEST_SUITE_P(WorldRays, PictureRays,
                         ::testing::Values(RayCase{"wall_within_range", "", 0.3},
                                           RayCase{"wall_beyond_range",
                                                   "--set rays.distance.response=short", 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldRays, AreNotDrawnWithoutTheOption) {
  EXPECT_EQ(picture_rays("").ray_pixels, 0);
}

// Each ray's length, on the lines of the steps at which its sensor sampled: the distance
// sensor's to its wall (or its range), each of the laser's to the wall it faces, the middle one
// straight ahead and the others as far as their slant makes them.
TEST(WorldRays, TheRecordingHoldsEachRaysLength) {
  for (auto [options, east] : {std::pair{"", 0.3}, {"--set rays.distance.response=short", 0.2}}) {
    auto run = run_world(ray_wall, 0.3, false, options);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    auto lines = run.robot("rays");
    // The sensors are enabled before the first step, which samples them, as does each after it.
    ASSERT_GE(lines.size(), 4u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const auto& lengths = lines[k]["ray_lengths"];
      EXPECT_NEAR(lengths["distance"].get<double>(), east, 1e-4) << lines[k].dump();
      ASSERT_EQ(lengths["laser"].size(), 9u) << lines[k].dump();
      for (int ray = 0; ray < 9; ++ray) {
        double angle = -0.2 + 0.05 * ray;
        EXPECT_NEAR(lengths["laser"][ray].get<double>(), 0.4 / std::cos(angle), 1e-4);
      }
    }
  }
}

// Sampled every third control step, each sensor's ray is on the lines of its samples alone, as
// it went then, while the recording reads the distance sensor at every step: a look for the
// recording is no sample.
TEST(WorldRays, TheRecordingHoldsTheLengthsOfSamplesAlone) {
  auto run = run_world(ray_wall, 0.6, false, "--set rays.args=192");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("rays");
  ASSERT_GE(lines.size(), 7u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_TRUE(lines[k]["distance_sensors"].contains("distance")) << lines[k].dump();
    bool sampled = k % 3 == 0;
    EXPECT_EQ(lines[k].contains("ray_lengths"), sampled) << k << ": " << lines[k].dump();
    if (!sampled) continue;
    EXPECT_NEAR(lines[k]["ray_lengths"]["distance"].get<double>(), 0.3, 1e-4) << lines[k].dump();
    EXPECT_EQ(lines[k]["ray_lengths"]["laser"].size(), 9u) << lines[k].dump();
  }
}

// Drawing reads the world between steps: the recording of a run that draws its rays in a picture
// and a video is that of one that draws none.
TEST(WorldRays, DrawingThemLeavesTheRecordingAsItIs) {
  auto world = source_directory() / "worlds/braitenberg_scout.xml";
  auto picture = write_temporary("scout.png", "");
  auto video = write_temporary("scout.mp4", "");
  std::string outputs =
      "--picture '" + picture.string() + "' --video '" + video.string() + "' --video-size 160x120";
  auto plain = run_world(world, 1, false, outputs);
  auto drawn = run_world(world, 1, false, outputs + " --rays");
  ASSERT_EQ(plain.exit_code, 0) << plain.errors;
  ASSERT_EQ(drawn.exit_code, 0) << drawn.errors;
  EXPECT_NE(plain.recording.find("\"ray_lengths\""), std::string::npos);
  EXPECT_EQ(plain.recording, drawn.recording);
}

}  // namespace
