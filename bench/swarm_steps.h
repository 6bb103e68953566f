// Worlds/swarm.xml's robot copied N times on a grid over a floor grown to hold them, and its
// physics stepped alone on one engine, without controllers: every robot driving straight ahead
// (they meet the walls and each other), stepped by the world's own phases (begin_step, end_step).
// What engines_bench and world_bench --scale measure the engines by.

#ifndef ARENA_BENCH_SWARM_STEPS_H
#define ARENA_BENCH_SWARM_STEPS_H

#include <cmath>
#include <filesystem>

#include "arena/world/loading/world_parameters.h"

namespace arena::bench {

// The swarm world with count copies 0.2 m apart in a square arena of the side that holds them,
// written to the temporary folder.
std::filesystem::path swarm_world(int count);

struct EngineSteps {
  double load = NAN;      // seconds
  double step = NAN;      // microseconds per robot-step, the best of three rounds of steps
  double timestep = NAN;  // the world's physics step, seconds
};

// How the world is stepped: read (its MuJoCo data brought up to date, as a controller's sensing
// does) every read_every steps (0: never), and on Box2D in this many regions (0: as the world
// chooses them).
struct StepChoices {
  int read_every = 16;
  int regions = 0;
};

// The world loaded for engine and stepped alone; throws what load_world throws for a world that
// the engine refuses.
EngineSteps engine_steps(const std::filesystem::path& file, world::Engine engine, int steps,
                         const StepChoices& choices = {});
// The same for the simulated duration (its physics steps).
EngineSteps engine_steps_for(const std::filesystem::path& file, world::Engine engine,
                             double duration, const StepChoices& choices = {});

}  // namespace arena::bench

#endif  // ARENA_BENCH_SWARM_STEPS_H
