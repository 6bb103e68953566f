#include "spin_allowance.h"

#include <algorithm>
#include <fstream>

#include "usable_cpus.h"

namespace arena::host {
namespace {

// Long enough to span a usual control step's physics in a small world, so that a lone controller
// never sleeps between steps; short enough that a wait that misses costs little.
constexpr std::uint32_t longest_spin_microseconds = 500;

// Load below this much is taken for an idle machine's background noise.
constexpr double idle_load = 0.5;

// Work on the machine beside this process, in runnable processes: the larger of those runnable
// now besides this one and the last minute's load average less one. The average lags by a
// minute, so one is taken off for a run that has just ended (a benchmark's previous run, a
// sweep's previous one, or this arena loading its world) rather than holding every next run to
// blocking waits. A machine that does not say is taken to be busy.
double other_load() {
  std::ifstream file("/proc/loadavg");
  double average = 0;
  int runnable = 0;
  char slash = 0;
  double ignored = 0;
  if (!(file >> average >> ignored >> ignored >> runnable >> slash) || slash != '/') return 1e9;
  return std::max({0.0, average - 1, runnable - 1.0});
}

}  // namespace

std::uint32_t spin_allowance(int controllers, int cpus, double load) {
  bool core_each = controllers + 1 + load <= cpus + idle_load;
  return core_each ? longest_spin_microseconds : 0;
}

std::uint32_t spin_allowance(int controllers) {
  return spin_allowance(controllers, usable_cpus(), other_load());
}

}  // namespace arena::host
