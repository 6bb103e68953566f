// The wall follower's robot (worlds/laser_wall_follower.xml: a laser of 360 rays around the whole
// circle, up to 2 m) copied onto a grid (tests/support/robot_grid.h), each copy run by the bench
// program laser_scanner, which turns on the spot and reads its ranges every 32 ms step. Two
// worlds that differ only in the programs' argument: the lasers scanning at 10 Hz, and never
// enabled. The two run in turn, five pairs, in this process, console off; the lasers' share of
// a pair is what they add over the run with them on, and the bench gives the median of the five:
//
//   share = (wall with lasers - wall without) / wall with lasers
//
// which holds every ray cast and the scans' way over the link (both runs read the ranges every
// step, so the library's copy of them into the trace of the calls is in both).

#include "world_laser.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/robot_grid.h"
#include "timed_run.h"

namespace {

constexpr int pairs = 5;

// The text with every occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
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
  std::filesystem::path worlds[2] = {folder / "off.xml", folder / "on.xml"};
  for (int on = 0; on < 2; ++on)
    std::ofstream(worlds[on]) << replaced(
        grid, "program=laser_wall_follower",
        on ? "program=laser_scanner args=100" : "program=laser_scanner args=0");
  // The two runs in turn, pair by pair, so that whatever else the machine does weighs on both
  // alike; the share of each pair, and their median.
  std::printf("%14s %14s %9s\n", "lasers on (s)", "lasers off (s)", "share");
  std::vector<double> shares;
  bool failed = false;
  for (int pair = 0; pair < pairs; ++pair) {
    double off = arena::bench::timed_world_run(worlds[0], duration);
    double on = arena::bench::timed_world_run(worlds[1], duration);
    if (std::isnan(on) || std::isnan(off)) {
      failed = true;
      break;
    }
    shares.push_back((on - off) / on);
    std::printf("%14.3f %14.3f %8.1f%%\n", on, off, 100 * shares.back());
  }
  std::filesystem::remove_all(folder);
  if (failed) return 1;
  std::sort(shares.begin(), shares.end());
  std::printf("median share %.1f%% (target < 10%%)\n", 100 * shares[shares.size() / 2]);
  return 0;
}
