// `arena run WORLD`: runs a physical world, one controller process per robot, with the outputs
// asked for; with --replay, a page of the run, and with --status, how it ended.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "arena/cli/subcommand.h"
#include "arena/cli/world_options.h"
#include "arena/files/exit_status.h"
#include "arena/files/pending_file.h"
#include "arena/files/run_status_file.h"
#include "arena/replay/replay_page.h"

namespace arena::cli {

namespace {

struct RunArguments {
  WorldArguments world;
  std::string replay_page;
  std::string status_file;
};

void add_run_options(CLI::App& command, RunArguments& arguments) {
  add_world_options(command, arguments.world);
  command.add_option("--replay", arguments.replay_page,
                     "write a replay page of the run (HTML, opens in a browser) to this file");
  command.add_option("--status", arguments.status_file,
                     "write how the run ended to this file (JSON: exit status, simulated and wall "
                     "seconds, speed factor, failure)");
}

// Which file a path names now (device and inode), to tell a file that a run wrote from an
// earlier one of the same name; none when there is no file.
std::optional<std::pair<dev_t, ino_t>> file_identity(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// A recording that only the page needs is kept in memory: no other user can reach it, and it goes
// with arena however arena ends. Returns its descriptor, or -1 (said on standard error).
int keep_recording_in_memory(world::RunOptions& options, replay::ReplayInputs& inputs) {
  int in_memory = ::memfd_create("arena-replay-recording", MFD_CLOEXEC);
  if (in_memory < 0) {
    std::cerr << "arena: cannot keep the run's recording for the replay page: "
              << std::strerror(errno) << '\n';
    return -1;
  }
  options.record = "the run's recording";
  options.record_descriptor = in_memory;
  inputs.recording = fmt::format("/proc/self/fd/{}", in_memory);
  inputs.recording_name = options.record.string();
  return in_memory;
}

// A run that ends in a replay page: the page is made from the run's recording, after the run,
// even one that failed part-way, and only from a recording that this run wrote: a run that
// ends before recording leaves an earlier page (and recording) of the name as they were.
int run_with_replay(world::RunOptions options, const std::filesystem::path& page) {
  // The page's file is checked before the run, so that a bad path costs no run.
  if (std::string problem = host::check_writable(page, "the replay page"); !problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  replay::ReplayInputs inputs{options.record, "", options.world_file, options.parameters};
  int in_memory = -1;
  if (options.record.empty()) {
    in_memory = keep_recording_in_memory(options, inputs);
    if (in_memory < 0) return exit_run_failed;
  }
  auto earlier = file_identity(options.record);
  int status = world::run_world(options, std::cout, std::cerr);
  bool recorded = false;
  if (in_memory >= 0) {
    struct stat memory {};
    recorded = ::fstat(in_memory, &memory) == 0 && memory.st_size > 0;
  } else {
    auto written = file_identity(options.record);
    recorded = written && written != earlier;
  }
  if (recorded) {
    int page_status = replay::write_replay_page(inputs, page, std::cerr);
    if (status == 0) status = page_status;
  }
  if (in_memory >= 0) ::close(in_memory);
  return status;
}

int run(const Invocation& invocation, RunArguments& arguments) {
  host::RunEnd ended;
  // The run's status file, when asked for, is written whatever the end: by arena, not from its
  // closing line.
  auto ending = [&](int status) {
    if (arguments.status_file.empty()) return status;
    std::string problem = host::write_run_status(arguments.status_file, status, ended);
    if (problem.empty()) return status;
    std::cerr << "arena: " << problem << '\n';
    return status == exit_ok ? exit_run_failed : status;
  };
  world::RunOptions& options = arguments.world.run;
  options.ended = &ended;
  if (std::string problem = complete_world_options(invocation, arguments.world); !problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    ended.failure = problem;
    return ending(exit_bad_input);
  }
  if (arguments.replay_page.empty()) return ending(world::run_world(options, std::cout, std::cerr));
  return ending(run_with_replay(options, arguments.replay_page));
}

}  // namespace

Subcommand run_command() {
  return subcommand_of<RunArguments>("run", "run a world: one controller process per robot",
                                     add_run_options, run);
}

}  // namespace arena::cli
