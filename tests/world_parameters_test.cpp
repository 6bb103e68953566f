// Varying a run without editing its world: --set ROBOT.KEY=VALUE and ROBOT.DEVICE.KEY=VALUE
// override a binding's keys (args= among them, the program's command line), and --seed picks the
// sensor noise that noise= keys ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "arena/world/devices/sensor_noise.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::write_temporary;

// tests/worlds/wheels.xml with its robot named "still": wheel_probe stands still unless its
// arguments give it speeds.
std::filesystem::path still_world() {
  static const auto world = world_variant(source_directory() / "tests/worlds/wheels.xml",
                                          "still.xml", {{"robot:NAME", "robot:still"}});
  return world;
}

// How far the robot got from where it started, by its recording.
double distance_covered(const arena::testing::WorldRun& run) {
  auto lines = run.robot("still");
  if (lines.empty()) return -1;
  const auto& first = lines.front();
  const auto& last = lines.back();
  return std::hypot(last["x"].get<double>() - first["x"].get<double>(),
                    last["y"].get<double>() - first["y"].get<double>());
}

// wheel_probe at speeds 100, 100 turns its wheels (2 cm radius) at 100 x speed_unit rad/s.
TEST(WorldParameters, ArgsReachTheProgramAndSetKeysChangeTheRun) {
  constexpr double duration = 2;
  auto standing = run_world(still_world(), duration);
  ASSERT_EQ(standing.exit_code, 0) << standing.errors;
  EXPECT_LT(distance_covered(standing), 0.001);

  auto driven = run_world(still_world(), duration, false, "--set still.args=100,100");
  ASSERT_EQ(driven.exit_code, 0) << driven.errors;
  double full = distance_covered(driven);
  // 100 x 0.08 rad/s x 0.02 m over 2 s, less the wheels' spin-up.
  EXPECT_NEAR(full, 0.32, 0.02);

  auto halved = run_world(still_world(), duration, false,
                          "--set still.args=100,100 --set still.speed_unit=0.04");
  ASSERT_EQ(halved.exit_code, 0) << halved.errors;
  EXPECT_NEAR(distance_covered(halved), full / 2, 0.01);

  // A later --set of the same key wins; an empty value removes the key, so its default applies.
  auto cleared =
      run_world(still_world(), duration, false, "--set still.args=100,100 --set still.args=");
  ASSERT_EQ(cleared.exit_code, 0) << cleared.errors;
  EXPECT_LT(distance_covered(cleared), 0.001);
}

struct BadSetting {
  const char* name;
  std::string arguments;
  std::string expected;  // part of the message
  friend void PrintTo(const BadSetting& c, std::ostream* out) { *out << c.name; }
};

class BadSettings : public ::testing::TestWithParam<BadSetting> {};

TEST_P(BadSettings, AreOneLineAndExit2BeforeAnythingRuns) {
  auto run = run_world(still_world(), 1, true, GetParam().arguments);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find(GetParam().expected), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(run.records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettings,
    ::testing::Values(
        BadSetting{"unknown_robot", "--set ant.speed_unit=1",
                   "--set ant.speed_unit=1: no robot is named 'ant' (the robots: still)"},
        BadSetting{"unknown_key", "--set still.speed=1",
                   "custom text 'robot:still': --set still.speed=1: this binding takes no key "
                   "'speed'"},
        BadSetting{"unknown_device", "--set still.front.noise=1",
                   "--set still.front.noise=1: robot 'still' has no device 'front'"},
        BadSetting{"no_key", "--set still=1", "'still=1' is not ROBOT.KEY=VALUE"},
        BadSetting{"no_value_sign", "--set still.args", "'still.args' is not ROBOT.KEY=VALUE"},
        BadSetting{"bad_value", "--set still.speed_unit=fast",
                   "key 'speed_unit': 'fast' is not a decimal number"},
        BadSetting{"required_key_removed", "--set still.program=", "missing key 'program'"},
        BadSetting{"negative_seed", "--seed -3", "'-3' is not a whole number"},
        BadSetting{"seed_too_large", "--seed 18446744073709551616", "is not a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A robot "gps" whose world_probe prints its GPS position at every step, standing still; with
// second, a robot "idle" beside it whose GPS is noisy too.
std::filesystem::path gps_world(bool second) {
  std::string idle_body = R"(<body name="IDLE" pos="0.5 0 0.02"><freejoint/>
      <geom type="box" size="0.02 0.02 0.02" mass="0.1"/><site name="idle_mark"/></body>)";
  std::string idle_binding = R"(<text name="robot:idle" data="program=wheel_probe body=IDLE"/>
    <text name="device:idle:gps" data="kind=gps site=idle_mark noise=0.01"/>)";
  std::string text = R"(<mujoco>
  <option timestep="0.004"/>
  <worldbody>
    <geom name="floor" type="plane" size="1 1 0.1"/>
    )" + (second ? idle_body : "") +
                     R"(
    <body name="BOT" pos="0.1 0.2 0.02"><freejoint/>
      <geom type="box" size="0.02 0.02 0.02" mass="0.1"/><site name="mark"/></body>
  </worldbody>
  <custom>
    )" + (second ? idle_binding : "") +
                     R"(
    <text name="robot:gps" data="program=world_probe body=BOT"/>
    <text name="device:gps:gps" data="kind=gps site=mark"/>
  </custom>
</mujoco>
)";
  return write_temporary(second ? "gps_two.xml" : "gps_one.xml", text);
}

// The x coordinates that robot "gps" printed.
std::vector<double> printed_x(const arena::testing::WorldRun& run) {
  std::vector<double> xs;
  for (const std::string& line : run.console_lines("gps")) xs.push_back(std::stod(line));
  return xs;
}

TEST(WorldParameters, NoiseFollowsTheSeedAndOnlyTheSeed) {
  constexpr double duration = 3.2;  // 50 control steps of 64 ms
  const std::string noisy = "--set gps.gps.noise=0.01";
  auto exact = run_world(gps_world(false), duration, true, "--seed 7");
  ASSERT_EQ(exact.exit_code, 0) << exact.errors;
  std::vector<double> exact_x = printed_x(exact);
  ASSERT_GE(exact_x.size(), 40u);
  // Without noise the robot, resting on the floor, reads where it is, whatever the seed.
  for (double x : exact_x) EXPECT_NEAR(x, 0.1, 1e-4);
  EXPECT_EQ(run_world(gps_world(false), duration, true, "--seed 8").console, exact.console);

  auto first = run_world(gps_world(false), duration, true, noisy + " --seed 7");
  auto again = run_world(gps_world(false), duration, true, noisy + " --seed 7");
  auto other = run_world(gps_world(false), duration, true, noisy + " --seed 8");
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  EXPECT_EQ(again.console, first.console);
  EXPECT_EQ(again.recording, first.recording);
  EXPECT_NE(other.console, first.console);

  // The noise is that of the key: a deviation near 1 cm around the true place.
  std::vector<double> xs = printed_x(first);
  ASSERT_EQ(xs.size(), exact_x.size());
  double sum = 0, squares = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    sum += xs[i] - exact_x[i];
    squares += (xs[i] - exact_x[i]) * (xs[i] - exact_x[i]);
  }
  double mean = sum / xs.size();
  double deviation = std::sqrt(squares / xs.size());
  EXPECT_LT(std::fabs(mean), 0.005);
  EXPECT_GT(deviation, 0.006);
  EXPECT_LT(deviation, 0.015);

  // A robot with noise of its own, added to the world, leaves this robot's noise as it was.
  auto beside = run_world(gps_world(true), duration, true, noisy + " --seed 7");
  ASSERT_EQ(beside.exit_code, 0) << beside.errors;
  EXPECT_EQ(beside.console_lines("gps"), first.console_lines("gps"));
}

// A light sensor whose table reads 500 at any distance: noise is added to the table's value and
// the sum rounded to a whole reading.
TEST(WorldParameters, NoiseOnAReadingIsInReadingsAndRounded) {
  auto world = write_temporary("light.xml", R"(<mujoco>
  <option timestep="0.004"/>
  <worldbody>
    <light pos="0 0 1"/>
    <geom name="floor" type="plane" size="1 1 0.1"/>
    <body name="BOT" pos="0.1 0.2 0.02"><freejoint/>
      <geom type="box" size="0.02 0.02 0.02" mass="0.1"/><site name="eye" pos="0 0 0.03"/></body>
  </worldbody>
  <custom>
    <numeric name="response:flat" data="0 500 5 500"/>
    <text name="robot:light" data="program=world_probe body=BOT"/>
    <text name="device:light:light" data="kind=light site=eye response=flat"/>
  </custom>
</mujoco>
)");
  auto exact = run_world(world, 3.2, true);
  ASSERT_EQ(exact.exit_code, 0) << exact.errors;
  auto lines = exact.console_lines("light");
  ASSERT_GE(lines.size(), 40u);
  for (const std::string& line : lines) EXPECT_EQ(line, "500");

  auto noisy = run_world(world, 3.2, true, "--set light.light.noise=20");
  ASSERT_EQ(noisy.exit_code, 0) << noisy.errors;
  double sum = 0, squares = 0;
  std::size_t count = 0;
  for (const std::string& line : noisy.console_lines("light")) {
    std::size_t used = 0;
    int reading = std::stoi(line, &used);
    EXPECT_EQ(used, line.size()) << line;  // a whole reading
    sum += reading - 500;
    squares += (reading - 500.0) * (reading - 500.0);
    ++count;
  }
  ASSERT_EQ(count, lines.size());
  EXPECT_LT(std::fabs(sum / count), 8);
  EXPECT_GT(std::sqrt(squares / count), 12);
  EXPECT_LT(std::sqrt(squares / count), 30);
}

TEST(SensorNoise, StreamsAreTheirOwnAndGaussian) {
  using arena::world::SensorNoise;
  using arena::world::stream_seed;
  // Each device's stream depends on the seed and both names, and names do not run together.
  EXPECT_NE(stream_seed(1, "a", "bc"), stream_seed(1, "ab", "c"));
  EXPECT_NE(stream_seed(1, "a", "b"), stream_seed(2, "a", "b"));
  EXPECT_NE(stream_seed(1, "a", "b"), stream_seed(1, "b", "a"));
  EXPECT_EQ(stream_seed(3, "robot", "ds0"), stream_seed(3, "robot", "ds0"));

  SensorNoise off;
  EXPECT_EQ(off.add(12.5), 12.5);

  SensorNoise noise(2.0, stream_seed(1, "robot", "ds0"));
  SensorNoise same(2.0, stream_seed(1, "robot", "ds0"));
  constexpr int draws = 20000;
  double sum = 0, squares = 0;
  int within_one = 0;  // draws within one deviation: 68.3 % of a normal distribution
  for (int i = 0; i < draws; ++i) {
    double value = noise.add(100);
    ASSERT_EQ(value, same.add(100));
    double deviate = (value - 100) / 2.0;
    sum += deviate;
    squares += deviate * deviate;
    if (std::fabs(deviate) < 1) ++within_one;
  }
  EXPECT_NEAR(sum / draws, 0, 0.03);
  EXPECT_NEAR(std::sqrt(squares / draws), 1, 0.03);
  EXPECT_NEAR(static_cast<double>(within_one) / draws, 0.683, 0.015);
}

}  // namespace
