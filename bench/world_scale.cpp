// Worlds of N copies of bumper_escape's robot: on full wheel physics (tests/support/robot_grid.h:
// the wheels on the floor; above the size of drive_rewrites.h the world applies their motors'
// laws), up to full_wheels_most robots, where MuJoCo's compile of every robot's free joint grows
// with the square of them; and on the planar drive (drive=planar, worlds/swarm.xml's robot copied
// by a copies text: swarm_steps.h) on each engine, MuJoCo and Box2D. Each world is run by the
// `arena` program as a child process for the simulated duration, every robot its own bumper_escape
// controller, beside the same model stepped alone in this process for as long with every robot
// driving straight ahead (the physics alone). A size that the engine or the machine refuses (MuJoCo
// cannot hold the contacts of a few thousand robots; the limit of open files may not hold ten
// thousand controllers) is printed as refused, with the first line of why. The header says which
// cores the bench was given (sched_getaffinity): run it under taskset to choose. Per N: the run's
// wall time, its speed factor (simulated / wall), the wall time per robot per physics step (its
// steps and the controllers' end, as arena reports them), the child's peak memory (getrusage), its
// start-up time (the rest of its wall time: loading, sizing and starting every controller), whole
// and per robot, and the same for the physics alone; and, since the machine may be shared, the
// processor time per robot-step of each (arena's with its controllers' and its start-up).

#include "world_scale.h"

#include <mujoco/mujoco.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "arena/world/loading/world_file.h"
#include "arena/world/physics/drives.h"
#include "support/robot_grid.h"
#include "swarm_steps.h"
#include "timed_run.h"

namespace {

using arena::bench::seconds_since;

// Full wheel physics is measured up to this many robots.
constexpr int full_wheels_most = 1000;

struct ChildRun {
  double wall = NAN;     // seconds
  double cpu = NAN;      // seconds of processor time of arena and the controllers it reaped
  double peak_mb = NAN;  // the child's maximum resident set
  bool succeeded = false;
  bool refused = false;  // arena said the world was bad input (exit 2): too large for it here
};

// `arena run WORLD --duration D --quiet`, its console thrown away and its reports kept in
// `errors`.
ChildRun run_arena(const std::filesystem::path& world, double duration,
                   const std::filesystem::path& errors, const char* engine) {
  std::string seconds = std::to_string(duration);
  std::fflush(stdout);
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen(errors.c_str(), "w", stderr);
    if (engine)
      execl(ARENA_BINARY, ARENA_BINARY, "run", world.c_str(), "--duration", seconds.c_str(),
            "--quiet", "--engine", engine, static_cast<char*>(nullptr));
    else
      execl(ARENA_BINARY, ARENA_BINARY, "run", world.c_str(), "--duration", seconds.c_str(),
            "--quiet", static_cast<char*>(nullptr));
    _exit(127);
  }
  ChildRun run;
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.wall = seconds_since(start);
  run.cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
            usage.ru_stime.tv_usec * 1e-6;
  run.peak_mb = usage.ru_maxrss / 1024.0;
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.refused = WIFEXITED(status) && WEXITSTATUS(status) == 2;
  return run;
}

// The wall time that arena reports for its steps and the controllers' end ("... s simulated in
// W s of wall time"), which leaves out its loading and the controllers' start; NAN if it says none.
double reported_wall(const std::filesystem::path& errors) {
  std::ifstream in(errors);
  const std::string before = " s simulated in ";
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find(before);
    if (at != std::string::npos) return std::strtod(line.c_str() + at + before.size(), nullptr);
  }
  return NAN;
}

double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

struct Timing {
  double wall = NAN;
  double cpu = NAN;
};

// The same model stepped alone, every robot's wheels turning forward at 10 rad/s.
Timing physics_alone(const std::filesystem::path& world_file, double duration) {
  arena::world::WorldFile world = arena::world::load_world(world_file);
  mjModel* model = world.model.get();
  mjData* data = mj_makeData(model);
  const std::array<double, 2> forward{10, 10};
  for (const arena::world::RobotBinding& robot : world.robots)
    if (robot.left_wheel >= 0) data->ctrl[robot.left_wheel] = data->ctrl[robot.right_wheel] = 10;
  auto steps = static_cast<long>(std::llround(duration / model->opt.timestep));
  auto start = std::chrono::steady_clock::now();
  double cpu_start = thread_seconds();
  for (long i = 0; i < steps; ++i) {
    mj_step1(model, data);
    for (const arena::world::RobotBinding& robot : world.robots)
      arena::world::apply_world_wheels(model, data, robot, forward);
    mj_step2(model, data);
  }
  Timing timing{seconds_since(start), thread_seconds() - cpu_start};
  mj_deleteData(data);
  return timing;
}

}  // namespace

namespace {

// One table of the bench: its robots on full wheel physics or on the planar drive, and the
// engine that steps them.
struct Table {
  const char* title;
  bool planar;
  arena::world::Engine engine;
};

// The first line of a file, for a refusal's reason.
std::string first_line_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

int run_table(const std::filesystem::path& folder, const std::vector<int>& robot_counts,
              double duration, const Table& table) {
  using arena::world::Engine;
  const char* engine = table.engine == Engine::box2d ? "box2d" : "mujoco";
  std::printf("\n%s: bumper_escape robots on a %s grid, %.0f s simulated\n", table.title,
              table.planar ? "0.2 m" : "0.3 m", duration);
  // Processor time per robot-step beside the wall time: the machine may be busy with other work.
  // The run's wall time per robot-step leaves its start-up out (loading the world and starting
  // every controller, given whole and per robot): what many robots cost to start and to run are
  // told apart. Its processor time, which arena cannot split, has both.
  std::printf("%6s %9s %8s %11s %9s %9s %9s %11s | %12s %8s %11s %9s\n", "robots", "wall (s)",
              "speed", "us/robot-st", "cpu us/rs", "peak (MB)", "start (s)", "start ms/rb",
              "physics (s)", "speed", "us/robot-st", "cpu us/rs");
  int status = 0;
  for (int robots : robot_counts) {
    if (!table.planar && robots > full_wheels_most) {
      std::printf("%6d  not measured: full wheel physics is measured up to %d robots\n", robots,
                  full_wheels_most);
      continue;
    }
    std::filesystem::path world = folder / ("grid_" + std::to_string(robots) + ".xml");
    if (table.planar)
      world = arena::bench::swarm_world(robots);
    else
      std::ofstream(world) << arena::testing::robot_grid_world(
          std::filesystem::path(ARENA_WORLDS_DIR) / "bumper_escape.xml", robots, 0.3);
    double timestep = 0;
    Timing alone;
    try {
      if (table.planar) {
        arena::bench::EngineSteps steps =
            arena::bench::engine_steps_for(world, table.engine, duration);
        timestep = steps.timestep;
        alone.wall = steps.step * 1e-6 * robots * std::round(duration / timestep);
      } else {
        timestep = arena::world::load_world(world).model->opt.timestep;
        alone = physics_alone(world, duration);
      }
    } catch (const arena::world::WorldFileError& error) {
      // Too large for the engine: a figure of the bench, not a failure of it.
      std::printf("%6d  refused by %s: %s\n", robots, engine, error.what());
      continue;
    } catch (const std::exception& error) {
      std::printf("%6d  %s\n", robots, error.what());
      status = 1;
      continue;
    }
    std::filesystem::path errors = folder / "errors.txt";
    ChildRun run = run_arena(world, duration, errors, table.planar ? engine : nullptr);
    if (run.refused) {
      std::printf("%6d  arena refused it: %s\n", robots, first_line_of(errors).c_str());
      continue;
    }
    double stepping = run.succeeded ? reported_wall(errors) : NAN;
    if (!run.succeeded || std::isnan(stepping)) {
      std::printf("%6d  arena failed: %s\n", robots, first_line_of(errors).c_str());
      status = 1;
      continue;
    }
    double robot_steps = robots * std::round(duration / timestep);
    double start = run.wall - stepping;
    std::printf("%6d %9.2f %7.1fx %11.1f %9.1f %9.0f %9.2f %11.2f | %12.2f %7.1fx %11.1f %9.1f\n",
                robots, run.wall, duration / run.wall, stepping / robot_steps * 1e6,
                run.cpu / robot_steps * 1e6, run.peak_mb, start, start / robots * 1e3, alone.wall,
                duration / alone.wall, alone.wall / robot_steps * 1e6,
                alone.cpu / robot_steps * 1e6);
    std::fflush(stdout);
  }
  return status;
}

// The cores this process may run on, as "0-7 (8 cores)".
std::string given_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return "unknown";
  std::string cores;
  int count = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &set)) continue;
    ++count;
    int last = cpu;
    while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) ++last;
    cores += (cores.empty() ? "" : ",") + std::to_string(cpu) +
             (last > cpu ? "-" + std::to_string(last) : "");
    count += last - cpu;
    cpu = last;
  }
  return cores + " (" + std::to_string(count) + (count == 1 ? " core)" : " cores)");
}

}  // namespace

int run_scale_bench(const std::vector<int>& robot_counts, double duration) {
  using arena::world::Engine;
  std::printf("world_bench --scale on cores %s\n", given_cores().c_str());
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("arena_scale_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  int status = 0;
  for (const Table& table : {Table{"Full wheel physics (MuJoCo)", false, Engine::mujoco},
                             Table{"Planar drive on MuJoCo", true, Engine::mujoco},
                             Table{"Planar drive on Box2D", true, Engine::box2d}})
    status |= run_table(folder, robot_counts, duration, table);
  std::filesystem::remove_all(folder);
  return status;
}
