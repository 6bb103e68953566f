// Robots placed by name: a world's robot:NAME text with model=MODEL copies the model file's robot
// into the world with every name prefixed NAME_, its binding's keys under the world's, and its
// defaults kept to its own elements. Checked on tests/worlds/robots/ringed_pair.xml, placed in
// small worlds written here, and on the shipped models.

#include <gtest/gtest.h>
#include <mujoco/mujoco.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "arena/world/loading/robot_model_files.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/loading/world_source.h"
#include "support/case_names.h"
#include "support/load_error.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

namespace fs = std::filesystem;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// placing() and model_variant() both start from this file, so the plain values that the tests
// expect, such as friction 0.7, height 0.03, speed unit 0.1 and program world_probe, are the ones
// it sets.
fs::path test_model() {
  return source_directory() / "tests/worlds/robots/ringed_pair.xml";
}

// A world with a floor, a wall and the custom texts given; geoms of its own take no class.
std::string world_text(const std::string& texts, const std::string& more = "",
                       const std::string& compiler = "") {
  // The arguments are pasted in as raw XML, unescaped: compiler before the defaults, more inside
  // the worldbody after the wall, texts inside <custom>. The floor takes the main default class
  // and the wall a class of its own, so a model's defaults that leaked into the world would show
  // on one or the other.
  return R"(<mujoco model="placing">
  )" + compiler +
         R"(
  <default><default class="wall"><geom type="box" rgba="0.5 0.5 0.5 1"/></default></default>
  <worldbody>
    <geom name="floor" type="plane" size="2 2 0.1"/>
    <geom name="wall" class="wall" pos="1 0 0.05" size="0.02 1 0.05"/>
    )" + more +
         R"(
  </worldbody>
  <custom>
    )" + texts +
         R"(
  </custom>
</mujoco>
)";
}

// The model key comes first and data follows after a space, so placing("a", "yaw=90") gives the
// text robot:a with data "model=<path> yaw=90". An empty data leaves only the model key, and the
// robot then keeps what the model file says.
std::string placing(const std::string& robot, const std::string& data) {
  return "<text name=\"robot:" + robot + "\" data=\"model=" + test_model().string() + " " + data +
         "\"/>";
}

// The name becomes the file's name, so each test passes a different one.
fs::path world_file(const std::string& name, const std::string& texts, const std::string& more = "",
                    const std::string& compiler = "") {
  return write_temporary(name + ".xml", world_text(texts, more, compiler));
}

// mj_name2id gives -1 for a name that the type does not have, so the tests check presence with >=
// 0 and absence with -1. Names are kept per type: "a_left_wheel" is both a body and a joint, each
// with its own id.
int id(const mjModel* model, mjtObj type, const std::string& name) {
  return mj_name2id(model, type, name.c_str());
}

TEST(PlacedModels, TwoRobotsOfOneModelEachTakeTheirOwnNames) {
  fs::path file =
      world_file("two", placing("a", "pos=0.2,0.1,0.03") + placing("b", "pos=-0.2,0,0.03"));
  arena::world::WorldFile world = arena::world::load_world(file);
  const mjModel* model = world.model.get();
  // The loop variable is a std::string, not a const char*, so that robot + "_base" joins text.
  for (const std::string robot : {"a", "b"}) {
    SCOPED_TRACE(robot);
    EXPECT_GE(id(model, mjOBJ_BODY, robot + "_base"), 0);
    EXPECT_GE(id(model, mjOBJ_BODY, robot + "_left_wheel"), 0);
    EXPECT_GE(id(model, mjOBJ_JOINT, robot + "_left_wheel"), 0);
    EXPECT_GE(id(model, mjOBJ_GEOM, robot + "_ring"), 0);
    EXPECT_GE(id(model, mjOBJ_SITE, robot + "_eye"), 0);
    EXPECT_GE(id(model, mjOBJ_ACTUATOR, robot + "_right_motor"), 0);
    EXPECT_GE(id(model, mjOBJ_SENSOR, robot + "_range"), 0);
    EXPECT_GE(id(model, mjOBJ_MATERIAL, robot + "_tyre"), 0);
  }
  // Every name is a prefixed one: the model's plain names are nowhere.
  for (const char* plain : {"base", "left_wheel", "ring", "eye"}) {
    EXPECT_EQ(id(model, mjOBJ_BODY, plain), -1) << plain;
    EXPECT_EQ(id(model, mjOBJ_GEOM, plain), -1) << plain;
  }
  // Each robot's motor drives its own wheel, its sensor reads its own site.
  int motor = id(model, mjOBJ_ACTUATOR, "b_left_motor");
  // actuator_trnid holds two ids for each actuator, and for a joint transmission the first is the
  // joint, hence the factor 2. A reference left unprefixed, or pointing at the other robot's
  // wheel, would fail here.
  EXPECT_EQ(model->actuator_trnid[2 * motor], id(model, mjOBJ_JOINT, "b_left_wheel"));
  int range = id(model, mjOBJ_SENSOR, "a_range");
  EXPECT_EQ(model->sensor_objid[range], id(model, mjOBJ_SITE, "a_eye"));

  // The loop below indexes both robots, so a wrong count has to end the test first. The bindings
  // are expected in the order of the texts in the world: a, then b.
  ASSERT_EQ(world.robots.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    const arena::world::RobotBinding& robot = world.robots[r];
    std::string name = r == 0 ? "a" : "b";
    EXPECT_EQ(robot.name, name);
    EXPECT_EQ(robot.body, id(model, mjOBJ_BODY, name + "_base"));
    // The binding's left_wheel is the id of the wheel's motor, not of its joint or body.
    EXPECT_EQ(robot.left_wheel, id(model, mjOBJ_ACTUATOR, name + "_left_motor"));
    EXPECT_EQ(robot.program, "world_probe");
    // Device names are the controller's: not prefixed.
    ASSERT_EQ(robot.devices.size(), 2u);
    EXPECT_EQ(robot.devices[0]->name(), "ring");
    EXPECT_EQ(robot.devices[1]->name(), "range");
  }
  int body = id(model, mjOBJ_BODY, "a_base");
  // body_pos holds x, y, z for each body, so body b starts at 3 * b.
  EXPECT_DOUBLE_EQ(model->body_pos[3 * body], 0.2);
  EXPECT_DOUBLE_EQ(model->body_pos[3 * body + 1], 0.1);
}

TEST(PlacedModels, YawTurnsTheRobotAboutTheVertical) {
  fs::path file = world_file("yaw", placing("a", "yaw=90"));
  arena::world::WorldFile world = arena::world::load_world(file);
  int body = id(world.model.get(), mjOBJ_BODY, "a_base");
  // MuJoCo stores a quaternion as w, x, y, z, four numbers for each body. A turn of 90 degrees
  // about z has the half angle 45, so w = cos(pi/4) and z = sin(pi/4), both about 0.707. The
  // tolerance allows for rounding in the trigonometry.
  const mjtNum* quat = world.model->body_quat + 4 * body;
  EXPECT_NEAR(quat[0], std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(quat[3], std::sin(M_PI / 4), 1e-9);
  // Without pos, the robot stands where the model puts it.
  EXPECT_DOUBLE_EQ(world.model->body_pos[3 * body + 2], 0.03);
}

TEST(PlacedModels, TheModelsDefaultsReachItsElementsAndNotTheWorlds) {
  fs::path file = world_file("defaults", placing("a", ""));
  arena::world::WorldFile world = arena::world::load_world(file);
  const mjModel* model = world.model.get();
  // geom_friction has three values for each geom, and the first is the sliding friction.
  EXPECT_DOUBLE_EQ(model->geom_friction[3 * id(model, mjOBJ_GEOM, "a_chassis")], 0.7);
  // The wheel's class is nested in the model's default: its geom takes both.
  int wheel = model->body_geomadr[id(model, mjOBJ_BODY, "a_left_wheel")];
  // The wheel's geom is reached as the first geom of its body, so the test does not depend on its
  // having a name.
  EXPECT_DOUBLE_EQ(model->geom_friction[3 * wheel], 0.7);
  EXPECT_EQ(model->geom_type[wheel], mjGEOM_ELLIPSOID);
  // The material must be the prefixed one, so the reference has to be renamed along with the
  // material itself.
  EXPECT_EQ(model->geom_matid[wheel], id(model, mjOBJ_MATERIAL, "a_tyre"));
  // MuJoCo's own default friction for the world's geoms, of the main class and of a class.
  EXPECT_DOUBLE_EQ(model->geom_friction[3 * id(model, mjOBJ_GEOM, "floor")], 1);
  EXPECT_DOUBLE_EQ(model->geom_friction[3 * id(model, mjOBJ_GEOM, "wall")], 1);
}

TEST(PlacedModels, TheWorldsKeysOverrideTheModels) {
  // Robot b is placed without keys of its own: it shows that the model's values still hold where
  // the world gives none, and that what a sets does not reach its neighbour.
  fs::path file = world_file(
      "overrides", placing("a", "program=wheel_probe speed_unit=0.25") + placing("b", ""));
  arena::world::WorldFile world = arena::world::load_world(file);
  ASSERT_EQ(world.robots.size(), 2u);
  EXPECT_EQ(world.robots[0].program, "wheel_probe");
  EXPECT_DOUBLE_EQ(world.robots[0].speed_unit, 0.25);
  EXPECT_EQ(world.robots[1].program, "world_probe");
  EXPECT_DOUBLE_EQ(world.robots[1].speed_unit, 0.1);
}

TEST(PlacedModels, ACommandLineSettingReachesAPlacedRobot) {
  fs::path file = world_file("settings", placing("a", ""));
  arena::world::WorldParameters parameters;
  arena::world::BindingOverride setting;
  // parse_binding_override returns an error text, empty when it succeeds, and fills setting. The
  // argument reads robot, dot, key, value: here speed_unit of robot a becomes 0.5 in place of the
  // model's 0.1.
  ASSERT_EQ(arena::world::parse_binding_override("a.speed_unit=0.5", setting), "");
  parameters.overrides.push_back(setting);
  arena::world::WorldFile world = arena::world::load_world(file, parameters);
  EXPECT_DOUBLE_EQ(world.robots.at(0).speed_unit, 0.5);
}

TEST(PlacedModels, APlacedRobotIsCopiedAsAnyOther) {
  // The copies text refers to the robot by its placed name, a, so the model has to be in the world
  // before the copying is done.
  fs::path file = world_file(
      "copies", placing("a", "") + R"(<text name="copies:a" data="count=3 region=-1,-1,1,1"/>)");
  arena::world::WorldFile world = arena::world::load_world(file);
  ASSERT_EQ(world.robots.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // The copy's number goes after the whole prefixed name: robot a gives a_0, and its body a_base
    // gives a_base_0.
    std::string suffix = "_" + std::to_string(k);
    EXPECT_EQ(world.robots[static_cast<std::size_t>(k)].name, "a" + suffix);
    EXPECT_GE(id(world.model.get(), mjOBJ_BODY, "a_base" + suffix), 0);
    EXPECT_GE(id(world.model.get(), mjOBJ_SENSOR, "a_range" + suffix), 0);
  }
  // The count is the total: three copies replace the placed robot, they are not added to it.
  EXPECT_EQ(id(world.model.get(), mjOBJ_BODY, "a_base"), -1);
}

TEST(PlacedModels, AreFoundByNameInTheSearchPath) {
  ::setenv("ARENA_ROBOTS", test_model().parent_path().c_str(), 1);
  // The model is given as a bare name, with neither folder nor extension, so the load has to
  // search for it. ARENA_ROBOTS must therefore be set before load_world and stay set until
  // robot_model_folders() has been called below.
  fs::path file = world_file("by_name", R"(<text name="robot:a" data="model=ringed_pair"/>)");
  arena::world::WorldFile world = arena::world::load_world(file);
  EXPECT_GE(id(world.model.get(), mjOBJ_BODY, "a_base"), 0);
  std::vector<arena::world::RobotModelFile> models =
      arena::world::robot_model_files(arena::world::robot_model_folders());
  auto found = std::find_if(models.begin(), models.end(),
                            [](const auto& each) { return each.name == "ringed_pair"; });
  // The iterator is dereferenced next, so a model that was not found must end the test here.
  ASSERT_NE(found, models.end());
  EXPECT_EQ(found->file, test_model());
  EXPECT_EQ(found->description, "a test disc with a ring and a range finder");
  ::unsetenv("ARENA_ROBOTS");
}

TEST(PlacedModels, AWorldWithoutModelsIsReadAsItsFile) {
  fs::path file = world_file("plain", "");
  // An empty result means that nothing was rewritten, not that the world has no text.
  EXPECT_EQ(arena::world::rewritten_world_text(file, {}), "");
}

struct BadPlacement {
  // Also the name of the world file, so it must be unique in the table and fit for a file name.
  const char* name;
  std::string texts;
  std::string more;   // worldbody elements of the world's own
  std::string model;  // the model file's text, written beside the world as model.xml, if any
  // Handed to expect_load_error as the message to look for.
  std::string expected;
  // GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
  // its raw bytes.
  friend void PrintTo(const BadPlacement& c, std::ostream* out) { *out << c.name; }
};

class BadPlacements : public ::testing::TestWithParam<BadPlacement> {};

// The test model's text with a passage replaced.
std::string model_variant(const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. A passage that is missing is reported and the text
  // comes back unchanged; EXPECT is used because ASSERT cannot stand in a function that returns a
  // value.
  std::string text = arena::testing::read_file(test_model());
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_P(BadPlacements, AreRefusedNamingTheRobotAndWhatIsWrong) {
  const BadPlacement& c = GetParam();
  // The world is written first because its path tells where model.xml belongs.
  fs::path file = world_file(c.name, c.texts, c.more);
  if (!c.model.empty()) {
    // The stream is closed at the end of this block, so the model is fully on disk before the
    // load. Opening it truncates the file, so nothing of an earlier case's model stays in it.
    std::ofstream out(file.parent_path() / "model.xml");
    out << c.model;
  }
  std::string message = arena::testing::expect_load_error(file, c.expected);
  // This holds for every row, so each one must place its robot under the name a.
  EXPECT_NE(message.find("robot:a"), std::string::npos) << message;
}

// A relative file name, for the rows that write their own model.xml next to the world.
const std::string beside = R"(<text name="robot:a" data="model=model.xml"/>)";

// Some rows depend on the prefixing: name_taken gives the world a body a_base, which is what the
// model's base becomes, and device_taken declares device:a:ring, which the model's ring becomes.
// model_in_radians needs no setting in the world, since MuJoCo reads angles in degrees unless told
// otherwise.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPlacements,
    ::testing::Values(
        BadPlacement{"unknown_model", R"(<text name="robot:a" data="model=bumper_dsc"/>)", "", "",
                     "no robot model 'bumper_dsc'; did you mean 'bumper_disc'?; models: "},
        BadPlacement{"missing_file", R"(<text name="robot:a" data="model=nowhere/x.xml"/>)", "", "",
                     "robot model file 'nowhere/x.xml'"},
        BadPlacement{"model_not_xml", beside, "", "<mujoco><worldbody>", "is not well-formed XML"},
        BadPlacement{"two_bodies", beside, "",
                     model_variant("</worldbody>", "<body name=\"more\"/></worldbody>"),
                     "holds one element, the robot's <body>"},
        BadPlacement{"no_binding", beside, "",
                     model_variant("robot:ringed_pair", "robot_ringed_pair"),
                     "custom text 'robot_ringed_pair' is none that a robot model holds"},
        BadPlacement{"model_in_radians", beside, "",
                     model_variant("<default>", "<compiler angle=\"radian\"/><default>"),
                     "is compiled with angle=\"radian\" and the world with angle=\"degree\""},
        BadPlacement{"name_taken", placing("a", ""), R"(<body name="a_base"/>)", "",
                     "would bring <body name=\"a_base\">, a name that <body> at line"},
        BadPlacement{"no_model_named", R"(<text name="robot:a" data="model program=x"/>)", "", "",
                     "key 'model': expected the name of a robot model or a file"},
        BadPlacement{"body_without_a_name", beside, "",
                     model_variant("<body name=\"base\"", "<body"),
                     "the robot's <body> has a name"},
        BadPlacement{"bad_pos", placing("a", "pos=1,2"), "", "", "key 'pos'"},
        BadPlacement{"bad_yaw", placing("a", "yaw=north"), "", "", "key 'yaw'"},
        BadPlacement{"device_taken",
                     placing("a", "") + R"(<text name="device:a:ring" data="kind=touch"/>)", "", "",
                     "would bring device text 'device:a:ring'"},
        BadPlacement{"response_differs",
                     placing("a", "") + R"(<numeric name="response:near" data="0 5 1 0"/>)", "", "",
                     "brings response table 'response:near', which the world"}),
    arena::testing::case_name);

// Every model shipped in robots/ loads alone in a world that places it.
TEST(ShippedModels, EachLoadsPlacedInAWorld) {
  std::vector<arena::world::RobotModelFile> models =
      arena::world::robot_model_files({source_directory() / "robots"});
  // Without this, an empty folder would skip the loop and the test would pass having loaded
  // nothing.
  ASSERT_FALSE(models.empty());
  for (const arena::world::RobotModelFile& each : models) {
    SCOPED_TRACE(each.name);
    EXPECT_FALSE(each.description.empty());
    // A world written as the model is: a humanoid's angles are in radians.
    std::smatch compiler;
    // The match below keeps iterators into this string, so it must be a named variable that
    // outlives compiler.
    std::string text = arena::testing::read_file(each.file);
    // Takes the first self-closing <compiler> element and leaves compiler empty if there is none.
    // The element is copied into the world because a model whose angle unit differs from the
    // world's is refused, as the model_in_radians case shows.
    std::regex_search(text, compiler, std::regex("<compiler[^>]*/>"));
    // A model may leave its program to the world (the swarm disc, the indoor base): give one.
    std::string program = text.find("program=") == std::string::npos ? " program=wheel_probe" : "";
    fs::path file =
        world_file("shipped_" + each.name,
                   "<text name=\"robot:r\" data=\"model=" + each.name + program + "\"/>", "",
                   compiler.empty() ? "" : compiler.str());
    arena::world::WorldFile world = arena::world::load_world(file);
    ASSERT_EQ(world.robots.size(), 1u);
    // A binding whose body was not found would hold a negative id.
    EXPECT_GE(world.robots[0].body, 0);
  }
}

}  // namespace
