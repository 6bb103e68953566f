// A request to stop the run, made by Ctrl-C or a polite kill: the first ends the run cleanly (each
// controller runs its die function), a second one ends arena at once.

#ifndef ARENA_FILES_STOP_REQUEST_H
#define ARENA_FILES_STOP_REQUEST_H

namespace arena::host {

// Installs the handlers of SIGINT and SIGTERM that request a stop.
void install_stop_handlers();
// Asks the run to stop; safe to call from a signal handler.
void request_stop() noexcept;
bool stop_requested() noexcept;
// Forgets an earlier request (a new run starts).
void clear_stop_request() noexcept;

// While one lives, the first stop request ends arena at once, as a second one always does: with
// exit status 1 (a run cut short) and the line "arena: stopped while <doing>" on standard error.
// For work that cannot be asked to stop and leaves nothing to end: MuJoCo compiling a world, which
// takes minutes for tens of thousands of robots, before any controller starts or output opens
// (a run's status file is then not written). doing must outlive the scope (a string literal).
class StopEndsAtOnce {
 public:
  explicit StopEndsAtOnce(const char* doing) noexcept;
  ~StopEndsAtOnce();
  StopEndsAtOnce(const StopEndsAtOnce&) = delete;
  StopEndsAtOnce& operator=(const StopEndsAtOnce&) = delete;

 private:
  const char* previous_;
};

}  // namespace arena::host

#endif  // ARENA_FILES_STOP_REQUEST_H
