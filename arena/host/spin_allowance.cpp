#include "spin_allowance.h"

#include <sched.h>

#include <cstdlib>

namespace arena::host {
namespace {

// Long enough to span a usual control step's physics in a small world, so that a lone controller
// never sleeps between steps; short enough that a wait that misses costs little.
constexpr std::uint32_t longest_spin_microseconds = 500;

// Load below this much is taken for an idle machine's background noise.
constexpr double idle_load = 0.5;

int usable_cpus() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return CPU_COUNT(&cpus);
}

// The last minute's load average; a machine that does not say is taken to be busy.
double load_average() {
  double load[1];
  if (::getloadavg(load, 1) != 1) return 1e9;
  return load[0];
}

}  // namespace

std::uint32_t spin_allowance(int controllers, int cpus, double load) {
  bool core_each = controllers + 1 + load <= cpus + idle_load;
  return core_each ? longest_spin_microseconds : 0;
}

std::uint32_t spin_allowance(int controllers) {
  return spin_allowance(controllers, usable_cpus(), load_average());
}

}  // namespace arena::host
