// beacon_emitter: a 4-byte sine-wave beacon every 32 ms step, a console line per collision flag.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;

// The little-endian bytes of a float as lowercase hex, the form of the trace's "data".
std::string float_hex(float value) {
  // The bytes are taken in memory order, lowest address first, so 9.0f (0x41100000) gives 00001041
  // on a little-endian host. Comparing two such texts compares every bit of the floats, with no
  // tolerance.
  unsigned char bytes[4];
  std::memcpy(bytes, &value, sizeof bytes);
  // Eight hex digits and the terminating null; in a smaller array snprintf would cut the text
  // short.
  char text[9];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

// The reverse of float_hex: each pair of digits becomes one byte, and the four bytes are copied
// into a float. The text must hold eight hex digits; with only six, the last substr is empty and
// std::stoi throws.
float float_from_hex(const std::string& hex) {
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  float value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

TEST(BeaconEmitter, SendsTheSineWaveOfASinglePrecisionPhase) {
  const int steps = 70;  // a little more than one period of about 62.8 steps
  auto run = run_script({{"program", "beacon_emitter"}, {"steps", steps}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto sends = run.calls("emitter_send");
  ASSERT_EQ(sends.size(), static_cast<std::size_t>(steps + 1));  // steps 0 to 70

  // The first value is 9.0 exactly; later ones follow a phase summed in single precision (summing
  // it in double precision, or using 0.1 n, already gives other bytes from the seventh step on).
  EXPECT_EQ(sends[0]["data"], float_hex(9.0f));
  // The test keeps its own phase in step with the program's. At k = 0 it is 0 and the value is
  // 9.0; at k = 1 it is 0.1f and the value is about 9.449.
  float phase = 0.0f;
  for (std::size_t k = 0; k < sends.size(); ++k) {
    // The sine, the product and the sum are worked out in double, and only the result is narrowed
    // to float. Narrowing earlier could change the last bits and fail the byte comparison below.
    float expected = static_cast<float>(9.0 + 4.5 * std::sin(double{phase}));
    EXPECT_EQ(sends[k]["step"], k);
    EXPECT_EQ(sends[k]["data"], float_hex(expected)) << "step " << k;
    // The range is checked on the bytes that were sent, not on the expected value: 9.0 plus or
    // minus 4.5 gives 4.5 to 13.5, both ends allowed.
    float sent = float_from_hex(sends[k]["data"]);
    EXPECT_GE(sent, 4.5f) << "step " << k;
    EXPECT_LE(sent, 13.5f) << "step " << k;
    // 0.1 is a double, so the sum is formed in double and then rounded to float. Each rounding
    // carries into the next step, which is why the phase has to be summed here and not computed
    // from k.
    phase = static_cast<float>(phase + 0.1);
  }
}

TEST(BeaconEmitter, EachSendIsExactlyFourBytesAndEveryStepIs32Ms) {
  auto run = run_script({{"program", "beacon_emitter"}, {"steps", 5}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const auto& send : run.calls("emitter_send")) {
    // The first argument is the emitter's tag, 2 because it is the second device looked up; the
    // second is the byte count. The trace writes two hex digits per byte, so four bytes make a
    // text of 8.
    EXPECT_EQ(send["args"], json::array({2, 4}));
    EXPECT_EQ(send["data"].get<std::string>().size(), 8u);
  }
  auto step_records = run.calls("robot_step");
  // Asking for 5 steps gives six passes, numbered 0 to 5, and each makes one robot_step call.
  ASSERT_EQ(step_records.size(), 6u);
  for (const auto& step : step_records) EXPECT_EQ(step["args"], json::array({32}));
}

TEST(BeaconEmitter, ResetEnablesAndOneStepRunsInOrder) {
  // The message waits in step 1 only, so the trace shows one pass that stops at the size query and
  // one that goes on to fetch and print.
  auto run = run_script({{"program", "beacon_emitter"},
                         {"steps", 1},
                         {"messages", {{"receiver", {{{"step", 1}, {"i32", {12}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Tags follow the order of the lookups: gps is 1, emitter 2, receiver 3. The list is the whole
  // trace, so an added, dropped or reordered call in the program fails the test even if the output
  // stays the same.
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(gps)",
      "gps_enable(1, 32)",
      "robot_get_device(emitter)",
      "robot_get_device(receiver)",
      "receiver_enable(3, 32)",
      "robot_run()",
      "gps_get_matrix(1)",
      "emitter_get_buffer(2)",
      "emitter_send(2, 4)",
      "receiver_get_buffer_size(3)",
      "robot_step(32)",
      "gps_get_matrix(1)",
      "emitter_get_buffer(2)",
      "emitter_send(2, 4)",
      "receiver_get_buffer_size(3)",
      "receiver_get_buffer(3)",
      "robot_get_formated_string()",
      "robot_get_formated_string()",
      "robot_console_print(collision_occured = 12\n)",
      "robot_step(32)",
  };
  EXPECT_EQ(run.call_texts(), expected);
}

// One row of the flag table. The message is given without a step, which the test body fills in;
// empty lines mean that nothing may be printed.
struct FlagCase {
  const char* name;
  json message;                    // the message waiting during step 1
  std::vector<std::string> lines;  // what step 1 prints
  // GoogleTest finds this by argument-dependent lookup and shows the row's name in a failure
  // message in place of a dump of its members.
  friend void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.name; }
};

class BeaconEmitterFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(BeaconEmitterFlags, PrintsTheFirstFourBytesAsASignedFlag) {
  const FlagCase& c = GetParam();
  // The parameter is const, so the step is added to a copy.
  json message = c.message;
  message["step"] = 1;
  auto run = run_script(
      {{"program", "beacon_emitter"}, {"steps", 2}, {"messages", {{"receiver", {message}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(), c.lines);
  // This loop checks nothing when there are no prints; the comparison of console_texts above is
  // what fixes their number.
  for (const auto& print : run.calls("robot_console_print")) EXPECT_EQ(print["step"], 1);
  // The beacon goes out on every step, message or not.
  EXPECT_EQ(run.calls("emitter_send").size(), 3u);
}

// The flag is the first four bytes, lowest first: 01 02 03 04 is 0x04030201, or 67305985, and
// "abc" with a zero fourth byte is 0x00636261, or 6513249. The smallest int is written as
// -2147483647 - 1 because 2147483648 does not fit in an int. The names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BeaconEmitterFlags,
    ::testing::Values(
        FlagCase{"one", {{"i32", {1}}}, {"collision_occured = 1\n"}},
        FlagCase{"zero_is_printed_too", {{"i32", {0}}}, {"collision_occured = 0\n"}},
        FlagCase{"negative", {{"i32", {-7}}}, {"collision_occured = -7\n"}},
        FlagCase{
            "most_negative", {{"i32", {-2147483647 - 1}}}, {"collision_occured = -2147483648\n"}},
        FlagCase{"largest", {{"i32", {2147483647}}}, {"collision_occured = 2147483647\n"}},
        FlagCase{"little_endian_bytes", {{"hex", "01020304"}}, {"collision_occured = 67305985\n"}},
        FlagCase{"further_bytes_ignored", {{"i32", {5, 99, -3}}}, {"collision_occured = 5\n"}},
        FlagCase{"four_byte_text", {{"text", "abc"}}, {"collision_occured = 6513249\n"}},
        // Too short to hold a flag: nothing is read and nothing is printed.
        FlagCase{"three_bytes", {{"hex", "ffffff"}}, {}},
        FlagCase{"one_byte", {{"hex", "07"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps 1 and 4 have no message and step 3 has one of only three bytes, so four messages give
// three prints. A flag kept from an earlier step and printed again would show up as an extra line.
TEST(BeaconEmitter, PrintsOneLinePerStepWithAMessageAndNothingBetween) {
  auto run = run_script({{"program", "beacon_emitter"},
                         {"steps", 5},
                         {"messages",
                          {{"receiver",
                            {{{"step", 0}, {"i32", {3}}},
                             {{"step", 2}, {"i32", {-1}}},
                             {{"step", 3}, {"hex", "0a0000"}},
                             {{"step", 5}, {"i32", {4}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto prints = run.calls("robot_console_print");
  ASSERT_EQ(prints.size(), 3u);
  EXPECT_EQ(prints[0]["step"], 0);
  EXPECT_EQ(prints[0]["args"][0], "collision_occured = 3\n");
  EXPECT_EQ(prints[1]["step"], 2);
  EXPECT_EQ(prints[1]["args"][0], "collision_occured = -1\n");
  EXPECT_EQ(prints[2]["step"], 5);
  EXPECT_EQ(prints[2]["args"][0], "collision_occured = 4\n");
  // A 3-byte message is seen by its size and not fetched.
  std::vector<std::string> step3;
  for (const auto& record : run.step_calls(3)) step3.push_back(arena::testing::call_text(record));
  std::vector<std::string> expected = {"gps_get_matrix(1)", "emitter_get_buffer(2)",
                                       "emitter_send(2, 4)", "receiver_get_buffer_size(3)",
                                       "robot_step(32)"};
  EXPECT_EQ(step3, expected);
  // Index 3 is the size query in the list above. Its result of 3 shows that the short message was
  // really waiting, so the absent fetch is due to its length.
  EXPECT_EQ(run.step_calls(3)[3]["ret"], 3);
}

// One row of the missing-device table: devices names those the robot has, and the other two
// members say what reset must then print and enable.
struct MissingCase {
  const char* name;
  json devices;
  std::vector<std::string> lines;    // printed at reset, in order
  std::vector<std::string> enables;  // enable calls made at reset
  friend void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }
};

class BeaconEmitterMissingDevices : public ::testing::TestWithParam<MissingCase> {};

TEST_P(BeaconEmitterMissingDevices, ReportsEachMissingDeviceAndRunsOn) {
  const MissingCase& c = GetParam();
  auto run = run_script({{"program", "beacon_emitter"},
                         {"steps", 3},
                         {"devices", c.devices},
                         {"messages", {{"receiver", {{{"step", 1}, {"i32", {8}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Missing devices are reported but do not stop the run: it still completes its three steps and
  // ends with status 0.
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 3},
                             {"status", 0},
                             {"program", "beacon_emitter"},
                             {"robot", "robot"}}));

  std::vector<std::string> reset_lines, enables;
  for (const auto& record : run.calls()) {
    std::string call = record["call"];
    // In the row that has a receiver, the message of step 1 can add a flag line, so only prints of
    // step 0 are collected.
    if (call == "robot_console_print" && record["step"] == 0)
      reset_lines.push_back(record["args"][0]);
    if (call == "gps_enable" || call == "receiver_enable")
      enables.push_back(arena::testing::call_text(record));
  }
  EXPECT_EQ(reset_lines, c.lines);
  EXPECT_EQ(enables, c.enables);

  // The beacon is written and sent on every step, into scratch space for a missing emitter.
  auto sends = run.calls("emitter_send");
  ASSERT_EQ(sends.size(), 4u);
  EXPECT_EQ(sends[0]["data"], float_hex(9.0f));
  // After one step the phase is 0.1 rounded to float, then widened for the sine, as in the loop of
  // the first test.
  EXPECT_EQ(sends[1]["data"], float_hex(static_cast<float>(9.0 + 4.5 * std::sin(double{0.1f}))));
}

// Only devices that are found use up a tag, so without the emitter the receiver moves from 3 to 2.
// The emitter has no enable call, so a robot with nothing else makes none.
INSTANTIATE_TEST_SUITE_P(
    Table, BeaconEmitterMissingDevices,
    ::testing::Values(MissingCase{"none",
                                  json::array(),
                                  {"GPS device not found\n", "Emitter device not found\n",
                                   "Receiver device not found\n"},
                                  {}},
                      MissingCase{"only_gps",
                                  {"gps"},
                                  {"Emitter device not found\n", "Receiver device not found\n"},
                                  {"gps_enable(1, 32)"}},
                      MissingCase{"no_emitter",
                                  {"gps", "receiver"},
                                  {"Emitter device not found\n"},
                                  {"gps_enable(1, 32)", "receiver_enable(2, 32)"}},
                      MissingCase{"only_emitter",
                                  {"emitter"},
                                  {"GPS device not found\n", "Receiver device not found\n"},
                                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeaconEmitter, ARobotWithoutDevicesPassesTagZeroAndPrintsNoFlag) {
  auto run = run_script({{"program", "beacon_emitter"},
                         {"steps", 2},
                         {"devices", json::array()},
                         {"messages", {{"receiver", {{{"step", 1}, {"i32", {8}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Two steps give three passes, and in each the four calls are still made, with tag 0 as the
  // device.
  for (const std::string call :
       {"gps_get_matrix", "emitter_get_buffer", "emitter_send", "receiver_get_buffer_size"}) {
    auto records = run.calls(call);
    ASSERT_EQ(records.size(), 3u) << call;
    for (const auto& record : records) EXPECT_EQ(record["args"][0], 0) << call;
  }
  EXPECT_EQ(run.console_texts().size(), 3u);  // the three reset lines, no flag
}

TEST(BeaconEmitter, ShippedScenarioPrintsThreeFlagsAndSkipsTheShortMessage) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() / "scenarios" /
                                             "beacon_emitter.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"collision_occured = 1\n", "collision_occured = 0\n",
                                       "collision_occured = -3\n"};
  EXPECT_EQ(run.console_texts(), expected);
  // Nine sends are steps 0 to 8: the beacon does not depend on whether a flag is printed.
  EXPECT_EQ(run.calls("emitter_send").size(), 9u);
}

}  // namespace
