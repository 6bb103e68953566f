// Sensors read from the physics: a light sensor sees the nearest lamp that nothing hides, and the
// world in docs/worlds.md runs as the text says.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/png_reading.h"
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

}  // namespace
