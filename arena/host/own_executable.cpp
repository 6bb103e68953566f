/*
 * Reads the link without throwing; on any error the link's own path is returned.
 */
#include "own_executable.h"

namespace arena::host {

std::filesystem::path own_executable() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("/proc/self/exe") : executable;
}

}  // namespace arena::host
