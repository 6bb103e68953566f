#include "stop_request.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "exit_status.h"

namespace arena::host {
namespace {

volatile std::sig_atomic_t stop_flag = 0;
// What a StopEndsAtOnce scope does, or nullptr outside one; the signal handler reads it.
std::atomic<const char*> ending_at_once{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

void write_all(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

void on_stop_signal(int) {
  if (const char* doing = ending_at_once) {
    // Only calls that are safe in a signal handler.
    write_all("arena: stopped while ");
    write_all(doing);
    write_all("\n");
    ::_exit(exit_run_failed);
  }
  request_stop();
}

}  // namespace

void install_stop_handlers() {
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  // The second signal meets the default action and ends arena at once.
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void request_stop() noexcept {
  stop_flag = 1;
}

bool stop_requested() noexcept {
  return stop_flag != 0;
}

void clear_stop_request() noexcept {
  stop_flag = 0;
}

StopEndsAtOnce::StopEndsAtOnce(const char* doing) noexcept : previous_(ending_at_once.load()) {
  ending_at_once = doing;
}

StopEndsAtOnce::~StopEndsAtOnce() {
  ending_at_once = previous_;
}

}  // namespace arena::host
