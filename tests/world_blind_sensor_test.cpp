// A ray sensor that saw nothing within its range at every sample its controller took is pointed
// out at the end of the run, with the robot, the device and how long it was sampled, and a hint
// where the model shows why (tests/worlds/blind_sensor.xml); one that saw something, one never
// enabled and a touch sensor that touched nothing are not; a crowd's blind sensors are one line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::Replacements;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;

// The lines of standard error that speak of sensors that saw nothing.
std::vector<std::string> blind_lines(const std::string& errors) {
  std::vector<std::string> lines;
  std::istringstream text(errors);
  for (std::string line; std::getline(text, line);)
    if (line.find("saw nothing") != std::string::npos) lines.push_back(line);
  return lines;
}

arena::testing::WorldRun run_blind_world(const Replacements& replacements) {
  auto world = world_variant(source_directory() / "tests/worlds/blind_sensor.xml",
                             "blind_sensor.xml", replacements);
  return run_world(world, 0.5);
}

// The probe enables "distance" at 64 ms, its robot's step: seven samples in half a second.
const std::string sampled = "in any of its 7 samples from 0.064 s to 0.448 s";
const std::string blind_line =
    "arena: robot 'watcher': distance sensor 'distance' saw nothing within its range " + sampled;

struct SightCase {
  const char* name;
  Replacements replacements;  // of the world's text
  std::string line;           // the blind line expected, whole; empty: none
  friend void PrintTo(const SightCase& c, std::ostream* out) { *out << c.name; }
};

class BlindSensor : public ::testing::TestWithParam<SightCase> {};

TEST_P(BlindSensor, IsPointedOutWithAHintWhereOneFits) {
  const SightCase& c = GetParam();
  auto run = run_blind_world(c.replacements);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> lines = blind_lines(run.errors);
  if (c.line.empty()) {
    EXPECT_TRUE(lines.empty()) << run.errors;
  } else {
    ASSERT_EQ(lines.size(), 1u) << run.errors;
    EXPECT_EQ(lines[0], c.line);
  }
  // The touch sensor touches nothing all along, and is no ray sensor.
  EXPECT_EQ(run.errors.find("bumper"), std::string::npos) << run.errors;
}

const std::string eye = R"(<site name="eye" pos="0.04 0 0" zaxis="1 0 0"/>)";
const std::string table = R"(data="0 1000 1 0")";
const std::string sky_eye = R"(<site name="eye" pos="0 0 0.04" zaxis="0 0 1"/>)";

INSTANTIATE_TEST_SUITE_P(
    Sights, BlindSensor,
    ::testing::Values(
        // A range of 2 m reaches the wall 1.46 m ahead.
        SightCase{"sees_a_wall_within_its_range", {{table, R"(data="0 1000 2 0")"}}, ""},
        // The wall lies beyond the range, and nothing else is before it: no hint fits.
        SightCase{"looks_at_a_wall_beyond_its_range", {}, blind_line},
        // Straight up from the box's top: nothing stands over it.
        SightCase{"points_into_the_sky", {{eye, sky_eye}}, blind_line},
        // Level, from 0.45 m: over the walls' tops at 0.4 m.
        SightCase{"starts_above_every_other_geom",
                  {{eye, R"(<site name="eye" pos="0.04 0 0.35" zaxis="1 0 0"/>)"},
                   {table, R"(data="0 1000 5 0")"}},
                  blind_line + ": its ray starts above every other geom it could meet"},
        // From the box's centre: its own box, which the ray passes through, hides nothing, but
        // a site there is seldom meant.
        SightCase{"starts_inside_its_own_body",
                  {{eye, R"(<site name="eye" pos="0 0 0" zaxis="1 0 0"/>)"}},
                  blind_line + ": it starts inside its own body"},
        // Its controller never enables it: never sampled, it is not blind.
        SightCase{"is_never_enabled", {{"device:watcher:distance", "device:watcher:unread"}}, ""}),
    arena::testing::case_name);

// Six copies in a row, each looking into the sky: one line, with the count and the first names.
TEST(BlindSensors, OfACrowdAreSaidInOneLine) {
  const std::string copies =
      R"(<text name="copies:watcher" data="count=6 region=-1,-1,1,1 spacing=0.3"/>)";
  auto run = run_blind_world(
      {{eye, sky_eye},
       {R"(<text name="robot:watcher")", copies + R"(<text name="robot:watcher")"}});
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> lines = blind_lines(run.errors);
  ASSERT_EQ(lines.size(), 1u) << run.errors;
  EXPECT_EQ(lines[0],
            "arena: 6 ray sensors of 6 robots saw nothing within their range in any of their "
            "samples (over up to 0.384 s): watcher_0 'distance', watcher_1 'distance', watcher_2 "
            "'distance' and 3 more");
}

// A laser is a ray sensor too: the laser room's walls, 0.4 m and more away, lie beyond a range of
// 0.2 m at every ray of every scan; its site is its box's centre.
TEST(BlindSensors, ALaserThatMetNothingWithinItsRangeIsPointedOut) {
  auto world = world_variant(source_directory() / "tests/worlds/laser_room.xml", "laser_room.xml",
                             {{"max_range=5", "max_range=0.2"}});
  auto run = run_world(world, 0.5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> lines = blind_lines(run.errors);
  ASSERT_EQ(lines.size(), 1u) << run.errors;
  EXPECT_EQ(lines[0], "arena: robot 'laser': laser 'laser' saw nothing within its range " +
                          sampled + ": it starts inside its own body");
}

}  // namespace
