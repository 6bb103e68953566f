// Sweeps: the sweep file and its mistakes, the grid's order and each run's arguments, what the
// summary measures from a recording, and whole sweeps run by arena, locally and on a Slurm cluster.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "arena/files/run_status_file.h"
#include "arena/files/stop_request.h"
#include "arena/measure/recording_measures.h"
#include "arena/sweep/slurm.h"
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

// Handed to the parser as the folder that relative paths start from, which lets the sweep texts
// below name their worlds by file name alone.
std::filesystem::path worlds() {
  return source_directory() / "worlds";
}

// worlds/bumper_escape.xml's text with its robot running a program that does not exist (its
// model's program is bumper_escape).
std::string with_missing_program(std::string world) {
  // The program is added right behind the model, giving "model=bumper_disc
  // program=no_such_program", and so overrides the one the model names.
  const std::string placed = "model=bumper_disc";
  std::size_t at = world.find(placed);
  EXPECT_NE(at, std::string::npos);
  // The check above does not leave the function, and replacing at npos would throw, so a world
  // without this text comes back unchanged with the failure noted.
  if (at != std::string::npos)
    world.replace(at, placed.size(), placed + " program=no_such_program");
  return world;
}

// --- The sweep file -------------------------------------------------------------------------

TEST(SweepFile, ReadsEveryField) {
  // The second seed is 2^64 - 1, the largest a 64-bit seed can be. It would be rounded if it
  // passed through a double on the way.
  auto sweep = parse_sweep(R"({"worlds": ["bumper_escape.xml"], "seeds": [1, 18446744073709551615],
      "set": {"robot.args": ["a", 2, true], "robot.speed": [0.5]}, "durations": [10, 2.5],
      "repeat": 3, "options": ["--step-timeout", "20"], "slurm": ["--partition=debug"],
      "record_every": 0.5, "measure": "../scripts/plot_sweep.py", "cluster_distance": 0.3})",
                           "s.json", worlds());
  ASSERT_EQ(sweep.worlds.size(), 1u);
  // The path as written is kept beside the resolved one.
  EXPECT_EQ(sweep.worlds[0].written, "bumper_escape.xml");
  EXPECT_EQ(sweep.worlds[0].path, worlds() / "bumper_escape.xml");
  EXPECT_EQ(sweep.seeds, (std::vector<std::uint64_t>{1, 18446744073709551615u}));
  ASSERT_EQ(sweep.settings.size(), 2u);
  EXPECT_EQ(sweep.settings[0].key, "robot.args");
  // Values of mixed JSON types all become text, since they end up in a --set argument: the number
  // 2 turns into "2" and true into "true".
  EXPECT_EQ(sweep.settings[0].values, (std::vector<std::string>{"a", "2", "true"}));
  EXPECT_EQ(sweep.settings[1].key, "robot.speed");
  EXPECT_EQ(sweep.durations, (std::vector<double>{10, 2.5}));
  EXPECT_EQ(sweep.repeat, 3);
  EXPECT_EQ(sweep.options, (std::vector<std::string>{"--step-timeout", "20"}));
  EXPECT_EQ(sweep.slurm_options, (std::vector<std::string>{"--partition=debug"}));
  EXPECT_EQ(sweep.record_every, 0.5);
  // The expected path is built with the same call because absolute() need not remove the "..". The
  // script named here must exist, as a missing program is refused.
  EXPECT_EQ(sweep.measure, std::filesystem::absolute(worlds() / "../scripts/plot_sweep.py"));
  EXPECT_EQ(sweep.cluster_distance, 0.3);
}

TEST(SweepFile, MistakesAreNamed) {
  struct Case {
    std::string json;
    std::string said;  // a part of the message
  };
  // Each text has one mistake, so that the message can be tied to it. The lists nested 50000 deep
  // must be refused by their depth before they can exhaust the stack, and the durations are tried
  // on both sides of their range. An option written as --record=x is refused under its bare name,
  // without the value.
  const std::vector<Case> cases = {
      {"[1]", "s.json: expected an object"},
      {"{", "not valid JSON"},
      {R"({"durations": [1]})", "\"worlds\": expected a list of strings (the field is missing)"},
      {R"({"worlds": [], "durations": [1]})", "\"worlds\": expected a list of at least one"},
      {R"({"worlds": ["nowhere.xml"], "durations": [1]})", "no world file"},
      {R"({"worlds": ["bumper_escape.xml"]})", "\"durations\": expected a list"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [0]})", "from 0.000001 to 1e9, found 0"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1e-300]})",
       "\"durations\": expected simulated seconds from 0.000001 to 1e9, found 1e-300"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1e10]})", "found 10000000000.0"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["--help"]})",
       "\"options\": --help is not allowed (it runs no world"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["-h"]})",
       "-h is not allowed"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["--status", "s"]})",
       "--status is not allowed"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "set": )" + std::string(40, '[') +
           std::string(40, ']') + "}",
       "s.json: lists and objects nested more than 32 deep"},
      {std::string(50000, '[') + std::string(50000, ']'),
       "s.json: lists and objects nested more than 32 deep"},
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
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "record_every": 0})",
       "\"record_every\": expected simulated seconds from 0.000001 to 1e9, found 0"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "options": ["--record-every", "1"]})",
       "--record-every is not allowed"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "measure": 3})",
       "\"measure\": expected the path of a program"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "measure": "nowhere.py"})",
       "\"measure\": no program"},
      // A world file is no program: not executable, and not a Python script.
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "measure": "bumper_escape.xml"})",
       "bumper_escape.xml is not executable"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "cluster_distance": -1})",
       "\"cluster_distance\": expected metres, more than 0 and at most 1e6, found -1"},
      // JSON would keep the last value of a key given twice, and the first would be lost unsaid.
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "durations": [2]})",
       "s.json: key 'durations' is given twice in one object"},
      {R"({"worlds": ["bumper_escape.xml"], "durations": [1], "set": {"a.b": [1], "a.b": [2]}})",
       "s.json: key 'a.b' is given twice in one object"},
  };
  // Reaching the line after the call means the text was accepted. Only SweepError is caught, so
  // any other exception leaves the test as a failure.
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
  // 2 worlds x 2 seeds x 2 values of args x 1 of gain x 2 durations x 2 repeats make 32 runs.
  auto sweep = parse_sweep(R"({"worlds": ["bumper_escape.xml", "braitenberg_scout.xml"],
      "seeds": [7, 8], "set": {"robot.args": ["a", "b"], "robot.gain": [3]},
      "durations": [1, 2], "repeat": 2, "options": ["--step-timeout", "20"]})",
                           "s.json", worlds());
  auto runs = arena::sweep::expand_sweep(sweep);
  ASSERT_EQ(runs.size(), 32u);
  // Ids are padded with zeros to the width of the last one, so that run folders sort in grid
  // order: 32 runs need two digits.
  EXPECT_EQ(runs[0].id, "00");
  EXPECT_EQ(runs[31].id, "31");
  // Repeats vary fastest, then durations, settings, seeds and worlds.
  auto describe = [](const arena::sweep::SweepRun& run) {
    // The seed is optional, and dereferencing it is fine here because this sweep lists seeds.
    // to_string writes a duration with six decimals, hence 1.000000 below.
    std::string text = run.world->written + " " + std::to_string(*run.seed);
    for (const auto& [key, value] : run.settings) text += " " + key + "=" + value;
    return text + " " + std::to_string(run.duration) + " " + std::to_string(run.repeat);
  };
  EXPECT_EQ(describe(runs[0]), "bumper_escape.xml 7 robot.args=a robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[1]), "bumper_escape.xml 7 robot.args=a robot.gain=3 1.000000 2");
  // The strides follow from the counts: the duration changes after 2 runs, args after 2 x 2 = 4,
  // the seed after 8 and the world after 16.
  EXPECT_EQ(describe(runs[2]), "bumper_escape.xml 7 robot.args=a robot.gain=3 2.000000 1");
  EXPECT_EQ(describe(runs[4]), "bumper_escape.xml 7 robot.args=b robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[8]), "bumper_escape.xml 8 robot.args=a robot.gain=3 1.000000 1");
  EXPECT_EQ(describe(runs[16]), "braitenberg_scout.xml 7 robot.args=a robot.gain=3 1.000000 1");

  // Run 5 is 4 + 1: the second value of args, the first duration and the second repeat.
  auto arguments = arena::sweep::run_arguments(sweep, runs[5], "/out", {"/programs"});
  // --programs belongs to arena itself and so stands before `run`. The repeat does not appear:
  // repeated runs get the same arguments but for their output paths, which is what makes their
  // recordings comparable.
  EXPECT_EQ(arguments,
            (std::vector<std::string>{
                "--programs", "/programs", "run", (worlds() / "bumper_escape.xml").string(),
                "--duration", "1", "--seed", "7", "--set", "robot.args=b", "--set", "robot.gain=3",
                "--step-timeout", "20", "--record", "/out/runs/05/recording.jsonl", "--status",
                "/out/runs/05/run_status.json", "--quiet"}));
}

TEST(SweepGrid, WithoutSeedsRunsGetNoSeed) {
  auto sweep =
      parse_sweep(R"({"worlds": ["bumper_escape.xml"], "durations": [0.5]})", "s.json", worlds());
  auto runs = arena::sweep::expand_sweep(sweep);
  ASSERT_EQ(runs.size(), 1u);
  // A single run needs no padding, so its id is one digit.
  EXPECT_EQ(runs[0].id, "0");
  auto arguments = arena::sweep::run_arguments(sweep, runs[0], "/out", {});
  // With no seed listed, the world's own choice has to stand, so the option must be left out
  // altogether and not passed with some default.
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "--seed"), 0);
  // With no folders of programs the list starts at `run`, then the world, then --duration, which
  // puts the value at index 3.
  EXPECT_EQ(arguments[3], "0.5");
}

TEST(SweepGrid, RunListGivesEachRunBack) {
  std::filesystem::path list = fresh_directory("sweep-list") / "runs.jsonl";
  // The space and both kinds of quotes in the world names check that arguments come back unchanged
  // from the file, without any shell-like splitting.
  std::vector<arena::sweep::ListedRun> runs = {{"0", {"run", "a b.xml"}, "/e0", "/s0"},
                                               {"1", {"run", "c'\".xml", "--quiet"}, "/e1", "/s1"}};
  arena::sweep::write_run_list(list, runs);
  // Runs are counted from 0, so index 1 is the second line.
  auto second = arena::sweep::read_listed_run(list, 1);
  EXPECT_EQ(second.id, "1");
  EXPECT_EQ(second.arguments, runs[1].arguments);
  EXPECT_EQ(second.errors, "/e1");
  EXPECT_EQ(second.status, "/s1");
  // The list has two runs, so index 2 is the first one past its end, and asking for it throws
  // instead of giving an empty run.
  EXPECT_THROW(arena::sweep::read_listed_run(list, 2), arena::sweep::RunListError);
}

// --- What the summary measures --------------------------------------------------------------

TEST(SweepSummary, MeasuresEachRobotFromItsLines) {
  // The broken line in the middle must be skipped without ending the reading: the two lines of a
  // behind it carry 4 m of its distance and its last contact.
  std::istringstream recording(
      R"({"time":0.1,"robot":"a","step":1,"x":0,"y":0,"yaw":0,"contacts":[]}
{"time":0.1,"robot":"b","step":1,"x":5,"y":5,"yaw":1,"contacts":["wall"]}
{"time":0.2,"robot":"a","step":2,"x":3,"y":4,"yaw":0.5,"contacts":["b","wall"]}
{"time":0.2,"robot":"b","step":2,"x":5,"y":5,"yaw":1,"contacts":["wall"]}
not a line of a recording
{"time":0.3,"robot":"a","step":3,"x":3,"y":0,"z":9,"yaw":-0.5,"contacts":[]}
{"time":0.4,"robot":"a","step":4,"x":3,"y":0,"yaw":-0.5,"contacts":["pillar"]}
)");
  auto measures = arena::measure::measure_recording(recording);
  ASSERT_EQ(measures.robots.size(), 2u);
  const auto& a = measures.robots[0];
  EXPECT_EQ(a.robot, "a");
  // From (0, 0) to (3, 4) is 5 m, then down to (3, 0) is 4 m, and the last line does not move.
  EXPECT_DOUBLE_EQ(a.distance, 5 + 4);  // z is not part of it
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(a.y, 0);
  EXPECT_EQ(a.yaw, -0.5);
  // Counts the lines with at least one contact, those at 0.2 and 0.4 s, however many things were
  // touched in each.
  EXPECT_EQ(a.contact_steps, 2);
  EXPECT_EQ(a.touched, 3);  // b, wall, pillar
  const auto& b = measures.robots[1];
  EXPECT_EQ(b.robot, "b");
  EXPECT_EQ(b.distance, 0);
  EXPECT_EQ(b.contact_steps, 2);
  // Two steps in contact but with the same wall both times: things touched are counted once by
  // name.
  EXPECT_EQ(b.touched, 1);
  // The last time is the recording's, not each robot's: b stops at 0.2 s while a goes on to 0.4 s.
  EXPECT_DOUBLE_EQ(measures.last_time, 0.4);
}

TEST(SweepSummary, ARunStatusFileIsReadOnlyWhenWhole) {
  auto folder = fresh_directory("sweep-run-status");
  struct Case {
    std::string text;
    bool taken;
  };
  // A complete status for a failed run. It is tried first in the table and written again after the
  // loop for the check of its fields.
  const std::string whole =
      R"({"exit_status":1,"simulated_seconds":10,"wall_seconds":0.5,"speed_factor":20,)"
      R"("stopped":false,"failure":"robot 'r' crashed"})";
  // Being valid JSON is not enough. 1e400 and a number of 400 nines do not fit in a double,
  // simulated time cannot be negative, the exit status must be a number and not text, "stopped"
  // may not be left out, and the failure must be text or null. The second case shows that null and
  // zeros are accepted.
  const std::vector<Case> cases = {
      {whole, true},
      {R"({"exit_status":0,"simulated_seconds":0,"wall_seconds":0,"speed_factor":0,)"
       R"("stopped":true,"failure":null})",
       true},
      {"arena: . s simulated in 1 s", false},
      {"{", false},
      {std::string(50000, '[') + std::string(50000, ']'), false},
      {R"({"exit_status":0,"simulated_seconds":1e400,"wall_seconds":1,"speed_factor":1,)"
       R"("stopped":false,"failure":null})",
       false},
      {R"({"exit_status":0,"simulated_seconds":)" + std::string(400, '9') +
           R"(,"wall_seconds":1,"speed_factor":1,"stopped":false,"failure":null})",
       false},
      {R"({"exit_status":0,"simulated_seconds":-1,"wall_seconds":1,"speed_factor":1,)"
       R"("stopped":false,"failure":null})",
       false},
      {R"({"exit_status":"0","simulated_seconds":1,"wall_seconds":1,"speed_factor":1,)"
       R"("stopped":false,"failure":null})",
       false},
      {R"({"exit_status":0,"simulated_seconds":1,"wall_seconds":1,"speed_factor":1,)"
       R"("failure":null})",
       false},
      {R"({"exit_status":0,"simulated_seconds":1,"wall_seconds":1,"speed_factor":1,)"
       R"("stopped":false,"failure":[1]})",
       false},
  };
  for (const Case& each : cases) {
    std::ofstream(folder / "status.json", std::ios::trunc) << each.text;
    auto status = arena::host::read_run_status(folder / "status.json");
    // The message is cut to 200 characters because one of the texts is 100000 long.
    EXPECT_EQ(status.has_value(), each.taken) << each.text.substr(0, 200);
  }
  // The loop's last text was a refused one, so the complete status has to be written again.
  std::ofstream(folder / "status.json", std::ios::trunc) << whole;
  auto status = arena::host::read_run_status(folder / "status.json");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->exit_status, 1);
  EXPECT_EQ(status->end.simulated_seconds, 10);
  EXPECT_EQ(status->end.wall_seconds, 0.5);
  EXPECT_EQ(status->speed_factor, 20);
  EXPECT_FALSE(status->end.stopped);
  EXPECT_EQ(status->end.failure, "robot 'r' crashed");
  // A missing file is an ordinary answer, an empty result, as it is for a run that never started.
  EXPECT_FALSE(arena::host::read_run_status(folder / "nowhere.json"));
}

TEST(SweepSummary, CellsThatReadAsFormulasAreQuotedAsText) {
  auto folder = fresh_directory("sweep-formulas");
  std::ofstream(folder / "=cmd.xml") << "";
  // Nine values give nine runs. Both the world's name and the values can begin with a character
  // that a spreadsheet takes as the start of a formula.
  auto sweep = parse_sweep(R"({"worlds": ["=cmd.xml"], "durations": [1],
      "set": {"robot.args": ["=1+1", "+1", "-1+2", "@sum", "-0.5", "1e3", "plain", "a,b", "-inf"]}})",
                           "s.json", folder);
  auto runs = arena::sweep::expand_sweep(sweep);
  std::ostringstream errors;
  arena::sweep::write_summary(sweep, runs, folder, errors);
  std::istringstream csv(read_file(folder / "summary.csv"));
  std::string line;
  std::getline(csv, line);  // the header
  // The runs never ran: each row is its world, seed, value, duration and repeat, then -1.
  const std::vector<std::string> rows = {
      R"("'=cmd.xml",,"'=1+1",1,1,-1,,)", R"("'=cmd.xml",,"'+1",1,1,-1,,)",
      R"("'=cmd.xml",,"'-1+2",1,1,-1,,)", R"("'=cmd.xml",,"'@sum",1,1,-1,,)",
      R"("'=cmd.xml",,-0.5,1,1,-1,,)",    R"("'=cmd.xml",,1e3,1,1,-1,,)",
      R"("'=cmd.xml",,plain,1,1,-1,,)",   R"("'=cmd.xml",,"a,b",1,1,-1,,)",
      R"("'=cmd.xml",,"'-inf",1,1,-1,,)"};
  for (const std::string& row : rows) {
    ASSERT_TRUE(std::getline(csv, line));
    // The run's id is cut off up to the first comma; the expected rows begin at the world.
    EXPECT_EQ(line.substr(line.find(',') + 1), row);
  }
}

// --- Whole sweeps ---------------------------------------------------------------------------

struct Sweep {
  // Keeps -1 when arena did not exit by itself, such as after a signal.
  int exit_code = -1;
  std::string errors;
};

// arena with the arguments, after the environment settings (NAME=VALUE ...) if any.
Sweep run_arena(const std::string& arguments, const std::string& environment = "") {
  // Standard error is kept in a file because the sweep's progress and complaints go there, while
  // standard output is thrown away.
  std::filesystem::path errors = fresh_directory("sweep-errors") / "stderr.txt";
  // The settings stand directly before the program, where the shell takes NAME=VALUE as
  // environment for this one command and leaves the test process untouched.
  std::string command = environment + " '" + std::string(ARENA_BINARY) + "' " + arguments +
                        " >/dev/null 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(errors)};
}

// Replaces an earlier sweep.json in the folder, which the tests that loop over several texts rely
// on.
std::filesystem::path write_sweep(const std::filesystem::path& folder, const std::string& json) {
  std::filesystem::path file = folder / "sweep.json";
  std::ofstream(file) << json;
  return file;
}

// Splits on bare commas and knows no quotes, so it suits sweeps whose cells hold neither.
std::vector<std::vector<std::string>> read_csv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream text(read_file(file));
  std::string line;
  while (std::getline(text, line)) {
    rows.emplace_back();
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) rows.back().push_back(cell);
    // getline gives nothing after a trailing comma, so the empty last cell is added by hand: "a,"
    // becomes "a" and an empty cell. Without it, rows that end in empty measures would be shorter
    // than the header.
    if (!line.empty() && line.back() == ',') rows.back().push_back("");
  }
  return rows;
}

// The summary's cells by column name, row by row.
std::vector<std::map<std::string, std::string>> read_summary(const std::filesystem::path& file) {
  auto rows = read_csv(file);
  std::vector<std::map<std::string, std::string>> result;
  // An empty or missing table yields no rows, which the callers' size checks then report.
  if (rows.empty()) return result;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Does not end the function on a mismatch, so the loop below stays within the shorter of the
    // two rows.
    EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r << " of " << file;
    result.emplace_back();
    for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
      result.back()[rows[0][c]] = rows[r][c];
  }
  return result;
}

// Two worlds x two durations, each run twice: 8 runs, pairs of them alike.
std::string eight_runs(const std::filesystem::path& folder) {
  // The worlds are written relative to the folder of the sweep file, so these sweeps also check
  // that such paths are not resolved against the current folder.
  std::filesystem::path relative = std::filesystem::relative(worlds(), folder);
  return R"({"worlds": [")" + (relative / "bumper_escape.xml").string() + R"(", ")" +
         (relative / "braitenberg_scout.xml").string() +
         R"("], "seeds": [3], "durations": [0.5, 1], "repeat": 2})";
}

TEST(SweepRun, EightLocalRunsGiveEightRowsAndAlikeRunsAlikeRecordings) {
  auto folder = fresh_directory("sweep-local");
  auto file = write_sweep(folder, eight_runs(folder));
  auto output = folder / "out";
  // Two runs at a time, so they may finish out of order; the rows must still come in grid order.
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --jobs 2");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  EXPECT_NE(sweep.errors.find("8 runs, 0 failed"), std::string::npos) << sweep.errors;

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 8u);
  const std::vector<std::string> durations = {"0.5", "0.5", "1", "1"};
  // The index gives a row's parameters: the first four rows are the first world, the duration
  // changes after two rows and the repeat with each. Row 6 is the second world at 1 s, repeat 1.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    // Eight runs need one digit, so the id is the plain index.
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
    // Two empty texts would compare as equal, so the recording must hold something for the next
    // check to mean anything.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b) << "runs " << first << " and " << first + 1;
  }
  // Runs 0 and 2 differ in duration, so their recordings must differ too. This rules out that the
  // runs match merely because each got the same parameters.
  EXPECT_NE(read_file(output / "runs/0/recording.jsonl"),
            read_file(output / "runs/2/recording.jsonl"));
  auto lines = arena::testing::read_json_lines(output / "runs/3/recording.jsonl");
  ASSERT_FALSE(lines.empty());
  // Compared as text with the number from the recording's last line, so the summary may neither
  // round the end position nor write it in another form.
  EXPECT_EQ(rows[3]["robot.x"], lines.back()["x"].dump());
  EXPECT_EQ(rows[3]["robot.y"], lines.back()["y"].dump());
  EXPECT_NE(read_file(output / "runs/3/stderr.txt").find("1.000 s simulated"), std::string::npos);

  // One run again by itself, from the run list, as a Slurm task would: the same recording.
  std::string recorded = read_file(output / "runs/5/recording.jsonl");
  // Both files are removed first, so what is read afterwards can come only from the task.
  std::filesystem::remove(output / "runs/5/recording.jsonl");
  std::filesystem::remove(output / "runs/5/status.json");
  auto task = run_arena("sweep-task '" + (output / "runs.jsonl").string() + "' --index 5");
  ASSERT_EQ(task.exit_code, 0) << task.errors;
  EXPECT_EQ(read_file(output / "runs/5/recording.jsonl"), recorded);
  // This status.json is the record of the run that the sweep keeps, next to run_status.json, which
  // `arena run` writes itself.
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
  // The setting changes faster than the seed, so the units alternate and the second half repeats
  // the first.
  const std::vector<std::string> units = {"0.05", "0.1", "0.05", "0.1"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["seed"], "5");
    EXPECT_EQ(rows[i]["robot.speed_unit"], units[i]);
    EXPECT_EQ(rows[i]["exit_status"], "0");
  }
  // Gives the recording of one run by its index; with four runs the id is the index without
  // padding.
  auto recording = [&](int run) {
    return read_file(output / "runs" / std::to_string(run) / "recording.jsonl");
  };
  // Checked first, since missing or empty recordings would make the two comparisons below pass.
  EXPECT_FALSE(recording(0).empty());
  EXPECT_EQ(recording(0), recording(2));
  EXPECT_EQ(recording(1), recording(3));
  EXPECT_NE(recording(0), recording(1));  // another wheel speed unit: another path
  EXPECT_NE(rows[0]["robot.distance"], rows[1]["robot.distance"]);
}

// A sweep over the count of a copies text, with two seeds, of the swarm without a seed of its own:
// each run has as many robots as its count, and each seed starts them elsewhere.
TEST(SweepRun, TheCountOfCopiesAndTheirStartFollowTheGrid) {
  auto folder = fresh_directory("sweep-copies");
  std::string world = read_file(worlds() / "swarm.xml");
  std::size_t seed = world.find(" seed=26");
  // Stops here if the world no longer has this text: erasing at npos would throw. The space in
  // front is taken out too, so the remaining settings stay separated as before.
  ASSERT_NE(seed, std::string::npos);
  world.erase(seed, std::string(" seed=26").size());
  std::ofstream(folder / "swarm.xml") << world;
  auto file = write_sweep(folder, R"({"worlds": ["swarm.xml"], "seeds": [1, 2],
                                      "set": {"copies:robot.count": [2, 4]}, "durations": [0.2]})");
  auto output = folder / "out";
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --jobs 2");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 4u);
  // The count changes faster than the seed, so rows 0 and 1 have seed 1 and rows 2 and 3 have seed
  // 2.
  const std::vector<std::string> counts = {"2", "4", "2", "4"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i]["copies:robot.count"], counts[i]);
    EXPECT_EQ(rows[i]["exit_status"], "0");
    int count = std::stoi(counts[i]);
    // The largest count, 4, decides the columns for the whole table. A run of two robots therefore
    // has the columns of robot_2 and robot_3 with empty cells, and no row has a column for a fifth
    // robot.
    for (int k = 0; k < 4; ++k) {
      std::string cell = rows[i]["robot_" + std::to_string(k) + ".x"];
      EXPECT_EQ(cell.empty(), k >= count) << k << ": " << cell;
    }
    EXPECT_EQ(rows[i].count("robot_4.x"), 0u);
  }
  // Another seed, other starts.
  EXPECT_NE(rows[0]["robot_0.x"], rows[2]["robot_0.x"]);
  // Rows 1 and 3 both have four robots and differ in the seed alone, as rows 0 and 2 do with two
  // robots.
  EXPECT_NE(rows[1]["robot_3.x"], rows[3]["robot_3.x"]);
}

TEST(SweepRun, AFailedRunKeepsItsRowAndTheSweepGoesOn) {
  auto folder = fresh_directory("sweep-failure");
  std::string world = read_file(worlds() / "bumper_escape.xml");
  world = with_missing_program(world);
  std::ofstream(folder / "broken.xml") << world;
  // The broken world comes first and, with one job at a time, has already failed when the good one
  // is due. A sweep that gave up on the first failure would leave the second row without measures.
  auto file = write_sweep(folder, R"({"worlds": ["broken.xml", ")" +
                                      (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.5]})");
  auto output = folder / "out";
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --jobs 1");
  // The sweep's own status is 1 when a run failed, whatever that run ended with; the run's status,
  // 2, is in its row.
  EXPECT_EQ(sweep.exit_code, 1) << sweep.errors;
  EXPECT_NE(sweep.errors.find("2 runs, 1 failed"), std::string::npos) << sweep.errors;

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["world"], "broken.xml");
  EXPECT_EQ(rows[0]["exit_status"], "2");
  // The robot's columns exist thanks to the second run, so the failed one has empty cells in them.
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
    // The block around this stream closes the script before a run starts it, as Linux will not
    // execute a file still open for writing. The mark goes beside the script, found through $0, so
    // it does not depend on the folder the run works in.
    std::ofstream script(stand_in);
    script << "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n";
  }
  std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);
  for (const std::string& programs :
       {std::string(ARENA_PROGRAMS_BUILD_DIR), (folder / "programs").string()}) {
    auto output = folder / "out";
    auto sweep = run_arena("--programs '" + programs + "' sweep '" + file.string() + "' -o '" +
                           output.string() + "'");
    // The list has one JSON object per line, and the sweep has one run, so the whole file can be
    // parsed as a single object.
    auto run = nlohmann::json::parse(read_file(output / "runs.jsonl"));
    // The folder must be among the run's stored arguments, because each run is a process of its
    // own that does not see what the sweep was given.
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

// A folder of programs whose stand-in for bumper_escape prints `said` on its standard error, as
// any controller may, and ends without a step.
std::filesystem::path programs_saying(const std::filesystem::path& folder,
                                      const std::string& said) {
  auto stand_in = folder / "programs" / "bumper_escape" / "bumper_escape";
  std::filesystem::create_directories(stand_in.parent_path());
  // The text goes into a file that the script prints, so it needs no quoting for the shell and may
  // be hundreds of thousands of characters long. Both files are replaced at each call, as the
  // caller reuses one folder.
  std::ofstream(stand_in.parent_path() / "said.txt", std::ios::trunc) << said;
  std::ofstream(stand_in, std::ios::trunc) << "#!/bin/sh\ncat \"$(dirname \"$0\")/said.txt\" >&2\n";
  std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);
  return folder / "programs";
}

TEST(SweepRun, WhatAControllerPrintsCannotBreakTheSummary) {
  auto folder = fresh_directory("sweep-hostile-text");
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.2]})");
  // Each text imitates the closing line that arena prints, with a number that is hard to read: no
  // digits at all, 400 nines, which overflow a double, a fraction too small for one, and 300000
  // digits.
  const std::vector<std::string> texts = {
      "arena: . s simulated in 1 s of wall time\n",
      "arena: " + std::string(400, '9') + " s simulated in 1 s of wall time\n",
      "arena: 1 s simulated in 0." + std::string(400, '0') + "1 s of wall time\n",
      "arena: " + std::string(300000, '9') + " s simulated in 1 s of wall time\n",
  };
  for (const std::string& text : texts) {
    // Cut short, or the longest text would fill the log.
    SCOPED_TRACE(text.substr(0, 60));
    auto output = folder / "out";
    auto sweep = run_arena("--programs '" + programs_saying(folder, text).string() + "' sweep '" +
                           file.string() + "' -o '" + output.string() + "'");
    auto rows = read_summary(output / "summary.csv");
    ASSERT_EQ(rows.size(), 1u) << sweep.errors;
    // The file written by the run itself is what counts. The summary's cells are compared with it
    // below, so a value picked from the controller's output would show as a difference.
    auto status = arena::host::read_run_status(output / "runs/0/run_status.json");
    ASSERT_TRUE(status) << read_file(output / "runs/0/stderr.txt").substr(0, 300);
    EXPECT_EQ(rows[0]["exit_status"], std::to_string(status->exit_status));
    EXPECT_EQ(sweep.exit_code, status->exit_status == 0 ? 0 : 1) << sweep.errors;
    // The summary rounds the factor to two decimals, so the file's value is formatted in the same
    // way.
    EXPECT_EQ(rows[0]["speed_factor"], fmt::format("{:.2f}", status->speed_factor));
  }
}

TEST(SweepRun, ProgressLinesStayOneLineEach) {
  auto folder = fresh_directory("sweep-progress");
  // The raw string keeps the backslashes, so it is the JSON parser that turns them into a real
  // newline, carriage return, tab and control character.
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.1],
      "set": {"robot.args": ["a\nb", "c\rd\te\u0001"]}})");
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + (folder / "out").string() + "'");
  std::istringstream lines(sweep.errors);
  std::string line;
  int runs = 0;
  while (std::getline(lines, line)) {
    // Passes over the sweep's other lines. Had the newline in a value been printed as it is, this
    // line would end in the middle and lack its exit status, and the check below would fail.
    if (line.rfind("arena sweep: [", 0) != 0) continue;
    ++runs;
    EXPECT_NE(line.find("ended with exit status"), std::string::npos) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  }
  EXPECT_EQ(runs, 2) << sweep.errors;
  // The expected text has a backslash followed by a letter, the printable form of the control
  // character. A character without a letter of its own is shown by its code, as \x01.
  EXPECT_NE(sweep.errors.find("robot.args=a\\nb "), std::string::npos) << sweep.errors;
  EXPECT_NE(sweep.errors.find("robot.args=c\\rd\\te\\x01 "), std::string::npos) << sweep.errors;
}

TEST(SweepRun, ARunIndexIsAWholeNumberFromZero) {
  auto folder = fresh_directory("sweep-task-index");
  arena::sweep::write_run_list(folder / "runs.jsonl", {{"0", {"run", "x.xml"}, "/e0", "/s0"}});
  struct Case {
    std::string given;  // --index VALUE, or SLURM_ARRAY_TASK_ID=VALUE when it starts so
    std::string said;
  };
  // 18446744073709551616 is 2^64, one more than 64 bits hold. Index 3 is a proper number but lies
  // past the single run of the list, so it gets another message. An empty environment variable
  // counts as not set.
  const std::vector<Case> cases = {
      {"--index -1", "'-1' is not a run's index"},
      {"--index 1x", "'1x' is not a run's index"},
      {"--index 18446744073709551616", "is not a run's index"},
      {"--index 3", "has no run 3 (it lists 1)"},
      {"SLURM_ARRAY_TASK_ID=-1", "SLURM_ARRAY_TASK_ID (a Slurm array task's), not '-1'"},
      {"SLURM_ARRAY_TASK_ID=", "sweep-task needs --index N or SLURM_ARRAY_TASK_ID"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.given);
    // Cases that begin with the variable's name are passed as environment and the others as an
    // argument, never both.
    bool environment = each.given.rfind("SLURM", 0) == 0;
    auto task = run_arena(
        "sweep-task '" + (folder / "runs.jsonl").string() + "' " + (environment ? "" : each.given),
        environment ? each.given : "");
    EXPECT_EQ(task.exit_code, 2) << task.errors;
    EXPECT_NE(task.errors.find(each.said), std::string::npos) << task.errors;
    // 2^64 - 1 is what -1 turns into when it is stored in an unsigned number; seeing it would mean
    // the sign was lost before the check.
    EXPECT_EQ(task.errors.find("18446744073709551615"), std::string::npos) << task.errors;
  }
}

TEST(SweepRun, AStatusThatCannotBeWrittenIsSaid) {
  auto folder = fresh_directory("sweep-status-unwritable");
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [0.1]})");
  // A folder where the run's status file goes, with a file in it: nothing can replace it.
  std::filesystem::create_directories(folder / "out/runs/0/status.json/kept");
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + (folder / "out").string() + "'");
  // A status that could not be kept makes the sweep fail even if the run itself went well.
  EXPECT_EQ(sweep.exit_code, 1) << sweep.errors;
  EXPECT_NE(sweep.errors.find("cannot write the run's status " +
                              (folder / "out/runs/0/status.json").string()),
            std::string::npos)
      << sweep.errors;
}

TEST(WorldRunStatus, ArenaWritesHowTheRunEnded) {
  auto folder = fresh_directory("run-status");
  struct Case {
    std::string arguments;  // after `run`
    int exit_status;
    std::string failure;  // a part of it; empty: none
  };
  std::string world = "'" + (worlds() / "bumper_escape.xml").string() + "'";
  std::string broken = read_file(worlds() / "bumper_escape.xml");
  broken = with_missing_program(broken);
  std::ofstream(folder / "broken.xml") << broken;
  // Three of the four fail before a step is simulated: a missing program, a missing world and a
  // --set without KEY=VALUE. Each must still leave a status file, with the same exit status as the
  // process.
  const std::vector<Case> cases = {
      {"'" + (folder / "broken.xml").string() + "' --duration 1", 2,
       "no program 'no_such_program'"},
      {world + " --duration 0.25", 0, ""},
      {"'" + (folder / "nowhere.xml").string() + "' --duration 1", 2, "nowhere.xml"},
      {world + " --duration 1 --set robot", 2, "--set: "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.arguments);
    auto file = folder / "status.json";
    // Removed before each case so that the file of the case before cannot pass for a new one.
    std::filesystem::remove(file);
    auto run = run_arena("run " + each.arguments + " --quiet --status '" + file.string() + "'");
    EXPECT_EQ(run.exit_code, each.exit_status) << run.errors;
    auto status = arena::host::read_run_status(file);
    ASSERT_TRUE(status) << read_file(file);
    EXPECT_EQ(status->exit_status, each.exit_status);
    if (each.failure.empty()) {
      EXPECT_EQ(status->end.failure, "");
      // The simulation advances in whole steps, so the time reached may miss 0.25 s by a little.
      EXPECT_NEAR(status->end.simulated_seconds, 0.25, 0.01);
      EXPECT_GT(status->end.wall_seconds, 0);
      // The factor is exactly the quotient of the two times in the file, for instance 10 s
      // simulated in 0.5 s gives 20, so a reader may use either.
      EXPECT_DOUBLE_EQ(status->speed_factor,
                       status->end.simulated_seconds / status->end.wall_seconds);
      // The closing line stays as it was, beside the file.
      EXPECT_NE(run.errors.find(
                    fmt::format("arena: {:.3f} s simulated in", status->end.simulated_seconds)),
                std::string::npos)
          << run.errors;
    } else {
      EXPECT_NE(status->end.failure.find(each.failure), std::string::npos) << status->end.failure;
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
  // With a PATH that leads nowhere sbatch cannot be found. The setting holds for this command
  // alone, so the local sweep above is not affected.
  auto sweep = run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' --slurm",
                         "PATH=/nonexistent");
  EXPECT_EQ(sweep.exit_code, 1) << sweep.errors;
  EXPECT_NE(sweep.errors.find("sbatch did not take the job array"), std::string::npos)
      << sweep.errors;
  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 2u);
  // The local sweep had filled these rows with exit status 0 and a distance. Finding -1 and an
  // empty cell shows that its results were cleared before the job was handed over.
  for (auto& row : rows) {
    EXPECT_EQ(row["exit_status"], "-1");
    EXPECT_EQ(row["robot.distance"], "");
  }
  EXPECT_FALSE(std::filesystem::exists(output / "runs/0/recording.jsonl"));
}

// A sweep of `runs` runs, two at once, started as a shell starts a job. Each run lasts `seconds` of
// simulated time, which one robot runs at some hundreds of times real time.
std::unique_ptr<arena::testing::ArenaJob> long_runs(const std::filesystem::path& folder, int runs,
                                                    int seconds) {
  // The repeats make the runs alike, so they all last equally long and none frees its place early.
  auto file = write_sweep(folder, R"({"worlds": [")" + (worlds() / "bumper_escape.xml").string() +
                                      R"("], "durations": [)" + std::to_string(seconds) +
                                      R"(], "repeat": )" + std::to_string(runs) + "}");
  return std::make_unique<arena::testing::ArenaJob>(
      std::vector<std::string>{"sweep", file.string(), "-o", (folder / "out").string(), "--jobs",
                               "2"},
      folder / "sweep.txt");
}

TEST(SweepRun, CtrlCStopsTheRunningRunsCleanlyAndStartsNoMore) {
  auto folder = fresh_directory("sweep-stop");
  auto output = folder / "out";
  // Long enough to be running when Ctrl-C comes, short enough to end by itself if it never does.
  auto job = long_runs(folder, 4, 300);
  arena::testing::ArenaJob& sweep = *job;
  // A run's recording takes its name when the run ends; until then it grows under a temporary
  // name beside it (.recording.jsonl.XXXXXX).
  auto recording_begun = [&](const char* run) {
    // The error code stands in for an exception: a run's folder may not exist yet, and the loop
    // then has no entries and the answer is false, to be asked again.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(output / "runs" / run, error))
      if (entry.path().filename().string().rfind(".recording.jsonl.", 0) == 0 &&
          entry.file_size(error) > 0 && !error)
        return true;
    return false;
  };
  // A file with bytes in it shows that the run is past its start and is recording. A signal sent
  // earlier could meet a run that has nothing to close.
  ASSERT_TRUE(arena::testing::eventually([&] {
    return recording_begun("0") && recording_begun("1");
  })) << read_file(folder / "sweep.txt");
  ::kill(-sweep.pid(), SIGINT);  // as a terminal's Ctrl-C reaches the sweep's process group
  // The exit status is 1 because two runs of the grid were never made, even though those that were
  // stopped ended in order.
  EXPECT_EQ(sweep.wait_for_exit(std::chrono::seconds(60)), 1) << read_file(folder / "sweep.txt");

  auto rows = read_summary(output / "summary.csv");
  ASSERT_EQ(rows.size(), 4u);
  for (int run : {0, 1}) {
    // A run that is stopped closes its recording and exits with 0; that it was cut short is told
    // by its standard error.
    EXPECT_EQ(rows[run]["exit_status"], "0");
    EXPECT_NE(read_file(output / "runs" / std::to_string(run) / "stderr.txt").find("stopped: "),
              std::string::npos);
  }
  // A run's folder is made as it starts.
  for (int run : {2, 3}) {
    // -1 is the summary's mark for a run without an exit status, here because it was never
    // started.
    EXPECT_EQ(rows[run]["exit_status"], "-1");
    EXPECT_FALSE(std::filesystem::exists(output / "runs" / std::to_string(run)));
  }
}

// The `arena run` processes of the sweep (its children) and their controllers (theirs).
std::vector<pid_t> descendants(pid_t parent) {
  // Walks down from the given process: each pass over /proc finds the direct children, and the
  // call is repeated for each of them.
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename().string();
    // Process folders are named by their number alone; the other entries of /proc have letters in
    // their names.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::istringstream stat(read_file(entry.path() / "stat"));
    std::string pid, command, state;
    pid_t ppid = 0;
    // "PID (COMMAND) STATE PPID ...": no command here has a space or a parenthesis.
    if (stat >> pid >> command >> state >> ppid && ppid == parent) {
      // The parent's number is the fourth field. Entries whose text does not yield four fields do
      // not get here, for instance those of a process that has just gone.
      pid_t child = std::stoi(pid);
      found.push_back(child);
      for (pid_t grandchild : descendants(child)) found.push_back(grandchild);
    }
  }
  return found;
}

TEST(SweepRun, RunsEndWithASweepThatIsKilled) {
  auto folder = fresh_directory("sweep-killed");
  // Runs that go on for minutes unless something ends them.
  auto job = long_runs(folder, 2, 100000);
  arena::testing::ArenaJob& sweep = *job;
  // Has to be collected while the sweep lives: once it is killed its children get another parent,
  // and they could no longer be found by following parent numbers.
  std::vector<pid_t> runs;
  // Both runs and their controllers: four processes under the sweep.
  ASSERT_TRUE(arena::testing::eventually([&] {
    runs = descendants(sweep.pid());
    return runs.size() >= 4;
  })) << read_file(folder / "sweep.txt");
  ::kill(sweep.pid(), SIGKILL);
  // SIGKILL cannot be caught, so the sweep has no chance to stop its runs itself; they have to end
  // because it is gone.
  sweep.wait_for_exit();
  for (pid_t run : runs)
    EXPECT_TRUE(arena::testing::eventually([&] { return arena::testing::process_gone(run); }))
        << "process " << run << " outlived the sweep";
  for (pid_t run : runs)  // what outlived it, so that a failure leaves nothing running
    if (!arena::testing::process_gone(run)) ::kill(run, SIGKILL);
}

TEST(SweepRun, AGridPastTheLimitIsRefusedUnlessRaised) {
  auto folder = fresh_directory("sweep-limit");
  std::string world = (worlds() / "bumper_escape.xml").string();
  struct Case {
    std::string json;
    std::string options;
    int exit_code;
    std::string said;
  };
  // 1000 seeds x 1000 durations, and a grid whose count does not fit in 64 bits.
  std::string thousand;
  // Gives 1,2,...,1000, used for the seeds, the durations and the values of the settings.
  for (int i = 1; i <= 1000; ++i) thousand += (i > 1 ? "," : "") + std::to_string(i);
  // Eight keys with 1000 values each make 1000^8 = 10^24 runs, while 2^64 is about 1.8 x 10^19. A
  // plain 64-bit product would wrap round and might land below the limit.
  std::string overflowing = R"({"worlds": [")" + world + R"("], "durations": [1], "set": {)";
  for (int key = 0; key < 8; ++key)
    overflowing +=
        (key ? ", " : "") + ("\"robot.k" + std::to_string(key) + "\": [") + thousand + "]";
  overflowing += "}}";
  // The second case raises the limit to the largest 64-bit number, so it can be refused only by
  // noticing the overflow. The last two sit on both sides of a limit of 2: three runs are refused,
  // and two, exactly the limit, are run.
  const std::vector<Case> cases = {
      {R"({"worlds": [")" + world + R"("], "seeds": [)" + thousand + R"(], "durations": [)" +
           thousand + "]}",
       "", 2, "the grid has 1000000 runs, more than the limit of 10000 (--max-runs raises it)"},
      {overflowing, "--max-runs 18446744073709551615", 2, "more than 2^64 runs"},
      {R"({"worlds": [")" + world + R"("], "durations": [0.1], "repeat": 3})", "--max-runs 2", 2,
       "the grid has 3 runs, more than the limit of 2"},
      {R"({"worlds": [")" + world + R"("], "durations": [0.1], "repeat": 2})", "--max-runs 2", 0,
       "2 runs, 0 failed"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.options + " " + each.json.substr(0, 80));
    auto file = write_sweep(folder, each.json);
    auto output = folder / "out";
    // Cleared before each case, since the last check of the loop asks whether this sweep has made
    // the folder.
    std::filesystem::remove_all(output);
    auto sweep =
        run_arena("sweep '" + file.string() + "' -o '" + output.string() + "' " + each.options);
    EXPECT_EQ(sweep.exit_code, each.exit_code) << sweep.errors;
    EXPECT_NE(sweep.errors.find(each.said), std::string::npos) << sweep.errors;
    // The size of the grid is checked before anything is written, so a refused sweep leaves no
    // output folder behind.
    EXPECT_EQ(std::filesystem::exists(output), each.exit_code == 0);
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
    // 2 stands for a sweep that could not be begun, unlike the 1 of a sweep in which runs failed.
    EXPECT_EQ(sweep.exit_code, 2) << each.json;
    // The complaint must name the file as well as the mistake in it.
    EXPECT_NE(sweep.errors.find(file.string()), std::string::npos) << sweep.errors;
    EXPECT_NE(sweep.errors.find(each.said), std::string::npos) << sweep.errors;
    EXPECT_FALSE(std::filesystem::exists(output)) << each.json;
  }
  // No output folder is given, because the sweep file cannot be read and nothing gets as far as
  // writing.
  auto missing = run_arena("sweep '" + (folder / "nowhere.json").string() + "'");
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.errors.find("cannot read the sweep file"), std::string::npos) << missing.errors;
}

// Slurm's failure paths, with stand-ins for sbatch, squeue and scancel first on PATH. Each
// stand-in is a shell script that may leave marks in the folder ($D).
TEST(SweepSlurm, FailurePathsWithStandInCommands) {
  struct Case {
    std::string name;
    // The bodies of the three shell scripts. An empty one does nothing and succeeds.
    std::string sbatch, squeue, scancel;
    bool stop;                       // Ctrl-C before the queue is asked
    std::string said;                // a part of the problem; empty: none
    std::vector<std::string> marks;  // files in $D that must exist when it returns
  };
  // The job's id printed alone is what counts as a successful submission, whereas "Submitted batch
  // job" without a number is refused in one of the cases.
  const std::string submitted = "echo 42";
  // A squeue that lists nothing and succeeds means that the job has left the queue.
  const std::string done = "exit 0";
  const std::vector<Case> cases = {
      {"sbatch refuses",
       "echo 'sbatch: error: Batch job submission failed: Invalid partition name specified' >&2; "
       "exit 1",
       done,
       "",
       false,
       "sbatch did not take the job array: sbatch: error: Batch job submission failed",
       {}},
      {"sbatch says no job id",
       "echo 'Submitted batch job'",
       done,
       "",
       false,
       "sbatch did not take the job array: Submitted batch job",
       {}},
      {"controller out of reach",
       submitted,
       "echo 'slurm_load_jobs error: Unable to contact slurm controller' >&2; exit 1",
       "",
       false,
       "squeue cannot tell whether job 42 is done: slurm_load_jobs error: Unable to contact",
       {}},
      {"job forgotten: done",
       submitted,
       "echo 'slurm_load_jobs error: Invalid job id specified' >&2; touch \"$D/status.json\"; "
       "exit 1",
       "",
       false,
       "",
       {"status.json"}},
      // The queue is empty before the shared file system shows the task's status file.
      {"status shows late",
       submitted,
       "(sleep 0.3; touch \"$D/status.json\") >/dev/null 2>&1 &",
       "",
       false,
       "",
       {"status.json"}},
      {"status never shows",
       submitted,
       done,
       "",
       false,
       "1 of the 1 runs' status files did not show within 0.2 s after job 42 left the queue",
       {}},
      // Ctrl-C: scancel returns at once, while the tasks still run for two more looks.
      {"Ctrl-C waits for the cancelled tasks",
       submitted,
       "if [ -e \"$D/cancelled\" ]; then echo x >>\"$D/looks\"; "
       "[ $(wc -l <\"$D/looks\") -ge 3 ] && { touch \"$D/left\"; exit 0; }; fi; "
       "echo '42_0 RUNNING'",
       "touch \"$D/cancelled\"",
       true,
       "stopped: Slurm job 42 cancelled",
       {"cancelled", "left"}},
  };
  // Kept as a copy before the loop changes the variable, so that each case starts from the
  // original PATH and it can be put back afterwards.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    auto folder = fresh_directory("sweep-slurm-stand-ins");
    for (const auto& [command, body] : std::vector<std::pair<std::string, std::string>>{
             {"sbatch", each.sbatch}, {"squeue", each.squeue}, {"scancel", each.scancel}}) {
      // Each script begins by setting D to the case's folder, so its marks land there whatever
      // folder it is run in.
      std::ofstream(folder / command) << "#!/bin/sh\nD='" << folder.string() << "'\n"
                                      << body << "\n";
      std::filesystem::permissions(folder / command, std::filesystem::perms::owner_all);
    }
    ::setenv("PATH", (folder.string() + ":" + path).c_str(), 1);
    // The array is run by a direct call in this test process, not through arena, which allows
    // waiting times far shorter than a real queue would get.
    arena::sweep::SlurmArray array;
    array.executable = ARENA_BINARY;
    array.run_list = folder / "runs.jsonl";
    array.runs = 1;
    array.task_output = folder;
    // The file whose appearance shows that the task is finished. The scripts create it by hand,
    // since no run takes place.
    array.status_files = {folder / "status.json"};
    array.poll_interval = std::chrono::milliseconds(20);
    // A squeue that keeps failing is given up after a few looks 20 ms apart, which keeps the case
    // of the unreachable controller short.
    array.unreachable_polls_allowed = 3;
    // The case that waits in vain gets 200 ms, which is the 0.2 s in its message. The others get
    // 20 s, ample for the file that shows up after 0.3 s even on a slow machine.
    array.status_patience =
        std::chrono::milliseconds(each.name == "status never shows" ? 200 : 20000);
    array.cancel_patience = std::chrono::milliseconds(20000);
    // Set before the call, so the stop is already pending when the job has been submitted and the
    // cancelling does not depend on timing.
    if (each.stop) arena::host::request_stop();
    std::ostringstream progress;
    // Gives the problem as text, or an empty text when the array went through.
    std::string problem = arena::sweep::run_slurm_array(array, progress);
    // The request is a state of the whole process, so it is cleared along with the changed PATH
    // before the next case, which would otherwise stop at once.
    arena::host::clear_stop_request();
    ::setenv("PATH", path.c_str(), 1);
    if (each.said.empty())
      EXPECT_EQ(problem, "");
    else
      EXPECT_NE(problem.find(each.said), std::string::npos) << problem;
    // The marks show that the call waited long enough: a return before the status file or the last
    // look at the queue would leave one missing.
    for (const std::string& mark : each.marks)
      EXPECT_TRUE(std::filesystem::exists(folder / mark)) << mark << " is missing; " << problem;
  }
}

// The same sweep on a single-node Slurm cluster started here: the same summary, but for the
// columns that are measured times.
TEST(SweepRun, ASlurmSweepSummarisesAsALocalOne) {
  arena::testing::SlurmCluster cluster;
  if (!cluster.start()) {
    // Skipping is kept for machines that cannot run Slurm at all. Where it can run but does not
    // start, the test fails, so that a broken setup is not passed over as a skip.
    if (!cluster.runs_here())
      GTEST_SKIP() << "no Slurm cluster can run on this machine: " << cluster.problem();
    FAIL() << "Slurm can run here but its one-node cluster does not start: " << cluster.problem();
  }

  auto folder = fresh_directory("sweep-slurm");
  // Both sweeps read the same file and write to separate folders, so the output folder and the way
  // of running are all that differs.
  auto file = write_sweep(folder, eight_runs(folder));
  auto local = run_arena("sweep '" + file.string() + "' -o '" + (folder / "local").string() + "'");
  ASSERT_EQ(local.exit_code, 0) << local.errors;
  auto slurm =
      run_arena("sweep '" + file.string() + "' -o '" + (folder / "slurm").string() + "' --slurm");
  ASSERT_EQ(slurm.exit_code, 0) << slurm.errors;
  // Guards against a sweep that ignored --slurm and ran locally, which would make the comparison
  // below pass.
  EXPECT_NE(slurm.errors.find("Slurm job array"), std::string::npos) << slurm.errors;

  auto local_rows = read_summary(folder / "local/summary.csv");
  auto slurm_rows = read_summary(folder / "slurm/summary.csv");
  ASSERT_EQ(local_rows.size(), 8u);
  ASSERT_EQ(slurm_rows.size(), 8u);
  for (std::size_t i = 0; i < local_rows.size(); ++i) {
    // The measured times differ between any two sweeps, so they are taken out of both rows, after
    // checking that they were filled in. What is left is compared as a whole, column names
    // included.
    for (auto* rows : {&local_rows, &slurm_rows}) {
      EXPECT_NE((*rows)[i]["wall_seconds"], "");
      (*rows)[i].erase("wall_seconds");
      (*rows)[i].erase("speed_factor");
    }
    EXPECT_EQ(local_rows[i], slurm_rows[i]) << "row " << i;
  }
  // Each run ran as a task of the array, which kept its output beside the runs.
  EXPECT_TRUE(std::filesystem::exists(folder / "slurm/slurm/task-7.out"));
  // Run 6 is the second world at 1 s. Its recording is compared byte for byte, which is stricter
  // than the summary's end figures.
  EXPECT_EQ(read_file(folder / "local/runs/6/recording.jsonl"),
            read_file(folder / "slurm/runs/6/recording.jsonl"));
}

}  // namespace
