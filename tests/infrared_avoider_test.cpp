// infrared_avoider: "ir1" decides the left wheel and "ir0" the right (10 up to a reading of 200,
// -10 above it); a message of 12 bytes or more on the receiver "gps" prints its first three floats.

#include <gtest/gtest.h>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;

// Readings of the two sensors from step 1 on and the speeds they must give. The columns cross
// over: ir1 decides left, ir0 decides right.
struct WheelCase {
  const char* name;
  int ir0;
  int ir1;
  int left;
  int right;
  friend void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }
};

class InfraredAvoiderWheels : public ::testing::TestWithParam<WheelCase> {};

// Two steps give three rounds of the control loop, since the program reads and drives once before
// its first step; hence three speed calls.
TEST_P(InfraredAvoiderWheels, EachWheelFollowsTheOppositeSensor) {
  const WheelCase& c = GetParam();
  // The readings change at step 1; step 0 sees the sensors clear.
  auto run = run_script({{"program", "infrared_avoider"},
                         {"steps", 2},
                         {"readings", {{"ir0", {0, c.ir0}}, {"ir1", {0, c.ir1}}}}});
  // Fatal, as are the size checks: the lines below index into calls that a failed run may not have
  // made.
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto sets = run.calls("differential_wheels_set_speed");
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0]["args"], json::array({10, 10}));
  // The script lists readings for steps 0 and 1 only; step 2 is expected to keep the last one, so
  // both later calls carry the case's speeds.
  for (std::size_t i = 1; i < sets.size(); ++i)
    EXPECT_EQ(sets[i]["args"], json::array({c.left, c.right})) << "step " << i;
}

// 200 still counts as clear and 201 does not. With ir0 at 201 and ir1 at 200 only the right wheel
// reverses, so a swapped pair of sensors would show. As signed 16-bit numbers 65535 and 32768
// would be negative and pass for clear.
INSTANTIATE_TEST_SUITE_P(
    Table, InfraredAvoiderWheels,
    ::testing::Values(WheelCase{"both_clear", 0, 0, 10, 10},
                      WheelCase{"both_exactly_200", 200, 200, 10, 10},
                      WheelCase{"only_ir0_at_201", 201, 200, 10, -10},
                      WheelCase{"only_ir1_at_201", 200, 201, -10, 10},
                      WheelCase{"both_above", 201, 201, -10, -10},
                      // Compared unsigned: the highest reading is far above 200.
                      WheelCase{"highest_readings", 65535, 32768, -10, -10}),
    [](const auto& info) { return std::string(info.param.name); });

// The message has no step of its own: the test adds it. The size is what the receiver must report,
// which for a text includes its terminating zero: "0123456789" is 11 bytes.
struct MessageCase {
  const char* name;
  int size;      // bytes of the message
  json message;  // waiting during step 1 only
  std::vector<std::string> printed;
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

// The first three values are those printed; the rest are 99, which would stand out in the line if
// the program read past them. A count below three still gives three values.
json f32_values(std::size_t count) {
  json values = json::array({1.5, 0, -2.25});
  while (values.size() < count) values.push_back(99.0);
  return values;
}

class InfraredAvoiderMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(InfraredAvoiderMessages, PrintsThePositionOfA12ByteRecordOrMore) {
  const MessageCase& c = GetParam();
  // A copy, because the parameter is const and the step has to be added.
  json message = c.message;
  message["step"] = 1;
  // A single number instead of a list holds for the whole run: ir0 at 300 reverses the right wheel
  // in each round, and ir1, not given, reads as clear.
  auto run = run_script({{"program", "infrared_avoider"},
                         {"steps", 2},
                         {"readings", {{"ir0", 300}}},
                         {"messages", {{"gps", json::array({message})}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto texts = run.console_texts();
  // The first two texts are the reset lines. Without this check, begin() + 2 could pass the end.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()), c.printed);
  // The wheels are driven in every step, message or not.
  auto sets = run.calls("differential_wheels_set_speed");
  ASSERT_EQ(sets.size(), 3u);
  for (const auto& set : sets) EXPECT_EQ(set["args"], json::array({10, -10}));
  auto sizes = run.calls("receiver_get_buffer_size");
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[0]["ret"], 0);
  EXPECT_EQ(sizes[1]["ret"], c.size);
  // The message is gone after its step, so it cannot be printed a second time.
  EXPECT_EQ(sizes[2]["ret"], 0);
  // The data is fetched only when there is a record to print.
  EXPECT_EQ(run.calls("receiver_get_buffer").size(), c.printed.size());
  // rfind with position 0 matches only at the start of the text, which leaves out the reset lines
  // of step 0.
  for (const auto& record : run.calls("robot_console_print"))
    if (record["args"][0].get<std::string>().rfind("Position", 0) == 0) {
      EXPECT_EQ(record["step"], 1);
    }
}

// Eleven bytes are one short of three floats and print nothing. In the last two rows %g turns to
// an exponent at 10^6 and above and below 10^-4: 1e6 becomes 1e+06, while -0.000123456 stays as it
// is.
INSTANTIATE_TEST_SUITE_P(
    Table, InfraredAvoiderMessages,
    ::testing::Values(
        MessageCase{"eleven_bytes", 11, {{"hex", "0000c03f00000000000010"}}, {}},
        MessageCase{"eleven_bytes_of_text", 11, {{"text", "0123456789"}}, {}},
        MessageCase{"twelve_bytes", 12, {{"f32", f32_values(3)}}, {"Position is: (1.5,0,-2.25)\n"}},
        MessageCase{"same_record_as_hex",
                    12,
                    {{"hex", "0000c03f00000000000010c0"}},
                    {"Position is: (1.5,0,-2.25)\n"}},
        // 100 bytes: one line, from the first twelve only.
        MessageCase{
            "hundred_bytes", 100, {{"f32", f32_values(25)}}, {"Position is: (1.5,0,-2.25)\n"}},
        MessageCase{"thirteen_bytes",
                    13,
                    {{"hex", "0000803f0000004000004040ff"}},
                    {"Position is: (1,2,3)\n"}},
        // %g of each float widened to double: six significant digits, exponents where short.
        MessageCase{"general_number_format",
                    12,
                    {{"f32", {0.1, 1e6, -3e-5}}},
                    {"Position is: (0.1,1e+06,-3e-05)\n"}},
        MessageCase{"six_significant_digits",
                    12,
                    {{"f32", {123456.7, -0.000123456, 1234567.0}}},
                    {"Position is: (123457,-0.000123456,1.23457e+06)\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no steps the trace still holds one full round of the loop, up to the call of robot_step
// that ends the run.
TEST(InfraredAvoider, ResetPrintsNameAndTagsThenEnables) {
  auto run = run_script({{"program", "infrared_avoider"}, {"robot_name", "e-puck"}, {"steps", 0}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // The string formatting calls are left out, so the expected list does not depend on how often
  // the program makes them.
  std::vector<std::string> texts;
  for (const auto& text : run.call_texts())
    if (text != "robot_get_formated_string()") texts.push_back(text);
  // The order matters: tags are numbered in the order of the lookups, and each device is enabled
  // by its tag before robot_run. No buffer is fetched, as the receiver is empty.
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(ir0)",
      "robot_get_device(ir1)",
      "robot_get_device(gps)",
      "robot_get_name()",
      "robot_console_print(reset: robot name is e-puck\n)",
      "robot_console_print(device tags are 1 2 3\n)",
      "distance_sensor_enable(1, 64)",
      "distance_sensor_enable(2, 64)",
      "receiver_enable(3, 64)",
      "robot_run()",
      "distance_sensor_get_value(1)",
      "distance_sensor_get_value(2)",
      "receiver_get_buffer_size(3)",
      "differential_wheels_set_speed(10, 10)",
      "robot_step(64)",
  };
  EXPECT_EQ(texts, expected);
}

// The script still has readings of 500 and a 12-byte message. With the devices present they would
// reverse both wheels and print a position; through tag 0 neither is seen.
TEST(InfraredAvoider, AllDevicesMissingPrintsZeroTagsAndRunsOn) {
  auto run = run_script({{"program", "infrared_avoider"},
                         {"steps", 2},
                         {"devices", json::array()},
                         {"readings", {{"ir0", 500}, {"ir1", 500}}},
                         {"messages", {{"gps", {{{"step", 1}, {"f32", {1, 2, 3}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(),
            std::vector<std::string>({"reset: robot name is robot\n", "device tags are 0 0 0\n"}));
  for (const auto& call : run.calls())
    if (call["call"] == "distance_sensor_get_value" || call["call"] == "receiver_get_buffer_size") {
      EXPECT_EQ(call["args"], json::array({0})) << call;
    }
  for (const auto& set : run.calls("differential_wheels_set_speed"))
    EXPECT_EQ(set["args"], json::array({10, 10}));
}

// Step 1 has no message and must print nothing. Steps 2 and 3 hold equal records and both print: a
// repeated position is not suppressed.
TEST(InfraredAvoider, PrintsEveryStepThatHoldsARecord) {
  auto run = run_script({{"program", "infrared_avoider"},
                         {"steps", 3},
                         {"messages",
                          {{"gps",
                            {{{"step", 0}, {"f32", {1, 2, 3}}},
                             {{"step", 2}, {"f32", {4, 5, 6}}},
                             {{"step", 3}, {"f32", {4, 5, 6}}}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::pair<int, std::string>> lines;
  // At step 0 only position lines count, since the reset lines are printed there too. From step 1
  // on any line is taken, so a stray one fails the comparison.
  for (const auto& record : run.calls("robot_console_print"))
    if (record["step"] != 0 || record["args"][0].get<std::string>().rfind("Position", 0) == 0)
      lines.emplace_back(record["step"], record["args"][0]);
  std::vector<std::pair<int, std::string>> expected = {
      {0, "Position is: (1,2,3)\n"}, {2, "Position is: (4,5,6)\n"}, {3, "Position is: (4,5,6)\n"}};
  EXPECT_EQ(lines, expected);
}

TEST(InfraredAvoider, ShippedScenarioShowsTheFourOutcomesAndTwoPositions) {
  // Found from the source directory, so the test does not depend on where it is started.
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/infrared_avoider.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"reset: robot name is ir_bot\n", "device tags are 1 2 3\n",
                                       "Position is: (1.5,0,-2.25)\n",
                                       "Position is: (0.125,0.5,-1)\n"};
  EXPECT_EQ(run.console_texts(), expected);
  std::vector<json> speeds;
  for (const auto& set : run.calls("differential_wheels_set_speed")) speeds.push_back(set["args"]);
  // Six rounds, steps 0 to 5: clear twice, each sensor alone, both at once, then clear again,
  // which shows that no reversal lasts beyond its reading.
  std::vector<json> expected_speeds = {{10, 10},  {10, 10},   {10, -10},
                                       {-10, 10}, {-10, -10}, {10, 10}};
  EXPECT_EQ(speeds, expected_speeds);
}

}  // namespace
