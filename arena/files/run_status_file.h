// How a run ended, as `arena run --status FILE` writes it: one small JSON object written whole by
// arena itself at the end of the run, so that whatever starts runs (a sweep) reads its figures
// from a file of known form, never out of text on standard error.
//
//   {"exit_status": 0, "simulated_seconds": 10, "wall_seconds": 0.5, "speed_factor": 20,
//    "stopped": false, "failure": null}

#ifndef ARENA_FILES_RUN_STATUS_FILE_H
#define ARENA_FILES_RUN_STATUS_FILE_H

#include <filesystem>
#include <optional>
#include <string>

namespace arena::host {

struct RunEnd {
  double simulated_seconds = 0;
  double wall_seconds = 0;  // of the run's own loop, as its closing line says
  bool stopped = false;     // by a stop request (Ctrl-C)
  std::string failure;      // the first problem reported; empty when there was none
};

struct RunStatus {
  int exit_status = 0;
  RunEnd end;
  double speed_factor = 0;  // simulated seconds per wall-clock second; 0 when no time passed
};

// Writes the file through a temporary one beside it, renamed over it, so that a reader never sees
// half of it. Returns what went wrong, empty when it is written.
std::string write_run_status(const std::filesystem::path& file, int exit_status, const RunEnd& end);

// Nothing when the file is missing or is not a run status of this form (every field present,
// of its type, and figures finite and not negative).
std::optional<RunStatus> read_run_status(const std::filesystem::path& file);

}  // namespace arena::host

#endif  // ARENA_FILES_RUN_STATUS_FILE_H
