// A run served by one thread and by eight is the same run: the recording, the traces, the
// console and the reports do not depend on how many threads serve the controllers or on which
// answer comes first.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_file;

// A world of 24 robots of the lifecycle probe that print, each step, with robot_console_printf,
// printf and on standard error.
std::filesystem::path printing_world() {
  return arena::testing::probe_helpers_world(24, "printf", "p");
}

// A world of 12 robots of the lifecycle probe that step twice, print and then crash.
std::filesystem::path crashing_world() {
  return arena::testing::probe_helpers_world(12, "crash", "c");
}

struct ThreadsCase {
  std::string name;
  std::filesystem::path (*world)();
  double duration;
  std::string arguments;
  int exit_code = 0;
};

void PrintTo(const ThreadsCase& c, std::ostream* out) {
  *out << c.name;
}

// What a run wrote: its console, its reports without the closing line's wall time, its
// recording and every trace file.
struct Written {
  int exit_code = -1;
  std::string console, errors, recording;
  std::map<std::string, std::string> traces;
};

Written run_with_threads(const ThreadsCase& c, int threads) {
  auto traces = fresh_directory("arena-threads-traces");
  ::setenv("ARENA_THREADS", std::to_string(threads).c_str(), 1);
  auto run = arena::testing::run_world(c.world(), c.duration, /*console=*/true,
                                       c.arguments + " --trace '" + traces.string() + "'");
  ::unsetenv("ARENA_THREADS");
  Written written{run.exit_code, run.console, run.errors, run.recording, {}};
  // The closing line says how long the run took.
  written.errors = written.errors.substr(0, written.errors.rfind(" s simulated in "));
  for (const auto& entry : std::filesystem::directory_iterator(traces))
    written.traces[entry.path().filename().string()] = read_file(entry.path());
  return written;
}

class RunThreads : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(RunThreads, WriteTheSameRunWithOneThreadAndWithEight) {
  const ThreadsCase& c = GetParam();
  Written one = run_with_threads(c, 1);
  Written eight = run_with_threads(c, 8);
  ASSERT_EQ(one.exit_code, c.exit_code) << one.errors;
  EXPECT_EQ(eight.exit_code, c.exit_code) << eight.errors;
  EXPECT_FALSE(one.traces.empty());
  EXPECT_EQ(one.console, eight.console);
  EXPECT_EQ(one.errors, eight.errors);
  EXPECT_EQ(one.recording, eight.recording);
  EXPECT_EQ(one.traces, eight.traces);
}

std::filesystem::path swarm() {
  return arena::testing::source_directory() / "worlds" / "swarm.xml";
}

INSTANTIATE_TEST_SUITE_P(Worlds, RunThreads,
                         ::testing::Values(ThreadsCase{"swarm_of_forty", swarm, 3,
                                                       "--set copies:robot.count=40"},
                                           ThreadsCase{"printers", printing_world, 1, ""},
                                           ThreadsCase{"crashing", crashing_world, 1, "", 1}),
                         arena::testing::case_name);

}  // namespace
