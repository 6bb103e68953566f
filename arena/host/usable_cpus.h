// How many processors this process may run on, for what sizes its work by the machine: a sweep's
// runs at once, how long a controller spins before it sleeps.

#ifndef ARENA_HOST_USABLE_CPUS_H
#define ARENA_HOST_USABLE_CPUS_H

namespace arena::host {

// The processors in this process's affinity mask (a job scheduler's or taskset's share of the
// machine), else those online; at least 1.
int usable_cpus();

}  // namespace arena::host

#endif  // ARENA_HOST_USABLE_CPUS_H
