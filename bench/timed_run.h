// Wall-clock timings of whole world runs with their controllers, for the benchmarks.

#ifndef ARENA_BENCH_TIMED_RUN_H
#define ARENA_BENCH_TIMED_RUN_H

#include <chrono>
#include <filesystem>

#include "arena/run/world_run.h"

namespace arena::bench {

double seconds_since(std::chrono::steady_clock::time_point start);

// Runs the world in this process, console off, for duration simulated seconds with the built
// programs (observer, when given, sees every physics step) and returns its wall time in seconds;
// NAN, with the run's errors on standard error, when the run failed.
double timed_world_run(const std::filesystem::path& world_file, double duration,
                       world::PhysicsObserver* observer = nullptr);
// The same for a run of these options (a recording, its choices), console off.
double timed_world_run(world::RunOptions options);

}  // namespace arena::bench

#endif  // ARENA_BENCH_TIMED_RUN_H
