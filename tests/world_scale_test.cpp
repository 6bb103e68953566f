// Worlds of many robots: arena sizes MuJoCo's contact and constraint buffers from the world, so
// that a crowd runs as a single robot does; a world that sets its own smaller buffers and fills
// them stops with an error naming the buffer, and a world too big for MuJoCo is refused before
// anything starts.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "arena/world/loading/physics_buffers.h"
#include "arena/world/loading/world_file.h"
#include "support/robot_grid.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::callback_world;
using arena::testing::fresh_directory;
using arena::testing::robot_grid_world;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// Sixty-four controllers under AddressSanitizer take several times as long: there the crowd
// drives for two seconds, enough for its bumpers to meet walls and each other.
#if defined(__SANITIZE_ADDRESS__)
constexpr double crowd_duration = 2;
#else
constexpr double crowd_duration = 10;
#endif

// bumper_escape's robot stands at 3 cm and rests about 0.2 mm lower. Two that meet push each other
// with about their own weight, above their casters, and rock by a few degrees; one 5 mm higher, or
// tilted by more than 11 degrees, is climbing another or toppling; one 5 mm lower has sunk into
// the floor.
constexpr double start_height = 0.03;

TEST(WorldScale, SixtyFourBumperRobotsDriveOnTheFloorWithoutAWarning) {
  auto world = write_temporary(
      "grid.xml", robot_grid_world(source_directory() / "worlds/bumper_escape.xml", 64));
  auto run = run_world(world, crowd_duration);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("unstable"), std::string::npos) << run.errors;

  std::map<std::string, int> steps;
  for (const auto& record : run.records) {
    std::string robot = record["robot"];
    ++steps[robot];
    double z = record["z"];
    EXPECT_LT(z, start_height + 0.005) << record.dump();
    EXPECT_LT(record["tilt"].get<double>(), 0.2) << record.dump();
    EXPECT_GT(z, start_height - 0.005) << record.dump();
  }
  ASSERT_EQ(steps.size(), 64u);
  // Every controller was served alike, all the way.
  for (const auto& [robot, count] : steps) {
    EXPECT_EQ(count, steps.begin()->second) << robot;
    EXPECT_GT(count, 10) << robot;
  }
  // The robots drove: the crowd spread from its grid.
  double moved = 0;
  for (int k = 0; k < 64; ++k) {
    auto path = run.robot("r" + std::to_string(k) + "_robot");
    ASSERT_FALSE(path.empty());
    moved += std::hypot(path.back()["x"].get<double>() - path.front()["x"].get<double>(),
                        path.back()["y"].get<double>() - path.front()["y"].get<double>());
  }
  EXPECT_GT(moved / 64, 0.05);
}

// A robot, "callback" (a box on the floor, standing still, whose program says when it ends), among
// a grid of balls that fall from the given height onto the floor (for a quarter of a second from 30
// cm), one contact each from then on; the head may set the world's own buffer sizes.
std::filesystem::path ball_world(int balls, const std::string& head, double height = 0.02) {
  std::string bodies;
  for (int i = 0; i < balls; ++i)
    bodies += "<body pos=\"" + std::to_string(0.1 * (i % 20) - 1) + " " +
              std::to_string(0.1 * (i / 20) - 1) + " " + std::to_string(height) +
              "\"><freejoint/><geom type=\"sphere\" size=\"0.02\" mass=\"0.01\"/></body>\n";
  return callback_world(head + R"(<option timestep="0.004"/>)", "1.5 1.5 0.05", bodies);
}

// More contacts and rows than MuJoCo's own sizes hold (100 contacts, 500 rows): arena makes room.
TEST(WorldScale, AWorldWithMoreContactsThanMuJoCosDefaultsRuns) {
  auto run = run_world(ball_world(200, ""), 1);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("unstable"), std::string::npos) << run.errors;
  EXPECT_FALSE(run.robot("callback").empty());
}

struct Overflow {
  const char* name;
  const char* size;     // the world's own <size>
  const char* message;  // what the error names
  friend void PrintTo(const Overflow& c, std::ostream* out) { *out << c.name; }
};

class BufferOverflow : public ::testing::TestWithParam<Overflow> {};

// Its own sizes stand, and running out of them stops the run like unstable physics: exit 1, the
// cause named, the recording kept up to it.
TEST_P(BufferOverflow, StopsTheRunNamingTheBuffer) {
  const Overflow& c = GetParam();
  auto run = run_world(ball_world(40, c.size, 0.3), 2, true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  auto report = run.errors.find("arena: the physics went unstable at ");
  ASSERT_NE(report, std::string::npos) << run.errors;
  std::string line = run.errors.substr(report, run.errors.find('\n', report) - report);
  EXPECT_NE(line.find(c.message), std::string::npos) << line;
  EXPECT_NE(run.console.find("[callback] die after "), std::string::npos) << run.console;
  // The balls landed after the first control steps, which the recording keeps.
  EXPECT_FALSE(run.robot("callback").empty());
  double failed_at =
      std::stod(line.substr(std::string("arena: the physics went unstable at ").size()));
  EXPECT_GT(failed_at, 0.2);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BufferOverflow,
    ::testing::Values(Overflow{"contacts", R"(<size nconmax="20"/>)",
                               "more contacts than MuJoCo holds (nconmax 20)"},
                      Overflow{"rows", R"(<size njmax="30"/>)",
                               "more constraint rows than MuJoCo holds (njmax 30)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A thousand balls need more constraint rows by degrees of freedom than MuJoCo can count in one
// world's data: the run is refused, saying so, before any controller starts.
TEST(WorldScale, AWorldTooBigForMuJoCoIsRefusedNamingItsSize) {
  auto run = run_world(ball_world(1000, ""), 1, true);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find("MuJoCo holds at most 2 GB in one world"), std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("with 6006 degrees of freedom"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.console.empty()) << run.console;
}

struct OwnSizes {
  const char* name;
  std::string text;
  bool nconmax, njmax, nstack;
  friend void PrintTo(const OwnSizes& c, std::ostream* out) { *out << c.name; }
};

// Fifty kilobytes of a comment's words, or of blanks.
const std::string long_comment = "<!-- " + std::string(50000, 'x') + " -->";
const std::string long_blanks(50000, ' ');

class WorldsOwnSizes : public ::testing::TestWithParam<OwnSizes> {};

// Only what a <size> element of the file sets stands; one in a comment sets nothing.
TEST_P(WorldsOwnSizes, AreReadFromTheSizeElement) {
  const OwnSizes& c = GetParam();
  arena::world::OwnBufferSizes own = arena::world::own_buffer_sizes(c.text);
  EXPECT_EQ(own.nconmax, c.nconmax);
  EXPECT_EQ(own.njmax, c.njmax);
  EXPECT_EQ(own.nstack, c.nstack);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WorldsOwnSizes,
    ::testing::Values(
        OwnSizes{"none", "<mujoco><option timestep=\"0.004\"/></mujoco>", false, false, false},
        OwnSizes{"all", "<mujoco><size nconmax=\"5\" njmax = \"7\"\n nstack=\"9\"/></mujoco>", true,
                 true, true},
        OwnSizes{"commented", "<mujoco><!-- <size nconmax=\"5\"/> --><size njmax=\"7\"/></mujoco>",
                 false, true, false},
        OwnSizes{"other_attributes", "<mujoco><size nuserdata=\"5\" nkey=\"1\"/></mujoco>", false,
                 false, false},
        OwnSizes{"long_comment", "<mujoco>" + long_comment + "<size njmax=\"7\"/></mujoco>", false,
                 true, false},
        OwnSizes{"long_blanks_in_the_size",
                 "<mujoco><size" + long_blanks + "nstack=\"9\"/></mujoco>", false, false, true},
        // A custom text's data is a value, whatever it spells.
        OwnSizes{"size_in_a_texts_data",
                 "<mujoco><custom><text name=\"note\" data=\"<size nconmax=5>\"/></custom>"
                 "</mujoco>",
                 false, false, false},
        OwnSizes{"size_in_an_escaped_texts_data",
                 "<mujoco><custom><text name=\"note\" data=\"&lt;size njmax=&quot;5&quot;&gt;\"/>"
                 "</custom></mujoco>",
                 false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A valid world whose text is long where MuJoCo reads past it (a comment, the blanks between a
// size's attributes) runs, its own sizes standing.
struct LongText {
  const char* name;
  std::string head;
  friend void PrintTo(const LongText& c, std::ostream* out) { *out << c.name; }
};

class WorldsWithLongText : public ::testing::TestWithParam<LongText> {};

TEST_P(WorldsWithLongText, RunWithTheirOwnSizes) {
  auto world = callback_world(GetParam().head, "0 0 0.05", "");
  arena::world::WorldFile loaded = arena::world::load_world(world);
  EXPECT_EQ(loaded.model->nconmax, 37);
  auto run = run_world(world, 0.1);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(run.robot("callback").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WorldsWithLongText,
    ::testing::Values(LongText{"comment", long_comment + "<size nconmax=\"37\"/>"},
                      LongText{"blanks", "<size" + long_blanks + "nconmax=\"37\"/>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A world often keeps its options in a file of its own that it includes: a <size> there is the
// world's own as much as one in the world file, and stands; one in an included file's comment
// does not.
TEST(WorldScale, ASizeSetInAnIncludedFileStands) {
  std::filesystem::path folder = fresh_directory("included-size");
  std::filesystem::create_directories(folder / "parts");
  std::ofstream(folder / "parts" / "sizes.xml")
      << "<mujoco><!-- <size nstack=\"9\"/> --><size nconmax=\"37\" njmax=\"41\"/></mujoco>";
  std::ofstream(folder / "parts" / "options.xml")
      << "<mujoco><include file='parts/sizes.xml'/></mujoco>";
  std::ofstream(folder / "world.xml") << R"(<mujoco>
  <include file="parts/options.xml"/>
  <worldbody><geom type="plane" size="1 1 0.1"/>
    <body name="BOT" pos="0 0 0.1"><freejoint/><geom type="sphere" size="0.05"/></body>
  </worldbody>
  <custom><text name="robot:bot" data="program=proximity_stop body=BOT"/></custom>
</mujoco>)";
  arena::world::OwnBufferSizes own = arena::world::own_buffer_sizes_of_file(folder / "world.xml");
  EXPECT_TRUE(own.nconmax);
  EXPECT_TRUE(own.njmax);
  EXPECT_FALSE(own.nstack);
  arena::world::WorldFile world = arena::world::load_world(folder / "world.xml");
  EXPECT_EQ(world.model->nconmax, 37);
  EXPECT_EQ(world.model->njmax, 41);
}

}  // namespace
