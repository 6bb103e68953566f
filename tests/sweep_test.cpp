// Sweeps: the sweep file and its mistakes, the grid's order and each run's arguments, what the
// summary measures from a recording, and whole sweeps run by arena, locally and on a Slurm cluster.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <sstream>

#include "arena/sweep/summary.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/slurm_cluster.h"
#include "support/temporary_files.h"

namespace {

using arena::sweep::parse_sweep;
using arena::sweep::SweepError;
using arena::testing::fresh_directory;
using arena::testing::read_file;
using arena::testing::source_directory;

std::filesystem::path worlds() {
  return source_directory() / "worlds";
}

// --- The sweep file -------------------------------------------------------------------------

TEST(SweepFile, ReadsEveryField) {
  auto sweep = parse_sweep(R"({"worlds": ["bumper_escape.xml"], "seeds": [1, 18446744073709551615],
      "set": {"robot.args": ["a", 2, true], "robot.speed": [0.5]}, "durations": [10, 2.5],
      "repeat": 3, "options": ["--step-timeout", "20"], "slurm": ["--partition=debug"]})",
                           "s.json", worlds());
  ASSERT_EQ(sweep.worlds.size(), 1u);
  EXPECT_EQ(sweep.worlds[0].written, "bumper_escape.xml");
  EXPECT_EQ(sweep.worlds[0].path, worlds() / "bumper_escape.xml");
  EXPECT_EQ(sweep.seeds, (std::vector<std::uint64_t>{1, 18446744073709551615u}));
  ASSERT_EQ(sweep.settings.size(), 2u);
  EXPECT_EQ(sweep.settings[0].key, "robot.args");
  EXPECT_EQ(sweep.settings[0].values, (std::vector<std::string>{"a", "2", "true"}));
  EXPECT_EQ(sweep.settings[1].key, "robot.speed");
  EXPECT_EQ(sweep.durations, (std::vector<double>{10, 2.5}));
  EXPECT_EQ(sweep.repeat, 3);
  EXPECT_EQ(sweep.options, (std::vector<std::string>{"--step-timeout", "20"}));
  EXPECT_EQ(sweep.slurm_options, (std::vector<std::string>{"--partition=debug"}));
}

TEST(SweepFile, MistakesAreNamed) {
  struct Case {
    std::string json;
    std::string said;  // a part of the message
  };
  const std::vector<Case> cases = {
      {"[1]", "s.json: expected an object"},
      {"{", "not valid JSON"},
      {R"({"durations": [1]})", "\"worlds\": expected a list of strings (the field is missing)"},
      {R"({"worlds": [], "durations": [1]})", "\"worlds\": expected a list of at least one"},
      {R"({"worlds": ["nowhere.xml"], "durations": [1]})", "no world file"},
      {R"({"worlds": ["bumper_escape.xml"]})", "\"durations\": expected a list"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [0]})",
       "above 0 and at most 1e9, found 0"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": ["10"]})", "found \"10\""},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "seeds": [-1]})",
       "\"seeds\": expected whole numbers"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "seeds": [1.5]})", "found 1.5"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "set": {"args": ["a"]}})",
       "\"set\": \"args\" is not ROBOT.KEY"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "set": {"robot.args": []}})",
       "\"set\": \"robot.args\": expected a list of at least one value"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "set": {"robot.args": [[1]]}})",
       "expected strings, numbers or true/false"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "repeat": 0})", "\"repeat\""},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["--record=x"]})",
       "--record is not allowed"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["--picture", "p"]})",
       "--picture is not allowed"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "seed": [1]})",
       "unknown field \"seed\""},
  };
  for (const Case& each : cases) {
    try {
      parse_sweep(each.json, "s.json", worlds());
      ADD_FAILURE() << each.json << " was taken";
    } catch (const SweepError& error) {
      EXPECT_NE(std::string(error.what()).find(each.said), std::string::npos)
          << each.json << " said: " << error.what();
    }
  }
}

// --- The grid -------------------------------------------------------------------------------

TEST(SweepGrid, RunsInGridOrderWithTheirArguments) {
  auto sweep = parse_sweep(R"({"worlds": ["bumper_escape.xml", "braitenberg_scout.xml"],
      "seeds": [7, 8], "set": {"robot.args": ["a", "b"], "robot.gain": [3]},
      "durations": [1, 2], "repeat": 2, "options": ["--step-timeout", "20"]})",
                           "s.json", worlds());
  auto runs = arena::sweep::expand_sweep(sweep);
  ASSERT_EQ(runs.size(), 32u);
  EXPECT_EQ(runs[0].id, "00");
  EXPECT_EQ(runs[31].id, "31");
  // Repeats vary fastest, then durations, settings, seeds and worlds.
  auto describe = [](const arena::sweep::SweepRun& run) {
    std::string text = run.world->written + " " + std::to_string(*run.seed);
    for (const auto& [key, value] : run.settings) text += " " + key + "=" + value;
    return text + " " + std::to_string(run.duration) + " " + std::to_string(run.repeat);
  };
  EXPECT_EQ(describe(runs[0]), "bumper_escape.xml 7 robot.args=a robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[1]), "bumper_escape.xml 7 robot.args=a robot.gain=3 1.000000 2");
  EXPECT_EQ(describe(runs[2]), "bumper_escape.xml 7 robot.args=a robot.gain=3 2.000000 1");
  EXPECT_EQ(describe(runs[4]), "bumper_escape.xml 7 robot.args=b robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[8]), "bumper_escape.xml 8 robot.args=a robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[16]), "braitenberg_scout.xml 7 robot.args=a robot.gain=3 1.000000 1");

  auto arguments = arena::sweep::run_arguments(sweep, runs[5], "/out", {"/programs"});
  EXPECT_EQ(arguments,
            (std::vector<std::string>{
                "--programs", "/programs", "run", (worlds() / "bumper_escape.xml").string(),
                "--duration", "1", "--seed", "7", "--set", "robot.args=b", "--set", "robot.gain=3",
                "--step-timeout", "20", "--record", "/out/runs/05/recording.jsonl", "--quiet"}));
}

TEST(SweepGrid, WithoutSeedsRunsGetNoSeed) {
  auto sweep =
      parse_sweep(R"({"worlds": ["bumper_escape.xml"], "durations": [0.5]})", "s.json", worlds());
  auto runs = arena::sweep::expand_sweep(sweep);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].id, "0");
  auto arguments = arena::sweep::run_arguments(sweep, runs[0], "/out", {});
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "--seed"), 0);
  EXPECT_EQ(arguments[3], "0.5");
}

TEST(SweepGrid, RunListGivesEachRunBack) {
  std::filesystem::path list = fresh_directory("sweep-list") / "runs.jsonl";
  std::vector<arena::sweep::ListedRun> runs = {{"0", {"run", "a b.xml"}, "/e0", "/s0"},
                                               {"1", {"run", "c'\".xml", "--quiet"}, "/e1", "/s1"}};
  arena::sweep::write_run_list(list, runs);
  auto second = arena::sweep::read_listed_run(list, 1);
  EXPECT_EQ(second.id, "1");
  EXPECT_EQ(second.arguments, runs[1].arguments);
  EXPECT_EQ(second.errors, "/e1");
  EXPECT_EQ(second.status, "/s1");
  EXPECT_THROW(arena::sweep::read_listed_run(list, 2), arena::sweep::RunListError);
}

// --- What the summary measures --------------------------------------------------------------

TEST(SweepSummary, MeasuresEachRobotFromItsLines) {
  std::istringstream recording(
      R"({"time":0.1,"robot":"a","step":1,"x":0,"y":0,"yaw":0,"contacts":[]}
{"time":0.1,"robot":"b","step":1,"x":5,"y":5,"yaw":1,"contacts":["wall"]}
{"time":0.2,"robot":"a","step":2,"x":3,"y":4,"yaw":0.5,"contacts":["b","wall"]}
{"time":0.2,"robot":"b","step":2,"x":5,"y":5,"yaw":1,"contacts":["wall"]}
not a line of a recording
{"time":0.3,"robot":"a","step":3,"x":3,"y":0,"z":9,"yaw":-0.5,"contacts":[]}
{"time":0.4,"robot":"a","step":4,"x":3,"y":0,"yaw":-0.5,"contacts":["pillar"]}
)");
  auto measures = arena::sweep::measure_recording(recording);
  ASSERT_EQ(measures.robots.size(), 2u);
  const auto& a = measures.robots[0];
  EXPECT_EQ(a.robot, "a");
  EXPECT_DOUBLE_EQ(a.distance, 5 + 4);  // z is not part of it
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(a.y, 0);
  EXPECT_EQ(a.yaw, -0.5);
  EXPECT_EQ(a.contact_steps, 2);
  EXPECT_EQ(a.touched, 3);  // b, wall, pillar
  const auto& b = measures.robots[1];
  EXPECT_EQ(b.robot, "b");
  EXPECT_EQ(b.distance, 0);
  EXPECT_EQ(b.contact_steps, 2);
  EXPECT_EQ(b.touched, 1);
  EXPECT_DOUBLE_EQ(measures.last_time, 0.4);
}

TEST(SweepSummary, SpeedFactorFromTheClosingLine) {
  std::istringstream closing(
      "arena: robot 'robot' (program p) crashed with signal 11\n"
      "arena: 10.000 s simulated in 0.500 s of wall time (20.0 times real time)\n");
  EXPECT_DOUBLE_EQ(*arena::sweep::closing_speed_factor(closing), 20.0);
  std::istringstream stopped(
      "arena: stopped: 3.000 s simulated in 2.000 s of wall time (1.5 "
      "times real time)\n");
  EXPECT_DOUBLE_EQ(*arena::sweep::closing_speed_factor(stopped), 1.5);
  std::istringstream none("arena: cannot start program p: no such file\n");
  EXPECT_FALSE(arena::sweep::closing_speed_factor(none));
}

// --- Whole sweeps ---------------------------------------------------------------------------

struct Sweep {
  int exit_code = -1;
  std::string errors;
};

// arena with the arguments, after the environment settings (NAME=VALUE ...) if any.
Sweep run_arena(const std::string& arguments, const std::string& environment = "") {
  std::filesystem::path errors = fresh_directory("sweep-errors") / "stderr.txt";
  std::string command = environment + " '" + std::string(ARENA_BINARY) + "' " + arguments +
                        " >/dev/null 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(errors)};
}

std::filesystem::path write_sweep(const std::filesystem::path& folder, const std::string& json) {
  std::filesystem::path file = folder / "sweep.json";
  std::ofstream(file) << json;
  return file;
}

std::vector<std::vector<std::string>> read_csv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream text(read_file(file));
  std::string line;
  while (std::getline(text, line)) {
    rows.emplace_back();
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) rows.back().push_back(cell);
    if (!line.empty() && line.back() == ',') rows.back().push_back("");
  }
  return rows;
}

// The summary's cells by column name, row by row.
std::vector<std::map<std::string, std::string>> read_summary(const std::filesystem::path& file) {
  auto rows = read_csv(file);
  std::vector<std::map<std::string, std::string>> result;
  if (rows.empty()) return result;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r << " of " << file;
    result.emplace_back();
    for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
      result.back()[rows[0][c]] = rows[r][c];
  }
  return result;
}

// Two worlds x two durations, each run twice: 8 runs, pairs of them alike.
std::string eight_runs(const std::filesystem::path& folder) {
  std::filesystem::path relative = std::filesystem::relative(worlds(), folder);
  return R"({"worlds": [")" + (relative / "bumper_escape.xml").string() + R"(", ")" +
         (relative / "braitenberg_scout.xml").string() +
         R"("], "seeds": [3], "durations": [0.5, 1], "repeat": 2})";
}

TEST(SweepRun, EightLocalRunsGiveEightRowsAndAlikeRunsAlikeRecordings) {
  auto folder = fresh_directory("sweep-local");
  auto file = write_sweep(folder, eight_runs(folder));
  auto output = folder / "out";
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --jobs 2");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  EXPECT_NE(sweep.errors.find("8 runs, 0 failed"), std::string::npos) << sweep.errors;

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 8u);
  const std::vector<std::string> durations = {"0.5", "0.5", "1", "1"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i]["run"], std::to_string(i));
    EXPECT_NE(rows[i]["world"].find(i < 4 ? "bumper_escape.xml" : "braitenberg_scout.xml"),
              std::string::npos);
    EXPECT_EQ(rows[i]["duration"], durations[i % 4]);
    EXPECT_EQ(rows[i]["repeat"], i % 2 ? "2" : "1");
    EXPECT_EQ(rows[i]["exit_status"], "0");
    EXPECT_GT(std::stod(rows[i]["speed_factor"]), 0);
    // Each world's robot has its measures, the other world's robot empty cells.
    std::string robot = i < 4 ? "robot" : "scout2", absent = i < 4 ? "scout2" : "robot";
    EXPECT_GT(std::stod(rows[i][robot + ".distance"]), 0);
    EXPECT_EQ(rows[i][absent + ".distance"], "");
  }

  // Runs of the same parameters record byte for byte the same; the summary agrees with them.
  for (int first : {0, 2, 4, 6}) {
    std::string a = read_file(output / "runs" / std::to_string(first) / "recording.jsonl");
    std::string b = read_file(output / "runs" / std::to_string(first + 1) / "recording.jsonl");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b) << "runs " << first << " and " << first + 1;
  }
  EXPECT_NE(read_file(output / "runs/0/recording.jsonl"),
            read_file(output / "runs/2/recording.jsonl"));
  auto lines = arena::testing::read_json_lines(output / "runs/3/recording.jsonl");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(rows[3]["robot.x"], lines.back()["x"].dump());
  EXPECT_EQ(rows[3]["robot.y"], lines.back()["y"].dump());
  EXPECT_NE(read_file(output / "runs/3/stderr.txt").find("1.000 s simulated"), std::string::npos);

  // One run again by itself, from the run list, as a Slurm task would: the same recording.
  std::string recorded = read_file(output / "runs/5/recording.jsonl");
  std::filesystem::remove(output / "runs/5/recording.jsonl");
  std::filesystem::remove(output / "runs/5/status.json");
  auto task = run_arena("sweep-task '" + (output / "runs.jsonl").string() + "' --index 5");
  ASSERT_EQ(task.exit_code, 0) << task.errors;
  EXPECT_EQ(read_file(output / "runs/5/recording.jsonl"), recorded);
  auto status = nlohmann::json::parse(read_file(output / "runs/5/status.json"));
  EXPECT_EQ(status["exit_status"], 0);
}

TEST(SweepRun, SeedsAndSettingsReachEachRun) {
  auto folder = fresh_directory("sweep-parameters");
  // A repeated seed: runs 0 and 2, and 1 and 3, have the same parameters.
  auto file =
      write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                              R"("], "seeds": [5, 5], "set": {"robot.speed_unit": [0.05, 0.1]},
                                      "durations": [1]})");
  auto output = folder / "out";
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "'");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> units = {"0.05", "0.1", "0.05", "0.1"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["seed"], "5");
    EXPECT_EQ(rows[i]["robot.speed_unit"], units[i]);
    EXPECT_EQ(rows[i]["exit_status"], "0");
  }
  auto recording = [&](int run) {
    return read_file(output / "runs" / std::to_string(run) / "recording.jsonl");
  };
  EXPECT_FALSE(recording(0).empty());
  EXPECT_EQ(recording(0), recording(2));
  EXPECT_EQ(recording(1), recording(3));
  EXPECT_NE(recording(0), recording(1));  // another wheel speed unit: another path
  EXPECT_NE(rows[0]["robot.distance"], rows[1]["robot.distance"]);
}

TEST(SweepRun, AFailedRunKeepsItsRowAndTheSweepGoesOn) {
  auto folder = fresh_directory("sweep-failure");
  std::string world = read_file(worlds() / "bumper_escape.xml");
  std::size_t program = world.find("program=bumper_escape");
  ASSERT_NE(program, std::string::npos);
  world.replace(program, std::string("program=bumper_escape").size(), "program=no_such_program");
  std::ofstream(folder / "broken.xml") << world;
  auto file = write_sweep(folder, R"({"worlds": ["broken.xml", ")" +
                                      (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.5]})");
  auto output = folder / "out";
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --jobs 1");
  EXPECT_EQ(sweep.exit_code, 1) << sweep.errors;
  EXPECT_NE(sweep.errors.find("2 runs, 1 failed"), std::string::npos) << sweep.errors;

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["world"], "broken.xml");
  EXPECT_EQ(rows[0]["exit_status"], "2");
  EXPECT_EQ(rows[0]["robot.distance"], "");
  EXPECT_NE(read_file(output / "runs/0/stderr.txt").find("no_such_program"), std::string::npos);
  EXPECT_EQ(rows[1]["exit_status"], "0");
  EXPECT_GT(std::stod(rows[1]["robot.distance"]), 0);
}

TEST(SweepRun, ArenasProgramsFolderReachesEveryRun) {
  auto folder = fresh_directory("sweep-programs");
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.2]})");
  // A folder of the search path comes before the built-in programs: its stand-in for
  // bumper_escape leaves a mark when a run starts it, then ends without a step.
  auto stand_in = folder / "programs" / "bumper_escape" / "bumper_escape";
  std::filesystem::create_directories(stand_in.parent_path());
  {
    std::ofstream script(stand_in);
    script << "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n";
  }
  std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);
  for (const std::string& programs :
       {std::string(ARENA_PROGRAMS_BUILD_DIR), (folder / "programs").string()}) {
    auto output = folder / "out";
    auto sweep = run_arena("--programs '" + programs + "' sweep '" + file.string() + "' -o '" +
                           output.string() + "'");
    auto run = nlohmann::json::parse(read_file(output / "runs.jsonl"));
    EXPECT_EQ(run["arguments"][0], "--programs");
    EXPECT_EQ(run["arguments"][1], programs);
    auto rows = read_summary(output / "summary.csv");
    ASSERT_EQ(rows.size(), 1u);
    bool real = programs == ARENA_PROGRAMS_BUILD_DIR;
    if (real) {
      EXPECT_EQ(sweep.exit_code, 0) << sweep.errors;
      EXPECT_EQ(rows[0]["exit_status"], "0");
      EXPECT_FALSE(std::filesystem::exists(stand_in.parent_path() / "started"));
    } else {
      EXPECT_TRUE(std::filesystem::exists(stand_in.parent_path() / "started")) << sweep.errors;
    }
  }
}

TEST(SweepRun, WithoutSlurmASlurmSweepSaysSoAndRunsNothing) {
  auto folder = fresh_directory("sweep-no-slurm");
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.2], "repeat": 2})");
  auto output = folder / "out";
  // A local sweep into the same folder first: its files must not pass for the new runs'.
  ASSERT_EQ(run_arena("sweep '" + file.string() + "' -o '" + output.string() + "'").exit_code, 0);
  ASSERT_TRUE(std::filesystem::exists(output / "runs/0/recording.jsonl"));
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --slurm",
                         "PATH=/nonexistent");
  EXPECT_EQ(sweep.exit_code, 1) << sweep.errors;
  EXPECT_NE(sweep.errors.find("sbatch did not take the job array"), std::string::npos)
      << sweep.errors;
  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 2u);
  for (auto& row : rows) {
    EXPECT_EQ(row["exit_status"], "-1");
    EXPECT_EQ(row["robot.distance"], "");
  }
  EXPECT_FALSE(std::filesystem::exists(output / "runs/0/recording.jsonl"));
}

TEST(SweepRun, CtrlCStopsTheRunningRunsCleanlyAndStartsNoMore) {
  auto folder = fresh_directory("sweep-stop");
  // Long enough to be running when Ctrl-C comes, short enough to end by itself if it never does.
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [300], "repeat": 4})");
  auto output = folder / "out";
  arena::testing::ArenaJob sweep({"sweep", file.string(), "-o", output.string(), "--jobs", "2"},
                                 folder / "sweep.txt");
  // A run's recording takes its name when the run ends; until then it grows under a temporary
  // name beside it (.recording.jsonl.XXXXXX).
  auto recording_begun = [&](const char* run) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(output / "runs" / run, error))
      if (entry.path().filename().string().rfind(".recording.jsonl.", 0) == 0 &&
          entry.file_size(error) > 0 && !error)
        return true;
    return false;
  };
  ASSERT_TRUE(arena::testing::eventually([&] {
    return recording_begun("0") && recording_begun("1");
  })) << read_file(folder / "sweep.txt");
  ::kill(-sweep.pid(), SIGINT);  // as a terminal's Ctrl-C reaches the sweep's process group
  EXPECT_EQ(sweep.wait_for_exit(std::chrono::seconds(60)), 1) << read_file(folder / "sweep.txt");

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 4u);
  for (int run : {0, 1}) {
    EXPECT_EQ(rows[run]["exit_status"], "0");
    EXPECT_NE(read_file(output / "runs" / std::to_string(run) / "stderr.txt").find("stopped: "),
              std::string::npos);
  }
  for (int run : {2, 3}) {
    EXPECT_EQ(rows[run]["exit_status"], "-1");
    EXPECT_FALSE(std::filesystem::exists(output / "runs" / std::to_string(run) / "stderr.txt"));
  }
}

TEST(SweepRun, ABadSweepFileIsSaidAndRunsNothing) {
  auto folder = fresh_directory("sweep-bad");
  struct Case {
    std::string json;
    std::string said;
  };
  for (const Case& each :
       std::vector<Case>{{R"({"worlds": ["missing.xml"], "durations": [1]})", "no world file"},
                         {R"({"worlds": 3, "durations": [1]})", "\"worlds\": expected a list"},
                         {"not json", "not valid JSON"}}) {
    auto file = write_sweep(folder, each.json);
    auto output = folder / "out";
    auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "'");
    EXPECT_EQ(sweep.exit_code, 2) << each.json;
    EXPECT_NE(sweep.errors.find(file.string()), std::string::npos) << sweep.errors;
    EXPECT_NE(sweep.errors.find(each.said), std::string::npos) << sweep.errors;
    EXPECT_FALSE(std::filesystem::exists(output)) << each.json;
  }
  auto missing = run_arena("sweep '" + (folder / "nowhere.json").string() + "'");
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.errors.find("cannot read the sweep file"), std::string::npos) << missing.errors;
}

// The same sweep on a single-node Slurm cluster started here: the same summary, but for the
// columns that are measured times.
TEST(SweepRun, ASlurmSweepSummarisesAsALocalOne) {
  arena::testing::SlurmCluster cluster;
  if (!cluster.start()) GTEST_SKIP() << "Slurm cannot start here: " << cluster.problem();

  auto folder = fresh_directory("sweep-slurm");
  auto file = write_sweep(folder, eight_runs(folder));
  auto local = run_arena("sweep '" + file.string() + "' -o '" + (folder / "local").string() + "'");
  ASSERT_EQ(local.exit_code, 0) << local.errors;
  auto slurm =
      run_arena("sweep '" + file.string() + "' -o '" + (folder / "slurm").string() + "' --slurm");
  ASSERT_EQ(slurm.exit_code, 0) << slurm.errors;
  EXPECT_NE(slurm.errors.find("Slurm job array"), std::string::npos) << slurm.errors;

  auto local_rows = read_summary(folder / "local/summary.csv");
  auto slurm_rows = read_summary(folder / "slurm/summary.csv");
  ASSERT_EQ(local_rows.size(), 8u);
  ASSERT_EQ(slurm_rows.size(), 8u);
  for (std::size_t i = 0; i < local_rows.size(); ++i) {
    for (auto* rows : {&local_rows, &slurm_rows}) {
      EXPECT_NE((*rows)[i]["wall_seconds"], "");
      (*rows)[i].erase("wall_seconds");
      (*rows)[i].erase("speed_factor");
    }
    EXPECT_EQ(local_rows[i], slurm_rows[i]) << "row " << i;
  }
  // Each run ran as a task of the array, which kept its output beside the runs.
  EXPECT_TRUE(std::filesystem::exists(folder / "slurm/slurm/task-7.out"));
  EXPECT_EQ(read_file(folder / "local/runs/6/recording.jsonl"),
            read_file(folder / "slurm/runs/6/recording.jsonl"));
}

}  // namespace
