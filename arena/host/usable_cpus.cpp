/*
 * Counts the CPUs in the process's affinity mask, falling back to the online count, then to 1,
 * when a call fails.
 */
#include "usable_cpus.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>

namespace arena::host {

int usable_cpus() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
  long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace arena::host
