// The measures of a run: the swarm's figures on positions with known answers, at the end and over
// the run; the summary's columns for a few robots and for a swarm; the user's measure program,
// whose keys become columns and whose failures are said; `arena measure`; and the plot of a sweep.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "arena/measure/measure_program.h"
#include "arena/measure/recording_measures.h"
#include "arena/measure/swarm_figures.h"
#include "arena/sweep/summary.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"
#include "support/script_run.h"
#include "support/temporary_files.h"

namespace {

using arena::measure::Position;
using arena::testing::fresh_directory;
using arena::testing::read_file;
using arena::testing::source_directory;

// --- The swarm's figures at one moment ---------------------------------------------------------

struct FiguresCase {
  // Becomes the suffix of the test's name in GoogleTest, so it has to be unique within the suite
  // and made of letters, digits and underscores.
  std::string name;
  std::vector<Position> robots;
  // The linking distance in metres, and it is inclusive: two_robots_within_the_distance has robots
  // exactly 1 m apart with a distance of 1 and expects one cluster of two.
  double cluster_distance;
  // The expected answers. The cases fill this struct by position, so reordering these members
  // would silently swap the expectations. The cluster figures are counts although they are held as
  // doubles.
  double nearest_neighbour, largest_cluster, clusters, hull_area;
  // GoogleTest finds this function by argument-dependent lookup and prints the case's name on a
  // failure, where it would otherwise dump the struct's bytes.
  friend void PrintTo(const FiguresCase& c, std::ostream* out) { *out << c.name; }
};

class SwarmFigures : public ::testing::TestWithParam<FiguresCase> {};

// Whole numbers of this size are exact in a double, so the two counts are compared exactly. The
// distance and the area come from roots and decimal fractions and get a tolerance of 1e-9.
TEST_P(SwarmFigures, AreTheKnownAnswers) {
  const FiguresCase& c = GetParam();
  auto figures = arena::measure::swarm_figures(c.robots, c.cluster_distance);
  EXPECT_NEAR(figures.nearest_neighbour, c.nearest_neighbour, 1e-9);
  EXPECT_EQ(figures.largest_cluster, c.largest_cluster);
  EXPECT_EQ(figures.clusters, c.clusters);
  EXPECT_NEAR(figures.hull_area, c.hull_area, 1e-9);
}

// The nearest-neighbour figure is the mean, over the robots, of the distance to the closest other
// robot. In the last case the first and third robots are 0.38 m apart, beyond the 0.2 m limit, yet
// share a cluster through the second; the mean is (3 x 0.19 + 1.62) / 4 = 0.5475. A lone robot is
// a cluster of one, which is why the square counts 5. In two_clusters_of_two the hull is a
// triangle of 3 x 0.1 / 2 = 0.15, since (0.1, 0) lies on its edge.
INSTANTIATE_TEST_SUITE_P(
    Positions, SwarmFigures,
    ::testing::Values(
        FiguresCase{"two_robots_one_metre_apart", {{0, 0}, {1, 0}}, 0.2, 1, 1, 2, 0},
        FiguresCase{"two_robots_within_the_distance", {{0, 0}, {0.6, 0.8}}, 1, 1, 2, 1, 0},
        FiguresCase{"a_line_of_robots_linked_end_to_end",
                    {{0, 0}, {0.15, 0}, {0.3, 0}, {0.45, 0}, {0.6, 0}},
                    0.2,
                    0.15,
                    5,
                    1,
                    0},
        FiguresCase{
            "two_clusters_of_two", {{0, 0}, {0.1, 0}, {3, 0}, {3, 0.1}}, 0.2, 0.1, 2, 2, 0.15},
        FiguresCase{"a_square_with_one_in_the_middle",
                    {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}},
                    0.2,
                    std::sqrt(2.0),
                    1,
                    5,
                    4},
        FiguresCase{"robots_at_one_place", {{1, 1}, {1, 1}, {1, 1}}, 0.2, 0, 3, 1, 0},
        FiguresCase{"a_chain_that_links_only_through_its_middle",
                    {{0, 0}, {0.19, 0}, {0.38, 0}, {2, 0}},
                    0.2,
                    (0.19 + 0.19 + 0.19 + 1.62) / 4,
                    3,
                    2,
                    0}),
    [](const ::testing::TestParamInfo<FiguresCase>& info) { return info.param.name; });

// --- A run's measures from its recording ------------------------------------------------------

std::string line(double time, const std::string& robot, double x, double y) {
  // fmt turns each doubled brace into a single literal one. The newline is added outside the raw
  // string, where \n would stay two characters. Step stays 1 on each line, so the tests lean on
  // the time alone.
  return fmt::format(R"({{"time":{},"robot":"{}","step":1,"x":{},"y":{},"yaw":0,"contacts":[]}})",
                     time, robot, x, y) +
         "\n";
}

// Robot b moves from 1 m to 3 m from a after the first second: the figures at 1 s see it at 1 m,
// those at 2 s and at the end at 3 m.
TEST(RecordingMeasures, SwarmFiguresAtTheEndAndOverTheRun) {
  // The 1 s sample uses the latest position of each robot: a from 0.5 s and b from its line at
  // exactly 1.0 s. The 2 s sample falls between the lines at 1.5 s and 2.5 s, so it sees the
  // positions of 1.5 s.
  std::istringstream recording(line(0.5, "a", 0, 0) + line(0.5, "b", 1, 0) + line(1.0, "b", 1, 0) +
                               line(1.5, "a", 0, 0) + line(1.5, "b", 3, 0) + line(2.5, "a", 0, 0) +
                               line(2.5, "b", 3, 0));
  auto measures = arena::measure::measure_recording(recording);
  // Both figures are optional, and these assertions end the test before an empty one is
  // dereferenced below.
  ASSERT_TRUE(measures.at_end);
  ASSERT_TRUE(measures.over_run);
  EXPECT_DOUBLE_EQ(measures.at_end->nearest_neighbour, 3);
  // The end of the run counts as one more sample beside the whole seconds: 1 m at 1 s, 3 m at 2 s
  // and 3 m at the end give 7 / 3.
  EXPECT_DOUBLE_EQ(measures.over_run->nearest_neighbour, (1.0 + 3 + 3) / 3);
  EXPECT_EQ(measures.at_end->clusters, 2);
  // Keyed by name so that the checks do not depend on the order of the figures. A misspelt or
  // dropped name yields an empty optional, which is unequal to any number and so fails the check.
  std::map<std::string, std::optional<double>> figures;
  for (const auto& [name, value] : arena::measure::run_figures(measures)) figures[name] = value;
  EXPECT_EQ(figures["robots"], 2);
  // The path length is summed over the robots: a stays put and b drives from x = 1 to x = 3.
  EXPECT_EQ(figures["path_length"], 2);
  EXPECT_EQ(figures["nearest_neighbour"], 3);
  // Two robots span no area at any sample, so the mean over the run is a true 0 and not an empty
  // value.
  EXPECT_EQ(figures["hull_area.run_mean"], 0);
}

// A recording whose lines skip several seconds (a thinned one): the swarm as it was stands for
// every multiple passed, once each.
TEST(RecordingMeasures, AGapStandsForEverySamplePassed) {
  // The first line at 3.5 s passes 1, 2 and 3 s at once. Those samples must be taken before that
  // line is applied, otherwise they would see robots that have already moved.
  std::istringstream recording(line(0.5, "a", 0, 0) + line(0.5, "b", 1, 0) + line(3.5, "a", 0, 0) +
                               line(3.5, "b", 5, 0));
  auto measures = arena::measure::measure_recording(recording);
  ASSERT_TRUE(measures.over_run);
  // 1 m at 1, 2 and 3 s, 5 m at the end.
  EXPECT_DOUBLE_EQ(measures.over_run->nearest_neighbour, (1.0 + 1 + 1 + 5) / 4);
}

// With a single robot there is no neighbour to measure, so the swarm's figures are left empty, not
// set to 0, which would read as robots touching. The robot's own move from (0, 0) to (3, 4) still
// gives a path of 5.
TEST(RecordingMeasures, OneRobotHasNoSwarmFigures) {
  std::istringstream recording(line(0.5, "a", 0, 0) + line(1.5, "a", 3, 4));
  auto measures = arena::measure::measure_recording(recording);
  EXPECT_FALSE(measures.at_end);
  // The values are optionals, so comparing one with a number also fails when it is empty.
  for (const auto& [name, value] : arena::measure::run_figures(measures)) {
    if (name == "robots")
      EXPECT_EQ(value, 1);
    else if (name == "path_length")
      EXPECT_EQ(value, 5);
    else
      EXPECT_FALSE(value) << name;
  }
}

TEST(RecordingMeasures, TheClusterDistanceIsTheOneGiven) {
  // Reading a stream uses it up, so the same text feeds two separate streams.
  std::string text = line(0.5, "a", 0, 0) + line(0.5, "b", 0.5, 0);
  std::istringstream near(text), far(text);
  // The robots are 0.5 m apart: more than 0.2, which leaves two clusters, and less than 0.6, which
  // joins them into one.
  EXPECT_EQ(arena::measure::measure_recording(near, {0.2}).at_end->clusters, 2);
  EXPECT_EQ(arena::measure::measure_recording(far, {0.6}).at_end->clusters, 1);
}

// --- The summary's columns --------------------------------------------------------------------

// A sweep of one world (a file that need not run: the runs' recordings are written here) with
// `runs` seeds and the fields given.
struct FakeSweep {
  // Serves both as the folder the world file is resolved against and as the output folder where
  // the recordings and the summary go.
  std::filesystem::path folder;
  arena::sweep::Sweep sweep;
  std::vector<arena::sweep::SweepRun> runs;
};

// One world and one duration give one run per seed, so run 0 has seed 1. The extra fields are raw
// JSON pasted straight after the seed list, so a non-empty text must begin with a comma.
FakeSweep fake_sweep(const std::string& name, int seeds, const std::string& fields = "") {
  FakeSweep fake{fresh_directory(name), {}, {}};
  // The sweep parser refuses a world that does not exist, but an empty file is enough for it. The
  // temporary stream closes at the end of this statement, before the parsing below.
  std::ofstream(fake.folder / "w.xml") << "";
  std::string list;
  // Builds the list's text with commas between the numbers: 3 seeds give 1,2,3.
  for (int i = 1; i <= seeds; ++i) list += (i > 1 ? "," : "") + std::to_string(i);
  fake.sweep = arena::sweep::parse_sweep(
      R"({"worlds": ["w.xml"], "durations": [1], "seeds": [)" + list + "]" + fields + "}", "s.json",
      fake.folder);
  fake.runs = arena::sweep::expand_sweep(fake.sweep);
  return fake;
}

// The run is given by its index in the expanded grid, not by its seed. The path comes from
// run_recording so that the summary looks in the same place, and the folder has to be made here
// because no run has made it.
void write_recording(const FakeSweep& fake, std::size_t run, const std::string& text) {
  auto file = arena::sweep::run_recording(fake.folder, fake.runs[run]);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A recording of `robots` robots in a row 1 m apart, robot i driving i metres along y: at the end
// on a diagonal.
std::string row_of_robots(int robots) {
  // Each robot gets two lines, so n robots make 2n lines, a number the measure programs below
  // count. Robot i covers i metres, which makes the distances 0, 1, 2 and so on.
  std::string text;
  for (int i = 0; i < robots; ++i) text += line(0.5, fmt::format("r{}", i), i, 0);
  for (int i = 0; i < robots; ++i) text += line(1.0, fmt::format("r{}", i), i, i);
  return text;
}

// The header and the rows, by column name (the cells here hold no commas or quotes).
struct Table {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

// Splits on bare commas, so a summary with quoted cells has to be read another way, as the test of
// the program's columns does.
Table read_table(const std::filesystem::path& file) {
  Table table;
  std::istringstream text(read_file(file));
  std::string row;
  bool first = true;
  while (std::getline(text, row)) {
    std::vector<std::string> cells;
    // The added comma keeps an empty last cell: getline gives nothing after a final separator, so
    // "a," would yield one cell, while "a,," yields "a" and an empty one.
    std::istringstream split(row + ",");
    std::string cell;
    while (std::getline(split, cell, ',')) cells.push_back(cell);
    if (first) {
      table.header = cells;
      first = false;
      continue;
    }
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. The loop
    // below is therefore bounded by both sizes and survives a row of the wrong length.
    EXPECT_EQ(cells.size(), table.header.size()) << row;
    table.rows.emplace_back();
    for (std::size_t c = 0; c < cells.size() && c < table.header.size(); ++c)
      table.rows.back()[table.header[c]] = cells[c];
  }
  return table;
}

// Needed because looking up a missing name in a row's map gives an empty text, just as an empty
// cell does.
bool has_column(const Table& table, const std::string& name) {
  return std::find(table.header.begin(), table.header.end(), name) != table.header.end();
}

TEST(SweepSummaryColumns, AFewRobotsKeepTheirOwnColumnsBesideTheSwarmsFigures) {
  auto fake = fake_sweep("summary-few", 1);
  // Exactly at the limit, the largest number of robots that still gets a set of columns for each
  // robot; the next test goes one past it.
  write_recording(fake, 0, row_of_robots(arena::sweep::per_robot_columns_up_to));
  std::ostringstream errors;
  arena::sweep::write_summary(fake.sweep, fake.runs, fake.folder, errors);
  Table table = read_table(arena::sweep::summary_file(fake.folder));
  ASSERT_EQ(table.rows.size(), 1u);
  // The robots are r0 to r7, and r7 drives 7 m. Cells are compared as text, so their number format
  // is part of the check.
  EXPECT_EQ(table.rows[0]["r7.distance"], "7.000000");
  EXPECT_EQ(table.rows[0]["robots"], "8");
  EXPECT_EQ(table.rows[0]["nearest_neighbour"], "1.414214");  // at (i, i): sqrt(2) apart
  EXPECT_FALSE(has_column(table, "distance.mean"));
}

// A table has one header for all its rows, so a single run past the limit puts the other runs into
// the swarm's columns as well.
TEST(SweepSummaryColumns, ASwarmHasEachFiguresMeanMinAndMaxInPlaceOfColumnsPerRobot) {
  auto fake = fake_sweep("summary-swarm", 2);
  write_recording(fake, 0, row_of_robots(arena::sweep::per_robot_columns_up_to + 1));
  write_recording(fake, 1, row_of_robots(3));  // a run of few robots, in the swarm's columns
  std::ostringstream errors;
  arena::sweep::write_summary(fake.sweep, fake.runs, fake.folder, errors);
  Table table = read_table(arena::sweep::summary_file(fake.folder));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_FALSE(has_column(table, "r0.distance"));
  auto& swarm = table.rows[0];
  // The nine distances 0 to 8 add up to 36, which is the path length, and 36 / 9 gives the mean of
  // 4.
  EXPECT_EQ(swarm["robots"], "9");
  EXPECT_EQ(swarm["distance.mean"], "4");  // 0 .. 8 metres
  EXPECT_EQ(swarm["distance.min"], "0");
  EXPECT_EQ(swarm["distance.max"], "8");
  EXPECT_EQ(swarm["x.max"], "8");
  EXPECT_EQ(swarm["path_length"], "36");
  // Three robots drive 0, 1 and 2 m, so their mean is 1.
  EXPECT_EQ(table.rows[1]["robots"], "3");
  EXPECT_EQ(table.rows[1]["distance.mean"], "1");
}

// --- The user's measure program ---------------------------------------------------------------

// An executable shell script in the folder, with the body given.
std::filesystem::path program(const std::filesystem::path& folder, const std::string& name,
                              const std::string& body) {
  auto file = folder / name;
  // The temporary stream is closed here, before anything runs the script; Linux refuses to execute
  // a file that is still open for writing.
  std::ofstream(file) << body;
  ::chmod(file.c_str(), 0755);
  return file;
}

TEST(MeasureProgram, ItsKeysBecomeColumnsOfEachRun) {
  auto folder = fresh_directory("measure-columns");
  // The script has to be in place before the sweep is parsed, since a measure program that does
  // not exist is refused. Its text value holds a comma to make the summary quote the cell, and its
  // null should become an empty cell.
  program(
      folder, "count.sh",
      "#!/bin/sh\n"
      "# Its recording's path is its one argument.\n"
      "printf '{\"lines\": %s, \"said\": \"a, b\", \"nothing\": null}' \"$(wc -l < \"$1\")\"\n");
  std::ofstream(folder / "w.xml") << "";
  auto sweep = arena::sweep::parse_sweep(
      R"({"worlds": ["w.xml"], "durations": [1], "seeds": [1, 2], "measure": "count.sh"})",
      "s.json", folder);
  auto runs = arena::sweep::expand_sweep(sweep);
  // Put together by hand because fake_sweep makes its folder and parses in one call, which leaves
  // no moment to add the program.
  FakeSweep made{folder, sweep, runs};
  write_recording(made, 0, row_of_robots(2));
  write_recording(made, 1, row_of_robots(3));
  std::ostringstream errors;
  auto counts = arena::sweep::write_summary(sweep, runs, folder, errors);
  EXPECT_EQ(counts.failed_measures, 0) << errors.str();
  std::string summary = read_file(arena::sweep::summary_file(folder));
  // Read as raw lines, since read_table would cut the quoted cell at its comma.
  std::istringstream lines(summary);
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  // The three columns stand together, in the order in which the script prints its keys.
  EXPECT_NE(header.find(",lines,said,nothing"), std::string::npos) << header;
  // Two robots leave 4 lines in run 0 and three leave 6 in run 1. The comma after the quoted cell
  // ends it, and the null's empty cell follows.
  EXPECT_NE(first.find(",4,\"a, b\","), std::string::npos) << first;
  EXPECT_NE(second.find(",6,\"a, b\","), std::string::npos) << second;
}

TEST(MeasureProgram, APythonScriptRunsOnTheInterpreter) {
  auto folder = fresh_directory("measure-python");
  // Written without an executable bit, unlike the shell scripts here, so it can run only by being
  // handed to a Python interpreter.
  std::ofstream(folder / "figures.py") << "import json, sys\n"
                                          "lines = open(sys.argv[1]).read().splitlines()\n"
                                          "print(json.dumps({'lines': len(lines)}))\n";
  std::ofstream(folder / "run.jsonl") << row_of_robots(2);
  // The system's interpreter where there is one, as the Python controllers' tests take it.
  if (std::filesystem::exists("/usr/bin/python3")) ::setenv("ARENA_PYTHON", "/usr/bin/python3", 1);
  // ARENA_PYTHON holds for this call and is removed right after it, because the environment
  // belongs to the whole test process and later tests would inherit it.
  auto cells = arena::measure::run_measure_program(folder / "figures.py", folder / "run.jsonl");
  ::unsetenv("ARENA_PYTHON");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].first, "lines");
  // Cells are text by this point, so the number 4 arrives as "4".
  EXPECT_EQ(cells[0].second, "4");
}

struct BadProgramCase {
  std::string name;
  std::string body;  // the script; empty: no file at all
  std::string said;  // a part of the message
  friend void PrintTo(const BadProgramCase& c, std::ostream* out) { *out << c.name; }
};

class BadMeasureProgram : public ::testing::TestWithParam<BadProgramCase> {};

TEST_P(BadMeasureProgram, IsSaidWithTheRunAndTheProgramAndLeavesItsCellsEmpty) {
  const BadProgramCase& c = GetParam();
  auto folder = fresh_directory("measure-bad");
  // The sweep file is parsed against a working program, because a missing or non-executable one
  // would already be refused there and the failure at run time would not be reached.
  program(folder, "good.sh", "#!/bin/sh\necho '{\"x\": 1}'\n");
  std::ofstream(folder / "w.xml") << "";
  auto sweep = arena::sweep::parse_sweep(
      R"({"worlds": ["w.xml"], "durations": [1], "seeds": [1, 2], "measure": "good.sh"})", "s.json",
      folder);
  // The program goes bad after the sweep file was read, as a user's script may.
  program(folder, "good.sh", c.body);
  auto runs = arena::sweep::expand_sweep(sweep);
  FakeSweep made{folder, sweep, runs};
  write_recording(made, 1, row_of_robots(2));  // run 0 recorded nothing: nothing to measure
  std::ostringstream errors;
  auto counts = arena::sweep::write_summary(sweep, runs, folder, errors);
  // One and not two: run 0 has no recording, so the program is not counted as failing for it.
  EXPECT_EQ(counts.failed_measures, 1);
  std::string said = errors.str();
  EXPECT_NE(said.find("run 1 ("), std::string::npos) << said;
  EXPECT_NE(said.find((folder / "good.sh").string()), std::string::npos) << said;
  EXPECT_NE(said.find(c.said), std::string::npos) << said;
  // The summary is written all the same, without the program's columns.
  Table table = read_table(arena::sweep::summary_file(folder));
  ASSERT_EQ(table.rows.size(), 2u);
  // The robots' own columns carry the robot's name in front, as in r0.x, so a bare x could come
  // only from the program.
  EXPECT_FALSE(has_column(table, "x"));
  EXPECT_EQ(table.rows[1]["robots"], "2");
}

// In is_killed the shell sends the signal to itself. In cannot_start the file exists and is
// executable, but its interpreter does not exist, so starting it fails. A repeated key is refused
// because a plain JSON reader would drop one of the values, and the key "robots" because the
// summary would then have two columns of that name.
INSTANTIATE_TEST_SUITE_P(
    Programs, BadMeasureProgram,
    ::testing::Values(
        BadProgramCase{"fails", "#!/bin/sh\necho 'no such column' >&2\nexit 3\n",
                       "ended with exit status 3: no such column"},
        BadProgramCase{"is_killed", "#!/bin/sh\nkill -9 $$\n", "ended with signal 9"},
        BadProgramCase{"prints_a_list", "#!/bin/sh\necho '[1, 2]'\n",
                       "printed '[1, 2]', not one JSON object"},
        BadProgramCase{"prints_a_number", "#!/bin/sh\necho 3\n",
                       "printed '3', not one JSON object"},
        BadProgramCase{"prints_nothing", "#!/bin/sh\n", "printed nothing, not one JSON object"},
        BadProgramCase{"prints_text", "#!/bin/sh\necho 'clusters: 3'\n",
                       "printed 'clusters: 3', not one JSON object"},
        BadProgramCase{"prints_a_key_twice", "#!/bin/sh\necho '{\"a\": 1, \"a\": 2}'\n",
                       "not one JSON object"},
        BadProgramCase{"names_a_column_of_the_summary", "#!/bin/sh\necho '{\"robots\": 1}'\n",
                       "printed the key \"robots\", which is a column of the summary already"},
        BadProgramCase{"cannot_start", "#!/nowhere/interpreter\n",
                       "cannot start the measure program"}),
    [](const ::testing::TestParamInfo<BadProgramCase>& info) { return info.param.name; });

// --- Whole sweeps, arena measure and the plot -------------------------------------------------

struct Command {
  // Stays -1 for a command that did not exit by itself, for instance one ended by a signal.
  int exit_code = -1;
  std::string output;
  std::string errors;
};

Command run_command(const std::string& command) {
  // Relies on fresh_directory giving a new folder at each call: the MeasureCommand tests ask for
  // the same name, and their files must still be there when the command runs.
  auto folder = fresh_directory("measure-command");
  int status = std::system(
      (command + " >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'")
          .c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(folder / "out"),
          read_file(folder / "err")};
}

// Ends in a space so that arguments can be appended directly, and is quoted for the shell in case
// the path holds a space.
std::string arena_binary() {
  return std::string("'") + ARENA_BINARY + "' ";
}

// worlds/swarm.xml has 200 copies of one robot: the summary gives the swarm's columns, far fewer
// than six per robot, with a thinned recording of each run and the program's column.
TEST(SwarmSweep, TwoHundredRobotsGiveASummaryOfFewerThanSixtyColumns) {
  auto folder = fresh_directory("swarm-sweep");
  program(folder, "lines.sh", "#!/bin/sh\nprintf '{\"lines\": %s}' \"$(wc -l < \"$1\")\"\n");
  std::ofstream(folder / "sweep.json")
      << R"({"worlds": [")" << (source_directory() / "worlds/swarm.xml").string()
      << R"("], "seeds": [1, 2], "durations": [1.5], "record_every": 1, "measure": "lines.sh"})";
  auto sweep = run_command(arena_binary() + "sweep '" + (folder / "sweep.json").string() +
                           "' -o '" + (folder / "out").string() + "' --jobs 2");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  Table table = read_table(folder / "out/summary.csv");
  ASSERT_EQ(table.rows.size(), 2u);
  // Six columns for each of 200 robots would be 1200, so this bound fails at once if the summary
  // falls back to columns per robot.
  EXPECT_LT(table.header.size(), 60u);
  EXPECT_TRUE(has_column(table, "nearest_neighbour"));
  // The at() calls throw on a missing column, so a lost name fails the test and does not pass as
  // an empty cell.
  for (const auto& row : table.rows) {
    EXPECT_EQ(row.at("robots"), "200");
    EXPECT_GT(std::stod(row.at("nearest_neighbour")), 0);
    // Each robot's first line, the one at 1 s and its last.
    EXPECT_EQ(row.at("lines"), "600");
  }
}

// --record-every on the command line thins every run's recording, over the sweep file.
TEST(SwarmSweep, RecordEveryOnTheCommandLineReachesEveryRun) {
  auto folder = fresh_directory("swarm-sweep");
  std::ofstream(folder / "sweep.json")
      << R"({"worlds": [")" << (source_directory() / "worlds/beacon_emitter.xml").string()
      << R"("], "seeds": [1, 2], "durations": [2.5], "record_every": 0.1})";
  // The file asks for a line each 0.1 s and the command line for one each second. If the file's
  // value won, 2.5 s would leave far more than the four lines per robot counted below.
  auto sweep = run_command(arena_binary() + "sweep '" + (folder / "sweep.json").string() +
                           "' -o '" + (folder / "out").string() + "' --record-every 1");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  for (const char* run : {"0", "1"}) {
    auto lines = arena::testing::read_json_lines(folder / "out/runs" / run / "recording.jsonl");
    // Each of the two robots: its first line, one at 1 s and at 2 s, and its last.
    EXPECT_EQ(lines.size(), 8u) << run;
  }
}

TEST(MeasureCommand, PrintsTheBuiltInMeasuresOfARecording) {
  auto folder = fresh_directory("measure-command");
  // The additions bind tighter than <<, so the four lines are joined first and written in one go.
  // Only c moves, from (3, 0) to (3, 4), which is the path length of 4.
  std::ofstream(folder / "run.jsonl")
      << line(0.5, "a", 0, 0) + line(0.5, "b", 1, 0) + line(0.5, "c", 3, 0) + line(1.0, "c", 3, 4);
  std::string recording = "'" + (folder / "run.jsonl").string() + "'";
  auto json = run_command(arena_binary() + "measure " + recording + " --json");
  ASSERT_EQ(json.exit_code, 0) << json.errors;
  auto figures = nlohmann::json::parse(json.output);
  EXPECT_EQ(figures["robots"], 3);
  EXPECT_EQ(figures["path_length"], 4);
  // a and b are 1 m from each other, and c ends nearest to b, 2 m across and 4 m up, hence the
  // root of 20.
  EXPECT_NEAR(figures["nearest_neighbour"].get<double>(), (1.0 + 1 + std::sqrt(20.0)) / 3, 1e-6);
  EXPECT_EQ(figures["clusters"], 3);
  EXPECT_NEAR(figures["hull_area"].get<double>(), 2, 1e-6);  // (0,0) (1,0) (3,4): half of 1 x 4

  // At 1.5 m a and b are linked and c, about 4.47 m from b, stays alone: two clusters where the
  // default distance gave three.
  auto readable = run_command(arena_binary() + "measure " + recording + " --cluster-distance 1.5");
  ASSERT_EQ(readable.exit_code, 0) << readable.errors;
  EXPECT_NE(readable.output.find("3 robots, 1 s; clusters link robots within 1.5 m"),
            std::string::npos)
      << readable.output;
  // Pins the table's layout: the name padded to 28 characters, the value right-aligned in 12, then
  // the unit, which for this figure is the same word as its name.
  EXPECT_NE(readable.output.find(fmt::format("{:<28} {:>12}  clusters\n", "clusters", 2)),
            std::string::npos)
      << readable.output;
}

TEST(MeasureCommand, ARecordingWithoutRobotsOrNoFileIsRefused) {
  auto folder = fresh_directory("measure-command");
  // The file can be read but holds no usable line. Such lines are skipped, so the complaint is
  // about the lack of robots and not about bad JSON.
  std::ofstream(folder / "empty.jsonl") << "not a line\n";
  auto empty = run_command(arena_binary() + "measure '" + (folder / "empty.jsonl").string() + "'");
  EXPECT_EQ(empty.exit_code, 2);
  EXPECT_NE(empty.errors.find("empty.jsonl: no line of a robot"), std::string::npos)
      << empty.errors;
  auto none = run_command(arena_binary() + "measure '" + (folder / "nowhere.jsonl").string() + "'");
  EXPECT_EQ(none.exit_code, 2);
  EXPECT_NE(none.errors.find("cannot read the recording"), std::string::npos) << none.errors;
}

// The width and height a PNG's header gives (0 when it is no PNG).
std::pair<unsigned, unsigned> png_size(const std::string& bytes) {
  // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // then width and height of 4 bytes each: 24 bytes are needed before both can be read.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  // Reads four bytes, highest first: 00 00 02 80 gives 2 x 256 + 128 = 640. The cast to unsigned
  // char matters, because a plain char of 0x80 may be negative and would spoil the higher bits.
  auto word = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(SweepPlot, DrawsAMeasureAgainstTheSweptKeyAsAPng) {
  // The check for matplotlib and both plots use this one interpreter, so the test is skipped
  // exactly when the interpreter that would draw lacks the library.
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  if (run_command(python + " -c 'import matplotlib'").exit_code != 0)
    GTEST_SKIP() << "matplotlib is not installed for " << python
                 << " (scripts/setup.sh installs python3-matplotlib)";
  auto folder = fresh_directory("sweep-plot");
  // Two seeds for each of three speed units give the 6 runs that the plot's message counts.
  std::ofstream(folder / "sweep.json")
      << R"({"worlds": [")" << (source_directory() / "worlds/bumper_escape.xml").string()
      << R"("], "seeds": [1, 2], "set": {"robot.speed_unit": [0.05, 0.1, 0.15]}, "durations": [1]})";
  auto sweep = run_command(arena_binary() + "sweep '" + (folder / "sweep.json").string() +
                           "' -o '" + (folder / "out").string() + "'");
  ASSERT_EQ(sweep.exit_code, 0) << sweep.errors;
  auto plot = run_command(python + " '" + (source_directory() / "scripts/plot_sweep.py").string() +
                          "' '" + (folder / "out/summary.csv").string() + "' robot.distance -o '" +
                          (folder / "plot.png").string() + "'");
  ASSERT_EQ(plot.exit_code, 0) << plot.errors;
  EXPECT_NE(plot.output.find("robot.distance against robot.speed_unit, 6 runs"), std::string::npos)
      << plot.output;
  std::string png = read_file(folder / "plot.png");
  EXPECT_EQ(png_size(png), std::make_pair(640u, 480u));
  // Just a plausible range, as the compressed size is not fixed by the picture's width and height.
  EXPECT_GT(png.size(), 10000u);
  EXPECT_LT(png.size(), 500000u);

  // A misspelt column must be refused by name, with exit status 2, rather than drawn as an empty
  // plot.
  auto wrong = run_command(python + " '" + (source_directory() / "scripts/plot_sweep.py").string() +
                           "' '" + (folder / "out/summary.csv").string() + "' clusterz");
  EXPECT_EQ(wrong.exit_code, 2);
  EXPECT_NE(wrong.errors.find("the summary has no column 'clusterz'"), std::string::npos)
      << wrong.errors;
}

}  // namespace
