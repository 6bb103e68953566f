// What a camera costs: one robot with a camera of a given size that it enables at every 64 ms
// step, against the same world whose robot never enables it, in one run.
//
//   build/bench/camera_bench [--duration SECONDS] [WxH ...]   (default 10 s; 80x60 160x120
//                                                              320x240 640x480)
//
// For each size, runs of `arena run` (in this process, console off) with the camera on and off,
// for the duration and for twice as long, each the best of three. The cost per image is what the
// second half adds with the camera on beyond what it adds with it off, over the images taken in
// it: the offscreen rendering, reading the pixels back and taking them over the link to the
// controller. The start is what the first image costs beyond that (the renderer and its OpenGL
// context are made then). The ratio is the long run with the camera to the long run without.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "timed_run.h"

namespace {

constexpr int repeats = 3;
constexpr double step_seconds = 0.064;

// A small scene for the camera to see: a floor, a few boxes of colour, a wall, and the robot's
// post with its camera looking along +x.
std::string camera_world(const std::string& robot, int width, int height) {
  std::ostringstream text;
  text << R"(<mujoco model="camera_bench">
  <option timestep="0.004"/>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="0 0 -1"/>
    <geom type="plane" size="3 3 0.1" rgba="0.8 0.8 0.75 1"/>
    <geom type="box" pos="1 0 0.2" size="0.1 0.3 0.2" rgba="0.9 0.05 0.05 1"/>
    <geom type="box" pos="1.5 0.8 0.3" size="0.2 0.2 0.3" rgba="0.1 0.7 0.2 1"/>
    <geom type="sphere" pos="0.8 -0.6 0.15" size="0.15" rgba="0.2 0.3 0.9 1"/>
    <geom type="box" pos="2.5 0 0.3" size="0.05 2 0.3" rgba="0.5 0.5 0.5 1"/>
    <body name="POST" pos="0 0 0.1">
      <geom type="box" size="0.04 0.04 0.1"/>
      <camera name="eye" pos="0.05 0 0.1" xyaxes="0 -1 0 0 0 1" fovy="45"/>
    </body>
  </worldbody>
  <custom>
    <text name="robot:)"
       << robot << R"(" data="program=camera_watcher body=POST"/>
    <text name="device:)"
       << robot << R"(:eye" data="kind=camera camera=eye width=)" << width << " height=" << height
       << R"("/>
  </custom>
</mujoco>
)";
  return text.str();
}

// The best wall time of three runs of the world.
double best_run(const std::filesystem::path& world_file, double duration) {
  double best = INFINITY;
  for (int k = 0; k < repeats; ++k) {
    double wall = arena::bench::timed_world_run(world_file, duration);
    if (std::isnan(wall)) return NAN;
    best = std::min(best, wall);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  double duration = 10;
  std::vector<std::pair<int, int>> sizes;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    int width = 0, height = 0;
    if (argument == "--duration" && i + 1 < argc) {
      duration = std::atof(argv[++i]);
    } else if (std::sscanf(argument.c_str(), "%dx%d", &width, &height) == 2) {
      sizes.emplace_back(width, height);
    } else {
      std::cerr << "usage: camera_bench [--duration SECONDS] [WxH ...]\n";
      return 2;
    }
  }
  if (duration <= 0) {
    std::cerr << "camera_bench: --duration must be positive\n";
    return 2;
  }
  if (sizes.empty()) sizes = {{80, 60}, {160, 120}, {320, 240}, {640, 480}};

  auto folder = std::filesystem::temp_directory_path() / "arena-camera-bench";
  std::filesystem::create_directories(folder);
  // Images taken: one at every control step after the first.
  double images = std::floor(duration / step_seconds + 1e-9);
  double more_images = std::floor(2 * duration / step_seconds + 1e-9) - images;
  std::printf("%-10s %10s %10s %14s %10s %8s\n", "size", "on s", "off s", "ms per image",
              "start ms", "ratio");
  for (auto [width, height] : sizes) {
    auto on = folder / "on.xml", off = folder / "off.xml";
    std::ofstream(on) << camera_world("watcher", width, height);
    std::ofstream(off) << camera_world("idle", width, height);
    double on_short = best_run(on, duration), on_long = best_run(on, 2 * duration);
    double off_short = best_run(off, duration), off_long = best_run(off, 2 * duration);
    double per_image = ((on_long - on_short) - (off_long - off_short)) / more_images;
    double start = (on_short - off_short) - per_image * images;
    std::printf("%4dx%-5d %10.3f %10.3f %14.2f %10.0f %8.2f\n", width, height, on_long, off_long,
                1000 * per_image, 1000 * start, on_long / off_long);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
