// world_bench --recording: what recording the sensors' readings costs a recorded run.

#ifndef ARENA_BENCH_WORLD_RECORDING_H
#define ARENA_BENCH_WORLD_RECORDING_H

#include <filesystem>

// Prints the recorded runs of the world with and without the readings and their ratio; returns
// the exit status.
int run_recording_bench(const std::filesystem::path& world, double duration);

#endif  // ARENA_BENCH_WORLD_RECORDING_H
