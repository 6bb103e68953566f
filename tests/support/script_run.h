// Runs `arena script` on a scenario and reads back its trace, for tests.

#ifndef ARENA_TESTS_SUPPORT_SCRIPT_RUN_H
#define ARENA_TESTS_SUPPORT_SCRIPT_RUN_H

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace arena::testing {

using nlohmann::json;

struct ScriptRun {
  int exit_code = -1;
  std::vector<json> records;  // every trace line, the end line last
  std::string console;        // what arena wrote on standard error

  const json& end() const { return records.back(); }
  // The call records (the end line left out).
  std::vector<json> calls() const;
  // The call records of one operation, in order.
  std::vector<json> calls(const std::string& operation) const;
  // The call records made during one step, the robot_step record that ends it included.
  std::vector<json> step_calls(int step) const;
  // "name(arg, arg)" for each call record: a compact form for whole-sequence comparisons.
  std::vector<std::string> call_texts() const;
  // The texts passed to robot_console_print, in order.
  std::vector<std::string> console_texts() const;
};

// Writes the scenario to a temporary file and runs arena on it.
ScriptRun run_script(const json& scenario);
ScriptRun run_script_file(const std::filesystem::path& file,
                          const std::string& extra_arguments = "");

// "name(arg, arg)": the compact form of one call record.
std::string call_text(const json& record);

// Folder of the project's sources (scenarios, data).
std::filesystem::path source_directory();

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_SCRIPT_RUN_H
