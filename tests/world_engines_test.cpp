// The two engines of planar worlds (arena/world/physics/planar_engine.h): Box2D drives a robot as
// MuJoCo's planar drive does (straight, on the spot, in a curve, with its encoders), pushes a loose
// box, stops two robots head-on, fires bumpers in a swarm, runs the same twice, holds ten thousand
// robots' data in little memory, places MuJoCo's bodies only for what reads them, and refuses a
// world with a body that is not planar, naming it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "arena/world/loading/engine_choice.h"
#include "arena/world/loading/physics_buffers.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/world.h"
#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using arena::world::Engine;
using nlohmann::json;

constexpr const char* box2d = "--engine box2d";

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// tests/worlds/wheels.xml's robot on the planar drive at wheel_probe's speeds, with an encoder on
// each wheel.
std::filesystem::path planar_robot_world(int left, int right) {
  std::string name = "wheels_" + std::to_string(left) + "_" + std::to_string(right);
  std::string world =
      replace_all(read_file(source_directory() / "tests/worlds/wheels.xml"), "NAME", name);
  world = replace_all(world, "speed_unit=0.08\"", "speed_unit=0.08 drive=planar\"");
  world = replace_all(world, "</custom>",
                      "<text name=\"device:" + name +
                          ":left_encoder\" data=\"kind=position joint=left\"/>"
                          "<text name=\"device:" +
                          name + ":right_encoder\" data=\"kind=position joint=right\"/></custom>");
  return write_temporary(name + "_planar.xml", world);
}

struct Drive {
  const char* name;
  int left, right;
  friend void PrintTo(const Drive& c, std::ostream* out) {
    *out << c.name << " (" << c.left << ", " << c.right << ")";
  }
};

class EnginesDrive : public ::testing::TestWithParam<Drive> {};

// Alone on the floor, a robot's physics is its drive's law on both engines, integrated alike
// (velocities first, then positions): the two differ by Box2D's single precision alone. Over four
// seconds: place within 1 mm, heading within 1 mrad, each encoder within 0.01 rad of MuJoCo's.
TEST_P(EnginesDrive, Box2DDrivesTheRobotAsMuJoCosPlanarDriveDoes) {
  const Drive& c = GetParam();
  std::filesystem::path world = planar_robot_world(c.left, c.right);
  auto mujoco = run_world(world, 4);
  auto planar = run_world(world, 4, false, box2d);
  ASSERT_EQ(mujoco.exit_code, 0) << mujoco.errors;
  ASSERT_EQ(planar.exit_code, 0) << planar.errors;
  ASSERT_EQ(mujoco.records.size(), 62u);
  ASSERT_EQ(planar.records.size(), 62u);
  const json& last = mujoco.records.back();
  // It drove: away from the start, or round on the spot.
  EXPECT_GT(std::hypot(last["x"].get<double>(), last["y"].get<double>()) +
                std::abs(std::remainder(last["yaw"].get<double>() - M_PI / 6, 2 * M_PI)),
            0.3);
  for (std::size_t i = 0; i < mujoco.records.size(); ++i) {
    const json& a = mujoco.records[i];
    const json& b = planar.records[i];
    SCOPED_TRACE(a.dump() + "\n" + b.dump());
    EXPECT_LT(std::hypot(a["x"].get<double>() - b["x"].get<double>(),
                         a["y"].get<double>() - b["y"].get<double>()),
              1e-3);
    EXPECT_LT(std::abs(std::remainder(a["yaw"].get<double>() - b["yaw"].get<double>(), 2 * M_PI)),
              1e-3);
    for (const char* encoder : {"left_encoder", "right_encoder"})
      EXPECT_NEAR(a["position_sensors"][encoder].get<double>(),
                  b["position_sensors"][encoder].get<double>(), 0.01)
          << encoder;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, EnginesDrive,
                         ::testing::Values(Drive{"straight", 100, 100}, Drive{"spin", -80, 80},
                                           Drive{"curve", 100, 60}, Drive{"back", -40, -50}),
                         arena::testing::case_name);

struct Path {
  std::vector<json> records;
  double x(std::size_t i) const { return records[i]["x"].get<double>(); }
  double y(std::size_t i) const { return records[i]["y"].get<double>(); }
};

// tests/worlds/planar.xml for three seconds on both engines.
class EnginesPlanarWorld : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (bool on_box2d : {false, true}) {
      auto run = run_world(source_directory() / "tests/worlds/planar.xml", 3, false,
                           on_box2d ? box2d : "");
      ASSERT_EQ(run.exit_code, 0) << run.errors;
      for (const char* name : {"pusher", "box", "west", "east"})
        paths(on_box2d)[name] = {run.robot(name)};
    }
  }
  static std::map<std::string, Path>& paths(bool on_box2d) {
    static std::map<std::string, Path> all[2];
    return all[on_box2d];
  }
};

// The box slides ahead of the robot that pushes it, never inside it, at least as far as on MuJoCo
// and at most 25% farther. Pushing a box of 50 g on a floor of friction 1 takes 0.49 N, so the
// pushing robot's motors (F = 4 N - 25 N s/m w per wheel) hold it at 15 cm/s: about 0.41 m in the
// 2.7 s after they meet. On Box2D the box's friction is a joint of exactly mu m g and it goes
// 0.37 m; MuJoCo's soft contacts of its four corners with the floor hold it back more (0.32 m).
TEST_F(EnginesPlanarWorld, ARobotPushesALooseBoxOnBox2D) {
  const Path& pusher = paths(true)["pusher"];
  const Path& box = paths(true)["box"];
  const Path& mujoco_box = paths(false)["box"];
  ASSERT_EQ(box.records.size(), 46u);
  std::size_t last = box.records.size() - 1;
  double pushed = box.x(last) - box.x(0);
  EXPECT_GT(pushed, 0.25);
  double on_mujoco = mujoco_box.x(last) - mujoco_box.x(0);
  EXPECT_GE(pushed, on_mujoco);
  EXPECT_LE(pushed, 1.25 * on_mujoco);
  for (std::size_t i = 0; i < box.records.size(); ++i) {
    // Ahead by the chassis' radius and the box's half depth, less Box2D's contact slop.
    EXPECT_GT(box.x(i) - pusher.x(i), 0.055 - 0.001) << box.records[i].dump();
    EXPECT_LT(std::abs(box.y(i)), 0.01) << box.records[i].dump();
  }
  EXPECT_EQ(pusher.records[last]["contacts"], json::array({"box"}));
  // Where they touch, the box's face meets the chassis where the geoms' surfaces are: Box2D's
  // polygon skin (1 mm) is taken off the box, which leaves its contact slop (under 0.3 mm).
  double nearest = 1;
  for (std::size_t i = 0; i < box.records.size(); ++i)
    nearest = std::min(nearest, box.x(i) - pusher.x(i));
  EXPECT_NEAR(nearest, 0.055, 3e-4);
}

// MuJoCo's rule for a contact's friction, which Box2D's contacts take: the geom of higher
// priority decides (a caster of condim 1 slides), else the larger of the two.
TEST(Engines, ContactsTakeMuJoCosFriction) {
  arena::world::WorldFile file =
      arena::world::load_world(source_directory() / "tests/worlds/planar.xml");
  const mjModel* model = file.model.get();
  auto geom = [&](const char* name) { return mj_name2id(model, mjOBJ_GEOM, name); };
  int caster = -1;
  for (int g = 0; g < model->ngeom; ++g)
    if (model->geom_condim[g] == 1) caster = g;
  ASSERT_GE(caster, 0);
  int chassis = -1;
  for (int g = 0; g < model->ngeom; ++g)
    if (model->geom_type[g] == mjGEOM_CYLINDER) chassis = g;
  EXPECT_DOUBLE_EQ(arena::world::contact_friction(model, geom("box"), geom("floor")), 1);
  EXPECT_DOUBLE_EQ(arena::world::contact_friction(model, geom("floor"), geom("box")), 1);
  EXPECT_DOUBLE_EQ(arena::world::contact_friction(model, caster, geom("floor")), 0);
  EXPECT_DOUBLE_EQ(arena::world::contact_friction(model, geom("box"), chassis), 1);
  EXPECT_TRUE(arena::world::can_touch(model, geom("box"), chassis));
  EXPECT_FALSE(arena::world::can_touch(model, chassis, geom("floor")));
}

// Two robots driven head-on meet in the middle and stand there, pushing, as on MuJoCo.
TEST_F(EnginesPlanarWorld, TwoRobotsHeadOnStopAgainstEachOtherOnBox2D) {
  const Path& west = paths(true)["west"];
  const Path& east = paths(true)["east"];
  ASSERT_EQ(west.records.size(), 46u);
  std::size_t last = west.records.size() - 1;
  for (std::size_t i = 0; i < west.records.size(); ++i) {
    // Two chassis of 3.5 cm radius: never closer than their sum, less Box2D's contact slop.
    EXPECT_GT(east.x(i) - west.x(i), 0.07 - 0.001) << west.records[i].dump();
    EXPECT_NEAR(west.y(i), 0.5, 1e-3);
  }
  EXPECT_NEAR(west.x(last) + east.x(last), 0, 1e-3);
  EXPECT_NEAR(west.x(last), paths(false)["west"].x(last), 2e-3);
  EXPECT_LT(std::abs(west.x(last) - west.x(last - 10)), 1e-4);
  EXPECT_EQ(west.records[last]["contacts"], json::array({"east"}));
  EXPECT_EQ(east.records[last]["contacts"], json::array({"west"}));
}

// The command line that runs worlds/swarm.xml with so many copies of its robot on Box2D.
std::string swarm_of(int copies) {
  return std::string(box2d) + " --set copies:robot.count=" + std::to_string(copies);
}

std::filesystem::path swarm() {
  return source_directory() / "worlds/swarm.xml";
}

// In the swarm arena on Box2D, bumpers fire against walls, obstacles and each other, and each
// robot whose bumper fired backs off (bumper_escape drives both wheels backwards), as on MuJoCo.
TEST(Engines, SwarmBumpersFireAndTheRobotsBackOffOnBox2D) {
  auto run = run_world(swarm(), 8, false, swarm_of(12));
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  int fired = 0, backed = 0;
  std::map<std::string, bool> touched;
  for (const json& record : run.records) {
    std::string robot = record["robot"];
    if (record["touch"]["bumper"].get<double>() > 0) {
      ++fired;
      touched[robot] = true;
    }
    if (touched[robot] && record["wheels"][0].get<int>() < 0 && record["wheels"][1].get<int>() < 0)
      ++backed;
  }
  EXPECT_GT(fired, 0);
  EXPECT_GT(backed, 0);
  // Every contact a touching bumper reports is with something else.
  for (const json& record : run.records)
    for (const json& other : record["contacts"]) EXPECT_NE(other, record["robot"]);
}

// The same Box2D world run twice records the same bytes.
TEST(Engines, Box2DRunsTheSameTwice) {
  auto first = run_world(swarm(), 4, false, swarm_of(40));
  auto second = run_world(swarm(), 4, false, swarm_of(40));
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  EXPECT_GT(first.recording.size(), 1000u);
  EXPECT_EQ(first.recording, second.recording);
}

// The world's own custom text chooses the engine, and the command line wins over it.
TEST(Engines, TheWorldsTextOrTheCommandLineChoosesTheEngine) {
  std::string text = read_file(source_directory() / "tests/worlds/planar.xml");
  auto world = write_temporary("planar_box2d.xml", replace_all(text, "<custom>",
                                                               "<custom><text name=\"engine\" "
                                                               "data=\"box2d\"/>"));
  EXPECT_EQ(arena::world::load_world(world).engine, Engine::box2d);
  arena::world::WorldParameters mujoco;
  mujoco.engine = Engine::mujoco;
  EXPECT_EQ(arena::world::load_world(world, mujoco).engine, Engine::mujoco);
  EXPECT_EQ(arena::world::load_world(source_directory() / "tests/worlds/planar.xml").engine,
            Engine::mujoco);
  auto by_text = run_world(world, 3);
  auto by_option = run_world(source_directory() / "tests/worlds/planar.xml", 3, false, box2d);
  ASSERT_EQ(by_text.exit_code, 0) << by_text.errors;
  EXPECT_EQ(by_text.recording, by_option.recording);
}

// Two thousand robots on the planar drive: on MuJoCo their contact rows by degrees of freedom
// pass the 2 GB that MuJoCo holds, and the refusal says that Box2D takes them; on Box2D MuJoCo's
// data keeps no room for contacts and takes a few megabytes.
TEST(Engines, TwoThousandPlanarRobotsFitOnBox2D) {
  std::string text = read_file(source_directory() / "worlds/swarm.xml");
  text = replace_all(text,
                     "count=200 layout=random region=-1.4,-1.4,1.4,1.4\n"
                     "                                    spacing=0.14 seed=26",
                     "count=2000 layout=grid region=-5,-5,5,5 spacing=0.2");
  text = replace_all(text, "2.52", "5.52");
  text = replace_all(text, "2.54", "5.54");
  auto world = write_temporary("swarm_2000.xml", text);
  arena::world::WorldParameters on_box2d;
  on_box2d.engine = Engine::box2d;
  arena::world::WorldFile file = arena::world::load_world(world, on_box2d);
  EXPECT_EQ(file.robots.size(), 2000u);
  EXPECT_EQ(file.model->nconmax, 1);
  EXPECT_EQ(file.model->opt.disableflags & mjDSBL_CONTACT, mjDSBL_CONTACT);
  arena::world::BufferSizes sizes{file.model->nconmax, file.model->njmax, file.model->nstack};
  EXPECT_LT(arena::world::data_bytes(file.model.get(), sizes), 100e6);
  arena::world::WorldParameters on_mujoco;
  on_mujoco.engine = Engine::mujoco;
  try {
    arena::world::load_world(world, on_mujoco);
    ADD_FAILURE() << "MuJoCo took two thousand robots";
  } catch (const arena::world::WorldFileError& error) {
    EXPECT_NE(std::string(error.what()).find("--engine box2d"), std::string::npos) << error.what();
  }
}

struct Refusal {
  const char* name;
  const char* world;  // a file of tests/worlds or worlds/
  const char* from;   // replaced in it by to
  const char* to;
  const char* message;  // what the refusal says
  friend void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }
};

class EnginesRefuse : public ::testing::TestWithParam<Refusal> {};

// A world asked to run on Box2D with a body Box2D cannot move is refused before the run (exit
// 2), naming the body or geom and why.
TEST_P(EnginesRefuse, AWorldWithABodyThatIsNotPlanar) {
  const Refusal& c = GetParam();
  std::string text = read_file(source_directory() / c.world);
  ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
  auto world = write_temporary(std::string(c.name) + ".xml", replace_all(text, c.from, c.to));
  auto run = run_world(world, 1, false, box2d);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("engine box2d"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, EnginesRefuse,
    ::testing::Values(
        Refusal{"wheels", "tests/worlds/planar.xml",
                "right_wheel=west_right_motor speed_unit=0.08 drive=planar",
                "right_wheel=west_right_motor speed_unit=0.08 drive=wheels",
                "body 'WEST' (robot 'west') is on drive=wheels: Box2D moves a wheeled robot only "
                "on drive=planar"},
        Refusal{"servo", "tests/worlds/servos.xml", "<mujoco", "<mujoco",
                "Box2D moves only planar robots and loose bodies that slide"},
        Refusal{"ball", "tests/worlds/planar.xml",
                R"(<geom name="box" type="box" size="0.02 0.04 0.02")",
                R"(<geom name="box" type="sphere" size="0.02")",
                "body 'BOX' (robot 'box'): geom 'box' is round along the floor"},
        Refusal{"tall_box", "tests/worlds/planar.xml",
                R"(<body name="BOX" pos="0.1 0 0.02">
      <freejoint/>
      <geom name="box" type="box" size="0.02 0.04 0.02")",
                R"(<body name="BOX" pos="0.1 0 0.1">
      <freejoint/>
      <geom name="box" type="box" size="0.02 0.04 0.1")",
                "body 'BOX' (robot 'box') can tip: its centre of mass is 0.1 m above its base, "
                "more than half its narrowest width (0.04 m)"},
        Refusal{"tilted", "tests/worlds/planar.xml", R"(<body name="BOX" pos="0.1 0 0.02">)",
                R"(<body name="BOX" pos="0.1 0 0.02" euler="20 0 0">)",
                "body 'BOX' (robot 'box') starts tilted"},
        Refusal{"leaning_pillar", "worlds/swarm.xml",
                R"(type="cylinder" pos="1.31 1.16 0.05" size="0.10 0.05")",
                R"(type="cylinder" pos="1.31 1.16 0.05" size="0.10 0.05" euler="30 0 0")",
                "the world's geom 'pillar_1': a cylinder that leans"}),
    arena::testing::case_name);

// A supervisor's move of a loose body sets its Box2D body: the box lands where it is put (turned
// about z as the move's rotation turns it, at the height it is given) and stays there, stopped.
TEST(Engines, ASupervisorMovesALooseBodyOnBox2D) {
  std::string text = read_file(source_directory() / "tests/worlds/planar.xml");
  auto world =
      write_temporary("planar_supervisor.xml",
                      replace_all(text, "</custom>",
                                  "<text name=\"robot:supervisor\" data=\"program=lifecycle_probe "
                                  "supervisor=true\"/></custom>"));
  auto run = run_world(world, 1, false, box2d);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<json> box = run.robot("box");
  ASSERT_FALSE(box.empty());
  EXPECT_NEAR(box.front()["x"].get<double>(), 0.1, 1e-3);
  const json& last = box.back();
  EXPECT_NEAR(last["x"].get<double>(), 1.5, 1e-5) << last.dump();
  EXPECT_NEAR(last["y"].get<double>(), 0.25, 1e-5) << last.dump();
  EXPECT_NEAR(last["z"].get<double>(), -2, 1e-5) << last.dump();
  EXPECT_NEAR(std::abs(last["yaw"].get<double>()), 3.14, 2e-3) << last.dump();
}

// A name that is no engine, in the world's text, is refused naming the text and the engines.
TEST(Engines, AnUnknownEngineIsRefused) {
  std::string text = read_file(source_directory() / "tests/worlds/planar.xml");
  auto world = write_temporary("planar_ode.xml", replace_all(text, "<custom>",
                                                             "<custom><text name=\"engine\" "
                                                             "data=\"ode\"/>"));
  auto run = run_world(world, 1);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(
      run.errors.find("custom text 'engine': unknown engine 'ode' (expected mujoco or box2d)"),
      std::string::npos)
      << run.errors;
}

// worlds/swarm.xml's robot copied count times on a grid over a floor that holds them, with from
// replaced by to in the file.
std::filesystem::path swarm_grid(int count, const std::string& from = "",
                                 const std::string& to = "",
                                 const std::string& region = "-2.4,-2.4,2.4,2.4") {
  std::string text = read_file(source_directory() / "worlds/swarm.xml");
  text = replace_all(
      text,
      "count=200 layout=random region=-1.4,-1.4,1.4,1.4\n"
      "                                    spacing=0.14 seed=26",
      "count=" + std::to_string(count) + " layout=grid region=" + region + " spacing=0.2");
  if (!from.empty()) {
    EXPECT_NE(text.find(from), std::string::npos) << from;
    text = replace_all(text, from, to);
  }
  return write_temporary(
      "swarm_" + std::to_string(count) + "_" + std::to_string(text.size()) + ".xml", text);
}

struct ChoiceBySize {
  const char* name;
  int robots;
  const char* from;  // replaced in the swarm world by to
  const char* to;
  const char* setting;  // --set, or ""
  const char* engine;   // --engine, or ""
  Engine expected;
  friend void PrintTo(const ChoiceBySize& c, std::ostream* out) { *out << c.name; }
};

class EnginesBySize : public ::testing::TestWithParam<ChoiceBySize> {};

// A world that names no engine steps on Box2D from 500 planar robots, and says so in one line;
// below them, or with a robot on wheels, a body Box2D cannot move, an engine named by the world
// or by the command line, the choice is what it always was.
TEST_P(EnginesBySize, FromFiveHundredPlanarRobotsAWorldThatNamesNoEngineStepsOnBox2D) {
  const ChoiceBySize& c = GetParam();
  arena::world::WorldParameters parameters;
  if (*c.setting) {
    arena::world::BindingOverride setting;
    ASSERT_EQ(arena::world::parse_binding_override(c.setting, setting), "");
    parameters.overrides.push_back(setting);
  }
  if (std::string(c.engine) == "mujoco") parameters.engine = Engine::mujoco;
  if (std::string(c.engine) == "box2d") parameters.engine = Engine::box2d;
  arena::world::WorldFile world =
      arena::world::load_world(swarm_grid(c.robots, c.from, c.to), parameters);
  EXPECT_EQ(world.robots.size(), static_cast<std::size_t>(c.robots));
  EXPECT_EQ(world.engine, c.expected);
  const std::string note = arena::world::box2d_by_robots_note(c.robots);
  bool said = std::find(world.notices.begin(), world.notices.end(), note) != world.notices.end();
  EXPECT_EQ(said, c.expected == Engine::box2d && !*c.engine && !*c.from) << note;
  // A world compiled for Box2D keeps no room for MuJoCo's contacts; one on MuJoCo keeps its own.
  EXPECT_EQ(world.model->nconmax == 1, c.expected == Engine::box2d);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EnginesBySize,
    ::testing::Values(
        ChoiceBySize{"below", 499, "", "", "", "", Engine::mujoco},
        ChoiceBySize{"at", 500, "", "", "", "", Engine::box2d},
        ChoiceBySize{"command_line_mujoco", 500, "", "", "", "mujoco", Engine::mujoco},
        ChoiceBySize{"command_line_box2d_below", 499, "", "", "", "box2d", Engine::box2d},
        ChoiceBySize{"world_names_mujoco", 500, "<custom>",
                     "<custom><text name=\"engine\" data=\"mujoco\"/>", "", "", Engine::mujoco},
        ChoiceBySize{"world_names_box2d", 500, "<custom>",
                     "<custom><text name=\"engine\" data=\"box2d\"/>", "", "", Engine::box2d},
        ChoiceBySize{"one_on_wheels", 500, "", "", "robot_7.drive=wheels", "", Engine::mujoco},
        ChoiceBySize{"a_body_that_rolls", 500, "<light name=\"sun\"",
                     "<body name=\"ball\" pos=\"0 2.45 0.03\"><freejoint/><geom type=\"sphere\" "
                     "size=\"0.03\" contype=\"2\" conaffinity=\"3\"/></body><light name=\"sun\"",
                     "", "", Engine::mujoco}),
    arena::testing::case_name);

// worlds/swarm10k.xml's ten thousand planar robots load on Box2D: the drive rewrites read the
// robot's wheels from a model that holds each copied robot once, not from one of every copy's
// twenty thousand wheel motors by their twenty thousand degrees of freedom, a table that MuJoCo
// cannot make; and each of its four copies texts measures its robot in the world as written, not
// in one that holds the copies that the texts before it made.
TEST(Engines, TenThousandPlanarRobotsLoadOnBox2D) {
  arena::world::WorldFile world =
      arena::world::load_world(source_directory() / "worlds/swarm10k.xml");
  ASSERT_EQ(world.robots.size(), 10000u);
  EXPECT_EQ(world.engine, Engine::box2d);
  EXPECT_EQ(world.model->nu, 0);
  const arena::world::RobotBinding& last = world.robots.back();
  EXPECT_EQ(last.name, "se_2499");
  ASSERT_EQ(last.world_wheels.size(), 2u);
  EXPECT_EQ(last.world_wheels[0].joint_name, "se_left_wheel_2499");
  EXPECT_NEAR(last.world_wheels[1].position[1], -0.042, 1e-12);
}

}  // namespace

namespace {

// What MuJoCo's kinematics and sensors give the world's readers.
std::vector<double> places(const arena::world::World& world) {
  const mjModel* model = world.model();
  const mjData* data = world.data();
  std::vector<double> all(data->xpos, data->xpos + 3 * model->nbody);
  all.insert(all.end(), data->xquat, data->xquat + 4 * model->nbody);
  all.insert(all.end(), data->geom_xpos, data->geom_xpos + 3 * model->ngeom);
  all.insert(all.end(), data->subtree_com, data->subtree_com + 3 * model->nbody);
  all.insert(all.end(), data->sensordata, data->sensordata + model->nsensordata);
  return all;
}

struct LazyWorld {
  const char* name;
  const char* file;
  friend void PrintTo(const LazyWorld& c, std::ostream* out) { *out << c.name; }
};

class EnginesPlaceLazily : public ::testing::TestWithParam<LazyWorld> {};

}  // namespace

// On Box2D, MuJoCo places the bodies only at the moments something reads them: a world read at
// every tenth step places ten times in a hundred steps, and what its readers see then is what a
// world read at every step sees, whether the reading comes before Box2D steps or after.
TEST_P(EnginesPlaceLazily, Box2DPlacesTheBodiesOnlyForWhatReadsThem) {
  arena::world::WorldParameters on_box2d;
  on_box2d.engine = Engine::box2d;
  auto path = source_directory() / GetParam().file;
  arena::world::World lazy(arena::world::load_world(path, on_box2d), {});
  arena::world::World eager(arena::world::load_world(path, on_box2d), {});
  for (arena::world::World* world : {&lazy, &eager}) {
    for (int robot = 0; robot < world->robot_count(); ++robot) {
      arena::link::Call speed;
      speed.operation = arena::link::Operation::differential_wheels_set_speed;
      speed.arguments = {std::int64_t{40 + robot % 7}, std::int64_t{60 - robot % 5}};
      world->apply(robot, {speed});
    }
  }
  std::int64_t lazy_start = lazy.placements(), eager_start = eager.placements();
  for (int step = 1; step <= 100; ++step) {
    for (arena::world::World* world : {&lazy, &eager}) {
      world->begin_step();
      if (world == &eager || step % 20 == 5) places(*world);
      world->end_step();
    }
    if (step % 20 == 15) {
      EXPECT_EQ(places(lazy), places(eager)) << "after step " << step;
    }
  }
  EXPECT_EQ(eager.placements() - eager_start, 100);
  EXPECT_EQ(lazy.placements() - lazy_start, 10);
  EXPECT_EQ(places(lazy), places(eager));
}

INSTANTIATE_TEST_SUITE_P(Worlds, EnginesPlaceLazily,
                         ::testing::Values(LazyWorld{"planar", "tests/worlds/planar.xml"},
                                           LazyWorld{"swarm", "worlds/swarm.xml"}),
                         arena::testing::case_name);
