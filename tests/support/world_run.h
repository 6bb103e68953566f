// Runs `arena run` on a world and reads back its console, its reports and its recording, for tests.

#ifndef ARENA_TESTS_SUPPORT_WORLD_RUN_H
#define ARENA_TESTS_SUPPORT_WORLD_RUN_H

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace arena::testing {

struct WorldRun {
  int exit_code = -1;
  std::string console;                  // standard output: the controllers' console lines
  std::string errors;                   // standard error: reports, notices and the closing summary
  std::vector<nlohmann::json> records;  // the recording, one object per line
  std::string recording;                // the recording file as it was written

  // The recording lines of one robot, in order.
  std::vector<nlohmann::json> robot(const std::string& name) const;
  // The console lines of one robot, without the "[name] " prefix.
  std::vector<std::string> console_lines(const std::string& name) const;
};

// Runs arena on the world for duration simulated seconds, with --record and --quiet unless
// console is asked for; extra arguments are added as they are.
WorldRun run_world(const std::filesystem::path& world, double duration, bool console = false,
                   const std::string& extra_arguments = "");

// Writes text into a fresh temporary folder as file name and returns its path; the folder lives
// until the test program ends.
std::filesystem::path write_temporary(const std::string& name, const std::string& text);

// A shipped world (worlds/NAME) with a copies text in its custom section, "copies:ROBOT" with the
// data given, written into a fresh temporary folder.
std::filesystem::path shipped_world_with_copies(const std::string& name, const std::string& robot,
                                                const std::string& data);

// Writes a world of one robot, "callback", run by the lifecycle probe: a free 10 cm box of half a
// kilogram at robot_position ("x y z") above the floor, with head before the world's bodies
// (options, sizes) and bodies beside the robot.
std::filesystem::path callback_world(const std::string& head, const std::string& robot_position,
                                     const std::string& bodies);

// Writes a world of robots helpers (no body: named PREFIX0, PREFIX1, ...), each a lifecycle probe
// of the behaviour given (its first argument).
std::filesystem::path probe_helpers_world(int robots, const std::string& behaviour,
                                          const std::string& prefix);

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_WORLD_RUN_H
