// arena script refuses a scenario it cannot use, saying which field is wrong, with exit status 2.

#include <gtest/gtest.h>

#include <fstream>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script_file;

struct BadScenario {
  const char* name;
  std::string text;       // the file's contents
  std::string mentioned;  // what the message must name
  friend void PrintTo(const BadScenario& c, std::ostream* out) { *out << c.name; }
};

class ScenarioErrors : public ::testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioErrors, AreRefusedWithTheFieldNamed) {
  const BadScenario& c = GetParam();
  auto file =
      std::filesystem::temp_directory_path() / ("arena-bad-" + std::string(c.name) + ".json");
  std::ofstream(file) << c.text;
  auto run = run_script_file(file);
  std::filesystem::remove(file);
  EXPECT_EQ(run.exit_code, 2) << run.console;
  EXPECT_NE(run.console.find(c.mentioned), std::string::npos) << run.console;
  EXPECT_TRUE(run.records.empty()) << "no trace for a scenario that never ran";
}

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
        BadScenario{"unknown_program", R"({"program": "no_such_program", "steps": 1})",
                    "no_such_program"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScenarioFiles, AMissingFileIsNamed) {
  auto run = run_script_file("/nonexistent/scenario.json");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.console.find("/nonexistent/scenario.json"), std::string::npos) << run.console;
}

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
  while (std::getline(trace, line)) {
    last = line;
    ++lines;
  }
  std::filesystem::remove_all(directory);
  EXPECT_EQ(json::parse(last), json({{"end", "ended"}, {"steps", 2}, {"status", 0}}));
  EXPECT_EQ(lines, 8 + 2 * 5 + 1);  // start-up and first step, two more steps, the end line
}

}  // namespace
