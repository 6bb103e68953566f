// Mistakes that load and run but would otherwise go unnoticed are said once on standard error,
// and change nothing of the run: a device name one slip away from the robot's, wheels that never
// reach the floor, a scale far outside what a unit allows. The shipped worlds say none of them.

#include <gtest/gtest.h>

#include <sstream>

#include "arena/text/similar_names.h"
#include "arena/world/physics/robot_notices.h"
#include "support/robot_grid.h"
#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::Replacements;
using arena::testing::robot_grid_world;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Variants of tests/worlds/wheels.xml: a robot "probe" that world_probe drives (it looks up
// devices "receiver", "gps" and "light" and stands still).
struct Mistake {
  const char* name;
  Replacements replacements;
  std::string arguments;
  std::string notice;  // the whole notice line, without its end
  friend void PrintTo(const Mistake& c, std::ostream* out) { *out << c.name; }
};

const std::string robot_text = R"(<text name="robot:NAME" data="program=wheel_probe)";
const std::string probe_text = R"(<site name="mark" pos="0 0 0.02"/>
      <geom class="caster" pos="0.025 0 -0.02"/>)";
const std::string wheels_binding = "speed_unit=0.08\"/>";

// The robot's binding followed by more custom elements.
Replacements with_custom(const std::string& elements) {
  return {{wheels_binding, wheels_binding + elements}};
}

class Mistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(Mistakes, AreSaidOnceAndTheRunGoesOn) {
  const Mistake& mistake = GetParam();
  Replacements replacements{{robot_text, R"(<text name="robot:probe" data="program=world_probe)"},
                            {R"(<geom class="caster" pos="0.025 0 -0.02"/>)", probe_text}};
  replacements.insert(replacements.end(), mistake.replacements.begin(), mistake.replacements.end());
  auto world = world_variant(source_directory() / "tests/worlds/wheels.xml",
                             std::string(mistake.name) + ".xml", replacements);
  auto run = run_world(world, 1, true, mistake.arguments);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(occurrences(run.errors, mistake.notice + "\n"), 1u) << run.errors;
  // Beside the notice, only the closing line.
  EXPECT_EQ(occurrences(run.errors, "\n"), 2u) << run.errors;
  EXPECT_FALSE(run.robot("probe").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mistakes,
    ::testing::Values(
        Mistake{"device_name_in_another_case",
                with_custom(R"(<text name="device:probe:GPS" data="kind=gps site=mark"/>)"), "",
                "arena: robot 'probe': no device 'gps'; it has 'GPS'"},
        Mistake{"device_name_one_letter_off",
                with_custom(R"(<text name="device:probe:lights" data="kind=light site=mark
                                     response=lamp"/><numeric name="response:lamp" data="0 100 1 0"/>)"),
                "", "arena: robot 'probe': no device 'light'; it has 'lights'"},
        Mistake{"wheel_above_the_floor",
                {{R"(<body pos="0 0.042 -0.01">)", R"(<body pos="0 0.042 0.03">)"},
                 // The chassis rests on the floor, so the raised wheel hangs in the air.
                 {R"(mass="0.15" contype="2")", R"(mass="0.15" contype="3")"}},
                "",
                "arena: robot 'probe': the wheel of actuator 'left_motor' touched nothing in the "
                "first 0.5 s: it does not reach the floor, and the robot cannot drive on it"},
        Mistake{"speed_unit_in_degrees",
                {},
                "--set probe.speed_unit=45.8",
                "custom text 'robot:probe': speed_unit 45.8 rad/s per speed unit is outside the "
                "plausible 0.001 .. 10 rad/s per speed unit: is its unit right?"},
        Mistake{"pen_width_in_millimetres",
                {{wheels_binding,
                  wheels_binding +
                      R"(<text name="device:probe:pen" data="kind=pen site=mark width=6"/>)"}},
                "",
                "width 6 m is outside the plausible 0.0005 .. 0.2 m: is its unit right?"},
        // Two sensors share the table, which is said once.
        Mistake{"response_table_in_centimetres",
                with_custom(R"(<text name="device:probe:light" data="kind=light site=mark
                                     response=lamp"/><numeric name="response:lamp" data="0 100 150 0"/>
                               <text name="device:probe:rear" data="kind=light site=mark
                                     response=lamp"/>)"),
                "",
                "response_table_in_centimetres.xml: response table 'lamp': its farthest distance "
                "150 m is outside the plausible "
                "0.005 .. 50 m: is its unit right?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Robots of one program make the same slip at the same step: 22 of them get one line that counts
// them and names the first two and the last, not 22 lines.
TEST(Notices, OfManyRobotsOfOneProgramAreSaidOnceWithTheirCount) {
  auto one_robot = world_variant(
      source_directory() / "tests/worlds/wheels.xml", "swarm_robot.xml",
      {{robot_text, R"(<text name="robot:probe" data="program=world_probe)"},
       {R"(<geom class="caster" pos="0.025 0 -0.02"/>)", probe_text},
       {wheels_binding,
        wheels_binding + R"(<text name="device:probe:GPS" data="kind=gps site=mark"/>)"}});
  auto swarm = arena::testing::write_temporary("swarm.xml", robot_grid_world(one_robot, 22));
  auto run = run_world(swarm, 0.2);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(occurrences(run.errors, "no device 'gps'"), 1u) << run.errors;
  EXPECT_EQ(occurrences(run.errors,
                        "arena: 22 robots of program world_probe ('r0_probe', 'r1_probe', ..., "
                        "'r21_probe'): no device 'gps'; it has 'GPS'\n"),
            1u)
      << run.errors;
}

// How a notice of several robots names them, and what stays apart: another program, another text.
TEST(Notices, OfOneRoundAreGroupedByProgramAndText) {
  struct Case {
    std::vector<int> robots;  // of "a0" .. "a4" (program ant), "b0" (program bee), in that order
    std::string said;
  };
  const std::vector<std::string> names = {"a0", "a1", "a2", "a3", "a4", "b0"};
  const std::vector<std::string> programs = {"ant", "ant", "ant", "ant", "ant", "bee"};
  for (const Case& c : std::vector<Case>{
           {{1}, "arena: robot 'a1': slip\n"},
           {{0, 2}, "arena: 2 robots of program ant ('a0', 'a2'): slip\n"},
           {{0, 1, 2}, "arena: 3 robots of program ant ('a0', 'a1', 'a2'): slip\n"},
           {{0, 1, 2, 3, 4}, "arena: 5 robots of program ant ('a0', 'a1', ..., 'a4'): slip\n"},
           {{0, 5, 1},
            "arena: 2 robots of program ant ('a0', 'a1'): slip\narena: robot 'b0': slip\n"},
       }) {
    std::ostringstream errors;
    arena::world::RobotNotices notices(errors, names, programs);
    for (int robot : c.robots) notices.add(robot, "slip");
    notices.add(3, "another");
    EXPECT_EQ(errors.str(), "") << "nothing is said before the round ends";
    notices.flush();
    EXPECT_EQ(errors.str(), c.said + "arena: robot 'a3': another\n");
    notices.flush();
    EXPECT_EQ(errors.str(), c.said + "arena: robot 'a3': another\n") << "said once";
  }
}

TEST(SimilarNames, AreOneSlipApartAndNotTheNextOfARow) {
  struct Pair {
    const char* looked_up;
    const char* has;
    bool near;
  };
  const Pair pairs[] = {
      {"front", "Front", true},
      {"left_eye", "LEFT_EYE", true},
      {"gps", "gsp", true},
      {"light", "lights", true},
      {"lights", "light", true},
      {"ds0", "dsO", true},
      {"sonar", "sonor", true},
      {"front", "front", false},
      {"ds6", "ds5", false},
      {"gps", "gps2", false},
      {"ds10", "ds1", false},
      {"left", "right", false},
      {"a", "", true},
      {"", "", false},
      // Two neighbouring letters swapped; two digits swapped are another of a row.
      {"rigth", "right", true},
      {"ab", "ba", true},
      {"d1s", "ds1", true},
      {"ds12", "ds21", false},
      {"abcd", "badc", false},
      {"right", "rihgt", true},
  };
  for (const Pair& pair : pairs)
    EXPECT_EQ(arena::text::is_near_miss(pair.looked_up, pair.has), pair.near)
        << pair.looked_up << " / " << pair.has;
  EXPECT_EQ(arena::text::near_miss_among("ds0", {"ds5", "Ds0", "dso"}), "Ds0");
  EXPECT_EQ(arena::text::near_miss_among("camera", {"ds0", "gps"}), "");
}

// Every shipped world, run past the wheels' first half second, says nothing but its closing line,
// and, before it, of the sensors that saw nothing in so short a run (blind_sensors.h): a line per
// sensor, or for a swarm's many one line of them all. The ten thousand robots of swarm10k run 100
// to each of its copies texts: ten thousand controllers need more open files than a machine may
// allow (its load alone is the engines' test's).
TEST(ShippedWorlds, SayNoNotice) {
  for (const auto& entry : std::filesystem::directory_iterator(source_directory() / "worlds")) {
    if (entry.path().extension() != ".xml") continue;
    std::string fewer;
    if (entry.path().stem() == "swarm10k")
      for (const char* square : {"ne", "nw", "sw", "se"})
        fewer += std::string(fewer.empty() ? "" : " ") + "--set copies:" + square + ".count=100";
    auto run = run_world(entry.path(), 0.6, false, fewer);
    EXPECT_EQ(run.exit_code, 0) << entry.path() << ": " << run.errors;
    std::string said;  // the errors but the lines of sensors that saw nothing
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);)
      if (line.find("saw nothing within") == std::string::npos) said += line + "\n";
    EXPECT_EQ(occurrences(said, "\n"), 1u) << entry.path() << ": " << run.errors;
    EXPECT_EQ(said.rfind("arena: 0.600 s simulated in ", 0), 0u) << run.errors;
  }
}

}  // namespace
