// The physics of a swarm on each engine alone, without controllers: worlds/swarm.xml's robot
// copied N times on a grid over a floor grown to hold them, every robot driving straight ahead
// (they meet the walls and each other), stepped by the world's own phases (begin_step, end_step)
// on MuJoCo's planar drive and on Box2D (swarm_steps.h). Per N and engine: the load time, and the
// wall time per robot per physics step, best of three. The world is read (its data, as a
// controller due is served) every R physics steps, as controllers of 64 ms steps read a world of
// 4 ms steps; Box2D steps in the regions chosen from the world, or in G; ARENA_THREADS sets its
// threads.
//
//   build/bench/engines_bench [N,N,...] [--steps S] [--read-every R] [--regions G] [--box2d]
//   (default 1000,3000 robots, 500 steps, read every 16, regions chosen, both engines)

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "swarm_steps.h"

int main(int argc, char** argv) {
  std::vector<int> counts = {1000, 3000};
  int steps = 500;
  arena::bench::StepChoices choices;
  bool box2d_only = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--read-every") == 0 && i + 1 < argc) {
      choices.read_every = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--regions") == 0 && i + 1 < argc) {
      choices.regions = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--box2d") == 0) {
      box2d_only = true;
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
      if (box2d_only && engine != arena::world::Engine::box2d) continue;
      const char* name = engine == arena::world::Engine::box2d ? "box2d" : "mujoco";
      try {
        arena::bench::EngineSteps m = arena::bench::engine_steps(file, engine, steps, choices);
        std::printf("%8d %8s %10.2f %16.3f\n", count, name, m.load, m.step);
      } catch (const std::exception& error) {
        std::printf("%8d %8s   refused: %s\n", count, name, error.what());
      }
      std::fflush(stdout);
    }
  }
  return 0;
}
