// world_bench --scale: the cost of many robots in one world.

#ifndef ARENA_BENCH_WORLD_SCALE_H
#define ARENA_BENCH_WORLD_SCALE_H

#include <vector>

// Prints one line per robot count; returns the exit status.
int run_scale_bench(const std::vector<int>& robot_counts, double duration);

#endif  // ARENA_BENCH_WORLD_SCALE_H
