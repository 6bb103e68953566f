// The expansion of a copies:ROBOT text, beside MuJoCo's compiling of what it makes:
// worlds/swarm.xml with its count set to each N, its copies on a grid and at random, in one run.
//
//   build/bench/copies_bench [N ...]   (default: 10, 100 and 1000)
//
// Prints, for each N and layout, the expansion's time (best of three), its time per copy, and the
// time MuJoCo takes to compile the expanded world. The expansion's time per copy stays flat as N
// grows: no step of it compares every copy with every other.

#include <mujoco/mujoco.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/world/loading/world_source.h"

namespace {

constexpr int repeats = 3;

std::string swarm_text() {
  std::ifstream in(std::filesystem::path(ARENA_WORLDS_DIR) / "swarm.xml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// swarm.xml with its copies text asking for count copies in a region of room for them.
std::filesystem::path world_of(int count, const char* layout) {
  std::string text = swarm_text();
  auto start = text.find("<text name=\"copies:robot\"");
  auto end = text.find("/>", start) + 2;
  char copies[200];
  std::snprintf(copies, sizeof copies,
                "<text name=\"copies:robot\" data=\"count=%d layout=%s region=-12,-12,12,12 "
                "spacing=0.14%s\"/>",
                count, layout, std::string(layout) == "random" ? " seed=26" : "");
  text.replace(start, end - start, copies);
  // swarm.xml takes nothing in from beside it (no includes, meshes or textures files).
  auto file =
      std::filesystem::temp_directory_path() / ("copies_bench_" + std::to_string(getpid()) + "_" +
                                                std::to_string(count) + "_" + layout + ".xml");
  std::ofstream(file) << text;
  return file;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {10, 100, 1000};
  std::printf("%8s %8s %14s %14s %16s\n", "copies", "layout", "expansion s", "per copy us",
              "MuJoCo compile s");
  for (int count : counts)
    for (const char* layout : {"grid", "random"}) {
      auto file = world_of(count, layout);
      arena::world::WorldParameters parameters;
      double best = 1e9;
      std::string text;
      for (int r = 0; r < repeats; ++r) {
        auto start = std::chrono::steady_clock::now();
        text = arena::world::rewritten_world_text(file, parameters);
        best = std::min(best, seconds_since(start));
      }
      char error[1000] = "";
      auto start = std::chrono::steady_clock::now();
      mjModel* model = arena::world::compile_world_text(file, text, error, sizeof error);
      double compile = seconds_since(start);
      std::filesystem::remove(file);
      if (!model) {
        std::fprintf(stderr, "copies_bench: %s\n", error);
        return 1;
      }
      mj_deleteModel(model);
      std::printf("%8d %8s %14.4f %14.1f %16.3f\n", count, layout, best, 1e6 * best / count,
                  compile);
    }
  return 0;
}
