// How long the host and its controllers may spin waiting for each other on the link.
//
// A spinning wait answers within a few microseconds where a woken one takes tens (the other CPU
// has to be woken first), but it holds a core while it spins. So spinning is allowed only while
// the host and every controller can each have a core of their own; with more controllers than
// that, everyone blocks, and the cores go to whoever has work.

#ifndef ARENA_HOST_SPIN_ALLOWANCE_H
#define ARENA_HOST_SPIN_ALLOWANCE_H

#include <cstdint>

namespace arena::host {

// The longest one wait may spin, in microseconds, in a run of this many controllers on the CPUs
// this process may use; 0 when it may not spin at all.
std::uint32_t spin_allowance(int controllers);

}  // namespace arena::host

#endif  // ARENA_HOST_SPIN_ALLOWANCE_H
