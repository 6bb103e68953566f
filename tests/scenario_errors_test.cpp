// arena script refuses a scenario it cannot use, saying which field is wrong, with exit status 2.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script_file;

// One row of the refusal table. The test writes text to a file, runs it, and searches the console
// output for mentioned, so a row needs nothing beyond these three values.
struct BadScenario {
  // Serves twice: as the suffix of the GoogleTest case name and as part of the temporary file
  // name. It must therefore be unique within the table and hold only letters, digits and
  // underscores.
  const char* name;
  std::string text;       // the file's contents
  // Matched as a plain substring, so a row can quote as much or as little of the message as it
  // wants to pin. Keeping the closing quote matters where one path begins another: "field 'steps'"
  // does not match a message about 'steps[0]'.
  std::string mentioned;  // what the message must name
  // GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
  // failure would show the raw bytes of the struct, pointers included, instead of the row's name.
  friend void PrintTo(const BadScenario& c, std::ostream* out) { *out << c.name; }
};

class ScenarioErrors : public ::testing::TestWithParam<BadScenario> {};

// Each row goes through a real file, since broken JSON and doubled keys could not be expressed as
// a parsed json value. A refusal must show three things together: status 2, the expected words on
// the console, and no trace records at all.
TEST_P(ScenarioErrors, AreRefusedWithTheFieldNamed) {
  const BadScenario& c = GetParam();
  // The row's name is part of the file name, so rows that run at the same time in separate
  // processes do not overwrite each other's scenario.
  auto file =
      std::filesystem::temp_directory_path() / ("arena-bad-" + std::string(c.name) + ".json");
  // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
  // the file before the script opens it. A named stream could leave the text in its buffer during
  // the run.
  std::ofstream(file) << c.text;
  auto run = run_script_file(file);
  // The run has finished and its output is held in run, so the file can go before the checks and
  // is not left behind when one of them fails.
  std::filesystem::remove(file);
  EXPECT_EQ(run.exit_code, 2) << run.console;
  EXPECT_NE(run.console.find(c.mentioned), std::string::npos) << run.console;
  EXPECT_TRUE(run.records.empty()) << "no trace for a scenario that never ran";
}

// Numeric rows sit just past a limit: 1e400 exceeds a double (about 1.8e308), 1e39 and 3.5e38 fit
// a double but exceed a 32-bit float (about 3.403e38), and 6.2832 is just over 2 pi (6.28318...).
// A bad entry in a per-step list is named by its zero-based index: in [[1, 2], [1, 9]] with
// maximum 5 the fault is at [1]. The 100000 opening brackets are never closed, yet the nesting
// message is expected, so depth has to be noticed before the end of the text is reached.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioErrors,
    ::testing::Values(
        BadScenario{"not_json", "{\"program\": \"proximity_stop\", ", "not valid JSON"},
        BadScenario{"not_an_object", "[1, 2]", "expected an object"},
        BadScenario{"no_program", R"({"steps": 3})", "'program' is missing"},
        BadScenario{"no_steps", R"({"program": "proximity_stop"})", "'steps' is missing"},
        BadScenario{"steps_text", R"({"program": "proximity_stop", "steps": "ten"})",
                    "field 'steps': expected an integer"},
        BadScenario{"steps_negative", R"({"program": "proximity_stop", "steps": -1})",
                    "field 'steps'"},
        BadScenario{"program_path", R"({"program": "../bin/sh", "steps": 1})", "field 'program'"},
        BadScenario{"unknown_field", R"({"program": "proximity_stop", "steps": 1, "step": 2})",
                    "field 'step' is unknown"},
        BadScenario{"reading_too_big",
                    R"({"program": "proximity_stop", "steps": 1, "readings": {"ds0": [1, 70000]}})",
                    "field 'readings.ds0'"},
        BadScenario{"empty_reading_list",
                    R"({"program": "proximity_stop", "steps": 1, "readings": {"ds0": []}})",
                    "field 'readings.ds0'"},
        BadScenario{"devices_not_text",
                    R"({"program": "proximity_stop", "steps": 1, "devices": ["ds0", 3]})",
                    "field 'devices[1]'"},
        BadScenario{"args_not_a_list",
                    R"({"program": "proximity_stop", "steps": 1, "args": "60,0.9"})",
                    "field 'args'"},
        BadScenario{"args_not_text",
                    R"({"program": "proximity_stop", "steps": 1, "args": ["60", 0.9]})",
                    "field 'args[1]'"},
        BadScenario{"args_with_a_zero_byte",
                    R"({"program": "proximity_stop", "steps": 1, "args": ["6\u00000"]})",
                    "field 'args[0]'"},
        BadScenario{"message_two_kinds",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "hex": "00", "text": "a"}]}})",
                    "messages.r[0]"},
        BadScenario{"message_bad_hex",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "hex": "0g"}]}})",
                    "field 'messages.r[0].hex'"},
        BadScenario{
            "message_no_step",
            R"({"program": "proximity_stop", "steps": 1, "messages": {"r": [{"hex": "00"}]}})",
            "messages.r[0].step"},
        BadScenario{"node_short",
                    R"({"program": "proximity_stop", "steps": 1, "nodes": {"BOX": [1, 2, 3]}})",
                    "field 'nodes.BOX'"},
        BadScenario{"gps_short",
                    R"({"program": "proximity_stop", "steps": 1, "gps": {"gps": [1, 0, 0]}})",
                    "field 'gps.gps': expected a list of 16 numbers"},
        BadScenario{"vector_short",
                    R"({"program": "proximity_stop", "steps": 1, "vectors": {"imu": [1, 0]}})",
                    "field 'vectors.imu': expected a list of 3 numbers"},
        BadScenario{"vector_not_finite",
                    R"({"program": "proximity_stop", "steps": 1,
                        "vectors": {"imu": [[0, 0, 0], [1, "x", 0]]}})",
                    "field 'vectors.imu[1]': expected finite numbers"},
        BadScenario{"gps_step_short",
                    R"({"program": "proximity_stop", "steps": 1,
                        "gps": {"gps": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1], [1]]}})",
                    "field 'gps.gps[1]': expected a list of 16 numbers"},
        BadScenario{"position_not_a_number",
                    R"({"program": "proximity_stop", "steps": 1, "positions": {"s": "up"}})",
                    "field 'positions.s'"},
        BadScenario{"positions_empty",
                    R"({"program": "proximity_stop", "steps": 1, "positions": {"s": []}})",
                    "field 'positions.s': expected a number or a non-empty list of numbers"},
        BadScenario{"position_step_beyond_a_float",
                    R"({"program": "proximity_stop", "steps": 1, "positions": {"s": [0, 1e39]}})",
                    "field 'positions.s[1]'"},
        BadScenario{"resistivity_not_a_number",
                    R"({"program": "proximity_stop", "steps": 1, "resistivities": {"g": {}}})",
                    "field 'resistivities.g'"},
        BadScenario{"resistivities_empty",
                    R"({"program": "proximity_stop", "steps": 1, "resistivities": {"g": []}})",
                    "field 'resistivities.g': expected a number or a non-empty list of numbers"},
        BadScenario{"node_pose_step_beyond_a_float",
                    R"({"program": "proximity_stop", "steps": 1,
                        "node_poses": {"BOX": [[0, 0, 0, 0, 1, 0, 0], [0, 0, 0, 0, 1, 0, 1e39]]}})",
                    "field 'node_poses.BOX[1]': expected numbers within the range of a 32-bit"},
        BadScenario{"node_poses_empty",
                    R"({"program": "proximity_stop", "steps": 1, "node_poses": {"BOX": []}})",
                    "field 'node_poses.BOX': expected a list of 7 numbers"},
        BadScenario{"unknown_program", R"({"program": "no_such_program", "steps": 1})",
                    "no_such_program"},
        // Numbers beyond what the parser or the field's type holds.
        BadScenario{"steps_beyond_a_double", R"({"program": "proximity_stop", "steps": 1e400})",
                    "field 'steps': a number out of range"},
        BadScenario{"message_number_beyond_a_double",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "f32": [1, -1e400]}]}})",
                    "field 'messages.r[0].f32[1]': a number out of range"},
        BadScenario{"f32_beyond_a_float",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "f32": [1, 3.5e38]}]}})",
                    "field 'messages.r[0].f32': expected numbers within the range of a 32-bit "
                    "float"},
        BadScenario{"node_beyond_a_float",
                    R"({"program": "proximity_stop", "steps": 1,
                        "nodes": {"BOX": [0, 0, 0, 0, 1, 0, -1e39]}})",
                    "field 'nodes.BOX': expected numbers within the range of a 32-bit float"},
        BadScenario{"i32_beyond_64_bits_that_would_wrap_to_minus_1",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "i32": [18446744073709551615]}]}})",
                    "field 'messages.r[0].i32': expected an integer from"},
        // A key given twice, of which JSON would keep the last without a word.
        BadScenario{"key_twice", R"({"program": "proximity_stop", "steps": 1, "steps": 5})",
                    "field 'steps': key 'steps' is given twice in one object"},
        BadScenario{"device_twice",
                    R"({"program": "proximity_stop", "steps": 1,
                        "readings": {"ds0": 5, "ds1": 0, "ds0": 7}})",
                    "field 'readings.ds0': key 'ds0' is given twice in one object"},
        BadScenario{"message_key_twice",
                    R"({"program": "proximity_stop", "steps": 1,
                        "messages": {"r": [{"step": 1, "hex": "00", "step": 2}]}})",
                    "field 'messages.r[0].step': key 'step' is given twice in one object"},
        // A laser's shape and ranges that no laser of a world reads.
        BadScenario{"negative_field_of_view",
                    R"({"program": "world_probe", "steps": 1, "fields_of_view": {"l": -1}})",
                    "field 'fields_of_view.l': expected a field of view more than 0 up to 2 pi "
                    "radians, found -1"},
        BadScenario{"zero_field_of_view",
                    R"({"program": "world_probe", "steps": 1, "fields_of_view": {"l": 0}})",
                    "field 'fields_of_view.l': expected a field of view more than 0 up to 2 pi "
                    "radians, found 0"},
        BadScenario{"field_of_view_beyond_a_circle",
                    R"({"program": "world_probe", "steps": 1, "fields_of_view": {"l": 6.2832}})",
                    "field 'fields_of_view.l': expected a field of view more than 0"},
        BadScenario{"negative_min_range",
                    R"({"program": "world_probe", "steps": 1, "min_ranges": {"l": -0.5}})",
                    "field 'min_ranges.l': expected a range of 0 metres or more, found -0.5"},
        BadScenario{"zero_max_range",
                    R"({"program": "world_probe", "steps": 1, "max_ranges": {"l": [0, 0]}})",
                    "field 'max_ranges.l[0]': expected a range of more than 0 metres, found 0"},
        BadScenario{"min_range_above_max_range",
                    R"({"program": "world_probe", "steps": 1,
                        "min_ranges": {"l": 3}, "max_ranges": {"l": [2, 2]}})",
                    "fields 'min_ranges.l' and 'max_ranges.l': the minimum range 3 m is not below "
                    "the maximum range 2 m"},
        BadScenario{"min_range_at_max_range",
                    R"({"program": "world_probe", "steps": 1,
                        "min_ranges": {"l": 2}, "max_ranges": {"l": 2}})",
                    "the minimum range 2 m is not below the maximum range 2 m"},
        BadScenario{"negative_range",
                    R"({"program": "world_probe", "steps": 1, "ranges": {"l": [1, -2]}})",
                    "field 'ranges.l': expected ranges of 0 metres or more, found [1,-2]"},
        BadScenario{"range_beyond_max_range",
                    R"({"program": "world_probe", "steps": 1,
                        "ranges": {"l": [[1, 2], [1, 9]]}, "max_ranges": {"l": 5}})",
                    "field 'ranges.l[1]': expected ranges from 0 up to the laser's maximum range, "
                    "5 m, found [1,9]"},
        // Nesting deep enough to exhaust the stack of anything that walks the document.
        BadScenario{"program_nested_100000_deep",
                    R"({"steps": 1, "program": )" + std::string(100000, '[') +
                        std::string(100000, ']') + "}",
                    "field 'program[0][0][0]"},
        BadScenario{"top_level_nested_100000_deep", std::string(100000, '['),
                    "lists and objects nested more than 32 deep"}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths that name no scenario file say what they are instead.
struct NotAScenarioFile {
  const char* name;
  std::string path;
  // Only the words after the path. The test puts the path and ": " in front, so this text must
  // follow them directly in the output.
  std::string message;
  friend void PrintTo(const NotAScenarioFile& c, std::ostream* out) { *out << c.name; }
};

// A separate suite from ScenarioErrors because these rows name paths that exist, or fail to exist,
// on their own: nothing is written before the run and nothing may be deleted after it.
class NotAScenarioFiles : public ::testing::TestWithParam<NotAScenarioFile> {};

// The kind of path has to be settled before its contents are read. /dev/zero never reaches an end,
// so a reader that tried to load it whole would not return, and this test would hang or run out of
// memory instead of failing neatly.
TEST_P(NotAScenarioFiles, AreRefusedSayingWhatTheyAre) {
  const NotAScenarioFile& c = GetParam();
  auto run = run_script_file(c.path);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.console.find(c.path + ": " + c.message), std::string::npos) << run.console;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotAScenarioFiles,
    ::testing::Values(NotAScenarioFile{"missing", "/nonexistent/scenario.json", "does not exist"},
                      NotAScenarioFile{"folder", arena::testing::source_directory() / "scenarios",
                                       "is a directory, not a scenario file"},
                      NotAScenarioFile{"endless_device", "/dev/zero",
                                       "is a device or socket, not a scenario file"}),
    [](const auto& info) { return std::string(info.param.name); });

// What one step's state carries must fit in one link frame of 64 MiB (its type byte and payload).
// Without device values, a step's state is 20 bytes of counts and the step number, then per
// message its receiver's name and its bytes, each behind a 4-byte length.
constexpr std::size_t frame_room = (64u << 20) - 1;
// Works out to 67108863 - 20 - 5 - 4 = 67108834 bytes. The 5 holds only for a receiver with a
// one-letter name, so the tests that use this limit must keep "r"; each further letter in the name
// takes one byte from the message.
constexpr std::size_t largest_lone_message = frame_room - 20 - (4 + 1) - 4;  // receiver "r"
// Step 0's state travels in the greeting, behind the protocol version (4 bytes), the robot's name
// ("robot": 4 + 5), the every-device flag (1), the spin allowance (4), the speed unit (8) and the
// counts of devices, cameras and lasers (4 each).
constexpr std::size_t largest_first_message =
    largest_lone_message - (4 + 9 + 1 + 4 + 8 + 4 + 4 + 4);

// Builds one entry of a receiver's message list, with a text of exactly size bytes. The limits
// above count no terminating byte, so nul is set to false; a byte added to the text would push the
// largest allowed message over the limit.
json message_of(std::size_t size, int step = 1) {
  return {{"step", step}, {"text", std::string(size, 'm')}, {"nul", false}};
}

// Takes messages as an object from receiver name to list of entries. With two steps, the entries
// for steps 0, 1 and 2 used below all fall within the run. The argument is moved because it can
// hold tens of MiB.
json scenario_with(json messages) {
  return {{"program", "proximity_stop"}, {"steps", 2}, {"messages", std::move(messages)}};
}

// The accepting half of the boundary: 67108834 bytes at step 1, and 38 fewer, 67108796, at step 0,
// where the greeting takes its share. The first two rows of ScenarioTooLarge add one byte to each,
// so together they fix both limits exactly. A change to the layout of either frame has to be
// carried into the constants.
TEST(ScenarioLimits, TheLargestMessageThatFitsALinkFrameGetsThrough) {
  // The first element is spelled std::pair to give the braced list its element type; the second, a
  // bare {0, ...}, takes that type from it.
  for (auto [step, size] : {std::pair{1, largest_lone_message}, {0, largest_first_message}}) {
    auto run = arena::testing::run_script(scenario_with({{"r", {message_of(size, step)}}}));
    // Console output is cut to 1000 characters wherever these size tests print it, so that a
    // failure which echoes a message does not flood the log with tens of MiB.
    EXPECT_EQ(run.exit_code, 0) << "step " << step << ": " << run.console.substr(0, 1000);
    EXPECT_EQ(run.end()["end"], "ended") << "step " << step;
  }
}

struct TooLarge {
  const char* name;
  std::function<json()> scenario;  // made when the test runs: tens of MiB each
  // The bare path of the field. The test adds "field '" and the closing quote, so the whole path
  // has to match, index included.
  std::string field;
  friend void PrintTo(const TooLarge& c, std::ostream* out) { *out << c.name; }
};

class ScenarioTooLarge : public ::testing::TestWithParam<TooLarge> {};

// Checks the message as well as the refusal: the field at fault, the limit in bytes (67108863),
// and a bound on the length of the output. That bound is what catches a message that quotes the
// oversized value in full.
TEST_P(ScenarioTooLarge, IsRefusedNamingTheFieldAndTheLimit) {
  const TooLarge& c = GetParam();
  auto run = arena::testing::run_script(c.scenario());
  EXPECT_EQ(run.exit_code, 2) << run.console.substr(0, 1000);
  EXPECT_NE(run.console.find("field '" + c.field + "'"), std::string::npos)
      << run.console.substr(0, 1000);
  EXPECT_NE(run.console.find(std::to_string(frame_room) + " that one link frame of 64 MiB holds"),
            std::string::npos)
      << run.console.substr(0, 1000);
  EXPECT_LT(run.console.size(), 2000u) << "the message shows no more than the start of a value";
  EXPECT_TRUE(run.records.empty());
}

// The robot's name travels in the greeting, so a long one can overfill a frame with no message in
// the scenario at all. The field is then the name itself and not an entry under messages.
json with_robot_name(std::size_t size) {
  json scenario = {{"program", "proximity_stop"}, {"steps", 1}};
  scenario["robot_name"] = std::string(size, 'n');
  return scenario;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioTooLarge,
    ::testing::Values(
        TooLarge{"one_byte_beyond_the_largest_message",
                 [] {
                   return scenario_with({{"r", {message_of(largest_lone_message + 1)}}});
                 },
                 "messages.r[0]"},
        TooLarge{"one_byte_beyond_the_largest_message_in_the_greeting",
                 [] {
                   // One byte over the step 0 limit is 67108797, which would still fit at step 1.
                   // The row therefore fails to be refused if the greeting's extra 38 bytes are
                   // left out of the sum.
                   return scenario_with({{"r", {message_of(largest_first_message + 1, 0)}}});
                 },
                 "messages.r[0]"},
        TooLarge{"a_70_mib_message",
                 [] {
                   return scenario_with({{"r", {message_of(70u << 20, 2)}}});
                 },
                 "messages.r[0]"},
        TooLarge{"two_receivers_in_one_step",
                 [] {
                   // Each 33 MiB message fits a frame alone, but both fall in step 2 and make 66
                   // MiB. The field named is b's, the one that takes the sum over the limit. The
                   // one-byte message belongs to step 1 and so does not count towards step 2.
                   return scenario_with({{"a", {message_of(1), message_of(33u << 20, 2)}},
                                         {"b", {message_of(33u << 20, 2)}}});
                 },
                 "messages.b[0]"},
        TooLarge{"a_70_mib_robot_name", [] { return with_robot_name(70u << 20); }, "robot_name"}),
    [](const auto& info) { return std::string(info.param.name); });

// A receiver holds one message per step, as in a world: a second one for the same step waits for
// the next step that has none, and messages listed for that step move on behind it.
TEST(ScenarioMessages, MessagesForOneStepQueueOnePerStepOldestFirst) {
  // Each payload has its own length, so a size identifies a message. Step 1 has sizes 1 and 3: 1
  // is delivered and 3 moves to step 2. Sizes 2 and 4, listed for step 2, then move to steps 3 and
  // 4. Size 5 finds step 5 free and arrives on time, and step 6 has nothing, hence 0. The entries
  // are listed out of step order on purpose: between steps the step number decides, within a step
  // the place in the list.
  json scenario = {{"program", "judo_supervisor"},
                   {"steps", 6},
                   {"messages",
                    {{"receiver",
                      {{{"step", 2}, {"hex", "0102"}},
                       {{"step", 1}, {"hex", "01"}},
                       {{"step", 1}, {"hex", "010203"}},
                       {{"step", 5}, {"hex", "0102030405"}},
                       {{"step", 2}, {"hex", "01020304"}}}}}}};
  auto run = arena::testing::run_script(scenario);
  // ASSERT and not EXPECT: after a failed run the recorded calls below would say nothing about the
  // queue.
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<int> sizes;
  for (const json& size : run.calls("receiver_get_buffer_size")) sizes.push_back(size["ret"]);
  // Asked during steps 1 to 6: the sizes show which message waited.
  EXPECT_EQ(sizes, (std::vector<int>{1, 3, 2, 4, 5, 0}));
}

// The counterpart of the two_receivers_in_one_step row. Both 40 MiB messages are listed for step 1
// and would make 80 MiB together, but they share one receiver, so the second waits for step 2 and
// each frame carries 40 MiB. The size check must therefore count messages where the queue puts
// them, not where the scenario lists them.
TEST(ScenarioLimits, MessagesQueuedIntoLaterStepsEachFitAFrameOfTheirOwn) {
  auto run = arena::testing::run_script(
      scenario_with({{"r", {message_of(40u << 20), message_of(40u << 20)}}}));
  EXPECT_EQ(run.exit_code, 0) << run.console.substr(0, 1000);
  EXPECT_EQ(run.end()["end"], "ended");
}

// With --output the trace goes to the named file, so standard output must yield no records and the
// file must hold the complete trace, down to its end line.
TEST(ScenarioFiles, OutputOptionWritesTheTraceToAFile) {
  auto directory = std::filesystem::temp_directory_path() / "arena-output-option";
  std::filesystem::create_directories(directory);
  std::ofstream(directory / "s.json") << R"({"program": "proximity_stop", "steps": 2})";
  auto run =
      run_script_file(directory / "s.json", "--output '" + (directory / "t.jsonl").string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.console;
  EXPECT_TRUE(run.records.empty()) << "nothing on standard output";
  std::ifstream trace(directory / "t.jsonl");
  std::string line, last;
  int lines = 0;
  // Keeps only the last line for parsing and counts the rest. The file is read to its end before
  // the directory is removed.
  while (std::getline(trace, line)) {
    last = line;
    ++lines;
  }
  std::filesystem::remove_all(directory);
  // Compared as parsed values, so the order of keys does not matter, but a missing or additional
  // key fails the test. An empty or absent trace leaves last empty, and json::parse then throws,
  // which also fails the test.
  EXPECT_EQ(json::parse(last), json({{"end", "ended"},
                                     {"steps", 2},
                                     {"status", 0},
                                     {"program", "proximity_stop"},
                                     {"robot", "robot"}}));
  // 19 lines for this program at two steps. The 8 and the 5 depend on the calls proximity_stop
  // makes at start-up and in each step, so a change to that program changes this sum too.
  EXPECT_EQ(lines, 8 + 2 * 5 + 1);  // start-up and first step, two more steps, the end line
}

}  // namespace
