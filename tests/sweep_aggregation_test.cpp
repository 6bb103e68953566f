// The aggregation example as a study: its world gathers the robots into clusters, its sweep file
// loads as written, and the sweep summarises alike on this machine's cores and on Slurm.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "arena/measure/swarm_figures.h"
#include "arena/sweep/sweep_file.h"
#include "support/script_run.h"
#include "support/slurm_cluster.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace arena::testing {
namespace {

namespace fs = std::filesystem;
using arena::measure::Position;
using arena::measure::swarm_figures;

fs::path shipped(const std::string& relative) {
  return source_directory() / relative;
}

// The largest cluster (at the default linking distance) of the robots' first and last recorded
// positions.
struct Gathering {
  std::size_t robots = 0;
  double at_start = 0, at_end = 0;
};

Gathering gathering(const WorldRun& run) {
  std::map<std::string, Position> first, last;
  for (const auto& record : run.records) {
    if (!record.contains("robot") || !record.contains("x")) continue;
    std::string name = record["robot"];
    Position here{record["x"].get<double>(), record["y"].get<double>()};
    first.try_emplace(name, here);
    last[name] = here;
  }
  std::vector<Position> start, end;
  for (const auto& [name, position] : first) start.push_back(position);
  for (const auto& [name, position] : last) end.push_back(position);
  double distance = arena::measure::default_cluster_distance;
  return {first.size(), swarm_figures(start, distance).largest_cluster,
          swarm_figures(end, distance).largest_cluster};
}

Gathering run_swarm(unsigned seed, const std::string& args) {
  WorldRun run =
      run_world(shipped("worlds/aggregation.xml"), 90, /*console=*/false,
                "--seed " + std::to_string(seed) + " --record-every 1 --set robot.args=" + args);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  return gathering(run);
}

// Robots that stop beside others (a join chance of 0.1) gather the swarm into a cluster well
// larger than it started with, and larger than robots that never stop (a join chance of 0) meet
// in by chance, from the same start.
class AggregationWorld : public ::testing::TestWithParam<unsigned> {};

TEST_P(AggregationWorld, GathersOnlyWhenRobotsStopBesideOthers) {
  Gathering joining = run_swarm(GetParam(), "0.1,0.002,1");
  Gathering wandering = run_swarm(GetParam(), "0,0.002,1");
  EXPECT_EQ(joining.robots, 30u);
  EXPECT_EQ(wandering.robots, 30u);
  EXPECT_EQ(joining.at_start, wandering.at_start);
  EXPECT_GE(joining.at_end, joining.at_start + 4) << joining.at_start << " -> " << joining.at_end;
  EXPECT_GE(joining.at_end, wandering.at_end + 4)
      << joining.at_end << " joining, " << wandering.at_end << " wandering";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AggregationWorld, ::testing::Values(3u, 4u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST(AggregationSweep, TheShippedFileLoads) {
  auto sweep = arena::sweep::load_sweep(shipped("sweeps/aggregation.json"));
  ASSERT_EQ(sweep.worlds.size(), 1u);
  EXPECT_TRUE(fs::exists(sweep.worlds[0].path)) << sweep.worlds[0].path;
  EXPECT_EQ(sweep.seeds.size(), 5u);
  ASSERT_EQ(sweep.settings.size(), 2u);
  EXPECT_EQ(sweep.settings[0].key, "copies:robot.count");
  EXPECT_EQ(sweep.settings[0].values, (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(sweep.settings[1].key, "robot.args");
  EXPECT_GT(sweep.record_every, 0);
}

// The summary's lines without the two columns of measured times; no cell of this sweep holds a
// comma.
std::vector<std::string> summary_without_times(const fs::path& file) {
  std::istringstream text(read_file(file));
  std::vector<std::string> lines;
  std::vector<bool> kept;
  std::string line;
  while (std::getline(text, line)) {
    std::istringstream cells(line);
    std::string cell, out;
    for (std::size_t c = 0; std::getline(cells, cell, ','); ++c) {
      if (lines.empty()) kept.push_back(cell != "wall_seconds" && cell != "speed_factor");
      if (c < kept.size() && kept[c]) out += cell + ",";
    }
    lines.push_back(out);
  }
  return lines;
}

int run_arena(const std::string& arguments) {
  std::string command = "'" + std::string(ARENA_BINARY) + "' " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The shipped sweep cut down to four short runs: the same summary, but for the measured times, on
// this machine's cores and as a Slurm job array.
TEST(AggregationSweep, SummarisesAlikeOnSlurm) {
  SlurmCluster cluster;
  if (!cluster.start()) {
    if (!cluster.runs_here())
      GTEST_SKIP() << "no Slurm cluster can run on this machine: " << cluster.problem();
    FAIL() << "Slurm can run here but its one-node cluster does not start: " << cluster.problem();
  }
  fs::path folder = fresh_directory("aggregation-slurm");
  fs::path file = folder / "aggregation.json";
  std::ofstream(file) << R"({"worlds": [")" << shipped("worlds/aggregation.xml").string()
                      << R"("], "seeds": [1, 2], "set": {"copies:robot.count": [10],)"
                      << R"( "robot.args": [0.01, 0.1]}, "durations": [10], "record_every": 1})";
  ASSERT_EQ(run_arena("sweep '" + file.string() + "' -o '" + (folder / "local").string() + "'"), 0);
  ASSERT_EQ(
      run_arena("sweep '" + file.string() + "' -o '" + (folder / "slurm").string() + "' --slurm"),
      0);
  auto local = summary_without_times(folder / "local/summary.csv");
  auto slurm = summary_without_times(folder / "slurm/summary.csv");
  ASSERT_EQ(local.size(), 5u);
  EXPECT_EQ(local, slurm);
  EXPECT_NE(local[0].find("largest_cluster"), std::string::npos) << local[0];
  EXPECT_EQ(read_file(folder / "local/runs/3/recording.jsonl"),
            read_file(folder / "slurm/runs/3/recording.jsonl"));
}

}  // namespace
}  // namespace arena::testing
