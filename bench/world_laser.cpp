// The wall follower's robot (worlds/laser_wall_follower.xml: a laser of 360 rays around the whole
// circle, up to 2 m) copied onto a grid (tests/support/robot_grid.h), each copy run by the bench
// program laser_scanner, which turns on the spot and reads its ranges every 32 ms step. Two
// worlds that differ only in the programs' argument: the lasers scanning at 10 Hz, and never
// enabled. Each run is the best of three, in this process, console off; the lasers' share is what
// they add over the run with them on:
//
//   share = (wall with lasers - wall without) / wall with lasers
//
// which holds every ray cast and the scans' way over the link (both runs read the ranges every
// step, so the library's copy of them into the trace of the calls is in both).

#include "world_laser.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/robot_grid.h"
#include "timed_run.h"

namespace {

constexpr int repeats = 3;

// The text with every occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

double best_run(const std::filesystem::path& world, double duration) {
  double best = INFINITY;
  for (int r = 0; r < repeats; ++r)
    best = std::min(best, arena::bench::timed_world_run(world, duration));
  return best;
}

}  // namespace

int run_laser_bench(int robots, double duration) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("arena_laser_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::string grid = arena::testing::robot_grid_world(
      std::filesystem::path(ARENA_WORLDS_DIR) / "laser_wall_follower.xml", robots);
  std::printf("%d laser_wall_follower robots (360 rays each) on a 0.3 m grid, %.0f s simulated\n",
              robots, duration);
  std::printf("%14s %14s %9s %12s\n", "lasers on (s)", "lasers off (s)", "share", "target");
  double walls[2] = {};
  for (int on = 0; on < 2; ++on) {
    std::filesystem::path world = folder / (on ? "on.xml" : "off.xml");
    std::ofstream(world) << replaced(
        grid, "program=laser_wall_follower",
        on ? "program=laser_scanner args=100" : "program=laser_scanner args=0");
    walls[on] = best_run(world, duration);
  }
  std::filesystem::remove_all(folder);
  if (std::isnan(walls[0]) || std::isnan(walls[1])) return 1;
  double share = (walls[1] - walls[0]) / walls[1];
  std::printf("%14.3f %14.3f %8.1f%% %12s\n", walls[1], walls[0], 100 * share, "< 10%");
  return 0;
}
