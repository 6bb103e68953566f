// Box2D's regions (arena/world/physics/planar_regions.h): a world split into regions steps the
// same with one thread and with eight, a robot keeps its straight line across a border, two
// robots meeting head-on at a border stop against each other, and a robot pushes a loose box
// across one, each as in one region; and the regions are chosen from the bodies and their extent.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "arena/world/loading/world_file.h"
#include "arena/world/physics/planar_regions.h"
#include "arena/world/world.h"
#include "support/case_names.h"
#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::source_directory;

struct Sample {
  std::vector<double> qpos;
  std::vector<double> xpos;                        // the bodies' positions in the world
  std::vector<std::vector<std::string>> contacts;  // each robot's
};

// The world on Box2D in so many regions, with ARENA_THREADS at threads, every robot driven at
// speeds(robot), sampled every tenth physics step.
template <typename Speeds>
std::vector<Sample> run_in_regions(const std::string& file, int regions, int threads, int steps,
                                   Speeds speeds) {
  arena::world::WorldParameters on_box2d;
  on_box2d.engine = arena::world::Engine::box2d;
  arena::world::WorldFile world_file =
      arena::world::load_world(source_directory() / file, on_box2d);
  world_file.planar_regions = regions;
  ::setenv("ARENA_THREADS", std::to_string(threads).c_str(), 1);
  arena::world::World world(std::move(world_file), {});
  ::unsetenv("ARENA_THREADS");
  EXPECT_EQ(world.planar_regions(), regions);
  for (int robot = 0; robot < world.robot_count(); ++robot) {
    arena::link::Call speed;
    speed.operation = arena::link::Operation::differential_wheels_set_speed;
    auto [left, right] = speeds(robot);
    speed.arguments = {std::int64_t{left}, std::int64_t{right}};
    world.apply(robot, {speed});
  }
  std::vector<Sample> samples;
  for (int step = 1; step <= steps; ++step) {
    world.begin_step();
    world.end_step();
    if (step % 10 != 0) continue;
    Sample sample;
    sample.qpos.assign(world.data()->qpos, world.data()->qpos + world.model()->nq);
    sample.xpos.assign(world.data()->xpos, world.data()->xpos + 3 * world.model()->nbody);
    for (int robot = 0; robot < world.robot_count(); ++robot)
      sample.contacts.push_back(world.contacts(robot));
    samples.push_back(sample);
  }
  return samples;
}

// The swarm's 200 robots in four regions for 6 s, driving in curves of many sizes into the walls,
// the pillars and each other, so that many cross borders and meet across them: the same to the
// last bit with one thread and with eight.
TEST(Regions, TheSwarmStepsTheSameWithOneThreadAndWithEight) {
  auto speeds = [](int robot) { return std::pair<int, int>{60 + robot % 40, 100 - robot % 13}; };
  auto one = run_in_regions("worlds/swarm.xml", 4, 1, 1500, speeds);
  auto eight = run_in_regions("worlds/swarm.xml", 4, 8, 1500, speeds);
  ASSERT_EQ(one.size(), eight.size());
  std::size_t touching = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    ASSERT_EQ(one[i].qpos, eight[i].qpos) << "at sample " << i;
    ASSERT_EQ(one[i].xpos, eight[i].xpos) << "at sample " << i;
    ASSERT_EQ(one[i].contacts, eight[i].contacts) << "at sample " << i;
    for (const auto& contacts : one[i].contacts) touching += !contacts.empty();
  }
  EXPECT_GT(touching, 100u);
}

// 2,100 copies of the swarm's robot with their controllers are two regions of their own; the run
// writes the same recording with ARENA_THREADS at 1 and at 8, contacts and all.
TEST(Regions, ASwarmInRegionsRecordsTheSameWithOneThreadAndWithEight) {
  std::string arguments =
      "--engine box2d --set copies:robot.count=2100 --set copies:robot.region=-4.9,-4.9,4.9,4.9 "
      "--set copies:robot.spacing=0.12";
  std::string recordings[2];
  for (int threads : {1, 8}) {
    ::setenv("ARENA_THREADS", std::to_string(threads).c_str(), 1);
    auto run =
        arena::testing::run_world(source_directory() / "worlds/swarm.xml", 1, false, arguments);
    ::unsetenv("ARENA_THREADS");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_NE(run.recording.find("\"contacts\":[\""), std::string::npos);
    recordings[threads == 8] = run.recording;
  }
  EXPECT_EQ(recordings[0], recordings[1]);
}

// tests/worlds/planar_borders.xml in four regions and in one, for 3 s.
class RegionsAtBorders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto speeds = [](int) { return std::pair<int, int>{100, 100}; };
    for (int regions : {1, 4})
      runs()[regions == 4] =
          run_in_regions("tests/worlds/planar_borders.xml", regions, 4, 750, speeds);
    arena::world::WorldFile file =
        arena::world::load_world(source_directory() / "tests/worlds/planar_borders.xml");
    const mjModel* model = file.model.get();
    for (const char* body : {"RUNNER", "PUSHER", "WEST", "EAST", "BOX"})
      addresses()[body] = 3 * mj_name2id(model, mjOBJ_BODY, body);
  }
  static std::vector<Sample>* runs() {
    static std::vector<Sample> all[2];
    return all;
  }
  static std::map<std::string, int>& addresses() {
    static std::map<std::string, int> all;
    return all;
  }
  // The body's x, y in the run (in regions or not) at the sample.
  static double x(bool in_regions, std::size_t sample, const std::string& body) {
    return runs()[in_regions][sample].xpos[addresses()[body]];
  }
  static double y(bool in_regions, std::size_t sample, const std::string& body) {
    return runs()[in_regions][sample].xpos[addresses()[body] + 1];
  }
};

// The runner crosses x = 0 on its straight line, where it is in one region to 1 micrometre: a
// body handed over keeps its pose and velocities (it touches nothing, so it loses no contact).
TEST_F(RegionsAtBorders, ARobotKeepsItsStraightLineAcrossABorder) {
  std::size_t last = runs()[1].size() - 1;
  EXPECT_LT(x(true, 0, "RUNNER"), 0);
  EXPECT_GT(x(true, last, "RUNNER"), 0.1);
  for (std::size_t i = 0; i <= last; ++i) {
    EXPECT_NEAR(x(true, i, "RUNNER"), x(false, i, "RUNNER"), 1e-6) << "at sample " << i;
    EXPECT_NEAR(y(true, i, "RUNNER"), -0.4, 1e-6) << "at sample " << i;
  }
}

// West and east meet head-on at x = 0.5, each from its side of the border: never closer than
// their radii (less Box2D's slop) and they stop where they stop in one region, to 1 mm (what
// Box2D starts solving their contact from is lost as they are brought into one region).
TEST_F(RegionsAtBorders, TwoRobotsHeadOnAtABorderStopAgainstEachOther) {
  std::size_t last = runs()[1].size() - 1;
  for (std::size_t i = 0; i <= last; ++i)
    EXPECT_GT(x(true, i, "EAST") - x(true, i, "WEST"), 0.07 - 0.001) << "at sample " << i;
  EXPECT_NEAR(x(true, last, "WEST"), x(false, last, "WEST"), 1e-3);
  EXPECT_NEAR(x(true, last, "EAST"), x(false, last, "EAST"), 1e-3);
  EXPECT_NEAR(x(true, last, "WEST") + x(true, last, "EAST"), 1.0, 1e-3);
  EXPECT_LT(std::abs(x(true, last, "WEST") - x(true, last - 10, "WEST")), 1e-4);
  EXPECT_EQ(runs()[1][last].contacts[2], std::vector<std::string>{"east"});
  EXPECT_EQ(runs()[1][last].contacts[3], std::vector<std::string>{"west"});
}

// The pusher pushes the box across x = -0.5 and on, the box always ahead of it, and the box ends
// where it ends in one region, to 2 mm.
TEST_F(RegionsAtBorders, ARobotPushesALooseBoxAcrossABorder) {
  std::size_t last = runs()[1].size() - 1;
  EXPECT_LT(x(true, 0, "BOX"), -0.5);
  EXPECT_GT(x(true, last, "BOX"), -0.4);
  for (std::size_t i = 0; i <= last; ++i) {
    EXPECT_GT(x(true, i, "BOX") - x(true, i, "PUSHER"), 0.055 - 0.001) << "at sample " << i;
    EXPECT_LT(std::abs(y(true, i, "BOX")), 0.01) << "at sample " << i;
  }
  EXPECT_NEAR(x(true, last, "BOX"), x(false, last, "BOX"), 2e-3);
}

struct StripsCase {
  const char* name;
  int bodies;
  double width, depth;  // the extent of their origins along x and y
  int forced;
  int count, axis;
  friend void PrintTo(const StripsCase& c, std::ostream* out) { *out << c.name; }
};

class RegionsChosen : public ::testing::TestWithParam<StripsCase> {};

// One region below 2,000 bodies, then one per 1,250 up to 16, cut across the longer axis of the
// bodies' origins; a forced count whatever the bodies.
TEST_P(RegionsChosen, FromTheBodiesAndTheirExtent) {
  const StripsCase& c = GetParam();
  std::vector<std::array<double, 2>> origins;
  for (int i = 0; i < c.bodies; ++i)
    origins.push_back({c.width * i / std::max(c.bodies - 1, 1), c.depth * (i % 7) / 6});
  arena::world::RegionStrips strips = arena::world::choose_strips(origins, c.forced);
  EXPECT_EQ(strips.count, c.count);
  if (c.count == 1) return;
  EXPECT_EQ(strips.axis, c.axis);
  double extent = c.axis == 0 ? c.width : c.depth;
  EXPECT_NEAR(strips.width * c.count, extent, 1e-6);
  EXPECT_EQ(strips.strip_of(strips.low), 0);
  EXPECT_EQ(strips.strip_of(strips.low + extent), c.count - 1);
  EXPECT_EQ(strips.strip_of(strips.low - 5), 0);
  EXPECT_EQ(strips.strip_of(strips.low + extent + 5), c.count - 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, RegionsChosen,
                         ::testing::Values(StripsCase{"few", 200, 3, 3, 0, 1, 0},
                                           StripsCase{"just_below", 1999, 10, 5, 0, 1, 0},
                                           StripsCase{"two_thousand", 2000, 10, 5, 0, 2, 0},
                                           StripsCase{"four_thousand_deep", 4000, 5, 12, 0, 3, 1},
                                           StripsCase{"ten_thousand", 10000, 20, 20.5, 0, 8, 1},
                                           StripsCase{"many", 40000, 40, 10, 0, 16, 0},
                                           StripsCase{"forced", 200, 3, 1, 4, 4, 0}),
                         arena::testing::case_name);

}  // namespace
