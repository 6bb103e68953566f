// World files with a mistake: arena names the file, the element and the problem, and exits 2
// before any controller starts.

#include "arena/world/loading/world_file.h"

#include <gtest/gtest.h>

#include "arena/world/loading/world_source.h"
#include "support/load_error.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::write_temporary;

// A one-robot world whose <custom> section each case writes, with options when given and a body
// ADRIFT at x = body_x (as the file writes it).
std::string world_with(const std::string& custom, const std::string& option = "",
                       const std::string& body_x = "2") {
  // Four raw-string pieces are joined here: option becomes a direct child of <mujoco> ahead of
  // <worldbody>, body_x is spliced into the pos of ADRIFT, and custom follows the response:ir
  // table inside the same <custom>. Nothing is escaped or checked, so with body_x "nan" the file
  // says pos="nan 0 0.1". The cases quote these element names in their expected messages, so
  // renaming a joint, site or actuator means changing the cases too.
  return "<mujoco>\n  " + option + R"(
  <worldbody>
    <geom name="floor" type="plane" size="1 1 0.1"/>
    <body name="BOT" pos="0 0 0.03">
      <freejoint/>
      <geom name="chassis" type="box" size="0.03 0.03 0.01" mass="0.1"/>
      <site name="eye" pos="0.03 0 0" zaxis="1 0 0"/>
      <body name="wheel" pos="0 0.04 -0.01">
        <joint name="wheel_joint" type="hinge" axis="0 1 0"/>
        <geom type="sphere" size="0.02" mass="0.01"/>
      </body>
      <body name="knob" pos="0 -0.04 0.02">
        <joint name="knob_ball" type="ball"/>
        <geom type="sphere" size="0.01" mass="0.01"/>
      </body>
    </body>
    <body name="OTHER" pos="1 0 0.1"><geom name="other_geom" type="box" size="0.1 0.1 0.1"/>
      <body name="flap" pos="0 0 0.2"><joint name="flap_hinge"/><geom type="sphere" size="0.02"/></body>
    </body>
    <body name="ADRIFT" pos=")" +
         body_x + R"( 0 0.1"><freejoint/><geom type="sphere" size="0.01"/></body>
  </worldbody>
  <actuator>
    <velocity name="motor" joint="wheel_joint" kv="0.01"/>
    <position name="servo" joint="wheel_joint" kp="1"/>
    <position name="flap_servo" joint="flap_hinge" kp="1"/>
    <position name="knob_servo" joint="knob_ball" kp="1"/>
    <position name="eye_servo" site="eye" kp="1"/>
  </actuator>
  <sensor>
    <rangefinder name="range" site="eye"/>
    <touch name="touch" site="eye"/>
  </sensor>
  <custom>
    <numeric name="response:ir" data="0 1000 0.1 0"/>
    )" + custom +
         R"(
  </custom>
</mujoco>
)";
}

// A binding with only a program and a body. Cases whose mistake lies in a device or in the time
// step start from it, so that the robot itself gives the loader nothing to complain about.
const std::string good_robot = R"(<text name="robot:bot" data="program=proximity_stop body=BOT"/>)";

// One faulty world and the complaint it must cause. custom, option and body_x are handed to
// world_with to build the file; expected is then looked for both in the load error and in the
// output of a full run.
struct BadWorld {
  // The defaults repeat those of world_with, so most cases give only three arguments and the two
  // sets must stay equal. A case that needs body_x has to pass option too, as robot_body_at_nan
  // does with an empty string.
  BadWorld(const char* name, std::string custom, std::string expected, std::string option = "",
           std::string body_x = "2")
      : name(name),
        custom(std::move(custom)),
        expected(std::move(expected)),
        option(std::move(option)),
        body_x(std::move(body_x)) {}
  // Used twice: as the stem of the temporary file and as the GoogleTest parameter name. GoogleTest
  // accepts only letters, digits and underscores there, and each name must be unique within its
  // instantiation. The pointer owns nothing, which is fine for string literals.
  const char* name;
  // One or more elements written one after the other. Empty is a case of its own: no_robot leaves
  // only the response table in <custom>.
  std::string custom;
  // Compared as a substring, so a case may leave out the start or the end of the message, but the
  // part it gives must match to the letter, number format included: a time step written 1e-9 is
  // expected back as 1e-09.
  std::string expected;  // part of the message: the element and the problem
  // For example, nanosecond_timestep sets 1e-9 s here; a control step of 1 ms then needs 1e-3 /
  // 1e-9 = 1000000 physics steps, the count its message must state.
  std::string option;    // an <option> element, when the case needs one
  // Kept as text and not as a number, so that a case can write nan or inf exactly as a world file
  // would.
  std::string body_x;    // where body ADRIFT stands, as the file writes it
  // GoogleTest finds this overload through the argument's type and prints the case name when a
  // test fails, instead of the raw bytes of the struct.
  friend void PrintTo(const BadWorld& c, std::ostream* out) { *out << c.name; }
};

// The fixture holds no state. It exists so that the Cases, TimeSteps, Bindings and Servos
// instantiations can all run the single test body below.
class BadWorlds : public ::testing::TestWithParam<BadWorld> {};

// Each case is checked twice against the same file: first by loading it in this process, then by a
// whole run. A message that is right in the loader but lost or reworded on its way to the user
// therefore still fails.
TEST_P(BadWorlds, NameTheFileTheElementAndTheProblem) {
  const BadWorld& c = GetParam();
  // The file is named after the case, so a path quoted in a failure leads straight back to the
  // entry that wrote it.
  auto file =
      write_temporary(std::string(c.name) + ".xml", world_with(c.custom, c.option, c.body_x));
  // Loading alone says it...
  arena::testing::expect_load_error(file, c.expected);
  // ...and arena run stops there with status 2, no controller started, nothing recorded.
  auto run = run_world(file, 1, true);
  // The error text is streamed into each of these two checks, because a wrong status or a missing
  // message can only be understood by seeing what was printed instead.
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
  // A controller that had started could have printed something, so an empty console backs up what
  // the exit status says.
  EXPECT_TRUE(run.console.empty());
  EXPECT_TRUE(run.records.empty());
}

// The closing lambda turns the case name into the test name, as in
// Cases/BadWorlds.NameTheFileTheElementAndTheProblem/no_robot; without it the tests would only be
// numbered. wheel_of_another_body gives the same motor to both wheels, yet expects the complaint
// about the joint outside the body, while one_actuator_for_both_wheels does the same on BOT and
// expects the complaint about sharing. Together they pin which of the two problems is reported
// when both are present.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWorlds,
    ::testing::Values(
        BadWorld{"no_robot", "", "declares no robot"},
        BadWorld{"missing_program", R"(<text name="robot:bot" data="body=BOT"/>)",
                 "custom text 'robot:bot': missing key 'program'"},
        BadWorld{"path_as_program", R"(<text name="robot:bot" data="program=../x body=BOT"/>)",
                 "program '../x' is not a plain program name"},
        BadWorld{"unknown_key",
                 R"(<text name="robot:bot" data="program=proximity_stop body=BOT colour=red"/>)",
                 "custom text 'robot:bot': unknown key 'colour'"},
        BadWorld{"not_key_value", R"(<text name="robot:bot" data="program=proximity_stop BOT"/>)",
                 "'BOT' is not key=value"},
        BadWorld{"no_such_body",
                 R"(<text name="robot:bot" data="program=proximity_stop body=BOTT"/>)",
                 "no body named 'BOTT'"},
        BadWorld{"nested_body",
                 R"(<text name="robot:bot" data="program=proximity_stop body=wheel"/>)",
                 "body 'wheel' is not a top-level body"},
        BadWorld{"robot_without_body", R"(<text name="robot:bot" data="program=proximity_stop"/>)",
                 "missing key 'body'"},
        BadWorld{
            "position_actuator_wheel",
            R"(<text name="robot:bot" data="program=proximity_stop body=BOT left_wheel=motor right_wheel=servo"/>)",
            "actuator 'servo' is not a velocity actuator"},
        BadWorld{
            "wheel_of_another_body",
            R"(<text name="robot:bot" data="program=proximity_stop body=OTHER left_wheel=motor right_wheel=motor"/>)",
            "actuator 'motor' drives a joint outside the robot's body"},
        BadWorld{
            "bad_speed_unit",
            R"(<text name="robot:bot" data="program=proximity_stop body=BOT speed_unit=fast"/>)",
            "key 'speed_unit': 'fast' is not a decimal number"},
        BadWorld{"device_of_unknown_robot",
                 good_robot + R"(<text name="device:ghost:ds0" data="kind=touch geom=chassis"/>)",
                 "custom text 'device:ghost:ds0': no robot is named 'ghost'"},
        BadWorld{"unknown_kind",
                 good_robot + R"(<text name="device:bot:ds0" data="kind=sonar sensor=range"/>)",
                 "unknown kind 'sonar'"},
        BadWorld{
            "sensor_not_a_rangefinder",
            good_robot +
                R"(<text name="device:bot:ds0" data="kind=distance sensor=touch response=ir"/>)",
            "sensor 'touch' is not a rangefinder"},
        BadWorld{
            "missing_table",
            good_robot +
                R"(<text name="device:bot:ds0" data="kind=distance sensor=range response=sharp"/>)",
            "no custom numeric named 'response:sharp'"},
        BadWorld{
            "decreasing_table",
            good_robot + R"(<numeric name="response:bad" data="0.1 5 0.05 0"/>)" +
                R"(<text name="device:bot:ds0" data="kind=distance sensor=range response=bad"/>)",
            "response table 'bad': distances in a response table must be strictly increasing"},
        BadWorld{"device_twice",
                 good_robot + R"(<text name="device:bot:b" data="kind=touch geom=chassis"/>)" +
                     R"(<text name="device:bot:b" data="kind=touch geom=chassis"/>)",
                 "repeated name"},  // MuJoCo itself refuses two elements of one name
        BadWorld{"led_colour_out_of_range",
                 good_robot +
                     R"(<text name="device:bot:led" data="kind=led geom=chassis color=2,0,0"/>)",
                 "key 'color'"},
        BadWorld{"site_of_another_body",
                 R"(<text name="robot:bot" data="program=proximity_stop body=OTHER"/>)"
                 R"(<text name="device:bot:gps" data="kind=gps site=eye"/>)",
                 "site 'eye' is not on the robot's body"},
        BadWorld{"two_robots_one_body",
                 good_robot + R"(<text name="robot:twin" data="program=proximity_stop body=BOT"/>)",
                 "body 'BOT' is already a robot"}),
    [](const auto& info) { return std::string(info.param.name); });

// Binds the robot to ADRIFT, the one body whose position a case can set. The two cases that use it
// expect different speakers: "nan" is refused by MuJoCo while it reads the XML, whereas "inf" gets
// past that and must be caught by the check on the robot's body.
const std::string adrift_robot =
    R"(<text name="robot:bot" data="program=proximity_stop body=ADRIFT"/>)";

// good_robot with more keys in the same data attribute. The space after BOT separates them:
// robot_with("speed_unit=0") gives data="program=proximity_stop body=BOT speed_unit=0". Several
// keys are separated by spaces, and a double quote in keys would end the attribute early.
std::string robot_with(const std::string& keys) {
  return R"(<text name="robot:bot" data="program=proximity_stop body=BOT )" + keys + R"("/>)";
}

// Time steps that would never advance the run, run it backwards, or take hours for a second.
INSTANTIATE_TEST_SUITE_P(
    TimeSteps, BadWorlds,
    ::testing::Values(BadWorld{"zero_timestep", good_robot,
                               "<option timestep>: 0 is not a positive time step",
                               R"(<option timestep="0"/>)"},
                      BadWorld{"nanosecond_timestep", good_robot,
                               "<option timestep>: 1e-09 s is too small: a 1 ms control step "
                               "would take 1000000 physics steps; the time step must be at least "
                               "1e-06 s",
                               R"(<option timestep="1e-9"/>)"},
                      BadWorld{"negative_timestep", good_robot,
                               "<option timestep>: -0.004 is not a positive time step",
                               R"(<option timestep="-0.004"/>)"},
                      BadWorld{"nan_timestep", good_robot, "MuJoCo: XML contains a 'NaN'",
                               R"(<option timestep="nan"/>)"},
                      BadWorld{"infinite_timestep", good_robot,
                               "<option timestep>: inf is not a positive",
                               R"(<option timestep="inf"/>)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bindings that name a model element the device or robot cannot use, and numbers that are not
// plain finite decimals.
INSTANTIATE_TEST_SUITE_P(
    Bindings, BadWorlds,
    ::testing::Values(
        BadWorld{"touch_on_the_floor",
                 good_robot + R"(<text name="device:bot:bump" data="kind=touch geom=floor"/>)",
                 "custom text 'device:bot:bump': geom 'floor' is not on the robot's body"},
        BadWorld{"supervisor_touch_on_the_floor",
                 R"(<text name="robot:overseer" data="program=proximity_stop supervisor=true"/>)"
                 R"(<text name="device:overseer:bump" data="kind=touch geom=floor"/>)",
                 "custom text 'device:overseer:bump': geom 'floor' belongs to the world"},
        BadWorld{"touch_on_another_body",
                 good_robot + R"(<text name="device:bot:bump" data="kind=touch geom=other_geom"/>)",
                 "custom text 'device:bot:bump': geom 'other_geom' is not on the robot's body"},
        BadWorld{"led_on_another_body",
                 good_robot + R"(<text name="device:bot:led" data="kind=led geom=other_geom"/>)",
                 "custom text 'device:bot:led': geom 'other_geom' is not on the robot's body"},
        BadWorld{"the_world_as_body",
                 R"(<text name="robot:bot" data="program=proximity_stop body=world"/>)",
                 "custom text 'robot:bot': body 'world' is the world itself, not a robot's body"},
        BadWorld{"one_actuator_for_both_wheels", robot_with("left_wheel=motor right_wheel=motor"),
                 "custom text 'robot:bot': actuator 'motor' cannot drive both wheels"},
        BadWorld{"unknown_drive", robot_with("drive=tracks"),
                 "custom text 'robot:bot': unknown drive 'tracks' (expected wheels or planar)"},
        BadWorld{"unknown_wheel_motors", robot_with("wheel_motors=mine"),
                 "custom text 'robot:bot': unknown wheel_motors 'mine' (expected auto, engine or "
                 "world)"},
        BadWorld{"planar_without_wheels", robot_with("drive=planar"),
                 "<text name=\"robot:bot\">: drive=planar needs two velocity motors on hinge "
                 "joints (left_wheel, right_wheel)"},
        BadWorld{"planar_on_a_servo", robot_with("drive=planar left_wheel=motor right_wheel=servo"),
                 "drive=planar needs two velocity motors on hinge joints (left_wheel, "
                 "right_wheel): actuator 'servo': it is not a velocity motor"},
        BadWorld{"hexadecimal_speed_unit", robot_with("speed_unit=0x10"),
                 "key 'speed_unit': '0x10' is not a decimal number"},
        BadWorld{"nan_speed_unit", robot_with("speed_unit=nan"),
                 "key 'speed_unit': 'nan' is not a decimal number"},
        BadWorld{"infinite_speed_unit", robot_with("speed_unit=inf"),
                 "key 'speed_unit': 'inf' is not a decimal number"},
        BadWorld{"negative_speed_unit", robot_with("speed_unit=-1"),
                 "key 'speed_unit': '-1' is not positive"},
        BadWorld{"zero_speed_unit", robot_with("speed_unit=0"),
                 "key 'speed_unit': '0' is not positive"},
        BadWorld{"overflowing_speed_unit", robot_with("speed_unit=1e400"),
                 "key 'speed_unit': '1e400' is not a finite number"},
        BadWorld{"hexadecimal_pen_width",
                 good_robot + R"(<text name="device:bot:pen" data="kind=pen site=eye width=0x1"/>)",
                 "key 'width': '0x1' is not a decimal number"},
        BadWorld{"hexadecimal_colour",
                 good_robot +
                     R"(<text name="device:bot:led" data="kind=led geom=chassis color=0x1,0,0"/>)",
                 "key 'color': '0x1,0,0' is not 3 comma-separated numbers"},
        BadWorld{"robot_body_at_nan", adrift_robot, "MuJoCo: XML contains a 'NaN'", "", "nan"},
        BadWorld{"robot_body_at_infinity", adrift_robot,
                 "custom text 'robot:bot': body 'ADRIFT' is not at a finite position", "", "inf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Servos: the actuator and joint they need, their range, force and speed; and a supervisor's frame.
std::string servo_with(const std::string& keys) {
  // Puts a servo device named arm on the valid robot, so the device is the only thing at fault.
  // With empty keys the data is "kind=servo " with a trailing space, and the expected complaint is
  // still the missing actuator, not the space.
  return good_robot + R"(<text name="device:bot:arm" data="kind=servo )" + keys + R"("/>)";
}

// The actuator named servo is a position actuator on wheel_joint, a hinge inside BOT, so the cases
// about range, force, speed and unknown keys get past the actuator checks and fail on their own
// key. The other actuators each break one condition: motor is a velocity actuator, eye_servo acts
// on a site, knob_servo on a ball joint, flap_servo on a joint of OTHER. servo_unknown_key spells
// out the full list of accepted keys, so a new servo key changes its expected text.
INSTANTIATE_TEST_SUITE_P(
    Servos, BadWorlds,
    ::testing::Values(
        BadWorld{"servo_without_actuator", servo_with(""),
                 "custom text 'device:bot:arm': missing key 'actuator'"},
        BadWorld{"servo_of_no_actuator", servo_with("actuator=nope"),
                 "custom text 'device:bot:arm': no actuator named 'nope'"},
        BadWorld{"servo_on_a_velocity_actuator", servo_with("actuator=motor"),
                 "custom text 'device:bot:arm': actuator 'motor' is not a position actuator"},
        BadWorld{"servo_on_a_site", servo_with("actuator=eye_servo"),
                 "custom text 'device:bot:arm': actuator 'eye_servo' does not drive a joint"},
        BadWorld{"servo_on_a_ball_joint", servo_with("actuator=knob_servo"),
                 "actuator 'knob_servo' drives neither a hinge nor a slide joint"},
        BadWorld{"servo_of_another_body", servo_with("actuator=flap_servo"),
                 "actuator 'flap_servo' drives a joint outside the robot's body"},
        BadWorld{"servo_of_a_supervisor_without_body",
                 R"(<text name="robot:overseer" data="program=proximity_stop supervisor=true"/>)"
                 R"(<text name="device:overseer:arm" data="kind=servo actuator=servo"/>)",
                 "custom text 'device:overseer:arm': a servo device needs a robot with a body"},
        BadWorld{"servo_min_above_max", servo_with("actuator=servo min=1 max=-1"),
                 "custom text 'device:bot:arm': min 1 is greater than max -1"},
        BadWorld{"servo_negative_force", servo_with("actuator=servo max_force=-1"),
                 "key 'max_force': '-1' is negative"},
        BadWorld{"servo_nan_force", servo_with("actuator=servo max_force=nan"),
                 "key 'max_force': 'nan' is not a decimal number"},
        BadWorld{"servo_negative_speed", servo_with("actuator=servo max_velocity=-0.5"),
                 "key 'max_velocity': '-0.5' is negative"},
        BadWorld{"servo_infinite_speed", servo_with("actuator=servo max_velocity=inf"),
                 "key 'max_velocity': 'inf' is not a decimal number"},
        BadWorld{"servo_unknown_key", servo_with("actuator=servo speed=1"),
                 "unknown key 'speed' (expected kind, actuator, max_force, max_velocity, min, max, "
                 "noise)"},
        BadWorld{"unknown_frame",
                 R"(<text name="robot:overseer" data="program=proximity_stop supervisor=true )"
                 R"(frame=x_up"/>)",
                 "custom text 'robot:overseer': unknown frame 'x_up' (expected z_up or y_up)"},
        BadWorld{"frame_of_a_robot_that_is_no_supervisor",
                 R"(<text name="robot:bot" data="program=proximity_stop body=BOT frame=y_up"/>)",
                 "custom text 'robot:bot': frame 'y_up' is for a supervisor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldFile, AnMjcfErrorNamesTheFileAndTheLine) {
  auto file = write_temporary("broken.xml",
                              "<mujoco>\n  <worldbody>\n    <geom type=\"box\"/>\n"
                              "    <body><nonsense/></body>\n  </worldbody>\n</mujoco>\n");
  auto run = run_world(file, 1);
  EXPECT_EQ(run.exit_code, 2);
  // The path is looked for together with the colon and space after it, so it has to introduce a
  // message and not merely appear somewhere in the output.
  EXPECT_NE(run.errors.find(file.string() + ": "), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("line 4"), std::string::npos) << run.errors;
}

// No temporary file is written here. The path lies in a directory that is not expected to exist on
// any machine, and the message must repeat it in full.
TEST(WorldFile, AMissingWorldFileIsNamed) {
  auto run = run_world("/nonexistent/world.xml", 1);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("/nonexistent/world.xml: no such world file"), std::string::npos)
      << run.errors;
}

// The world is sound and no_such_program is a plain name, so the check that refuses '../x' has no
// objection. What fails is finding the executable, and that must end with status 2 as well.
TEST(WorldFile, AMissingProgramIsNamedWithWhereItWasLookedFor) {
  auto file = write_temporary(
      "missing_program.xml",
      world_with(R"(<text name="robot:bot" data="program=no_such_program body=BOT"/>)"));
  auto run = run_world(file, 1);
  EXPECT_EQ(run.exit_code, 2);
  // The expected path shows the layout of built programs: a directory named after the program,
  // holding an executable of the same name. ARENA_PROGRAMS_BUILD_DIR must be defined by the build
  // as a string and must match the directory that the run searches.
  EXPECT_NE(
      run.errors.find("robot 'bot': no program 'no_such_program' (looked for " +
                      std::string(ARENA_PROGRAMS_BUILD_DIR) + "/no_such_program/no_such_program)"),
      std::string::npos)
      << run.errors;
}

// Calls load_world directly and inspects the description it returns, so no run takes place. The
// robot gives only program and body, and the devices give few or no optional keys.
TEST(WorldFile, DefaultsFillWhatTheFileLeavesOut) {
  auto file = write_temporary(
      "defaults.xml",
      world_with(good_robot + R"(<text name="device:bot:radio" data="kind=emitter"/>)"
                              R"(<text name="device:bot:ear" data="kind=receiver channel=7"/>)"
                              R"(<text name="device:bot:bump" data="kind=touch geom=chassis"/>)"));
  auto world = arena::world::load_world(file);
  // An ASSERT and not an EXPECT, because the next line indexes robots[0] and must not be reached
  // when the list is empty.
  ASSERT_EQ(world.robots.size(), 1u);
  const auto& robot = world.robots[0];
  EXPECT_EQ(robot.name, "bot");
  EXPECT_FALSE(robot.supervisor);
  // -1 stands for a wheel that the file does not bind; good_robot has no left_wheel key.
  EXPECT_EQ(robot.left_wheel, -1);
  EXPECT_EQ(robot.speed_unit, 1.0);
  // The parentheses around the array keep the macro from splitting its argument at the comma in
  // <float, 3>. The f suffixes matter too: the comparison is exact, between values of type float.
  EXPECT_EQ(robot.path_color, (std::array<float, 3>{0.1f, 0.3f, 0.9f}));
  // Devices in the order of the file; their own defaults show in what they do (an emitter and a
  // receiver without keys share channel 1 everywhere: world_messages_test).
  ASSERT_EQ(robot.devices.size(), 3u);
  // Sorted by name the devices would come as bump, ear, radio, the exact reverse, so these three
  // checks tell the order of the file from an alphabetical one.
  EXPECT_EQ(robot.devices[0]->name(), "radio");
  EXPECT_EQ(robot.devices[1]->name(), "ear");
  EXPECT_EQ(robot.devices[2]->name(), "bump");
}

}  // namespace

// A rewritten world reaches MuJoCo as text in memory. Read that way, unchanged, every shipped world
// (with its includes, meshes and textures beside it) compiles to the very model its file does.
TEST(WorldSource, AWorldReadAsTextCompilesToTheModelOfItsFile) {
  // The directory is listed at run time, so a new world placed directly in it is covered without
  // touching the test. Subdirectories are not entered.
  for (const auto& entry :
       std::filesystem::directory_iterator(arena::testing::source_directory() / "worlds")) {
    // Anything else that lies beside the worlds, such as a mesh or a texture, is not a model and
    // is passed over.
    if (entry.path().extension() != ".xml") continue;
    // Adds the path to every failure reported during this turn of the loop; the checks themselves
    // do not say which world they were looking at.
    SCOPED_TRACE(entry.path().string());
    // MuJoCo writes its reason here, within the size given, when a load fails. The same buffer
    // serves both compilations of this turn.
    char error[1000] = "";
    // The reference model, compiled by MuJoCo from the file on disk. The caller owns it and frees
    // it at the end of the turn.
    mjModel* from_file = mj_loadXML(entry.path().c_str(), nullptr, error, sizeof error);
    ASSERT_NE(from_file, nullptr) << error;
    // Left at its defaults, with no overrides, because the comparison only holds for a world that
    // nothing has changed.
    arena::world::WorldParameters parameters;
    arena::world::WorldDocument document{{}, entry.path(), parameters};
    // tinyxml2 only parses the elements of this one file. It knows nothing of MJCF, so an
    // <include> stays an ordinary element in the text and is left for MuJoCo to resolve.
    ASSERT_EQ(document.xml.LoadFile(entry.path().c_str()), tinyxml2::XML_SUCCESS);
    // The path goes along with the text because the includes, meshes and textures that the text
    // names still have to be found beside the original file.
    mjModel* from_text = arena::world::compile_world_text(
        entry.path(), arena::world::document_text(document), error, sizeof error);
    ASSERT_NE(from_text, nullptr) << error;
    // mj_sizeModel gives the number of bytes a saved model takes. Each buffer is sized from its
    // own model, so models of different size already give unequal strings.
    std::string saved_from_file(static_cast<std::size_t>(mj_sizeModel(from_file)), '\0');
    std::string saved_from_text(static_cast<std::size_t>(mj_sizeModel(from_text)), '\0');
    // With a null file name mj_saveModel writes into the buffer instead of to disk. It takes the
    // buffer size as an int, hence the cast.
    mj_saveModel(from_file, nullptr, saved_from_file.data(),
                 static_cast<int>(saved_from_file.size()));
    mj_saveModel(from_text, nullptr, saved_from_text.data(),
                 static_cast<int>(saved_from_text.size()));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary images on a mismatch.
    EXPECT_TRUE(saved_from_file == saved_from_text);
    mj_deleteModel(from_file);
    mj_deleteModel(from_text);
  }
}

// The path names a shipped world, but the text given with it is a different, nearly empty model.
// Whichever of the two was compiled shows in the name of the model.
TEST(WorldSource, TheTextStandsInForTheFileOfItsName) {
  std::filesystem::path file = arena::testing::source_directory() / "worlds/bumper_escape.xml";
  char error[1000] = "";
  mjModel* model = arena::world::compile_world_text(
      file, R"(<mujoco model="from_text"><worldbody/></mujoco>)", error, sizeof error);
  ASSERT_NE(model, nullptr) << error;
  // names is one block of zero-terminated strings that begins with the name of the model, so this
  // comparison stops after that first name.
  EXPECT_STREQ(model->names, "from_text");
  mj_deleteModel(model);
}

// Every shipped world but the swarms (swarm and aggregation: their robot is written once, with a
// count) has one robot or a few: no rewrite applies, and each is loaded from its file as MuJoCo's
// own tools load it; asked for the planar drive, the same robot is rewritten.
// A shipped world that places its robot from a model is rewritten (the model's elements written
// into it); every other, but for the copies of the swarms, is loaded from its file as it is.
TEST(WorldSource, NoShippedWorldIsRewrittenUnlessARobotAsksForAnotherDrive) {
  for (const auto& entry :
       std::filesystem::directory_iterator(arena::testing::source_directory() / "worlds")) {
    // These two are left out by file stem, since the rewrite that writes out their counted robots
    // would give a text where the check below expects none.
    if (entry.path().extension() != ".xml" || entry.path().stem() == "swarm" ||
        entry.path().stem() == "aggregation")
      continue;
    SCOPED_TRACE(entry.path().string());
    // A plain text search, not a parse: it matches a data attribute whose value begins with
    // model=, so the key has to come first and the attribute has to use double quotes.
    bool places_a_model =
        arena::testing::read_file(entry.path()).find(" data=\"model=") != std::string::npos;
    // The braces pass default parameters, that is, no overrides. An empty result means that no
    // rewrite applies and the file is to be loaded as it stands.
    std::string text = arena::world::rewritten_world_text(entry.path(), {});
    if (places_a_model)
      EXPECT_EQ(text.find(" data=\"model="), std::string::npos) << text;
    else
      EXPECT_EQ(text, "");
  }
  // From here on the opposite is tested: one setting, given from outside the file, is enough to
  // make a world that is otherwise left alone come back rewritten.
  arena::world::WorldParameters planar;
  arena::world::BindingOverride setting;
  // parse_binding_override fills setting and returns the problem as text, empty when there is
  // none. The string reads as robot name, dot, key, equals sign, value, the same drive key that a
  // robot's data can carry. It must succeed before setting is added to the overrides.
  ASSERT_EQ(arena::world::parse_binding_override("robot.drive=planar", setting), "");
  planar.overrides.push_back(setting);
  std::string text = arena::world::rewritten_world_text(
      arena::testing::source_directory() / "worlds/bumper_escape.xml", planar);
  // Two checks for what the rewrite adds and two for what it takes away. The planar yaw element
  // and a motor named after robot and side must appear, while the free joint and the motor of the
  // original file must be gone; finding both old and new would mean that the robot is driven
  // twice.
  EXPECT_NE(text.find("name=\"robot_base_planar_yaw\""), std::string::npos) << text;
  EXPECT_NE(text.find("name=\"wheel_motor:robot:left\""), std::string::npos) << text;
  // Searched without a closing bracket, so a free joint with attributes is found as well.
  EXPECT_EQ(text.find("<freejoint"), std::string::npos) << text;
  EXPECT_EQ(text.find("name=\"robot_left_motor\""), std::string::npos) << text;
}
