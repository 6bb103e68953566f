// How long the host and its controllers may spin waiting for each other on the link.
//
// A spinning wait answers within a few microseconds where a woken one takes tens (the other CPU
// has to be woken first), but it holds a core while it spins. So spinning is allowed only while
// the host and every controller can each have a core of their own that nothing else wants: with
// more controllers than that, or other work that wants the same cores (another arena held to
// them, a build that fills the machine), everyone blocks, and the cores go to whoever has work.

#ifndef ARENA_HOST_SPIN_ALLOWANCE_H
#define ARENA_HOST_SPIN_ALLOWANCE_H

#include <cstdint>

#include "cpu_load.h"

namespace arena::host {

// The longest one wait may spin, in microseconds, in a run of this many controllers on a machine
// with this many usable CPUs and this load from other work (runnable processes besides the run's
// own); 0 when it may not spin at all.
std::uint32_t spin_allowance(int controllers, int cpus, double load);

// The same for a run on the processors of `load`, with the other work that shares them
// (cpu_load.h).
std::uint32_t spin_allowance(int controllers, const CpuLoad& load);

// The same for this process now: the processors it may use, and the other work on them.
std::uint32_t spin_allowance(int controllers);

}  // namespace arena::host

#endif  // ARENA_HOST_SPIN_ALLOWANCE_H
