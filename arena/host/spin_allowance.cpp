#include "spin_allowance.h"

#include <sched.h>

namespace arena::host {
namespace {

// Long enough to span a usual control step's physics in a small world, so that a lone controller
// never sleeps between steps; short enough that a wait that misses costs little.
constexpr std::uint32_t longest_spin_microseconds = 500;

int usable_cpus() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return CPU_COUNT(&cpus);
}

}  // namespace

std::uint32_t spin_allowance(int controllers) {
  return controllers + 1 <= usable_cpus() ? longest_spin_microseconds : 0;
}

}  // namespace arena::host
