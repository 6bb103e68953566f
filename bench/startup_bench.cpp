// Start-up of a world of many robots: from `arena run` being called until every controller has
// made its first step, beside MuJoCo's own loading of the same model (mj_loadXML and mj_makeData),
// in one run.
//
//   build/bench/startup_bench [ROBOTS ...]   (default: 16 and 128)
//
// The world is made here: ROBOTS bumper robots (each a bumper_escape controller) in a grid on
// one floor. Prints, for each size, both times (best of three) and their ratio (target <= 1.2).

#include <mujoco/mujoco.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/files/stop_request.h"
#include "arena/run/run_watcher.h"
#include "arena/run/world_run.h"
#include "timed_run.h"

namespace {

constexpr int repeats = 3;

using arena::bench::seconds_since;

// A robot of bumper_escape's kind, named by its number, at a point of the grid.
std::string robot_body(int n, double x, double y) {
  std::ostringstream body;
  body << "<body name='robot" << n << "' pos='" << x << ' ' << y << " 0.03'><freejoint/>"
       << "<geom type='cylinder' size='0.035 0.015' mass='0.15'/>"
       << "<geom class='caster' pos='0.025 0 -0.02'/><geom class='caster' pos='-0.025 0 -0.02'/>"
       << "<geom name='bumper" << n << "' type='cylinder' size='0.05 0.004' pos='0 0 0.012'"
       << " mass='0.01'/>"
       << "<body pos='0 0.042 -0.01'><joint name='left" << n
       << "' class='wheel'/><geom class='wheel'/></body>"
       << "<body pos='0 -0.042 -0.01'><joint name='right" << n
       << "' class='wheel'/><geom class='wheel'/></body></body>\n";
  return body.str();
}

std::filesystem::path write_world(int robots, const std::filesystem::path& folder) {
  int side = static_cast<int>(std::ceil(std::sqrt(robots)));
  double spacing = 0.2;
  double half = side * spacing / 2 + 0.2;
  std::ostringstream world;
  world << "<mujoco model='many_bumpers'>\n"
        << "<option timestep='0.004' integrator='implicit' cone='elliptic'/>\n"
        // MuJoCo's default sizes are for a few bodies: each robot brings its contacts and
        // constraint rows, and the solver's stack grows with rows times degrees of freedom.
        << "<size nconmax='" << 8 * robots << "' njmax='" << 30 * robots << "' nstack='"
        << 8 * (30 * robots) * (8 * robots) + 1000000 << "'/>\n"
        << "<default><default class='caster'><geom type='sphere' size='0.01' condim='1'"
        << " priority='1' mass='0.005'/></default>"
        << "<default class='wheel'><joint type='hinge' axis='0 1 0' armature='0.0001'/>"
        << "<geom type='ellipsoid' size='0.02 0.02 0.004' zaxis='0 1 0' friction='1.2'"
        << " mass='0.01'/></default></default>\n"
        << "<worldbody><geom name='floor' type='plane' size='" << half << ' ' << half
        << " 0.1'/>\n";
  for (int n = 0; n < robots; ++n)
    world << robot_body(n, (n % side - side / 2.0) * spacing, (n / side - side / 2.0) * spacing);
  world << "</worldbody>\n<actuator>\n";
  for (int n = 0; n < robots; ++n)
    for (const char* side_name : {"left", "right"})
      world << "<velocity name='" << side_name << "_motor" << n << "' joint='" << side_name << n
            << "' kv='0.01' forcelimited='true' forcerange='-0.02 0.02'/>\n";
  world << "</actuator>\n<custom>\n";
  for (int n = 0; n < robots; ++n)
    world << "<text name='robot:robot" << n << "' data='program=bumper_escape body=robot" << n
          << " left_wheel=left_motor" << n << " right_wheel=right_motor" << n
          << " speed_unit=0.1'/>\n"
          << "<text name='device:robot" << n << ":bumper' data='kind=touch geom=bumper" << n
          << "'/>\n";
  world << "</custom>\n</mujoco>\n";
  auto file = folder / ("many_bumpers_" + std::to_string(robots) + ".xml");
  std::ofstream(file) << world.str();
  return file;
}

double mujoco_load(const std::filesystem::path& file) {
  auto start = std::chrono::steady_clock::now();
  char error[1000] = "";
  mjModel* model = mj_loadXML(file.c_str(), nullptr, error, sizeof error);
  if (!model) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), error);
    std::exit(1);
  }
  mjData* data = mj_makeData(model);
  double wall = seconds_since(start);
  mj_deleteData(data);
  mj_deleteModel(model);
  return wall;
}

// Notes when the run is first between steps (every controller has made its first step) and
// stops it there.
class FirstStepClock : public arena::world::RunWatcher {
 public:
  void between_steps(const arena::world::World&) override {
    if (seconds_ < 0) seconds_ = seconds_since(start_);
    arena::host::request_stop();
  }
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double seconds_ = -1;
};

double arena_start(const std::filesystem::path& file) {
  FirstStepClock clock;
  arena::world::RunOptions options;
  options.world_file = file;
  options.duration = 1;
  options.quiet = true;
  options.watcher = &clock;
  options.locations = {ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR, {}};
  std::ostringstream console, errors;
  clock.start_ = std::chrono::steady_clock::now();
  arena::world::run_world(options, console, errors);
  arena::host::clear_stop_request();
  if (clock.seconds_ < 0) {
    std::fprintf(stderr, "%s: the run did not start: %s\n", file.c_str(), errors.str().c_str());
    std::exit(1);
  }
  return clock.seconds_;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {16, 128};
  auto folder = std::filesystem::temp_directory_path() /
                ("arena-startup-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::printf("%8s %14s %14s %7s\n", "robots", "mujoco (s)", "arena (s)", "ratio");
  for (int robots : sizes) {
    auto file = write_world(robots, folder);
    double load = INFINITY, start = INFINITY;
    for (int r = 0; r < repeats; ++r) {
      load = std::min(load, mujoco_load(file));
      start = std::min(start, arena_start(file));
    }
    std::printf("%8d %14.3f %14.3f %7.2f\n", robots, load, start, start / load);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
