// Worlds with their controllers beside the same MuJoCo models stepped alone, in one run: what the
// controllers, the link and the devices add to the physics.
//
//   build/bench/world_bench [--duration SECONDS] [WORLD.xml ...]   (default: every worlds/*.xml)
//   build/bench/world_bench --scale [N,N,...] [--duration SECONDS]  (default: 1,16,64,256,1000,
//                                                                    4000,10000 robots, 20 s;
//                                                                    world_scale.cpp)
//   build/bench/world_bench --laser [N] [--duration SECONDS]   (default: 64 robots, each with a
//                                                               360-ray laser, 10 s;
//                                                               world_laser.cpp)
//   build/bench/world_bench --recording [WORLD.xml] [--duration SECONDS]   (default: the scout
//                                                               world, 60 s; a recorded run with
//                                                               and without the sensors'
//                                                               readings, world_recording.cpp)
//
// For each world: the wall time of the physics alone for the simulated duration (mj_step1 and
// mj_step2, as the run calls them, with the controls and supervisor moves that the
// controllers made in a first run, at the same physics steps, so that both do the same physics),
// the wall time of `arena run` for the same duration (in this process, console and recording off),
// their ratio (target <= 1.3 for single-robot worlds) and the run's speed factor (simulated seconds
// per wall second). Each figure is the best of three.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "arena/run/world_run.h"
#include "arena/world/loading/world_file.h"
#include "arena/world/physics/supervisor_access.h"
#include "timed_run.h"
#include "world_laser.h"
#include "world_recording.h"
#include "world_scale.h"

namespace {

constexpr int repeats = 3;

using arena::bench::seconds_since;

// What the controllers did to the physics: a control set (a wheel, a servo's setpoint), or a body
// moved or a joint set by a supervisor, at a physics step.
struct PhysicsInput {
  std::int64_t step = 0;
  int actuator = -1;  // a control...
  double control = 0;
  int body = -1;  // ...or a move, applied after the step's mj_step2...
  arena::world::Pose pose{};
  int joint = -1;  // ...or a joint set, likewise
  double position = 0;
};

// Keeps what a run's world is told of, in order.
class InputLog : public arena::world::PhysicsObserver {
 public:
  void control_set(std::int64_t step, int actuator, double control) override {
    inputs.push_back({step, actuator, control, -1, {}});
  }
  void body_moved(std::int64_t step, int body, const arena::world::Pose& pose) override {
    inputs.push_back({step, -1, 0, body, pose});
  }
  void joint_set(std::int64_t step, int joint, double position) override {
    inputs.push_back({step, -1, 0, -1, {}, joint, position});
  }
  std::vector<PhysicsInput> inputs;
};

// The model alone: the same phases the run calls, with the same controls and supervisor
// moves at the same physics steps, nothing else.
double physics_alone(const std::filesystem::path& world_file, double duration,
                     const std::vector<PhysicsInput>& inputs) {
  arena::world::WorldFile world = arena::world::load_world(world_file);
  mjModel* model = world.model.get();
  mjData* data = mj_makeData(model);
  auto steps = static_cast<long>(std::llround(duration / model->opt.timestep));
  auto start = std::chrono::steady_clock::now();
  std::size_t next = 0;
  for (long i = 0; i < steps; ++i) {
    mj_step1(model, data);
    for (std::size_t k = next; k < inputs.size() && inputs[k].step == i; ++k)
      if (inputs[k].actuator >= 0) data->ctrl[inputs[k].actuator] = inputs[k].control;
    mj_step2(model, data);
    for (; next < inputs.size() && inputs[next].step == i; ++next)
      if (inputs[next].body >= 0)
        arena::world::move_body(model, data, inputs[next].body, inputs[next].pose);
      else if (inputs[next].joint >= 0)
        arena::world::set_joint(model, data, inputs[next].joint, inputs[next].position);
  }
  double wall = seconds_since(start);
  mj_deleteData(data);
  return wall;
}

}  // namespace

// "1,4,16" as numbers.
std::vector<int> robot_counts(const std::string& list) {
  std::vector<int> counts;
  std::stringstream items(list);
  for (std::string item; std::getline(items, item, ',');) counts.push_back(std::stoi(item));
  return counts;
}

int main(int argc, char** argv) {
  double duration = NAN;
  bool scale = false;
  int laser_robots = 0;  // 0: no laser bench
  bool recording = false;
  std::vector<int> counts{1, 16, 64, 256, 1000, 4000, 10000};
  std::vector<std::filesystem::path> worlds;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--duration") == 0 && i + 1 < argc)
      duration = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--scale") == 0) {
      scale = true;
      if (i + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[i + 1][0])))
        counts = robot_counts(argv[++i]);
    } else if (std::strcmp(argv[i], "--laser") == 0) {
      laser_robots = 64;
      if (i + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[i + 1][0])))
        laser_robots = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--recording") == 0) {
      recording = true;
    } else
      worlds.emplace_back(argv[i]);
  }
  if (scale) return run_scale_bench(counts, std::isnan(duration) ? 20 : duration);
  if (laser_robots > 0) return run_laser_bench(laser_robots, std::isnan(duration) ? 10 : duration);
  if (std::isnan(duration)) duration = 60;
  if (recording)
    return run_recording_bench(
        worlds.empty() ? std::filesystem::path(ARENA_WORLDS_DIR) / "braitenberg_scout.xml"
                       : worlds.front(),
        duration);
  if (worlds.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(ARENA_WORLDS_DIR))
      if (entry.path().extension() == ".xml") worlds.push_back(entry.path());
    std::sort(worlds.begin(), worlds.end());
  }

  std::printf("%-22s %8s %12s %12s %7s %8s\n", "world", "sim (s)", "physics (s)", "arena (s)",
              "ratio", "speed");
  for (const auto& world : worlds) {
    double alone = INFINITY, run = INFINITY;
    try {
      InputLog log;
      arena::bench::timed_world_run(world, duration, &log);
      for (int r = 0; r < repeats; ++r) {
        alone = std::min(alone, physics_alone(world, duration, log.inputs));
        run = std::min(run, arena::bench::timed_world_run(world, duration));
      }
    } catch (const arena::world::WorldFileError& error) {
      std::cerr << error.what() << '\n';
      continue;
    }
    std::printf("%-22s %8.1f %12.3f %12.3f %7.2f %7.0fx\n", world.stem().c_str(), duration, alone,
                run, run / alone, duration / run);
  }
  return 0;
}
