// Sensors read from the physics: a light sensor sees the nearest lamp that nothing hides, and the
// world in docs/worlds.md runs as the text says.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <mujoco/mujoco.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "arena/world/physics/ray_index.h"
#include "arena/world/physics/world_file.h"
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

// Random rays, from anywhere in the world and from its sites (whose bodies they skip, as a
// sensor's do), at moments while the world moves, each compared with mj_ray; then the same rays
// with a reach, which keeps a hit within it and drops one beyond.
void expect_rays_as_mj_ray(const std::filesystem::path& file, int moments, int rays) {
  Model world(file);
  const mjModel* model = world.model;
  mjData* data = world.data;
  RayIndex index(model);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> place(-3, 3), height(-0.1, 2), unit(-1, 1), reach(0, 2);
  int hits = 0;
  for (int moment = 0; moment < moments; ++moment) {
    for (int step = 0; step < 25; ++step) {
      for (int i = 0; i < model->nu; ++i) data->ctrl[i] = unit(random);
      mj_step(world.model, data);
    }
    mj_forward(world.model, data);
    index.moved();
    for (int ray = 0; ray < rays; ++ray) {
      mjtNum origin[3] = {place(random), place(random), height(random)};
      int exclude = -1;
      if (model->nsite > 0 && ray % 2 == 0) {
        int site = static_cast<int>(random() % model->nsite);
        mju_copy3(origin, data->site_xpos + 3 * site);
        exclude = model->site_bodyid[site];
      } else if (ray % 5 == 0) {
        exclude = static_cast<int>(random() % model->nbody);
      }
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

}  // namespace ray_index

}  // namespace
