#include "spin_allowance.h"

#include "cpu_load.h"
#include "usable_cpus.h"

namespace arena::host {
namespace {

// Long enough to span a usual control step's physics in a small world, so that a lone controller
// never sleeps between steps; short enough that a wait that misses costs little.
constexpr std::uint32_t longest_spin_microseconds = 500;

// Load below this much is taken for an idle machine's background noise.
constexpr double idle_load = 0.5;

}  // namespace

std::uint32_t spin_allowance(int controllers, int cpus, double load) {
  bool core_each = controllers + 1 + load <= cpus + idle_load;
  return core_each ? longest_spin_microseconds : 0;
}

std::uint32_t spin_allowance(int controllers, const CpuLoad& load) {
  return spin_allowance(controllers, load.own, other_work(load));
}

std::uint32_t spin_allowance(int controllers) {
  // Too many controllers for the processors spin on no machine: no need to look at its load.
  if (spin_allowance(controllers, usable_cpus(), 0) == 0) return 0;
  return spin_allowance(controllers, cpu_load_now());
}

}  // namespace arena::host
