// world_bench --laser: what a laser scanner costs in a world of many robots.

#ifndef ARENA_BENCH_WORLD_LASER_H
#define ARENA_BENCH_WORLD_LASER_H

// Prints the runs with the lasers on and off and the lasers' share; returns the exit status.
int run_laser_bench(int robots, double duration);

#endif  // ARENA_BENCH_WORLD_LASER_H
