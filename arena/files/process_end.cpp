/*
 * Words a process's end by precedence: an unknown reason hides signal and status, and a signal
 * hides the status.
 */
#include "process_end.h"

#include <cstring>

namespace arena::host {

std::string ProcessEnd::describe() const {
  if (!unknown.empty()) return "an end that could not be learned (" + unknown + ")";
  if (signaled) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit status " + std::to_string(status);
}

}  // namespace arena::host
