// Many robots from one description: a world's copies:ROBOT text replaces the robot by copies,
// each with its own name, elements, bindings and program, placed on a grid or at random in a
// region. Checked on tests/worlds/copies.xml and on variants of it.

#include <gtest/gtest.h>
#include <mujoco/mujoco.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>

#include "arena/files/stop_request.h"
#include "arena/world/loading/copy_layout.h"
#include "arena/world/loading/copy_names.h"
#include "arena/world/loading/robot_copies.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/loading/world_source.h"
#include "support/case_names.h"
#include "support/load_error.h"
#include "support/png_reading.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

std::filesystem::path copies_world() {
  return source_directory() / "tests/worlds/copies.xml";
}

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// copies.xml with text `from` replaced by `to`, written as name.
std::filesystem::path variant(const std::string& name, const std::string& from,
                              const std::string& to) {
  std::string text = file_text(copies_world());
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return write_temporary(name + ".xml", text);
}

const std::string wheels_copies =
    R"(<text name="copies:wheels_100_100" data="count=4 region=-1,-1,0,0 spacing=0.3"/>)";

std::filesystem::path with_wheels_copies(const std::string& name, const std::string& data) {
  return variant(name, wheels_copies,
                 R"(<text name="copies:wheels_100_100" data=")" + data + R"("/>)");
}

constexpr double footprint = 0.06;  // the ring's radius, as copies.xml says

struct Placed {
  double x, y, yaw;
};

// The copies of the wheeled robot as MuJoCo compiles the rewritten world: ROBOT_0, ROBOT_1, ...
std::vector<Placed> placed_copies(const std::filesystem::path& file) {
  char error[1000] = "";
  mjModel* model = arena::world::compile_world(file, {}, error, sizeof error);
  EXPECT_NE(model, nullptr) << error;
  std::vector<Placed> placed;
  if (!model) return placed;
  EXPECT_EQ(mj_name2id(model, mjOBJ_BODY, "ROBOT"), -1);
  for (int k = 0;; ++k) {
    int body = mj_name2id(model, mjOBJ_BODY, ("ROBOT_" + std::to_string(k)).c_str());
    if (body < 0) break;
    const mjtNum* q = model->body_quat + 4 * body;
    EXPECT_NEAR(q[1], 0, 1e-9);  // turned about the vertical only
    EXPECT_NEAR(q[2], 0, 1e-9);
    placed.push_back(
        {model->body_pos[3 * body], model->body_pos[3 * body + 1], 2 * std::atan2(q[3], q[0])});
    EXPECT_NEAR(model->body_pos[3 * body + 2], 0.03, 1e-12);
  }
  mj_deleteModel(model);
  return placed;
}

struct GoodLayout {
  const char* name;
  std::string data;
  int count;
  double x0, y0, x1, y1, spacing;
  bool random;
  friend void PrintTo(const GoodLayout& c, std::ostream* out) { *out << c.name; }
};

class GoodLayouts : public ::testing::TestWithParam<GoodLayout> {};

TEST_P(GoodLayouts, PlaceEveryCopyInsideTheRegionAndApart) {
  const GoodLayout& c = GetParam();
  auto placed = placed_copies(with_wheels_copies(c.name, c.data));
  ASSERT_EQ(placed.size(), static_cast<std::size_t>(c.count));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].x, c.x0 + footprint - 1e-6) << i;
    EXPECT_LE(placed[i].x, c.x1 - footprint + 1e-6) << i;
    EXPECT_GE(placed[i].y, c.y0 + footprint - 1e-6) << i;
    EXPECT_LE(placed[i].y, c.y1 - footprint + 1e-6) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(std::hypot(placed[i].x - placed[j].x, placed[i].y - placed[j].y), c.spacing - 1e-6)
          << i << " and " << j;
    // A grid keeps the robot's own turn (30 degrees); random copies take turns of their own.
    if (!c.random) {
      EXPECT_NEAR(placed[i].yaw, M_PI / 6, 1e-9) << i;
    }
  }
  if (!c.random && c.count > 1) {
    // Row by row from the low corner: the second copy is one spacing along x from the first, or
    // one along y when a row holds one.
    double step = std::hypot(placed[1].x - placed[0].x, placed[1].y - placed[0].y);
    EXPECT_NEAR(step, c.spacing, 1e-9);
    EXPECT_LE(placed[0].y, placed.back().y);
  }
  if (c.random) {
    // The same seed places the copies the same way, another elsewhere.
    auto again = placed_copies(with_wheels_copies(std::string(c.name) + "_again", c.data));
    ASSERT_EQ(again.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(again[i].x, placed[i].x);
      EXPECT_EQ(again[i].yaw, placed[i].yaw);
    }
    auto other = placed_copies(with_wheels_copies(std::string(c.name) + "_other", c.data + "1"));
    ASSERT_EQ(other.size(), placed.size());
    int moved = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) moved += other[i].x != placed[i].x;
    EXPECT_EQ(moved, c.count);
    double first_yaw = placed[0].yaw;
    int turned = 0;
    for (const Placed& each : placed) turned += std::fabs(each.yaw - first_yaw) > 1e-3;
    EXPECT_GT(turned, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodLayouts,
    ::testing::Values(
        GoodLayout{"one", "count=1 region=0,0,1,1", 1, 0, 0, 1, 1, 0.12, false},
        // 1 m less two footprints holds 0.88 / 0.2 + 1 = 5 columns: 7 copies take two rows.
        GoodLayout{"grid_rows", "count=7 region=-0.5,-0.5,0.5,0.5 spacing=0.2", 7, -0.5, -0.5, 0.5,
                   0.5, 0.2, false},
        GoodLayout{"grid_full", "count=25 region=-0.5,-0.5,0.5,0.5 spacing=0.2", 25, -0.5, -0.5,
                   0.5, 0.5, 0.2, false},
        GoodLayout{"grid_touching", "count=4 region=0,0,0.24,0.24", 4, 0, 0, 0.24, 0.24, 0.12,
                   false},
        GoodLayout{"narrow_column", "count=3 layout=grid region=0,0,0.12,1 spacing=0.3", 3, 0, 0,
                   0.12, 1, 0.3, false},
        GoodLayout{"random", "count=40 layout=random region=-1,-1,1,1 spacing=0.15 seed=7", 40, -1,
                   -1, 1, 1, 0.15, true},
        GoodLayout{"random_given_footprint",
                   "count=30 layout=random region=0,0,1,2 footprint=0.06 spacing=0.2 seed=2", 30, 0,
                   0, 1, 2, 0.2, true}),
    arena::testing::case_name);

// The footprint, unless given, is the farthest that the robot's geoms reach in x/y from its body's
// origin, by their shapes, whichever way the robot is turned (copies.xml's is at 30 degrees): two
// grid copies at the default spacing stand one footprint's diameter apart.
struct Footprint {
  const char* name;
  std::string geom;  // in place of copies.xml's ring
  double radius;
  friend void PrintTo(const Footprint& c, std::ostream* out) { *out << c.name; }
};

class Footprints : public ::testing::TestWithParam<Footprint> {};

TEST_P(Footprints, AreTheFarthestReachOfTheRobotsGeoms) {
  const Footprint& c = GetParam();
  auto world =
      variant(std::string("footprint_") + c.name,
              R"(<geom name="ring" type="cylinder" size="0.06 0.002" pos="0 0 0.02" mass="0.001"
            contype="0" conaffinity="0"/>)",
              c.geom + R"( mass="0.001" contype="0" conaffinity="0"/>)");
  std::string text = file_text(world);
  text.replace(text.find(wheels_copies), wheels_copies.size(),
               R"(<text name="copies:wheels_100_100" data="count=2 region=-2,-2,2,2"/>)");
  std::ofstream(world) << text;
  auto placed = placed_copies(world);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_NEAR(std::hypot(placed[1].x - placed[0].x, placed[1].y - placed[0].y), 2 * c.radius, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Footprints,
    ::testing::Values(
        // Each reaches beyond the wheels (0.047 m out), which would otherwise set the footprint.
        Footprint{"sphere", R"(<geom type="sphere" pos="-0.07 0 0" size="0.01")", 0.08},
        Footprint{"box", R"(<geom type="box" size="0.08 0.03 0.01" pos="0 0 0.02")",
                  std::hypot(0.08, 0.03)},
        Footprint{"turned_box", R"(<geom type="box" size="0.06 0.06 0.01" euler="0 0 45")",
                  0.06 * std::sqrt(2.0)},
        Footprint{"capsule",
                  R"(<geom type="capsule" fromto="-0.05 0 0.02 0.05 0 0.02" size="0.01")", 0.06},
        Footprint{"lying_cylinder", R"(<geom type="cylinder" size="0.03 0.04" zaxis="1 0 0")",
                  std::hypot(0.04, 0.03)},
        Footprint{"ellipsoid", R"(<geom type="ellipsoid" size="0.02 0.07 0.02")", 0.07}),
    arena::testing::case_name);

// Every element of the robot is copied with its name suffixed, and everything that names one of
// them points at the copy's; the file itself stays the one robot that MuJoCo's tools load.
TEST(RobotCopies, ReplaceTheRobotAndEverythingThatNamesIt) {
  char error[1000] = "";
  mjModel* written = mj_loadXML(copies_world().c_str(), nullptr, error, sizeof error);
  ASSERT_NE(written, nullptr) << error;
  EXPECT_GE(mj_name2id(written, mjOBJ_BODY, "ROBOT"), 0);
  EXPECT_EQ(mj_name2id(written, mjOBJ_BODY, "ROBOT_0"), -1);
  mj_deleteModel(written);

  mjModel* model = arena::world::compile_world(copies_world(), {}, error, sizeof error);
  ASSERT_NE(model, nullptr) << error;
  auto id = [&](mjtObj type, const std::string& name) {
    return mj_name2id(model, type, name.c_str());
  };
  EXPECT_EQ(model->nu, 8);
  EXPECT_EQ(model->nexclude, 4);
  for (int k = 0; k < 4; ++k) {
    std::string s = "_" + std::to_string(k);
    int body = id(mjOBJ_BODY, "ROBOT" + s);
    ASSERT_GE(body, 0) << k;
    int left = id(mjOBJ_JOINT, "left" + s);
    ASSERT_GE(left, 0);
    EXPECT_EQ(model->body_rootid[model->jnt_bodyid[left]], body);
    int motor = id(mjOBJ_ACTUATOR, "left_motor" + s);
    ASSERT_GE(motor, 0);
    EXPECT_EQ(model->actuator_trnid[2 * motor], left);
    int touch = id(mjOBJ_SENSOR, "top_touch" + s);
    ASSERT_GE(touch, 0);
    EXPECT_EQ(model->sensor_objid[touch], id(mjOBJ_SITE, "top" + s));
    int speed = id(mjOBJ_SENSOR, "left_speed" + s);
    ASSERT_GE(speed, 0);
    EXPECT_EQ(model->sensor_objid[speed], motor);
    EXPECT_EQ(model->exclude_signature[k] >> 16, body + 1);  // bodies counted from 1
    EXPECT_EQ(model->exclude_signature[k] & 0xFFFF, id(mjOBJ_BODY, "left_wheel" + s) + 1);
  }
  mj_deleteModel(model);

  // The bindings are the robots' and the devices' own, pointed at their copies' elements.
  auto robots = arena::world::load_world(copies_world());
  std::vector<std::string> names;
  for (const auto& robot : robots.robots) names.push_back(robot.name);
  EXPECT_EQ(names, (std::vector<std::string>{"wheels_100_100_0", "wheels_100_100_1",
                                             "wheels_100_100_2", "wheels_100_100_3", "callback_0",
                                             "callback_1", "callback_2"}));
  for (const auto& robot : robots.robots) {
    if (robot.name.rfind("wheels", 0) != 0) continue;
    ASSERT_EQ(robot.devices.size(), 1u);
    EXPECT_EQ(robot.devices[0]->name(), "bumper");
  }
}

// The copies run their program under their own names: the printing ones print with their own
// prefix, and each wheeled copy drives its own wheels (a setting for one of them stops it alone).
TEST(RobotCopies, RunTheirProgramsUnderTheirOwnNames) {
  auto run = run_world(copies_world(), 0.5, true, "--set wheels_100_100_1.args=0,0");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (int k = 0; k < 3; ++k) {
    auto lines = run.console_lines("callback_" + std::to_string(k));
    ASSERT_FALSE(lines.empty()) << k;
    EXPECT_EQ(lines.front(), "reset");
  }
  EXPECT_TRUE(run.console_lines("callback").empty());
  for (int k = 0; k < 4; ++k) {
    auto records = run.robot("wheels_100_100_" + std::to_string(k));
    ASSERT_GE(records.size(), 2u) << k;
    double moved =
        std::hypot(records.back()["x"].get<double>() - records.front()["x"].get<double>(),
                   records.back()["y"].get<double>() - records.front()["y"].get<double>());
    // Speed 100 x 0.08 rad/s on wheels of 2 cm: 16 cm/s, some 6 cm in the run's last 0.44 s.
    if (k == 1)
      EXPECT_LT(moved, 0.005) << k;
    else
      EXPECT_GT(moved, 0.04) << k;
  }
  EXPECT_TRUE(run.robot("wheels_100_100").empty());
}

struct BadCopies {
  const char* name;
  std::string from;  // replaced in copies.xml by to
  std::string to;
  std::string expected;
  std::string at = "\"copies:";  // the copies text whose line the message names: the first
  friend void PrintTo(const BadCopies& c, std::ostream* out) { *out << c.name; }
};

class BadCopiesWorlds : public ::testing::TestWithParam<BadCopies> {};

TEST_P(BadCopiesWorlds, NameTheFileTheLineTheElementAndTheProblem) {
  const BadCopies& c = GetParam();
  auto file = variant(c.name, c.from, c.to);
  std::string message = arena::testing::expect_load_error(file, c.expected);
  // The line of the copies text (the variants keep the first one first).
  std::string text = file_text(file);
  auto at = text.find(c.at);
  ASSERT_NE(at, std::string::npos);
  auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
  EXPECT_NE(message.find(":" + std::to_string(line) + ":"), std::string::npos) << message;
  auto run = run_world(file, 0.1, true);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
  EXPECT_TRUE(run.console.empty());
}

BadCopies bad_data(const char* name, const std::string& data, const std::string& expected) {
  return {name, wheels_copies, R"(<text name="copies:wheels_100_100" data=")" + data + R"("/>)",
          expected};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCopiesWorlds,
    ::testing::Values(
        bad_data("no_count", "region=0,0,1,1",
                 "custom text 'copies:wheels_100_100': missing key 'count'"),
        bad_data("zero_count", "count=0 region=0,0,1,1", "count 0: a robot has at least one copy"),
        bad_data("no_region", "count=2", "missing key 'region'"),
        bad_data("empty_region", "count=2 region=1,0,0,1", "expected x0,y0,x1,y1 with x0 < x1"),
        bad_data("unknown_key", "count=2 region=0,0,1,1 rows=2",
                 "unknown key 'rows' (expected count, layout, region, spacing, footprint, seed)"),
        bad_data("unknown_layout", "count=2 region=0,0,1,1 layout=ring",
                 "layout 'ring': expected grid or random"),
        bad_data("seed_of_grid", "count=2 region=0,0,1,1 seed=3",
                 "a seed places random copies (layout=random)"),
        bad_data("overlapping_spacing", "count=2 region=0,0,1,1 spacing=0.1",
                 "spacing 0.1 m is less than robot 'wheels_100_100''s footprint, 0.12 m across"),
        // 0.5 m less two footprints is 0.38 m: two grid points of 0.2 m each way.
        bad_data("grid_region_too_small", "count=5 region=0,0,0.5,0.5 spacing=0.2",
                 "region 0.5 by 0.5 m holds at most 4 copies of wheels_100_100 (grid layout, "
                 "footprint 0.12 m across, spacing 0.2 m), not 5"),
        bad_data("narrower_than_the_robot", "count=1 region=0,0,0.1,1",
                 "region 0.1 by 1 m holds at most 0 copies"),
        bad_data("random_region_too_small", "count=10 layout=random region=0,0,0.5,0.5 spacing=0.2",
                 "region 0.5 by 0.5 m holds at most 9 copies of wheels_100_100 (random layout"),
        bad_data("random_places_not_found", "count=9 layout=random region=0,0,0.5,0.5 spacing=0.2",
                 "random places: "),
        BadCopies{"unknown_robot", wheels_copies,
                  R"(<text name="copies:wheel_100_100" data="count=2 region=0,0,1,1"/>)",
                  "no robot is named 'wheel_100_100'; did you mean 'wheels_100_100'? (the "
                  "robots: wheels_100_100, callback)"},
        BadCopies{"no_body", wheels_copies,
                  R"(<text name="robot:ghost" data="program=wheel_probe"/>
    <text name="copies:ghost" data="count=2 region=0,0,1,1"/>)",
                  "robot 'ghost' has no body to copy"},
        BadCopies{"supervisor", wheels_copies,
                  R"(<text name="robot:boss" data="program=wheel_probe supervisor=true"/>
    <text name="copies:boss" data="count=2 region=0,0,1,1"/>)",
                  "robot 'boss' is a supervisor: a world has one, not copies of it"},
        BadCopies{"name_taken", R"(<body name="PROBE")",
                  R"(<body name="left_wheel_2" pos="2 0 0.1"><geom size="0.1"/></body>
    <body name="PROBE")",
                  "copy 2 of robot 'wheels_100_100' would take the name 'left_wheel_2', which "
                  "<body> at line"},
        BadCopies{"keyframe", "<contact>", "<keyframe><key time=\"1\"/></keyframe>\n  <contact>",
                  "a world with a <keyframe> holds no copies"},
        // A count is bounded before anything is made of it, and the bound is said.
        bad_data("count_beyond_the_bound", "count=2147483647 region=-1e6,-1e6,1e6,1e6",
                 "count 2147483647: a world holds at most 100000 copies"),
        bad_data("count_one_beyond_the_bound", "count=100001 region=-1e6,-1e6,1e6,1e6",
                 "count 100001: a world holds at most 100000 copies"),
        bad_data("count_not_whole", "count=2.5 region=0,0,1,1",
                 "key 'count': expected a whole number"),
        BadCopies{
            "copies_together_beyond_the_bound", wheels_copies,
            R"(<text name="copies:wheels_100_100" data="count=99998 region=-1e6,-1e6,1e6,1e6"/>)",
            "count 3: the world's copies texts would make 100001 copies together, and a world "
            "holds at most 100000",
            "\"copies:callback\""},
        // What the region holds is said before each copy's names are looked up.
        BadCopies{"region_too_small_and_a_name_taken", wheels_copies,
                  R"(<text name="robot:wheels_100_100_2" data="program=wheel_probe"/>
    <text name="copies:wheels_100_100" data="count=5 region=0,0,0.5,0.5 spacing=0.2"/>)",
                  "region 0.5 by 0.5 m holds at most 4 copies of wheels_100_100"},
        BadCopies{"device_name_taken", wheels_copies, wheels_copies + R"(
    <text name="device:wheels_100_100_3:bumper" data="kind=touch geom=probe_box"/>)",
                  "copy 3 of robot 'wheels_100_100' would take the name "
                  "'device:wheels_100_100_3:bumper', which <text> at line"},
        // A copy is not copied again, whichever way it would be measured or placed, and whichever
        // text comes first.
        BadCopies{"copy_of_a_copy_measured", wheels_copies, wheels_copies + R"(
    <text name="copies:wheels_100_100_0" data="count=2 region=1,1,2,2"/>)",
                  "robot 'wheels_100_100_0' is a copy that copies:wheels_100_100 at line 63 makes, "
                  "and a copy cannot itself be copied: copy robot 'wheels_100_100' instead",
                  "\"copies:wheels_100_100_0\""},
        BadCopies{"copy_of_a_copy_at_random", wheels_copies, wheels_copies + R"(
    <text name="copies:wheels_100_100_3" data="count=2 layout=random region=1,1,2,2 footprint=0.06"/>)",
                  "robot 'wheels_100_100_3' is a copy that copies:wheels_100_100 at line 63 makes",
                  "\"copies:wheels_100_100_3\""},
        BadCopies{"copy_of_a_copy_on_a_grid", wheels_copies, wheels_copies + R"(
    <text name="copies:wheels_100_100_1" data="count=2 region=1,1,2,2 footprint=0.06"/>)",
                  "robot 'wheels_100_100_1' is a copy that copies:wheels_100_100 at line 63 makes",
                  "\"copies:wheels_100_100_1\""},
        BadCopies{
            "copy_of_a_copy_before_its_original", wheels_copies,
            R"(<text name="copies:wheels_100_100_0" data="count=2 region=1,1,2,2"/>
    )" + wheels_copies,
            "robot 'wheels_100_100_0' is a copy that copies:wheels_100_100 at line 64 makes"}),
    arena::testing::case_name);

// A stop request (Ctrl-C) made while a world loads ends the load, with or without copies in it.
class StoppedLoads : public ::testing::TestWithParam<const char*> {};

TEST_P(StoppedLoads, EndBeforeTheWorldIsMade) {
  std::filesystem::path world = source_directory() / GetParam();
  arena::host::request_stop();
  try {
    arena::world::load_world(world);
    ADD_FAILURE() << world << ": the world loaded";
  } catch (const arena::world::LoadStopped& stopped) {
    EXPECT_EQ(std::string(stopped.what()),
              world.string() + ": the load was stopped before the run began");
  }
  arena::host::clear_stop_request();
  // The next load, asked for no stop, goes on.
  EXPECT_FALSE(arena::world::load_world(world).robots.empty());
}

INSTANTIATE_TEST_SUITE_P(Worlds, StoppedLoads,
                         ::testing::Values("tests/worlds/copies.xml", "worlds/bumper_escape.xml",
                                           "worlds/swarm.xml"),
                         [](const auto& info) {
                           // The world's file name, without its folder and extension.
                           return std::filesystem::path(info.param).stem().string();
                         });

// The processor time that a process has taken, in seconds.
double processor_seconds(pid_t pid) {
  std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long user = 0, system = 0;
  // utime and stime are fields 14 and 15; the rest begins at field 3.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoll(field);
    if (i == 15) system = std::stoll(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Twenty thousand robots take MuJoCo long to compile: a Ctrl-C while arena loads them (it has
// taken half a second of processor time: its stop handlers are in place) ends arena at once,
// saying so, a run cut short.
TEST(RobotCopies, ACtrlCWhileAWorldLoadsEndsArena) {
  std::string text = file_text(source_directory() / "worlds/swarm.xml");
  auto start = text.find("<text name=\"copies:robot\"");
  text.replace(
      start, text.find("/>", start) + 2 - start,
      R"(<text name="copies:robot" data="count=20000 region=-12,-12,12,12 spacing=0.14"/>)");
  auto world = write_temporary("crowd.xml", text);
  auto output = write_temporary("crowd.txt", "");
  arena::testing::ArenaJob arena({"run", world.string(), "--duration", "1"}, output);
  ASSERT_TRUE(arena::testing::eventually([&] { return processor_seconds(arena.pid()) > 0.5; }));
  ::kill(-arena.pid(), SIGINT);
  EXPECT_EQ(arena.wait_for_exit(), 1) << read_file(output);
  std::string said = read_file(output);
  EXPECT_NE(said.find("arena: stopped"), std::string::npos) << said;
  EXPECT_EQ(said.find("[robot_"), std::string::npos) << said;
}

// Lengths far below the region's (a spacing of 1e-200 m, or of a micrometre in a region 2000 km
// across) fit more copies in it than any count; the copies stand in the region, each the spacing
// from the others as far as the region's coordinates tell.
struct NarrowLayout {
  const char* name;
  bool random;
  double low, high;  // of the region, along x and y
  double footprint, spacing;
  friend void PrintTo(const NarrowLayout& c, std::ostream* out) { *out << c.name; }
};

class NarrowLayouts : public ::testing::TestWithParam<NarrowLayout> {};

TEST_P(NarrowLayouts, HoldEveryCountAndPlaceItInTheRegion) {
  const NarrowLayout& c = GetParam();
  arena::world::CopyLayout layout;
  layout.random = c.random;
  layout.count = 50;
  layout.x0 = layout.y0 = c.low;
  layout.x1 = layout.y1 = c.high;
  layout.footprint = c.footprint;
  layout.spacing = c.spacing;
  EXPECT_GE(arena::world::copy_capacity(layout), arena::world::most_copies);
  std::string problem;
  auto places = arena::world::place_copies(layout, "narrow", "narrow.xml", problem);
  EXPECT_EQ(problem, "");
  ASSERT_EQ(places.size(), 50u);
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_GE(places[i].x, c.low) << i;
    EXPECT_LE(places[i].x, c.high) << i;
    EXPECT_GE(places[i].y, c.low) << i;
    EXPECT_LE(places[i].y, c.high) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), c.spacing - 1e-9)
          << i << " and " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NarrowLayouts,
                         ::testing::Values(NarrowLayout{"grid_tiny", false, 0, 1, 1e-200, 1e-200},
                                           NarrowLayout{"random_tiny", true, 0, 1, 1e-200, 1e-200},
                                           NarrowLayout{"grid_wide", false, -1e6, 1e6, 1e-7, 1e-6},
                                           NarrowLayout{"random_wide", true, -1e6, 1e6, 1e-7,
                                                        1e-6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The shipped swarm: every one of its 200 robots gets its name and runs its program.
TEST(SwarmWorld, EveryRobotGetsItsNameAndRuns) {
  auto run = run_world(source_directory() / "worlds/swarm.xml", 0.2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (int k = 0; k < 200; ++k) {
    auto records = run.robot("robot_" + std::to_string(k));
    ASSERT_FALSE(records.empty()) << k;
    // bumper_escape drives ahead at speed 100 unless its bumper is touched.
    const auto& wheels = records.back()["wheels"];
    EXPECT_NE(wheels[0].get<int>(), 0) << k;
  }
  EXPECT_TRUE(run.robot("robot_200").empty());
  EXPECT_TRUE(run.robot("robot").empty());
}

// The shipped swarm with one of its casters named robot_caster (it rests on the floor: a touch
// sensor on it reads 1 from the first step), and without the copies text's seed when seeded is
// false. The swarm places its robot from bumper_disc: it places a variant of the model instead,
// whose front caster is named caster.
std::filesystem::path swarm_variant(const std::string& name, bool seeded) {
  std::string model = file_text(source_directory() / "robots/bumper_disc.xml");
  const std::string caster = R"(<geom class="caster" pos="0.025 0 -0.02"/>)";
  EXPECT_NE(model.find(caster), std::string::npos);
  model.replace(model.find(caster), caster.size(),
                R"(<geom name="caster" class="caster" pos="0.025 0 -0.02"/>)");
  auto named = write_temporary(name + "_model.xml", model);
  arena::testing::Replacements replacements = {
      {"model=bumper_disc ", "model=" + named.string() + " "}};
  if (!seeded) replacements.push_back({" seed=26", ""});
  return arena::testing::world_variant(source_directory() / "worlds/swarm.xml", name + ".xml",
                                       replacements);
}

// Settings of the robot that a copies text copies reach every copy; settings of the copies text
// change the copies it makes. wheel_probe drives at the speeds its arguments give; bumper_escape
// starts at 100, 100.
struct SwarmSetting {
  const char* name;
  std::string settings;
  int robots;                 // how many the run has: robot_0 .. robot_{robots-1}
  std::array<int, 2> wheels;  // what each copy's first step asks of its wheels
  // Each copy's bumper at the first step, when not -1 (the swarm's first layout has copies beside
  // pillars, which their bumpers touch).
  int touch = -1;
  std::string other = "";  // a copy that asks other_wheels instead
  std::array<int, 2> other_wheels = {0, 0};
  friend void PrintTo(const SwarmSetting& c, std::ostream* out) { *out << c.name; }
};

class SwarmSettings : public ::testing::TestWithParam<SwarmSetting> {};

TEST_P(SwarmSettings, ReachEveryCopy) {
  const SwarmSetting& c = GetParam();
  auto run = run_world(swarm_variant("swarm_settings", true), 0.1, false, c.settings);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (int k = 0; k < c.robots; ++k) {
    std::string robot = "robot_" + std::to_string(k);
    auto records = run.robot(robot);
    ASSERT_FALSE(records.empty()) << robot;
    std::array<int, 2> wheels = robot == c.other ? c.other_wheels : c.wheels;
    EXPECT_EQ(records.front()["wheels"][0].get<int>(), wheels[0]) << robot;
    EXPECT_EQ(records.front()["wheels"][1].get<int>(), wheels[1]) << robot;
    if (c.touch >= 0) {
      EXPECT_EQ(records.front()["touch"]["bumper"].get<int>(), c.touch) << robot;
    }
  }
  EXPECT_TRUE(run.robot("robot_" + std::to_string(c.robots)).empty());
  EXPECT_TRUE(run.robot("robot").empty());
}

const std::string probe = "--set robot.program=wheel_probe ";

INSTANTIATE_TEST_SUITE_P(
    Cases, SwarmSettings,
    ::testing::Values(
        SwarmSetting{"args_of_every_copy", probe + "--set robot.args=37,-37", 200, {37, -37}},
        SwarmSetting{"count_of_the_copies", "--set copies:robot.count=50", 50, {100, 100}},
        SwarmSetting{
            "count_and_args", probe + "--set copies:robot.count=7 --set robot.args=5,9", 7, {5, 9}},
        // In the order given: a copy's own setting after the robot's wins for that copy...
        SwarmSetting{"a_copy_after_all",
                     probe + "--set robot.args=37,-37 --set robot_7.args=5,5",
                     200,
                     {37, -37},
                     -1,
                     "robot_7",
                     {5, 5}},
        // ... and the robot's after a copy's reaches that copy too.
        SwarmSetting{"all_after_a_copy",
                     probe + "--set robot_7.args=5,5 --set robot.args=37,-37",
                     200,
                     {37, -37}},
        // A device's key naming the robot's geom names each copy's own: a caster, which rests
        // on the floor on wheels (on the planar drive, the chassis glides above it).
        SwarmSetting{"device_of_every_copy",
                     probe + "--set copies:robot.count=20 --set robot.args=1,2 "
                             "--set robot.bumper.geom=robot_caster --set robot.drive=wheels",
                     20,
                     {1, 2},
                     1},
        SwarmSetting{"device_as_written",
                     probe + "--set copies:robot.count=20 --set robot.args=1,2 "
                             "--set robot.drive=wheels",
                     20,
                     {1, 2},
                     0},
        // The drive is rewritten before the bindings are read: the setting reaches it too.
        SwarmSetting{"drive_of_every_copy",
                     probe + "--set copies:robot.count=20 --set robot.args=3,4 "
                             "--set robot.drive=wheels",
                     20,
                     {3, 4}},
        // Wheels named by the robot's actuators drive each copy's own.
        SwarmSetting{"wheels_of_every_copy",
                     probe + "--set copies:robot.count=20 --set robot.args=3,4 "
                             "--set robot.left_wheel=robot_right_motor "
                             "--set robot.right_wheel=robot_left_motor",
                     20,
                     {3, 4}}),
    arena::testing::case_name);

// Each copy's wheels are its own when a setting swaps the robot's: wheel_probe at 40, -40 turns
// every copy one way, and the other way with the wheels swapped.
TEST(SwarmSettings, SwappedWheelsTurnEveryCopyTheOtherWay) {
  auto world = swarm_variant("swarm_swapped", true);
  const std::string settings = probe + "--set copies:robot.count=10 --set robot.args=40,-40";
  auto turned = [&](const std::string& more) {
    auto run = run_world(world, 0.5, false, settings + more);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    std::vector<double> turns;
    for (int k = 0; k < 10; ++k) {
      auto records = run.robot("robot_" + std::to_string(k));
      if (records.size() < 2) return std::vector<double>();
      double turn = records.back()["yaw"].get<double>() - records.front()["yaw"].get<double>();
      turns.push_back(std::remainder(turn, 2 * M_PI));
    }
    return turns;
  };
  auto plain = turned("");
  auto swapped =
      turned(" --set robot.left_wheel=robot_right_motor --set robot.right_wheel=robot_left_motor");
  ASSERT_EQ(plain.size(), 10u);
  ASSERT_EQ(swapped.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_LT(plain[k], -0.1) << k;  // left ahead, right back: clockwise
    EXPECT_GT(swapped[k], 0.1) << k;
  }
}

// Settings that name what the world lacks, or keys that a binding does not take, are one line
// naming the setting, and the robots of a crowd are listed as a range, not one by one.
struct BadSwarmSetting {
  const char* name;
  std::string settings;
  std::string expected;  // part of the message
  friend void PrintTo(const BadSwarmSetting& c, std::ostream* out) { *out << c.name; }
};

class BadSwarmSettings : public ::testing::TestWithParam<BadSwarmSetting> {};

TEST_P(BadSwarmSettings, AreOneShortLineAndExit2) {
  const BadSwarmSetting& c = GetParam();
  auto run = run_world(swarm_variant("swarm_bad_settings", true), 0.064, true, c.settings);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_LT(run.errors.size(), 500u) << run.errors;
  EXPECT_EQ(run.errors.find("robot_5"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.console.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSwarmSettings,
    ::testing::Values(
        BadSwarmSetting{"unknown_robot", "--set bot.args=0.2",
                        "--set bot.args=0.2: no robot is named 'bot' (the robots: robot_0 ... "
                        "robot_199, 200 copies of 'robot')"},
        BadSwarmSetting{"unknown_device_of_the_copies", "--set robot.bumpr.kind=touch",
                        "--set robot.bumpr.kind=touch: the copies of robot 'robot' have no device "
                        "'bumpr'"},
        BadSwarmSetting{"unknown_key_of_the_copies", "--set robot.colour=3",
                        "custom text 'robot:robot_0': --set robot.colour=3: this binding takes no "
                        "key 'colour'"},
        BadSwarmSetting{"unknown_key_of_their_device", "--set robot.bumper.colour=3",
                        "custom text 'device:robot_0:bumper': --set robot.bumper.colour=3: this "
                        "binding takes no key 'colour'"},
        BadSwarmSetting{"unknown_copies_text", "--set copies:bot.count=3",
                        "--set copies:bot.count=3: the world has no custom text 'copies:bot' (its "
                        "copies texts: copies:robot"},
        BadSwarmSetting{"a_device_of_the_copies_text", "--set copies:robot.bumper.geom=bumper",
                        "the world has no custom text 'copies:robot.bumper'"},
        BadSwarmSetting{"unknown_key_of_the_copies_text", "--set copies:robot.rows=3",
                        "custom text 'copies:robot': --set copies:robot.rows=3: this binding takes "
                        "no key 'rows' (it takes count, layout, region, spacing, footprint, seed)"},
        BadSwarmSetting{"a_count_too_large", "--set copies:robot.count=100001",
                        "count 100001: a world holds at most 100000 copies"},
        BadSwarmSetting{"a_count_too_many_for_the_region", "--set copies:robot.count=400",
                        "random places: "},
        BadSwarmSetting{"a_count_removed", "--set copies:robot.count=",
                        "custom text 'copies:robot': missing key 'count'"},
        BadSwarmSetting{"a_seed_of_a_grid", "--set copies:robot.layout=grid",
                        "a seed places random copies (layout=random)"},
        BadSwarmSetting{"an_element_the_robot_lacks", "--set robot.bumper.geom=nothing",
                        "custom text 'device:robot_0:bumper': no geom named 'nothing'"}),
    arena::testing::case_name);

// A message's list of robots: those written by name, the first eight of them, then each robot's
// copies as a range with their count.
struct RobotList {
  const char* name;
  std::vector<std::string> robots;
  std::vector<arena::world::RobotCopies> copies;
  std::string expected;
  friend void PrintTo(const RobotList& c, std::ostream* out) { *out << c.name; }
};

class RobotLists : public ::testing::TestWithParam<RobotList> {};

TEST_P(RobotLists, NameFewRobotsAndSummariseCopies) {
  const RobotList& c = GetParam();
  EXPECT_EQ(arena::world::robot_list(c.robots, c.copies), c.expected);
}

std::vector<std::string> numbered(const std::string& robot, int count) {
  std::vector<std::string> names;
  for (int k = 0; k < count; ++k) names.push_back(robot + "_" + std::to_string(k));
  return names;
}

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RobotLists,
    ::testing::Values(
        RobotList{"none", {}, {}, "none"},
        RobotList{"by_name", {"scout", "boss"}, {}, "scout, boss"},
        RobotList{"copies",
                  numbered("bot", 150),
                  {{"bot", 150, {}}},
                  "bot_0 ... bot_149, 150 copies of 'bot'"},
        RobotList{"one_copy", numbered("bot", 1), {{"bot", 1, {}}}, "bot_0, 1 copy of 'bot'"},
        RobotList{
            "two_copies", numbered("bot", 2), {{"bot", 2, {}}}, "bot_0, bot_1, 2 copies of 'bot'"},
        RobotList{
            "copies_among_robots_by_name",
            joined(joined({"scout"}, numbered("bot", 30)), joined({"boss"}, numbered("ant", 4))),
            {{"bot", 30, {}}, {"ant", 4, {}}},
            "scout, boss; bot_0 ... bot_29, 30 copies of 'bot'; ant_0 ... ant_3, 4 copies of "
            "'ant'"},
        // A robot written by name beyond the copies' count is no copy.
        RobotList{"beyond_the_count",
                  {"bot_0", "bot_1", "bot_7"},
                  {{"bot", 2, {}}},
                  "bot_7; bot_0, bot_1, 2 copies of 'bot'"},
        RobotList{"many_by_name",
                  numbered("r", 12),
                  {},
                  "r_0, r_1, r_2, r_3, r_4, r_5, r_6, r_7 "
                  "and 4 more"}),
    arena::testing::case_name);

// Copies without a seed of their own start where the run's --seed places them; a seed of the
// copies text, written in the file or set, wins over it.
struct StartLayout {
  const char* name;
  bool seeded;        // the file's copies text has its seed
  std::string first;  // the two runs' settings
  std::string second;
  bool alike;  // the two start the same
  friend void PrintTo(const StartLayout& c, std::ostream* out) { *out << c.name; }
};

class StartLayouts : public ::testing::TestWithParam<StartLayout> {};

TEST_P(StartLayouts, FollowTheRunsSeedUnlessTheCopiesHaveTheirOwn) {
  const StartLayout& c = GetParam();
  auto world = swarm_variant(std::string("swarm_start_") + c.name, c.seeded);
  // Where each of the 200 copies stands at its first step.
  auto starts = [&](const std::string& settings) {
    auto run = run_world(world, 0.1, false, settings);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    std::vector<std::pair<double, double>> places;
    for (int k = 0; k < 200; ++k) {
      auto records = run.robot("robot_" + std::to_string(k));
      if (records.empty()) return std::vector<std::pair<double, double>>();
      places.emplace_back(records.front()["x"].get<double>(), records.front()["y"].get<double>());
    }
    return places;
  };
  auto first = starts(c.first);
  auto second = starts(c.second);
  ASSERT_EQ(first.size(), 200u);
  ASSERT_EQ(second.size(), 200u);
  int moved = 0;
  for (std::size_t k = 0; k < first.size(); ++k) moved += first[k] != second[k];
  EXPECT_EQ(moved, c.alike ? 0 : 200);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLayouts,
    ::testing::Values(
        StartLayout{"two_seeds", false, "--seed 1", "--seed 2", false},
        StartLayout{"one_seed", false, "--seed 5", "--seed 5", true},
        StartLayout{"the_default_seed", false, "", "--seed 1", true},
        StartLayout{"the_file_seed_wins", true, "--seed 1", "--seed 2", true},
        StartLayout{"a_set_seed_wins", false, "--seed 1 --set copies:robot.seed=4",
                    "--seed 2 --set copies:robot.seed=4", true},
        StartLayout{"the_file_seed_removed", true, "--seed 1 --set copies:robot.seed=",
                    "--seed 2 --set copies:robot.seed=", false},
        StartLayout{"the_file_seed_set_anew", true, "--set copies:robot.seed=27", "", false}),
    arena::testing::case_name);

}  // namespace

namespace {

// Pixels of a picture in the path colour (a strong blue), and those only tinted by it.
struct PathPixels {
  int strong = 0, faint = 0;
};

PathPixels path_pixels(const std::filesystem::path& picture) {
  auto raw = arena::testing::png_pixels(file_text(picture), 1024, 1024);
  PathPixels pixels;
  for (int row = 0; row < 1024; ++row)
    for (int column = 0; column < 1024; ++column) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
      if (rgb[2] > 150 && rgb[0] < 80 && rgb[1] < 140)
        ++pixels.strong;
      else if (rgb[2] > rgb[0] + 30)
        ++pixels.faint;
    }
  return pixels;
}

// A world of more than 32 robots draws their paths thin and faint: 29 wheeled copies and the 3
// printing ones (32 robots) leave strong blue paths, one copy more only tinted ones.
TEST(SwarmPicture, ACrowdsPathsAreThinAndFaint) {
  auto picture_of = [](int copies) {
    auto world =
        with_wheels_copies("crowd_" + std::to_string(copies),
                           "count=" + std::to_string(copies) + " region=-1.5,-1.5,0,0 spacing=0.2");
    auto picture = write_temporary("crowd_" + std::to_string(copies) + ".png", "");
    auto run = run_world(world, 2, false, "--picture '" + picture.string() + "'");
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    return path_pixels(picture);
  };
  PathPixels few = picture_of(29);
  PathPixels crowd = picture_of(30);
  EXPECT_GT(few.strong, 1000);
  // What stays strong in the crowd's picture is the dots where the robots started.
  EXPECT_LT(crowd.strong, few.strong / 5);
  EXPECT_GT(crowd.faint, 300);
}

// A copy's position sensors read its own wheels: the joint a binding names is the copy's, as its
// sites, geoms and motors are. The odometry robot's three copies drive their squares, each of its
// encoders turning with its wheel.
TEST(RobotCopies, PointTheirEncodersAtTheirOwnWheels) {
  auto world = arena::testing::shipped_world_with_copies(
      "odometry_square.xml", "robot", "count=3 region=-0.4,-0.2,0.4,0.2 spacing=0.25");
  auto run = run_world(world, 2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (int k = 0; k < 3; ++k) {
    auto records = run.robot("robot_" + std::to_string(k));
    ASSERT_FALSE(records.empty()) << k;
    const nlohmann::json& last = records.back();
    ASSERT_TRUE(last.contains("position_sensors")) << last.dump();
    for (const char* encoder : {"left_encoder", "right_encoder"})
      EXPECT_GT(last["position_sensors"][encoder].get<double>(), 1) << k << " " << encoder;
  }
}

}  // namespace
