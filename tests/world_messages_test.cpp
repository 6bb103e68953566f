// Emitters and receivers in a world: a message reaches every enabled receiver on the emitter's
// channel within its range, at the receiver's next step, in order; GPS gives the true pose.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// The probes world: robot A a world_probe named name_a, robot B the position broadcaster (a
// supervisor sending the pose of A, the body "ROBOT") on the given channel and range. A's
// receiver listens on channel 3; the two robots' sites are 1 m apart.
std::filesystem::path broadcast_world(const std::string& name_a, const std::string& channel,
                                      const std::string& range) {
  return arena::testing::probes_world("broadcast.xml", {{"NAME_A", name_a},
                                                        {"PROGRAM_A", "world_probe"},
                                                        {"EXTRA_A", ""},
                                                        {"NAME_B", "broadcaster"},
                                                        {"PROGRAM_B", "position_broadcaster"},
                                                        {"EXTRA_B", "supervisor=true"},
                                                        {"CHANNEL_B", channel},
                                                        {"RANGE_B", range}});
}

std::vector<float> floats_from_hex(const std::string& hex) {
  std::vector<float> values(hex.size() / 8);
  for (std::size_t i = 0; i < values.size(); ++i) {
    unsigned char bytes[4];
    for (int b = 0; b < 4; ++b)
      bytes[b] = static_cast<unsigned char>(std::stoi(hex.substr(8 * i + 2 * b, 2), nullptr, 16));
    std::memcpy(&values[i], bytes, 4);
  }
  return values;
}

TEST(WorldMessages, EachStepTheReceiverHoldsThePreviousStepsRecordInOrder) {
  auto run = run_world(broadcast_world("listener", "3", "-1"), 2, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("listener");
  auto records = run.robot("listener");
  ASSERT_EQ(lines.size(), records.size());
  ASSERT_EQ(lines.size(), 31u);
  // The first record is sent during the broadcaster's step after the first: it arrives at the
  // listener's second step.
  EXPECT_EQ(lines[0], "0:");
  for (std::size_t step = 1; step < lines.size(); ++step) {
    ASSERT_EQ(lines[step].rfind("12:", 0), 0u) << lines[step];
    auto position = floats_from_hex(lines[step].substr(3));
    // The record holds the robot's position one step earlier, as the recording has it.
    const auto& earlier = records[step - 1];
    EXPECT_NEAR(position[0], earlier["x"].get<double>(), 2e-6) << "step " << step + 1;
    EXPECT_NEAR(position[1], earlier["y"].get<double>(), 2e-6) << "step " << step + 1;
    EXPECT_NEAR(position[2], earlier["z"].get<double>(), 2e-6) << "step " << step + 1;
  }
}

struct Delivery {
  const char* name;
  const char* channel;
  const char* range;
  bool delivered;
  friend void PrintTo(const Delivery& c, std::ostream* out) { *out << c.name; }
};

class Deliveries : public ::testing::TestWithParam<Delivery> {};

TEST_P(Deliveries, OnlyTheSameChannelWithinRangeHears) {
  auto run =
      run_world(broadcast_world("listener", GetParam().channel, GetParam().range), 0.5, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("listener");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back() != "0:", GetParam().delivered) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Cases, Deliveries,
                         ::testing::Values(Delivery{"same_channel", "3", "-1", true},
                                           Delivery{"other_channel", "4", "-1", false},
                                           Delivery{"within_range", "3", "1.5", true},
                                           Delivery{"out_of_range", "3", "0.5", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is odd about the radio is said once, and the run goes on: a channel that no other robot
// has a receiver for, and a message of another size than the receiver's program expects.
struct OddRadio {
  const char* name;
  const char* channel;        // the broadcaster's
  const char* receiver_keys;  // replaces the listener's receiver binding's "channel=3"
  const char* notice;         // said once; nullptr: nothing said
  friend void PrintTo(const OddRadio& c, std::ostream* out) { *out << c.name; }
};

class OddRadios : public ::testing::TestWithParam<OddRadio> {};

TEST_P(OddRadios, AreSaidOnceAndTheRunGoesOn) {
  std::ifstream input(broadcast_world("listener", GetParam().channel, "-1"));
  std::stringstream text;
  text << input.rdbuf();
  std::string world = text.str();
  const std::string keys = "site=a_front channel=3";
  world.replace(world.find(keys), keys.size(), GetParam().receiver_keys);
  auto run = run_world(write_temporary("odd_radio.xml", world), 1, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console_lines("listener").size(), 15u) << run.errors;
  if (!GetParam().notice) {
    EXPECT_EQ(run.errors.find("arena: robot"), std::string::npos) << run.errors;
    return;
  }
  auto first = run.errors.find(GetParam().notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(GetParam().notice, first + 1), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddRadios,
    ::testing::Values(
        OddRadio{"heard", "3", "site=a_front channel=3", nullptr},
        OddRadio{"expected_size", "3", "site=a_front channel=3 size=12", nullptr},
        OddRadio{"nobody_on_the_channel", "5", "site=a_front channel=3",
                 "arena: robot 'broadcaster': emitter 'emitter' sends on channel 5, where no "
                 "other robot has a receiver: nobody hears it"},
        OddRadio{"shorter_than_expected", "3", "site=a_front channel=3 size=80",
                 "arena: robot 'listener': receiver 'receiver' expects messages of 80 bytes on "
                 "channel 3 and got one of 12: it is presented as it is"}),
    [](const auto& info) { return std::string(info.param.name); });

// A message sent before the first step reaches a receiver that its robot enables before its own
// first step, whichever of the two robots the world file names first.
class FileOrders : public ::testing::TestWithParam<bool> {};

TEST_P(FileOrders, TheBeaconsFirstValueIsHeardAtTheListenersFirstStep) {
  const std::string beacon =
      R"(<text name="robot:beacon" data="program=beacon_emitter body=BEACON path_color=0.85,0.2,0.2"/>
    <text name="device:beacon:gps" data="kind=gps site=beacon_gps"/>
    <text name="device:beacon:emitter" data="kind=emitter site=beacon_antenna channel=2"/>)";
  arena::testing::Replacements moves;
  if (GetParam())  // the beacon before the listener
    moves = {{beacon, ""},
             {"<text name=\"robot:listener\"", beacon + "\n<text name=\"robot:listener\""}};
  auto world = arena::testing::world_variant(source_directory() / "worlds/beacon_emitter.xml",
                                             "order.xml", moves);
  if (GetParam()) {
    std::ifstream input(world);
    std::stringstream text;
    text << input.rdbuf();
    ASSERT_LT(text.str().find("robot:beacon"), text.str().find("robot:listener"));
  }
  auto run = run_world(world, 0.1, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("listener");
  ASSERT_GE(lines.size(), 2u) << run.console;
  EXPECT_EQ(lines[0], "step 1: heard 9");
  EXPECT_EQ(lines[1].rfind("step 2: heard 9.4", 0), 0u) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Cases, FileOrders, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "sender_first" : "receiver_first");
});

TEST(WorldMessages, AnEmitterAndAReceiverWithoutKeysShareChannelOneEverywhere) {
  std::ifstream input(broadcast_world("listener", "3", "-1"));
  std::stringstream text;
  text << input.rdbuf();
  std::string world = text.str();
  for (const std::string keys : {" channel=3 range=-1", " site=a_front channel=3"})
    world.erase(world.find(keys), keys.size());
  auto run = run_world(write_temporary("defaults.xml", world), 0.5, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("listener");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back().rfind("12:", 0), 0u) << lines.back();
}

TEST(WorldGps, TheMatrixHoldsTheSitesTruePosition) {
  std::ifstream input(source_directory() / "tests/worlds/probes.xml");
  std::stringstream text;
  text << input.rdbuf();
  std::string world = text.str();
  // Robot A gets a GPS at its front site: 3.5 cm ahead of its body.
  world.replace(world.find("<text name=\"device:NAME_A:ds0\""), 0,
                "<text name=\"device:NAME_A:gps\" data=\"kind=gps site=a_front\"/>\n");
  for (auto [from, to] :
       std::vector<std::pair<std::string, std::string>>{{"NAME_A", "gps"},
                                                        {"PROGRAM_A", "world_probe"},
                                                        {"EXTRA_A", ""},
                                                        {"NAME_B", "runner"},
                                                        {"PROGRAM_B", "proximity_stop"},
                                                        {"EXTRA_B", ""},
                                                        {"CHANNEL_B", "1"},
                                                        {"RANGE_B", "-1"}})
    for (auto at = world.find(from); at != std::string::npos; at = world.find(from))
      world.replace(at, from.size(), to);
  auto run = run_world(write_temporary("gps.xml", world), 0.5, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("gps");
  auto records = run.robot("gps");
  ASSERT_EQ(lines.size(), records.size());
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x, y, z;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "%f %f %f", &x, &y, &z), 3) << lines[i];
    EXPECT_NEAR(x, records[i]["x"].get<double>() + 0.035, 1e-4);
    EXPECT_NEAR(y, records[i]["y"].get<double>(), 1e-4);
    EXPECT_NEAR(z, records[i]["z"].get<double>(), 1e-4);
  }
}

}  // namespace
