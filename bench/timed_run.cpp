/*
 * Times a world run in this process: the overload taking a file and duration packs them into
 * options and hands over to the other, which does the run.
 */
#include "timed_run.h"

#include <cmath>
#include <iostream>
#include <sstream>

namespace arena::bench {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double timed_world_run(const std::filesystem::path& world_file, double duration,
                       world::PhysicsObserver* observer) {
  world::RunOptions options;
  options.world_file = world_file;
  options.duration = duration;
  options.observer = observer;
  return timed_world_run(options);
}

double timed_world_run(world::RunOptions options) {
  // Quiet and locations override whatever the caller set, in this function's own copy of the
  // options.
  options.quiet = true;
  options.locations = {ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR, {}};
  std::ostringstream console, errors;
  auto start = std::chrono::steady_clock::now();
  int status = world::run_world(options, console, errors);
  // Taken before the status check, so printing errors is not timed.
  double wall = seconds_since(start);
  if (status != 0) {
    std::cerr << options.world_file.string() << ": " << errors.str();
    return NAN;
  }
  return wall;
}

}  // namespace arena::bench
