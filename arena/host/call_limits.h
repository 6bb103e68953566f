// The host's check of what a controller sends against what a controller may send or hold
// (link/wire.h): the library keeps within it by itself, so only a library of another make, or a
// program that writes its own frames, goes beyond it. Such a controller is stopped alone, as one
// that breaks the link is.

#ifndef ARENA_HOST_CALL_LIMITS_H
#define ARENA_HOST_CALL_LIMITS_H

#include <cstddef>
#include <string>

#include "link/wire.h"

namespace arena::host {

// The limits of one controller through its run: it counts what the controller holds.
class CallLimits {
 public:
  // What the call goes beyond, in a phrase that follows the robot's name ("sent a message of 2000
  // bytes (device tag 3), more than ..."); empty when it keeps within every limit.
  std::string check(const link::Call& call);

 private:
  std::size_t node_handles_ = 0;  // supervisor_node_get_from_def calls so far
};

}  // namespace arena::host

#endif  // ARENA_HOST_CALL_LIMITS_H
