// arena's own executable, for what starts it again (a sweep's runs) or looks beside it (the
// programs installed with it).

#ifndef ARENA_HOST_OWN_EXECUTABLE_H
#define ARENA_HOST_OWN_EXECUTABLE_H

#include <filesystem>

namespace arena::host {

// The executable's path as the kernel knows it; /proc/self/exe itself when that cannot be read
// (it still starts the same executable).
std::filesystem::path own_executable();

}  // namespace arena::host

#endif  // ARENA_HOST_OWN_EXECUTABLE_H
