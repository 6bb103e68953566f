// The physics of a swarm on each engine alone, without controllers: worlds/swarm.xml's robot
// copied N times on a grid over a floor grown to hold them, every robot driving straight ahead
// (they meet the walls and each other), stepped by the world's own phases (begin_step, end_step)
// on MuJoCo's planar drive and on Box2D. Per N and engine: the load time, and the wall time per
// robot per physics step, best of three. The world is read (its data, as a controller due is
// served) every R physics steps, as controllers of 64 ms steps read a world of 4 ms steps; Box2D
// steps in the regions chosen from the world, or in G; ARENA_THREADS sets its threads.
//
//   build/bench/engines_bench [N,N,...] [--steps S] [--read-every R] [--regions G] [--box2d]
//   (default 1000,3000 robots, 500 steps, read every 16, regions chosen, both engines)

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
#include "arena/world/world.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The swarm world with count copies 0.2 m apart in a square arena of the side that holds them.
std::filesystem::path swarm_world(int count) {
  std::ifstream in(std::string(ARENA_WORLDS_DIR) + "/swarm.xml");
  std::stringstream text;
  text << in.rdbuf();
  double half = std::ceil(std::sqrt(count) * 0.2 / 2) + 1;
  std::string world = text.str();
  world = replace_all(world,
                      "count=200 layout=random region=-1.4,-1.4,1.4,1.4\n"
                      "                                    spacing=0.14 seed=26",
                      "count=" + std::to_string(count) +
                          " layout=grid region=" + std::to_string(-half + 0.5) + "," +
                          std::to_string(-half + 0.5) + "," + std::to_string(half - 0.5) + "," +
                          std::to_string(half - 0.5) + " spacing=0.2");
  world = replace_all(world, "2.52", std::to_string(half + 0.02));
  world = replace_all(world, "2.54", std::to_string(half + 0.04));
  world =
      replace_all(world, "size=\"2.8 2.8 0.1\"",
                  "size=\"" + std::to_string(half + 1) + " " + std::to_string(half + 1) + " 0.1\"");
  auto path =
      std::filesystem::temp_directory_path() / ("engines_bench_" + std::to_string(count) + ".xml");
  std::ofstream(path) << world;
  return path;
}

struct Measure {
  double load = NAN;  // seconds
  double step = NAN;  // microseconds per robot-step
};

struct Choices {
  int steps = 500;
  int read_every = 16;
  int regions = 0;
  bool box2d_only = false;
};

Measure measure(const std::filesystem::path& file, arena::world::Engine engine,
                const Choices& choices) {
  Measure out;
  arena::world::WorldParameters parameters;
  parameters.engine = engine;
  const int steps = choices.steps;
  auto start = Clock::now();
  arena::world::WorldFile world_file = arena::world::load_world(file, parameters);
  world_file.planar_regions = choices.regions;
  arena::world::World world(std::move(world_file), nullptr);
  out.load = std::chrono::duration<double>(Clock::now() - start).count();
  arena::link::Call ahead;
  ahead.operation = arena::link::Operation::differential_wheels_set_speed;
  ahead.arguments = {std::int64_t{100}, std::int64_t{100}};
  for (int robot = 0; robot < world.robot_count(); ++robot) world.apply(robot, {ahead});
  for (int round = 0; round < 3; ++round) {
    start = Clock::now();
    for (int i = 0; i < steps; ++i) {
      world.begin_step();
      if (choices.read_every > 0 && i % choices.read_every == 0) world.data();
      world.end_step();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    out.step = std::min(out.step, 1e6 * seconds / steps / world.robot_count());
    if (std::isnan(out.step)) out.step = 1e6 * seconds / steps / world.robot_count();
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts = {1000, 3000};
  Choices choices;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
      choices.steps = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--read-every") == 0 && i + 1 < argc) {
      choices.read_every = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--regions") == 0 && i + 1 < argc) {
      choices.regions = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--box2d") == 0) {
      choices.box2d_only = true;
    } else {
      counts.clear();
      std::stringstream list(argv[i]);
      for (std::string each; std::getline(list, each, ',');) counts.push_back(std::stoi(each));
    }
  }
  std::printf("%8s %8s %10s %16s\n", "robots", "engine", "load (s)", "us/robot-step");
  for (int count : counts) {
    std::filesystem::path file = swarm_world(count);
    for (auto engine : {arena::world::Engine::mujoco, arena::world::Engine::box2d}) {
      if (choices.box2d_only && engine != arena::world::Engine::box2d) continue;
      const char* name = engine == arena::world::Engine::box2d ? "box2d" : "mujoco";
      try {
        Measure m = measure(file, engine, choices);
        std::printf("%8d %8s %10.2f %16.3f\n", count, name, m.load, m.step);
      } catch (const std::exception& error) {
        std::printf("%8d %8s   refused: %s\n", count, name, error.what());
      }
      std::fflush(stdout);
    }
  }
  return 0;
}
