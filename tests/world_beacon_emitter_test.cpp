// worlds/beacon_emitter.xml: the listener hears the beacon's wave one step after each value is
// sent, and the beacon's console reports every contact of the post that the recording shows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;

std::filesystem::path world_file() {
  return source_directory() / "worlds/beacon_emitter.xml";
}

// The beacon's n-th value (n = 0 at its first run), computed as the program does: the phase is
// accumulated in single precision, the sine in double, the result rounded to a float.
float beacon_value(int n) {
  float phase = 0.0f;
  for (int i = 0; i < n; ++i) phase = static_cast<float>(phase + 0.1);
  return static_cast<float>(9.0 + 4.5 * std::sin(double{phase}));
}

TEST(BeaconEmitterWorld, ListenerHearsEachValueOneStepAfterItIsSent) {
  auto run = run_world(world_file(), 10, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("listener");
  auto listener = run.robot("listener");
  ASSERT_EQ(listener.size(), 312u);
  // The beacon's value of its step n is heard at the listener's step n + 1, from the value it
  // sends at the very start (n = 0) on.
  ASSERT_EQ(lines.size(), listener.size());
  for (std::size_t j = 0; j < lines.size(); ++j) {
    int step = 0;
    float heard = 0;
    ASSERT_EQ(std::sscanf(lines[j].c_str(), "step %d: heard %g", &step, &heard), 2) << lines[j];
    ASSERT_EQ(step, static_cast<int>(j) + 1) << lines[j];
    EXPECT_EQ(heard, beacon_value(step - 1)) << lines[j];
  }

  // What it hears moves it: it comes closer while the value is high and backs off while low.
  double nearest = 1, farthest = 0;
  for (const auto& step : listener) {
    double distance = std::hypot(step["x"].get<double>(), step["y"].get<double>());
    nearest = std::min(nearest, distance);
    farthest = std::max(farthest, distance);
  }
  EXPECT_LT(nearest, 0.09);
  EXPECT_GT(farthest - nearest, 0.08);
}

TEST(BeaconEmitterWorld, EveryContactOfThePostIsReportedAndNothingElse) {
  auto run = run_world(world_file(), 20, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto beacon = run.robot("beacon");
  ASSERT_EQ(beacon.size(), 624u);

  // The watch sends 1 for each step with a contact and one 0 for the step after a contact ends;
  // the beacon prints it at its next step, so the last step's flag is never printed.
  std::vector<std::string> expected;
  int contact_steps = 0;
  bool before = false;
  for (std::size_t s = 0; s + 1 < beacon.size(); ++s) {
    bool touching = !beacon[s]["contacts"].empty();
    if (touching) {
      ++contact_steps;
      EXPECT_EQ(beacon[s]["contacts"], nlohmann::json::array({"listener"})) << beacon[s].dump();
    }
    if (touching || before) expected.push_back("collision_occured = " + std::to_string(touching));
    before = touching;
  }
  ASSERT_GE(contact_steps, 10) << "the listener should bump the post now and then";
  EXPECT_EQ(run.console_lines("beacon"), expected);
}

TEST(BeaconEmitterWorld, TwoRunsGiveTheSameRecordingAndConsole) {
  auto first = run_world(world_file(), 8, true);
  auto second = run_world(world_file(), 8, true);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  ASSERT_FALSE(first.records.empty());
  EXPECT_EQ(first.records, second.records);
  EXPECT_EQ(first.console, second.console);
}

struct Variant {
  const char* name;
  arena::testing::Replacements replacements;
  friend void PrintTo(const Variant& c, std::ostream* out) { *out << c.name; }
};

class BeaconWorldVariant : public ::testing::TestWithParam<Variant> {};

// The beacon keeps broadcasting and the run goes on to its end when nobody can hear it; arena
// says so once.
TEST_P(BeaconWorldVariant, RunGoesOnWithoutAHearer) {
  const Variant& v = GetParam();
  auto run =
      run_world(world_variant(world_file(), std::string(v.name) + ".xml", v.replacements), 4, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.robot("beacon").size(), 124u);
  EXPECT_TRUE(run.console_lines("listener").empty());
  EXPECT_TRUE(run.console_lines("beacon").empty()) << "the listener no longer reaches the post";
  std::string notice = "arena: robot 'beacon': emitter 'emitter' sends on channel ";
  auto first = run.errors.find(notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("nobody hears it", first), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    BeaconEmitterWorld, BeaconWorldVariant,
    ::testing::Values(
        Variant{"listener_missing",
                arena::testing::Replacements{
                    {"name=\"robot:listener\"", "name=\"unused:listener\""},
                    {"name=\"device:listener:receiver\"", "name=\"unused:listener:receiver\""},
                    {"name=\"device:listener:gps\"", "name=\"unused:listener:gps\""}}},
        Variant{"nobody_on_the_channel",
                arena::testing::Replacements{{"kind=emitter site=beacon_antenna channel=2",
                                              "kind=emitter site=beacon_antenna channel=7"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
