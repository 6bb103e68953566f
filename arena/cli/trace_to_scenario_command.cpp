// `arena trace-to-scenario TRACE -o SCENARIO`: turns a controller's call trace into a scenario that
// replays what it read, call for call, under `arena script`.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/files/pending_file.h"
#include "arena/script/trace_to_scenario.h"

namespace arena::cli {

namespace {

// Reads a trace, converts it to a JSON scenario in memory and writes that out in one go.
// Conversion finishes before the output is touched here, so a trace that cannot be converted
// leaves an earlier scenario file as it was. Unreadable input, a failed conversion and a failed
// write all end with the bad-input status.
struct ConversionArguments {
  std::string trace_file;
  std::string scenario_file;
};

void add_conversion_options(CLI::App& command, ConversionArguments& arguments) {
  command.add_option("trace", arguments.trace_file, "the trace (JSON Lines)")->required();
  command.add_option("-o,--output", arguments.scenario_file, "the scenario to write (JSON)")
      ->required();
}

int trace_to_scenario(const Invocation&, ConversionArguments& arguments) {
  const std::string& trace_file = arguments.trace_file;
  std::ifstream input(trace_file);
  std::error_code error;
  // Opening a directory as a stream can succeed on Linux, with only the reads failing, hence the
  // separate test. The error_code overload keeps that test from throwing.
  if (!input || std::filesystem::is_directory(trace_file, error)) {
    std::cerr << "arena: cannot read the trace " << trace_file << '\n';
    return exit_bad_input;
  }
  nlohmann::ordered_json scenario;
  std::vector<std::string> notes;
  try {
    // The converter is also given the scenario's folder: "out/s.json" gives "out", a bare "s.json"
    // an empty path.
    scenario = script::scenario_from_trace(
        input, trace_file, &notes, std::filesystem::path(arguments.scenario_file).parent_path());
  } catch (const script::TraceError& problem) {
    std::cerr << "arena: " << problem.what() << '\n';
    return exit_bad_input;
  }
  // Notes don't change the exit status.
  for (const std::string& note : notes) std::cerr << "arena: " << note << '\n';
  // One space of indent, non-ASCII text left unescaped; invalid UTF-8 is replaced, where dump's
  // default would throw.
  std::string problem = host::write_whole_file(
      arguments.scenario_file,
      scenario.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n',
      "the scenario");
  if (!problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  return exit_ok;
}

}  // namespace

Subcommand trace_to_scenario_command() {
  return subcommand_of<ConversionArguments>(
      "trace-to-scenario", "turn a controller's trace into a scenario that replays what it read",
      add_conversion_options, trace_to_scenario);
}

}  // namespace arena::cli
