#include "stop_request.h"

#include <csignal>

namespace arena::host {
namespace {

volatile std::sig_atomic_t stop_flag = 0;

void on_stop_signal(int) {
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

}  // namespace arena::host
