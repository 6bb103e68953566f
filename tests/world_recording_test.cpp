// The recording holds valid JSON on every line, whatever bytes the world's names hold; it shows
// the messages each robot sent and was presented, and is the same on every run.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <set>

#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using nlohmann::json;

// A robot named "b\xe9t" (Latin-1, not UTF-8) that starts pressed against a box named "caf\xe9".
const std::string latin1_world =
    "<mujoco>\n"
    "  <worldbody>\n"
    "    <geom name=\"floor\" type=\"plane\" size=\"1 1 0.1\"/>\n"
    "    <geom name=\"caf\xe9\" type=\"box\" pos=\"0.05 0 0.03\" "
    "size=\"0.03 0.03 0.03\"/>\n"
    "    <body name=\"BOT\" pos=\"0 0 0.03\">\n"
    "      <freejoint/>\n"
    "      <geom type=\"box\" size=\"0.03 0.03 0.03\" mass=\"0.1\"/>\n"
    "    </body>\n"
    "  </worldbody>\n"
    "  <custom>\n"
    "    <text name=\"robot:b\xe9t\" data=\"program=proximity_stop "
    "body=BOT\"/>\n"
    "  </custom>\n"
    "</mujoco>\n";

TEST(WorldRecording, NamesThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  auto run = run_world(write_temporary("latin1.xml", latin1_world), 0.5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  const std::string replaced_robot = "b\xef\xbf\xbdt";  // U+FFFD for the byte 0xe9
  auto robot = run.robot(replaced_robot);
  ASSERT_EQ(robot.size(), run.records.size());
  ASSERT_FALSE(robot.empty());
  EXPECT_EQ(robot.front()["contacts"], nlohmann::json::array({"caf\xef\xbf\xbd"}));
}

// In the beacon world the beacon sends on channel 2 and the watch on channel 3 to the beacon;
// every message sent on a channel is presented, in order, by the one receiver on it.
TEST(WorldRecording, ShowsWhatEachRobotSentAndWhatItsReceiverPresented) {
  auto run = run_world(source_directory() / "worlds/beacon_emitter.xml", 1);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> beacon_sent, listener_received;
  for (const json& line : run.robot("beacon")) {
    ASSERT_TRUE(line.contains("sent")) << line;
    for (const json& message : line["sent"]) {
      EXPECT_EQ(message["device"], "emitter");
      EXPECT_EQ(message["channel"], 2);
      EXPECT_EQ(message["size"], 4);
      EXPECT_EQ(message["hex"].get<std::string>().size(), 8u);
      beacon_sent.push_back(message["hex"]);
    }
    EXPECT_FALSE(line.contains("received") && line["received"][0]["channel"] != 3) << line;
  }
  // Its first line holds the value sent before the first step too.
  ASSERT_EQ(run.robot("beacon").front()["sent"].size(), 2u);
  EXPECT_EQ(beacon_sent.front(), "00001041");  // 9.0f
  for (const json& line : run.robot("listener")) {
    EXPECT_FALSE(line.contains("sent")) << line;
    ASSERT_TRUE(line.contains("received")) << line;
    ASSERT_EQ(line["received"].size(), 1u);
    const json& message = line["received"][0];
    EXPECT_EQ(message["device"], "receiver");
    EXPECT_EQ(message["channel"], 2);
    EXPECT_EQ(message["size"], 4);
    EXPECT_EQ(message["queued"], 0);
    listener_received.push_back(message["hex"]);
  }
  // Each value is read one step after it is sent: the last one sent still waits.
  ASSERT_EQ(listener_received.size() + 1, beacon_sent.size());
  for (std::size_t i = 0; i < listener_received.size(); ++i)
    EXPECT_EQ(listener_received[i], beacon_sent[i]) << "message " << i;
  // The watch, a supervisor without a body, has no lines.
  EXPECT_TRUE(run.robot("watch").empty());
}

TEST(WorldRecording, TwoRunsWriteTheSameBytes) {
  auto directory = arena::testing::fresh_directory("arena-recording-test");
  std::string recordings[2];
  for (int i = 0; i < 2; ++i) {
    auto file = directory / ("run" + std::to_string(i) + ".jsonl");
    std::string command = "'" + std::string(ARENA_BINARY) + "' run '" +
                          (source_directory() / "worlds/beacon_emitter.xml").string() +
                          "' --quiet --duration 3 --record '" + file.string() + "' 2> /dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    recordings[i] = arena::testing::read_file(file);
  }
  ASSERT_NE(recordings[0].find("\"received\""), std::string::npos);
  ASSERT_NE(recordings[0].find("\"sent\""), std::string::npos);
  EXPECT_EQ(recordings[0], recordings[1]);
  std::filesystem::remove_all(directory);
}

// --- A thinned recording (--record-every S) -------------------------------------------------

struct ThinnedCase {
  std::string name;
  std::string world;
  double duration;
  double every;
  friend void PrintTo(const ThinnedCase& c, std::ostream* out) { *out << c.name; }
};

class WorldThinnedRecording : public ::testing::TestWithParam<ThinnedCase> {};

// The lines a thinned recording keeps of one robot's full lines: its first, its first at or after
// each multiple of S, and its last.
std::vector<json> kept_of(const std::vector<json>& lines, double every) {
  std::vector<json> kept;
  long last_multiple = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    long multiple = static_cast<long>(std::floor(lines[i]["time"].get<double>() / every + 1e-9));
    if (i == 0 || multiple != last_multiple || i + 1 == lines.size()) {
      kept.push_back(lines[i]);
      last_multiple = multiple;
    }
  }
  return kept;
}

// What a line says of the moment: a thinned line is the full line of that step.
json moment(const json& line) {
  return {line["time"], line["step"], line["x"], line["y"], line["yaw"], line["contacts"]};
}

TEST_P(WorldThinnedRecording, KeepsEachRobotsFirstLastAndALineAtEveryMultiple) {
  const ThinnedCase& c = GetParam();
  auto world = source_directory() / "worlds" / c.world;
  auto full = run_world(world, c.duration);
  auto thinned = run_world(world, c.duration, false, fmt::format("--record-every {}", c.every));
  ASSERT_EQ(full.exit_code, 0) << full.errors;
  ASSERT_EQ(thinned.exit_code, 0) << thinned.errors;
  std::set<std::string> robots;
  for (const json& line : full.records) robots.insert(line["robot"].get<std::string>());
  ASSERT_FALSE(robots.empty());
  for (const std::string& robot : robots) {
    SCOPED_TRACE(robot);
    auto expected = kept_of(full.robot(robot), c.every);
    auto found = thinned.robot(robot);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_EQ(moment(found[i]), moment(expected[i])) << "line " << i;
  }
  EXPECT_LT(thinned.recording.size(), full.recording.size());
}

INSTANTIATE_TEST_SUITE_P(
    Paces, WorldThinnedRecording,
    ::testing::Values(ThinnedCase{"two_robots_every_half_second", "beacon_emitter.xml", 3, 0.5},
                      ThinnedCase{"a_pace_that_is_no_multiple_of_the_step", "bumper_escape.xml", 2,
                                  0.3},
                      ThinnedCase{"copies_every_second", "swarm.xml", 2.5, 1}),
    [](const ::testing::TestParamInfo<ThinnedCase>& info) { return info.param.name; });

// A pace shorter than any control step keeps every line as it is.
TEST(WorldRecording, APaceShorterThanAStepKeepsEveryLine) {
  auto world = source_directory() / "worlds/beacon_emitter.xml";
  auto full = run_world(world, 1);
  auto thinned = run_world(world, 1, false, "--record-every 0.001");
  ASSERT_EQ(thinned.exit_code, 0) << thinned.errors;
  EXPECT_FALSE(full.recording.empty());
  EXPECT_EQ(thinned.recording, full.recording);
}

}  // namespace
