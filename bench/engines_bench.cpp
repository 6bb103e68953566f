// The physics of a swarm on each engine alone, without controllers: worlds/swarm.xml's robot
// copied N times on a grid over a floor grown to hold them, every robot driving straight ahead
// (they meet the walls and each other), stepped by the world's own phases (begin_step, end_step)
// on MuJoCo's planar drive and on Box2D. Per N and engine: the load time, and the wall time per
// robot per physics step, best of three.
//
//   build/bench/engines_bench [N,N,...] [--steps S]   (default 1000,3000 robots, 500 steps)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/world/loading/world_file.h"
#include "swarm_steps.h"

int main(int argc, char** argv) {
  std::vector<int> counts = {1000, 3000};
  int steps = 500;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else {
      counts.clear();
      std::stringstream list(argv[i]);
      for (std::string each; std::getline(list, each, ',');) counts.push_back(std::stoi(each));
    }
  }
  std::printf("%8s %8s %10s %16s\n", "robots", "engine", "load (s)", "us/robot-step");
  for (int count : counts) {
    std::filesystem::path file = arena::bench::swarm_world(count);
    for (auto engine : {arena::world::Engine::mujoco, arena::world::Engine::box2d}) {
      const char* name = engine == arena::world::Engine::box2d ? "box2d" : "mujoco";
      try {
        arena::bench::EngineSteps m = arena::bench::engine_steps(file, engine, steps);
        std::printf("%8d %8s %10.2f %16.3f\n", count, name, m.load, m.step);
      } catch (const std::exception& error) {
        std::printf("%8d %8s   refused: %s\n", count, name, error.what());
      }
      std::fflush(stdout);
    }
  }
  return 0;
}
