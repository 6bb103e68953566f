// A world (by default the scout's: sixteen distance sensors, each read at every 64 ms step) run
// with a recording twice over, in this process, console off: once with the sensors' readings in
// the recording (distance_sensors, light_sensors, gps, laser_scans) and once without, the
// recording as it was before them. The two run in turn, five pairs, so that whatever else the
// machine does weighs on both alike; the bench gives each pair's ratio and their median:
//
//   ratio = wall with the readings / wall without        (target: at most 1.2)
//
// Both write their recording to a file in a temporary folder, as `arena run --record` does.

#include "world_recording.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "timed_run.h"

namespace {

constexpr int pairs = 5;

double recorded_run(const std::filesystem::path& world, double duration,
                    const std::filesystem::path& recording, bool readings) {
  arena::world::RunOptions options;
  options.world_file = world;
  options.duration = duration;
  options.record = recording;
  options.recording.sensor_readings = readings;
  return arena::bench::timed_world_run(options);
}

}  // namespace

int run_recording_bench(const std::filesystem::path& world, double duration) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("arena_recording_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::printf("%s recorded, %.0f s simulated\n", world.stem().c_str(), duration);
  std::printf("%16s %19s %7s %14s %17s\n", "readings (s)", "no readings (s)", "ratio",
              "readings (MB)", "no readings (MB)");
  std::vector<double> ratios;
  bool failed = false;
  for (int pair = 0; pair < pairs; ++pair) {
    double without = recorded_run(world, duration, folder / "without.jsonl", false);
    double with = recorded_run(world, duration, folder / "with.jsonl", true);
    if (std::isnan(without) || std::isnan(with)) {
      failed = true;
      break;
    }
    ratios.push_back(with / without);
    std::printf("%16.3f %19.3f %7.3f %14.2f %17.2f\n", with, without, ratios.back(),
                std::filesystem::file_size(folder / "with.jsonl") / 1e6,
                std::filesystem::file_size(folder / "without.jsonl") / 1e6);
  }
  std::filesystem::remove_all(folder);
  if (failed) return 1;
  std::sort(ratios.begin(), ratios.end());
  std::printf("median ratio %.3f (target <= 1.2)\n", ratios[ratios.size() / 2]);
  return 0;
}
