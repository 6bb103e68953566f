/*
 * Runs arena's script command through the shell, with its output sent to files in a fresh folder,
 * and parses the trace into JSON records before that folder is removed. The ScriptRun methods then
 * filter copies of those records, and the text forms build on the filters. run_script only adds
 * the step of writing the scenario to a file.
 */
#include "script_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "temporary_files.h"

namespace arena::testing {
std::filesystem::path source_directory() {
  return ARENA_SOURCE_DIR;
}

std::string call_text(const json& record) {
  std::string text = record.value("call", std::string("?")) + "(";
  const json& arguments = record["args"];
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i) text += ", ";
    // Strings appear bare and other values as JSON, so a call f with arguments "hi" and 3 reads
    // f(hi, 3).
    text += arguments[i].is_string() ? arguments[i].get<std::string>() : arguments[i].dump();
  }
  return text + ")";
}

std::vector<json> ScriptRun::calls() const {
  std::vector<json> found;
  for (const json& record : records)
    if (record.contains("call")) found.push_back(record);
  return found;
}

std::vector<json> ScriptRun::calls(const std::string& operation) const {
  std::vector<json> found;
  for (const json& record : records)
    if (record.value("call", std::string()) == operation) found.push_back(record);
  return found;
}

std::vector<json> ScriptRun::step_calls(int step) const {
  std::vector<json> found;
  // The test for a call comes first because step is read from a const record, where the key must
  // exist.
  for (const json& record : records)
    if (record.contains("call") && record["step"] == step) found.push_back(record);
  return found;
}

std::vector<std::string> ScriptRun::call_texts() const {
  std::vector<std::string> texts;
  for (const json& record : calls()) texts.push_back(call_text(record));
  return texts;
}

std::vector<std::string> ScriptRun::console_texts() const {
  std::vector<std::string> texts;
  for (const json& record : calls("robot_console_print")) texts.push_back(record["args"][0]);
  return texts;
}

ScriptRun run_script_file(const std::filesystem::path& file, const std::string& extra_arguments) {
  auto directory = fresh_directory("arena-test");
  auto trace_file = directory / "trace.jsonl";
  auto console_file = directory / "console.txt";
  // Quotes keep paths with spaces whole; the extra arguments stay unquoted so that the shell
  // splits them.
  std::string command = std::string("'") + ARENA_BINARY + "' script '" + file.string() + "' " +
                        extra_arguments + " > '" + trace_file.string() + "' 2> '" +
                        console_file.string() + "'";
  int status = std::system(command.c_str());
  ScriptRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.console = read_file(console_file);
  std::ifstream trace(trace_file);
  std::string line;
  // Records keep the order of the file, which end() relies on. A run that prints nothing leaves
  // them empty, and end() needs at least one.
  while (std::getline(trace, line))
    if (!line.empty()) run.records.push_back(json::parse(line));
  std::filesystem::remove_all(directory);
  return run;
}

ScriptRun run_script(const json& scenario) {
  auto directory = fresh_directory("arena-test");
  auto file = directory / "scenario.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before arena
  // opens it.
  std::ofstream(file) << scenario.dump(2);
  ScriptRun run = run_script_file(file);
  std::filesystem::remove_all(directory);
  return run;
}

}  // namespace arena::testing
