// The lifecycle every program shares, as the trace shows it: registration, callback and loop mode,
// the die function, tag 0, console printing, and how a controller's end is reported.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "support/script_run.h"

namespace {

using arena::testing::call_text;
using arena::testing::json;
using arena::testing::run_script;

// Builds a scenario for the probe program. The behaviour travels as the robot's name, which is
// also why it reappears as "robot" in the end record and as the prefix of console lines.
json probe(const std::string& behaviour, int steps) {
  return {
      {"program", "lifecycle_probe"}, {"robot_name", behaviour}, {"steps", steps}, {"cwd", "."}};
}

// Asking for 2 steps gives three runs, numbered 0 to 2: the run after the last full step still
// happens, and the robot_step that follows it ends the program.
TEST(Lifecycle, CallbackModeRunsOncePerStepAndTheDieFunctionAtTheEnd) {
  auto run = run_script(probe("callback", 2));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(), (std::vector<std::string>{"reset\n", "run 0\n", "run 1\n",
                                                           "run 2\n", "die after 3 runs\n"}));
  // robot_run's steps are the library's own, with the milliseconds that run returned.
  auto steps = run.calls("robot_step");
  ASSERT_EQ(steps.size(), 3u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i]["step"], i);
    EXPECT_EQ(steps[i]["args"], json::array({64}));
    // Marks a step made inside robot_run; the loop mode test checks that a step called by the
    // program itself lacks this field.
    EXPECT_EQ(steps[i]["internal"], true);
  }
  // The die function's calls belong to the last step.
  auto prints = run.calls("robot_console_print");
  EXPECT_EQ(prints.back()["step"], 2);
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 2},
                             {"status", 0},
                             {"program", "lifecycle_probe"},
                             {"robot", "callback"}}));
  // The registrations come first, in program order, without arguments.
  auto texts = run.call_texts();
  EXPECT_EQ(texts.front(), "robot_live()");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "robot_die()"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "robot_run()"), texts.end());
}

// With the step at the bottom of the loop, pass 0 runs while the step count is still 0, and pass 1
// follows the first completed step.
TEST(Lifecycle, LoopModeWithTheStepLastActsBeforeTheFirstStep) {
  auto run = run_script(probe("loop", 1));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto prints = run.calls("robot_console_print");
  ASSERT_EQ(prints.size(), 3u);  // reset, pass 0, pass 1
  EXPECT_EQ(prints[1]["args"][0], "pass 0\n");
  EXPECT_EQ(prints[1]["step"], 0);
  EXPECT_EQ(prints[2]["args"][0], "pass 1\n");
  EXPECT_EQ(prints[2]["step"], 1);
  for (const auto& step : run.calls("robot_step")) EXPECT_FALSE(step.contains("internal"));
}

// The single robot_step call is the one that reports the end, so a program must reach a step call
// even when no steps are granted.
TEST(Lifecycle, ZeroStepsStillEndsCleanlyAtTheFirstStep) {
  auto run = run_script(probe("loop", 0));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("robot_step").size(), 1u);
  EXPECT_EQ(run.end()["end"], "ended");
}

TEST(Console, LongTextIsCutAt1023CharactersAndPrintsInARowStaySeparate) {
  auto run = run_script(probe("console", 0));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto texts = run.console_texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1], std::string(1023, 'x'));
  EXPECT_EQ(texts[2], "first\n");
  EXPECT_EQ(texts[3], "second\n");
  // Each print fetches the library's buffer twice: to format into it, and to show it.
  std::vector<std::string> calls = run.call_texts();
  // Finds the print's own record and looks backwards from it. The two fetches must sit directly
  // before it, which also shows that no other call comes between formatting and showing.
  auto first = std::find(calls.begin(), calls.end(), "robot_console_print(first\n)");
  ASSERT_NE(first, calls.end());
  EXPECT_EQ(*(first - 1), "robot_get_formated_string()");
  EXPECT_EQ(*(first - 2), "robot_get_formated_string()");
  // A person watching sees lines prefixed with the robot's name; text without a line end runs on
  // into the next print, as on a terminal.
  EXPECT_NE(run.console.find("[console] reset\n[console] xxx"), std::string::npos) << run.console;
  // The cut text lost its line end, so "first" continues the same console line without a prefix,
  // while "second" starts a new one.
  EXPECT_NE(run.console.find("xxxfirst\n[console] second\n"), std::string::npos) << run.console;
}

// Runs the same behaviour twice: first without a device list, where the lookup gives tag 1, then
// with a list that lacks the name, where it gives 0 and the program carries on with that tag.
TEST(Devices, TagZeroIsAcceptedEverywhereAndDoesNothing) {
  auto run = run_script(probe("missing", 1));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto lookup = run.calls("robot_get_device");
  ASSERT_EQ(lookup.size(), 1u);
  EXPECT_EQ(lookup[0]["ret"], 1) << "with no device list every name exists";

  json scenario = probe("missing", 1);
  scenario["devices"] = json::array({"ds0"});
  run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  lookup = run.calls("robot_get_device");
  ASSERT_EQ(lookup.size(), 1u);
  EXPECT_EQ(lookup[0]["ret"], 0);
  auto texts = run.console_texts();
  EXPECT_EQ(texts[1], "tag 0 reads 0 0 0\n");
  EXPECT_EQ(texts[2], "received 0 bytes, text \"\"\n");
  auto send = run.calls("emitter_send");
  ASSERT_EQ(send.size(), 1u);
  // The data sent is recorded in the trace even though the emitter's tag is 0, so a test can still
  // check what the program tried to send.
  EXPECT_EQ(send[0]["data"], "abababab");
  EXPECT_EQ(call_text(run.calls("servo_set_position")[0]), "servo_set_position(0, 0.058)");
}

// A name that isn't found uses up no number: ds2 is the third lookup but gets tag 2. The order in
// the scenario's device list, ds2 before ds0, has no influence.
TEST(Devices, TagsFollowTheOrderOfFirstLookupAndRepeatForTheSameName) {
  auto run = run_script({{"program", "proximity_stop"}, {"steps", 0}, {"devices", {"ds2", "ds0"}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto lookups = run.calls("robot_get_device");
  ASSERT_EQ(lookups.size(), 3u);
  EXPECT_EQ(lookups[0]["ret"], 1);  // ds0: the first name looked up that exists
  EXPECT_EQ(lookups[1]["ret"], 0);  // ds1: not in the list
  EXPECT_EQ(lookups[2]["ret"], 2);  // ds2
}

// The scenario places one node, BOX, with seven numbers for its pose. The probe prints two found
// flags before and after a step, then the pose before and after it sets a new one.
TEST(Supervisor, NodesAreFoundAfterTheNextStepAndPosesArriveThenToo) {
  json scenario = probe("supervisor", 3);
  scenario["nodes"] = {{"BOX", {1, 2, 3, 0, 1, 0, 0.5}}};
  auto run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto texts = run.console_texts();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[1], "found before step: 0 0\n");
  EXPECT_EQ(texts[2], "found after step: 1 0\n");
  EXPECT_EQ(texts[3], "box 1 2 3 0 1 0 0.5\n");
  EXPECT_EQ(texts[4], "box 1.5 0.25 -2 0 1 0 3.14\n");
  auto set = run.calls("supervisor_field_set");
  ASSERT_EQ(set.size(), 1u);
  // The third argument holds all seven values set at once, the same ones the last printed pose
  // shows.
  EXPECT_EQ(set[0]["args"], json::parse("[1, 127, [1.5, 0.25, -2.0, 0.0, 1.0, 0.0, 3.14]]"));
  // Both lookups return a nonzero reference straight away, even though one of the nodes is never
  // found. A nonzero reference is therefore no proof that the node exists; the found flag after a
  // step is.
  auto nodes = run.calls("supervisor_node_get_from_def");
  EXPECT_EQ(nodes[0]["ret"], 1);
  EXPECT_EQ(nodes[1]["ret"], 2);
}

// Ten steps were asked for, but the end record says 2 and carries a signal in place of a status.
// The runner's own exit code is 1.
TEST(HostReports, ACrashKeepsTheTraceAndNamesTheSignal) {
  auto run = run_script(probe("crash", 10));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.end(), json({{"end", "crashed"},
                             {"steps", 2},
                             {"signal", SIGSEGV},
                             {"program", "lifecycle_probe"},
                             {"robot", "crash"}}));
  // The calls of the step in which it crashed are kept.
  EXPECT_EQ(run.console_texts().back(), "about to crash\n");
  EXPECT_NE(run.console.find("signal 11 (Segmentation fault)"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("lifecycle_probe"), std::string::npos) << run.console;
}

// The controller's status 3 goes into the end record and the console message, while the runner
// itself returns 1, so the two must not be confused.
TEST(HostReports, AProgramThatExitsByItselfIsAFailureWithItsStatus) {
  auto run = run_script(probe("exit3", 10));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.end(), json({{"end", "exited"},
                             {"steps", 1},
                             {"status", 3},
                             {"program", "lifecycle_probe"},
                             {"robot", "exit3"}}));
  EXPECT_NE(run.console.find("exit status 3"), std::string::npos) << run.console;
}

TEST(HostReports, AProgramStartedByHandSaysItNeedsTheHost) {
  std::string program = std::string(ARENA_PROGRAMS_BUILD_DIR) + "/proximity_stop/proximity_stop";
  // Removing ARENA_LINK_FD makes the program start without a host even if the test's own
  // environment has it set. The redirect is needed because popen captures standard output alone.
  std::string command = "env -u ARENA_LINK_FD '" + program + "' 2>&1";
  FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  char line[512] = {};
  ASSERT_NE(fgets(line, sizeof line, output), nullptr);
  int status = pclose(output);
  // pclose returns a wait status, not the exit code, so it has to be unpacked first.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(std::string(line).find("must be started by arena"), std::string::npos) << line;
}

// Starts a real host process, learns the controller's process id from its console, kills the host
// and watches the controller disappear.
TEST(HostReports, AControllerEndsWhenItsHostIsKilled) {
  auto directory =
      std::filesystem::temp_directory_path() / ("arena-orphan-" + std::to_string(getpid()));
  // The test's process id in the directory name keeps test processes running at the same time from
  // sharing a scenario file.
  std::filesystem::create_directories(directory);
  // The huge step count keeps the run from finishing by itself during the test. The stream is a
  // temporary, so the file is flushed and closed at the end of this statement, before the host
  // reads it.
  std::ofstream(directory / "scenario.json") << probe("pid", 100000000).dump();
  int console[2];
  ASSERT_EQ(pipe(console), 0);
  pid_t host = fork();
  if (host == 0) {
    // The child's standard error goes into the pipe, where the parent looks for the console lines,
    // and its standard output is discarded.
    dup2(console[1], 2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execl(ARENA_BINARY, ARENA_BINARY, "script", (directory / "scenario.json").c_str(), nullptr);
    // Reached when execl fails. _exit leaves without running the exit handlers or flushing the
    // buffers copied from the test process.
    _exit(127);
  }
  // The parent must give up its copy of the write end, or the reading loop below would never see
  // end of file if the host died before printing the line.
  close(console[1]);
  FILE* lines = fdopen(console[0], "r");
  char line[256] = {};
  int controller = 0;
  while (fgets(line, sizeof line, lines))
    if (sscanf(line, "[pid] pid %d", &controller) == 1) break;
  ASSERT_GT(controller, 0);
  // SIGKILL can't be caught, so the host gets no chance to tell its controller to stop.
  kill(host, SIGKILL);
  waitpid(host, nullptr, 0);
  // Wait for the orphan to go; a live controller would keep its /proc entry out of the zombie
  // state.
  bool gone = false;
  // Waits up to 500 times 10 ms, about 5 seconds, and leaves as soon as the controller is gone.
  for (int attempt = 0; attempt < 500 && !gone; ++attempt) {
    std::ifstream stat("/proc/" + std::to_string(controller) + "/stat");
    std::string pid, name, state;
    // The third field of the stat file is the process state. A failed read means the entry has
    // vanished, and Z means the process has ended but hasn't been reaped yet; both count as gone.
    gone = !(stat >> pid >> name >> state) || state == "Z";
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The read end stays open until the wait is over, since closing it earlier could end a writing
  // process through SIGPIPE and hide whether the host's death did it.
  fclose(lines);
  std::filesystem::remove_all(directory);
  EXPECT_TRUE(gone) << "controller " << controller << " outlived its host";
}

}  // namespace

namespace {

// Sends one message in each of steps 1 to 5 and none in steps 0 and 6, whose "0:" lines show that
// nothing arrives early or lingers.
TEST(Messages, EachKindOfScriptedMessageArrivesAsItsBytesDuringItsStepOnly) {
  json scenario = probe("receive", 6);
  // Text gets a terminating zero byte unless nul is false, so "ab" arrives as 3 bytes or as 2. Hex
  // digits may be in either case.
  scenario["messages"] = {{"receiver",
                           {{{"step", 1}, {"hex", "01fF"}},
                            {{"step", 2}, {"text", "ab"}},
                            {{"step", 3}, {"text", "ab"}, {"nul", false}},
                            {{"step", 4}, {"f32", {1.5, -2}}},
                            {{"step", 5}, {"i32", {-1, 2}}}}}};
  auto run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Each line is the byte count and the bytes in hex. Numbers arrive low byte first: 1.5 is
  // 0x3fc00000 as a 32-bit float and shows as 0000c03f, and the integer 2 shows as 02000000.
  std::vector<std::string> expected = {"reset\n",
                                       "0:\n",
                                       "2:01ff\n",
                                       "3:616200\n",
                                       "2:6162\n",
                                       "8:0000c03f000000c0\n",
                                       "8:ffffffff02000000\n",
                                       "0:\n"};
  EXPECT_EQ(run.console_texts(), expected);
}

}  // namespace
