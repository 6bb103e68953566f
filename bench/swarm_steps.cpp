/*
 * Builds an enlarged swarm world by editing the text of swarm.xml, then times its loading and
 * stepping on a chosen engine. Both public step functions go through stepped(), differing only in
 * how they turn the loaded time step into a number of steps. That is why the count is passed as a
 * function: the time step is known only once the world is loaded.
 */
#include "swarm_steps.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "arena/world/loading/world_file.h"
#include "arena/world/world.h"

namespace arena::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // replaced again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::filesystem::path swarm_world(int count) {
  std::ifstream in(std::string(ARENA_WORLDS_DIR) + "/swarm.xml");
  std::stringstream text;
  text << in.rdbuf();
  // For 1000 robots: sqrt is 31.6, times 0.1 is 3.16, rounded up to 4, plus 1 gives 5. The grid
  // region then spans -4.5 to 4.5.
  double half = std::ceil(std::sqrt(count) * 0.2 / 2) + 1;
  std::string world = text.str();
  // The pattern must match swarm.xml exactly, line break and indentation included; a pattern that
  // is not found leaves the text unchanged without an error.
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

namespace {

// The world stepped for steps_of(its time step) steps.
EngineSteps stepped(const std::filesystem::path& file, world::Engine engine,
                    const std::function<int(double)>& steps_of, const StepChoices& choices) {
  EngineSteps out;
  arena::world::WorldParameters parameters;
  parameters.engine = engine;
  auto start = Clock::now();
  arena::world::WorldFile world_file = arena::world::load_world(file, parameters);
  // Has to be set before the world file is moved into the World.
  world_file.planar_regions = choices.regions;
  arena::world::World world(std::move(world_file), nullptr);
  out.load = std::chrono::duration<double>(Clock::now() - start).count();
  out.timestep = world.model()->opt.timestep;
  int steps = steps_of(out.timestep);
  arena::link::Call ahead;
  ahead.operation = arena::link::Operation::differential_wheels_set_speed;
  ahead.arguments = {std::int64_t{100}, std::int64_t{100}};
  // Given once, outside the timed rounds; the rounds continue the same world, each from where the
  // last one ended.
  for (int robot = 0; robot < world.robot_count(); ++robot) world.apply(robot, {ahead});
  for (int round = 0; round < 3; ++round) {
    start = Clock::now();
    for (int i = 0; i < steps; ++i) {
      world.begin_step();
      // The index restarts with each round, so each begins with a read: 100 steps at read_every 16
      // make 7 reads.
      if (choices.read_every > 0 && i % choices.read_every == 0) world.data();
      world.end_step();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    out.step = std::min(out.step, 1e6 * seconds / steps / world.robot_count());
    // The first round lands here: step starts as NAN, and std::min keeps a NAN first argument.
    if (std::isnan(out.step)) out.step = 1e6 * seconds / steps / world.robot_count();
  }
  return out;
}

}  // namespace

EngineSteps engine_steps(const std::filesystem::path& file, world::Engine engine, int steps,
                         const StepChoices& choices) {
  return stepped(
      file, engine, [steps](double) { return steps; }, choices);
}

EngineSteps engine_steps_for(const std::filesystem::path& file, world::Engine engine,
                             double duration, const StepChoices& choices) {
  return stepped(
      file, engine,
      [duration](double timestep) { return static_cast<int>(std::lround(duration / timestep)); },
      choices);
}

}  // namespace arena::bench
