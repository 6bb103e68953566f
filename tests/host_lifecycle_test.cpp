// How both hosts start, watch and end controller processes: a terminal's Ctrl-C, controllers that
// hang in a step or in their die function, a die function that steps, what a controller's own
// children inherit and how they end, broken links, oversized steps, crashes without a stack,
// programs that cannot start, and outputs that cannot be written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "arena/host/controller_process.h"
#include "arena/host/output_hub.h"
#include "arena/host/spin_allowance.h"
#include "link/frame_channel.h"
#include "link/wire.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::eventually;
using arena::testing::fresh_directory;
using arena::testing::json;
using arena::testing::process_gone;
using arena::testing::read_file;
using arena::testing::run_script;
using arena::testing::write_temporary;

// The behaviour travels as the robot's name, so it is also the prefix of the console lines that
// the tests look for, as in "[callback] run 3".
json probe(const std::string& behaviour, int steps) {
  return {
      {"program", "lifecycle_probe"}, {"robot_name", behaviour}, {"steps", steps}, {"cwd", "."}};
}

// A world of two bodiless controllers: the probe named behaviour, and a second one that just
// steps, so that a run can be seen to go on without the first.
std::filesystem::path probe_world(const std::string& behaviour) {
  return write_temporary("lifecycle.xml", R"(<mujoco model="lifecycle">
  <option timestep="0.004"/>
  <worldbody><geom name="floor" type="plane" size="1 1 0.1"/></worldbody>
  <custom>
    <text name="robot:)" + behaviour + R"(" data="program=lifecycle_probe supervisor=true"/>
    <text name="robot:loop" data="program=lifecycle_probe supervisor=true"/>
  </custom>
</mujoco>
)");
}

std::filesystem::path scenario_file(const json& scenario) {
  return write_temporary("scenario.json", scenario.dump());
}

// The trace's lines, read back from a file.
std::vector<json> trace_lines(const std::filesystem::path& file) {
  std::vector<json> lines;
  std::istringstream text(read_file(file));
  std::string line;
  // Blank lines are skipped, but json::parse throws on a line that is not whole JSON, so a record
  // cut off in the middle fails the test that reads it.
  while (std::getline(text, line))
    if (!line.empty()) lines.push_back(json::parse(line));
  return lines;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The two hosts, for tests that hold for both.
enum class Host { script, world };
void PrintTo(Host host, std::ostream* out) {
  *out << (host == Host::script ? "script" : "world");
}

// The trace path stays empty for the world host, so a test has to check which host it runs before
// it reads the trace.
struct HostedRun {
  std::vector<std::string> arguments;
  std::filesystem::path trace;  // the script's trace file
};

// Builds a run that does not end by itself within a test: the script gets 100000000 steps and the
// world gets no duration. The timeout is in seconds of wall time, and "0" turns the watchdog off.
HostedRun hosted(Host host, const std::string& behaviour, const std::string& step_timeout) {
  auto directory = fresh_directory("arena-lifecycle");
  if (host == Host::script) {
    auto trace = directory / "trace.jsonl";
    return {{"script", scenario_file(probe(behaviour, 100000000)).string(), "-o", trace.string(),
             "--step-timeout", step_timeout},
            trace};
  }
  return {{"run", probe_world(behaviour).string(), "--step-timeout", step_timeout}, {}};
}

class BothHosts : public ::testing::TestWithParam<Host> {};

INSTANTIATE_TEST_SUITE_P(Hosts, BothHosts, ::testing::Values(Host::script, Host::world),
                         [](const auto& info) {
                           return info.param == Host::script ? "script" : "world";
                         });

TEST_P(BothHosts, CtrlCAtATerminalEndsTheControllersThroughTheirDieFunctions) {
  auto output = write_temporary("out.txt", "");
  HostedRun run = hosted(GetParam(), "callback", "10");
  arena::testing::ArenaJob arena(run.arguments, output);
  // Waiting for the third run line makes sure that the controller is inside its loop when the
  // signal comes, not still starting up.
  ASSERT_TRUE(eventually([&] { return contains(read_file(output), "[callback] run 3"); }))
      << read_file(output);
  // A terminal sends its SIGINT to the whole foreground job, controllers and all.
  ::kill(-arena.pid(), SIGINT);
  int status = arena.wait_for_exit();
  std::string text = read_file(output);
  EXPECT_NE(status, -1) << text;
  EXPECT_TRUE(contains(text, "[callback] die after ")) << text;
  // SIGINT is signal 2. The controllers receive it too, and this text would tell of one that died
  // from it instead of ending through its die function.
  EXPECT_FALSE(contains(text, "signal 2")) << text;
  if (GetParam() == Host::script) {
    // The hosts report the same interruption differently: a script run cut short is a failure with
    // status 1, though its controller ended with 0, while a stopped world counts as a normal end
    // with status 0.
    EXPECT_EQ(status, 1) << text;
    auto lines = trace_lines(run.trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["end"], "stopped") << lines.back();
    EXPECT_EQ(lines.back()["status"], 0) << lines.back();
  } else {
    EXPECT_EQ(status, 0) << text;
    EXPECT_TRUE(contains(text, "arena: stopped: ")) << text;
  }
}

TEST_P(BothHosts, CtrlCEndsARunWhoseControllerHangsWithoutAWatchdog) {
  auto output = write_temporary("out.txt", "");
  // With the watchdog off, nothing but the interrupt can end this run.
  HostedRun run = hosted(GetParam(), "hang", "0");
  arena::testing::ArenaJob arena(run.arguments, output);
  // What it prints before it hangs stays in its unsent step; its reset shows it is under way.
  ASSERT_TRUE(eventually([&] { return contains(read_file(output), "[hang] reset"); }))
      << read_file(output);
  // The reset line comes before the hang, so seeing it does not prove that the controller is stuck
  // yet. The pause gives it time to get there.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(-arena.pid(), SIGINT);
  int status = arena.wait_for_exit();
  std::string text = read_file(output);
  // Both hosts return 1 here, also the world, which returns 0 when its controllers end properly
  // after Ctrl-C.
  EXPECT_EQ(status, 1) << text;
  if (GetParam() == Host::script) {
    auto lines = trace_lines(run.trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["end"], "stopped") << lines.back();
  } else {
    EXPECT_TRUE(contains(text, "robot 'hang' (program lifecycle_probe) did not end in time"))
        << text;
  }
}

TEST(StepWatchdog, AScriptedControllerThatStopsSteppingIsKilledAndTheTraceSaysTimeout) {
  auto directory = fresh_directory("arena-lifecycle");
  auto trace = directory / "trace.jsonl";
  // The command goes through a shell, which does the redirection of standard error. The single
  // quotes keep paths with spaces in one piece.
  std::string command = std::string("'") + ARENA_BINARY + "' script '" +
                        scenario_file(probe("hang", 10)).string() + "' -o '" + trace.string() +
                        "' --step-timeout 0.3 2> '" + (directory / "err.txt").string() + "'";
  int status = std::system(command.c_str());
  std::string errors = read_file(directory / "err.txt");
  // std::system returns a wait status, not the exit code, so the code has to be taken out of it
  // with WEXITSTATUS.
  EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
  auto lines = trace_lines(trace);
  ASSERT_FALSE(lines.empty());
  // Ten steps were asked for, but the controller hangs in step 2, so two are complete: 2 × 64 ms
  // is the 0.128 s of the message below. The record is compared whole, so an extra or missing
  // field fails too.
  EXPECT_EQ(lines.back(), json({{"end", "timeout"},
                                {"steps", 2},
                                {"signal", SIGTERM},
                                {"program", "lifecycle_probe"},
                                {"robot", "hang"}}));
  EXPECT_EQ(lines[lines.size() - 2]["args"][0], "about to hang\n") << "the step's calls are kept";
  EXPECT_TRUE(contains(errors,
                       "controller 'hang' (program lifecycle_probe) did not finish step 2 "
                       "within 0.3 s of wall time (at 0.128 s simulated)"))
      << errors;
}

TEST(StepWatchdog, AWorldKillsAStuckControllerAndRunsOnWithTheOthers) {
  auto run = arena::testing::run_world(probe_world("hang"), 1, true, "--step-timeout 0.3");
  // The run goes on to its full duration, yet the killed controller still makes the exit status 1.
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_TRUE(contains(run.errors,
                       "robot 'hang' (program lifecycle_probe) did not finish its step "
                       "within 0.3 s of wall time and was killed at 0.128 s; the others run on"))
      << run.errors;
  // Said once: the robot has no controller any more, so nothing waits on it again.
  EXPECT_EQ(run.errors.find("did not finish"), run.errors.rfind("did not finish")) << run.errors;
  // The other controller ran to the end of the second and was ended through its die function.
  auto loop = run.console_lines("loop");
  ASSERT_FALSE(loop.empty());
  // Steps begin at 0, 64, 128 ms and so on. The last one within the second begins at 15 × 64 = 960
  // ms, since the next would be at 1024 ms.
  EXPECT_EQ(loop.back(), "pass 15");
}

TEST(StepWatchdog, ADieFunctionThatNeverReturnsIsKilled) {
  // The run completes its two steps first, so the timeout applies to the ending here and not to a
  // step. The trace says "timeout" in both cases, and only the message tells them apart.
  auto scripted =
      arena::testing::run_script_file(scenario_file(probe("hang_in_die", 2)), "--step-timeout 0.3");
  EXPECT_EQ(scripted.exit_code, 1) << scripted.console;
  ASSERT_FALSE(scripted.records.empty());
  EXPECT_EQ(scripted.end()["end"], "timeout");
  EXPECT_TRUE(contains(scripted.console, "did not end (its die function)")) << scripted.console;

  auto world =
      arena::testing::run_world(probe_world("hang_in_die"), 0.5, true, "--step-timeout 0.3");
  EXPECT_EQ(world.exit_code, 1) << world.errors;
  EXPECT_TRUE(contains(world.errors,
                       "robot 'hang_in_die' (program lifecycle_probe) did not end "
                       "in time and was killed"))
      << world.errors;
}

TEST(DieFunction, AStepInsideTheDieFunctionIsRecordedAndReturnsAtOnce) {
  auto run = run_script(probe("step_in_die", 2));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // The step count stays at 2: the robot_step called from the die function is recorded but does
  // not move the simulation on.
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 2},
                             {"status", 0},
                             {"program", "lifecycle_probe"},
                             {"robot", "step_in_die"}}));
  auto texts = run.console_texts();
  ASSERT_GE(texts.size(), 2u);
  // The two prints stand on either side of the step in the die function, so the second one shows
  // that the call returned and that the function ran on to its end.
  EXPECT_EQ(texts[texts.size() - 2], "die steps\n");
  EXPECT_EQ(texts.back(), "die stepped\n");
  // Three steps of run, and the one the die function asked for, in the last step; die ran once.
  auto steps = run.calls("robot_step");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps.back()["step"], 2);
  // The step carries no "internal" mark, so the trace shows it as a call that the program itself
  // made.
  EXPECT_FALSE(steps.back().contains("internal"));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "die steps\n"), 1);

  auto world = arena::testing::run_world(probe_world("step_in_die"), 0.5, true);
  EXPECT_EQ(world.exit_code, 0) << world.errors;
  auto lines = world.console_lines("step_in_die");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "die stepped");
}

// The lines "[descriptors] fd N TARGET" of descriptors above standard error (standard error
// itself is a pipe to arena's relay, which a process the controller starts shares).
std::string descriptors_above_standard_error(const std::string& console) {
  std::istringstream lines(console);
  std::string line, found;
  const std::string mark = "[descriptors] fd ";
  while (std::getline(lines, line)) {
    std::size_t at = line.find(mark);
    if (at == std::string::npos) continue;
    if (std::atoi(line.c_str() + at + mark.size()) > 2) found += line + "\n";
  }
  return found;
}

TEST(ControllerChildren, InheritNeitherTheLinkNorArenasFiles) {
  auto directory = fresh_directory("arena-lifecycle");
  auto trace = directory / "trace.jsonl";
  auto errors = directory / "err.txt";
  std::string command = std::string("'") + ARENA_BINARY + "' script '" +
                        scenario_file(probe("descriptors", 1)).string() + "' -o '" +
                        trace.string() + "' 2> '" + errors.string() + "'";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << read_file(errors);
  std::string console = read_file(errors);
  EXPECT_TRUE(contains(console, "[descriptors] fd 2 pipe:")) << console;
  EXPECT_FALSE(contains(descriptors_above_standard_error(console), "socket:")) << console;
  EXPECT_FALSE(contains(console, trace.string())) << console;

  auto world = arena::testing::run_world(probe_world("descriptors"), 0.2, true);
  EXPECT_EQ(world.exit_code, 0) << world.errors;
  EXPECT_FALSE(world.console_lines("descriptors").empty()) << world.console;
  EXPECT_FALSE(contains(descriptors_above_standard_error(world.console), "socket:"))
      << world.console;
  EXPECT_FALSE(contains(world.console, "record.jsonl")) << world.console;
}

TEST(ControllerChildren, EndWithTheirControllerWhenArenaIsKilled) {
  auto output = write_temporary("out.txt", "");
  arena::testing::ArenaJob arena({"script", scenario_file(probe("spawn", 100000000)).string()},
                                 output);
  std::string text;
  // The wait is for the whole line, newline included. The file is read while it is being written,
  // so without the newline a process number such as 4321 might be read as 43.
  ASSERT_TRUE(eventually([&] {
    text = read_file(output);
    return contains(text, "[spawn] child ") && contains(text.substr(text.find("child ")), "\n");
  })) << text;
  // The 14 is the length of "[spawn] child ". std::stoi stops at the first character that is not a
  // digit, so the rest of the output does no harm.
  pid_t child = std::stoi(text.substr(text.find("[spawn] child ") + 14));
  // The child has to be seen alive before the kill, or its absence afterwards would prove nothing.
  ASSERT_FALSE(process_gone(child));
  ::kill(arena.pid(), SIGKILL);
  // SIGKILL cannot be caught, so arena gets no chance to end anything itself. The child has to go
  // without its help, and that may take a moment, hence the repeated check below.
  arena.wait_for_exit();
  EXPECT_TRUE(eventually([&] { return process_gone(child); }))
      << "process " << child << " that the controller started outlived arena";
}

// The processes whose parent is pid and whose name is name.
std::vector<pid_t> children_named(pid_t pid, const std::string& name) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string number = entry.path().filename().string();
    if (number.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string field, command, state;
    pid_t parent = 0;
    if (stat >> field >> command >> state >> parent && parent == pid && command == "(" + name + ")")
      found.push_back(std::stoi(number));
  }
  return found;
}

// When arena is killed, its controller may find the link closed before the kernel's signal of
// its parent's death comes, and its standard error, read by arena, has no reader either: the
// controller still ends what it started (its word on standard error does not end it first, by
// SIGPIPE). Here a stand-in host greets the probe, closes the reading end of its standard error
// and then the link, and stays alive (so no death signal comes at all).
TEST(ControllerChildren, EndWhenTheLinkClosesAndNobodyReadsTheControllersErrors) {
  int link_ends[2], error_pipe[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link_ends), 0);
  ASSERT_EQ(::pipe2(error_pipe, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, link_ends[1], 3);
  posix_spawn_file_actions_adddup2(&actions, error_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, error_pipe[1], STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::string program = std::string(ARENA_PROGRAMS_BUILD_DIR) + "/lifecycle_probe/lifecycle_probe";
  std::string link_variable = std::string(arena::link::link_fd_variable) + "=3";
  char* argv[] = {program.data(), nullptr};
  char* environment[] = {link_variable.data(), nullptr};
  pid_t controller = -1;
  ASSERT_EQ(::posix_spawn(&controller, program.c_str(), &actions, &attributes, argv, environment),
            0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(link_ends[1]);
  ::close(error_pipe[1]);

  arena::link::FrameChannel host(link_ends[0]);
  arena::link::Hello hello;
  hello.robot_name = "spawn";
  ASSERT_TRUE(host.send(arena::link::FrameType::hello, arena::link::encode_hello(hello)));
  // Its first step comes once it has started its sleep.
  std::optional<arena::link::Frame> step = host.receive();
  ASSERT_TRUE(step.has_value());
  // Whatever happens, nothing of it outlives the test.
  struct EndsTheGroup {
    pid_t group;
    ~EndsTheGroup() { ::kill(-group, SIGKILL); }
  } ends_the_group{controller};
  // The step can come before the child has become the sleep program.
  std::vector<pid_t> sleeps;
  ASSERT_TRUE(eventually([&] {
    sleeps = children_named(controller, "sleep");
    return !sleeps.empty();
  }));
  ASSERT_EQ(sleeps.size(), 1u);
  ::close(error_pipe[0]);
  host.close();

  EXPECT_TRUE(eventually([&] { return process_gone(sleeps[0]); }))
      << "process " << sleeps[0] << " that the controller started outlived its link";
  int status = 0;
  ASSERT_EQ(::waitpid(controller, &status, 0), controller);
  // It ended its own process group, itself with it; SIGPIPE would have been the broken pipe.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(ControllerChildren, EndWithTheRun) {
  auto run = run_script(probe("spawn", 1));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto texts = run.console_texts();
  ASSERT_GE(texts.size(), 2u);
  // The console texts carry no robot prefix, so skipping the 6 characters of "child " leaves the
  // number: "child 4321" gives 4321.
  pid_t child = std::stoi(texts[1].substr(6));
  EXPECT_TRUE(eventually([&] { return process_gone(child); }));
}

// A controller starts with arena's signal handling undone: nothing blocked, nothing ignored (even
// what arena's own parent had blocked or ignored), and it leads a process group of its own.
TEST(ControllerChildren, StartWithNoSignalBlockedOrIgnoredInAGroupOfTheirOwn) {
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR2);
  // A blocked signal and an ignored one both survive fork and exec, so arena starts with SIGUSR2
  // blocked and SIGUSR1 ignored.
  ASSERT_EQ(::sigprocmask(SIG_BLOCK, &blocked, &before), 0);
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &previous), 0);
  auto output = write_temporary("out.txt", "");
  // The job has to be started between these changes and the two calls that undo them. They are
  // undone at once so that the later tests in this process run with the usual signal handling.
  arena::testing::ArenaJob arena({"script", scenario_file(probe("signals", 1)).string()}, output);
  ::sigaction(SIGUSR1, &previous, nullptr);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  ASSERT_EQ(arena.wait_for_exit(), 0) << read_file(output);
  std::string text = read_file(output);
  // The masks as /proc shows them, in hex: bit n-1 stands for signal n. The C library's own
  // real-time signals above 31 are its business.
  auto mask = [&](const std::string& name) -> unsigned long long {
    // The offset below is the 10 characters of "[signals] ", the name, and the 2 of the colon and
    // tab: 18 for SigBlk. The 16 hex digits of the mask follow.
    std::size_t at = text.find("[signals] " + name + ":\t");
    // A missing line counts as every signal set, so the checks below fail instead of passing on
    // output that never came.
    if (at == std::string::npos) return ~0ULL;
    return std::stoull(text.substr(at + name.size() + 12, 16), nullptr, 16);
  };
  // The shift gives 0x7fffffff, bits 0 to 30, which stand for signals 1 to 31. On x86 and ARM
  // Linux SIGUSR1 is signal 10, so if it were still ignored, bit 9 (0x200) would show.
  constexpr unsigned long long standard_signals = 0xffffffffULL >> 1;
  EXPECT_EQ(mask("SigBlk") & standard_signals, 0u) << text;
  EXPECT_EQ(mask("SigIgn") & standard_signals, 0u) << text;
  EXPECT_TRUE(contains(text, "[signals] group leader: 1\n")) << text;
}

TEST(ControllerEnvironment, KeepsVariablesThatOnlyBeginWithTheLinksName) {
  // The order of the redirections matters: standard error is first sent to the pipe, and only then
  // is standard output thrown away. The other way round, both would be lost.
  std::string command = std::string("ARENA_LINK_FDX=kept '") + ARENA_BINARY + "' script '" +
                        scenario_file(probe("environment", 0)).string() + "' 2>&1 >/dev/null";
  FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, output)) text += buffer;
  pclose(output);
  EXPECT_TRUE(contains(text, "[environment] ARENA_LINK_FDX=kept")) << text;
}

TEST(LinkFaults, AStepTooLargeForTheLinkIsNamedByTheController) {
  // Building 70 MB takes its time on a loaded machine: no watchdog here.
  auto run = arena::testing::run_script_file(scenario_file(probe("flood", 1)), "--step-timeout 0");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(contains(run.console, "robot 'flood': the calls of this step are too large to send"))
      << run.console.substr(0, 2000);
  ASSERT_FALSE(run.records.empty());
  // The end is "exited" and not "crashed" or "timeout": the controller reports the oversized step
  // and leaves by itself.
  EXPECT_EQ(run.end()["end"], "exited");
}

TEST(LinkFaults, ACallOfTheWrongShapeIsTheControllersFaultAndTheTraceEnds) {
  auto run = run_script({{"program", "garbled_probe"}, {"steps", 3}, {"cwd", "."}});
  EXPECT_EQ(run.exit_code, 1) << run.console;
  EXPECT_TRUE(contains(run.console, "broke the link: robot_console_print call with arguments (i)"))
      << run.console;
  ASSERT_FALSE(run.records.empty());
  // Only the presence of an end record is required, whatever its kind, so that a reader of the
  // trace can tell that the run is over.
  EXPECT_TRUE(run.end().contains("end")) << run.end();
}

TEST(LinkFaults, AStackOverflowKeepsTheCallsOfItsStep) {
  auto run = run_script(probe("overflow", 5));
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_FALSE(run.records.empty());
  // The overflow happens in the second step, so one is complete. The signal is SIGSEGV, which is
  // what running off the end of the stack raises.
  EXPECT_EQ(run.end(), json({{"end", "crashed"},
                             {"steps", 1},
                             {"signal", SIGSEGV},
                             {"program", "lifecycle_probe"},
                             {"robot", "overflow"}}));
  ASSERT_FALSE(run.console_texts().empty());
  // This print belongs to the step that never finished, so finding it shows that calls not yet
  // sent with a step outlive the crash.
  EXPECT_EQ(run.console_texts().back(), "about to overflow\n");
}

TEST(ProgramStart, AProgramThatCannotBeExecutedIsABadInputNotAnExit) {
  auto programs = fresh_directory("arena-programs");
  std::filesystem::create_directories(programs / "not_code");
  // The temporary stream closes the file at the end of this statement. That has to happen before
  // the program is started, because Linux refuses to execute a file that is open for writing.
  std::ofstream(programs / "not_code" / "not_code") << "this is not a program\n";
  std::filesystem::permissions(programs / "not_code" / "not_code",
                               std::filesystem::perms::owner_all);
  auto scenario = scenario_file({{"program", "not_code"}, {"steps", 1}, {"cwd", "."}});
  auto errors = programs / "err.txt";
  std::string command = std::string("'") + ARENA_BINARY + "' --programs '" + programs.string() +
                        "' script '" + scenario.string() + "' > /dev/null 2> '" + errors.string() +
                        "'";
  int status = std::system(command.c_str());
  // Status 2 stands for bad input, as with a bad duration below, while runs that start and then
  // fail end with 1.
  EXPECT_EQ(WEXITSTATUS(status), 2) << read_file(errors);
  EXPECT_TRUE(contains(read_file(errors), "cannot start program not_code: Exec format error"))
      << read_file(errors);
}

struct StartFailureCase {
  std::string name;
  std::string file_text;               // the program's file; empty: there is none
  std::filesystem::perms permissions;  // the file's
  std::string working_directory;       // under the case's folder
  std::string message;                 // what the error says, with FOLDER for the case's folder
  friend void PrintTo(const StartFailureCase& c, std::ostream* out) { *out << c.name; }
};

// This process's children (running or not yet reaped) other than the relays of the controllers'
// outputs, which live as long as the process: their pids, each with a space after it.
std::string children_beside_the_relays() {
  std::vector<pid_t> relays = arena::host::OutputHub::shared().relay_processes();
  std::string others;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    for (pid_t child; children >> child;)
      if (std::find(relays.begin(), relays.end(), child) == relays.end())
        others += std::to_string(child) + " ";
  }
  return others;
}

class ProgramThatCannotStart : public ::testing::TestWithParam<StartFailureCase> {};

// A controller that cannot be started is refused with the reason, before or by its spawn, and
// leaves no process behind.
TEST_P(ProgramThatCannotStart, IsRefusedWithTheReason) {
  const StartFailureCase& c = GetParam();
  auto folder = fresh_directory("arena-start");
  std::filesystem::create_directories(folder / "programs" / "probe");
  std::ofstream(folder / "a_file") << "not a directory\n";
  auto executable = folder / "programs" / "probe" / "probe";
  if (!c.file_text.empty()) {
    std::ofstream(executable) << c.file_text;
    std::filesystem::permissions(executable, c.permissions);
  }
  arena::host::LaunchSettings launch;
  launch.program = "probe";
  launch.executable = executable;
  launch.working_directory = folder / c.working_directory;
  std::string expected = c.message;
  if (std::size_t at = expected.find("FOLDER"); at != std::string::npos)
    expected.replace(at, 6, folder.string());
  try {
    arena::host::ControllerProcess process(launch);
    ADD_FAILURE() << "started process " << process.pid();
  } catch (const arena::host::LaunchError& error) {
    EXPECT_EQ(std::string(error.what()), expected);
  }
  EXPECT_EQ(children_beside_the_relays(), "") << "a child was left behind";
}

// Each case breaks one thing. The two about the working directory use a valid shell script, so the
// directory alone is at fault, while "not_a_program" passes the check for an executable file and
// fails only when it is executed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramThatCannotStart,
    ::testing::Values(
        StartFailureCase{"missing", "", std::filesystem::perms::owner_all, ".",
                         "cannot start program probe: no executable program at "
                         "FOLDER/programs/probe/probe"},
        StartFailureCase{"not_executable", "#!/bin/sh\nexit 0\n",
                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                         ".",
                         "cannot start program probe: no executable program at "
                         "FOLDER/programs/probe/probe"},
        StartFailureCase{"not_a_program", "this is not a program\n",
                         std::filesystem::perms::owner_all, ".",
                         "cannot start program probe: Exec format error"},
        StartFailureCase{"missing_working_directory", "#!/bin/sh\nexit 0\n",
                         std::filesystem::perms::owner_all, "nowhere",
                         "cannot start program probe: working directory FOLDER/nowhere does not "
                         "exist"},
        StartFailureCase{"working_directory_is_a_file", "#!/bin/sh\nexit 0\n",
                         std::filesystem::perms::owner_all, "a_file",
                         "cannot start program probe: working directory FOLDER/a_file is not a "
                         "directory"}),
    [](const auto& info) { return info.param.name; });

struct SpinCase {
  // The host is not counted here, though it needs a core too: one controller makes two processes.
  int controllers;
  int cpus;
  double load;
  bool spins;
};

// Waits spin only while the host and every controller can have a core that nothing else wants.
TEST(SpinAllowance, OnlyWhereEveryProcessOfTheRunHasAnIdleCoreOfItsOwn) {
  for (SpinCase c :
       {SpinCase{1, 2, 0.0, true}, SpinCase{1, 2, 0.4, true}, SpinCase{1, 2, 1.5, false},
        SpinCase{2, 2, 0.0, false}, SpinCase{3, 4, 0.2, true}, SpinCase{3, 4, 1.0, false},
        SpinCase{64, 2, 0.0, false}}) {
    // One controller and the host fill 2 CPUs, which a load of 0.4 still allows but 1.5 does not.
    // Three controllers and the host fill 4 CPUs, so a load of 1.0 is too much. Two controllers on
    // 2 CPUs are already one process too many, even without load.
    std::uint32_t allowance = arena::host::spin_allowance(c.controllers, c.cpus, c.load);
    // Only whether there is an allowance is checked, not how large it is, so its size can be tuned
    // without touching this test.
    EXPECT_EQ(allowance > 0, c.spins)
        << c.controllers << " controllers, " << c.cpus << " CPUs, load " << c.load;
  }
}

struct UnwritableCase {
  std::string name;
  std::string arguments;
  std::string message;
  friend void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }
};

class UnwritableOutput : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableOutput, EndsTheRunWithStatus1AndNamesTheFile) {
  auto directory = fresh_directory("arena-lifecycle");
  std::string arguments = GetParam().arguments;
  for (auto at = arguments.find("SCENARIO"); at != std::string::npos;
       at = arguments.find("SCENARIO"))
    arguments.replace(at, 8, scenario_file(probe("loop", 20)).string());
  for (auto at = arguments.find("WORLD"); at != std::string::npos; at = arguments.find("WORLD"))
    arguments.replace(at, 5,
                      (arena::testing::source_directory() / "worlds/bumper_escape.xml").string());
  std::string command = std::string("'") + ARENA_BINARY + "' " + arguments + " 2> '" +
                        (directory / "err.txt").string() + "'";
  int status = std::system(command.c_str());
  std::string errors = read_file(directory / "err.txt");
  EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
  EXPECT_TRUE(contains(errors, GetParam().message)) << errors;
}

// On Linux /dev/full can be opened, but writing to it fails with "No space left on device". The
// cases therefore cover errors that appear only once data is written, not when the file is opened.
INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableOutput,
    ::testing::Values(
        UnwritableCase{"trace_file", "script SCENARIO -o /dev/full",
                       "cannot write the trace to /dev/full: No space left on device"},
        UnwritableCase{"trace_on_standard_output", "script SCENARIO > /dev/full",
                       "cannot write the trace to standard output: No space left on device"},
        UnwritableCase{"recording", "run WORLD --duration 1 --quiet --record /dev/full",
                       "cannot write the recording to /dev/full: No space left on device"}),
    [](const auto& info) { return info.param.name; });

class BadDuration : public ::testing::TestWithParam<std::string> {};

TEST_P(BadDuration, IsRefusedInOneLine) {
  auto directory = fresh_directory("arena-lifecycle");
  std::string command = std::string("'") + ARENA_BINARY + "' run '" + probe_world("loop").string() +
                        "' --duration '" + GetParam() + "' 2> '" +
                        (directory / "err.txt").string() + "'";
  int status = std::system(command.c_str());
  std::string errors = read_file(directory / "err.txt");
  EXPECT_EQ(WEXITSTATUS(status), 2) << errors;
  EXPECT_TRUE(contains(errors, "--duration")) << errors;
  // The bound catches a message that writes the number out: 1e300 in full has 301 digits, which
  // alone is too long.
  EXPECT_LT(errors.size(), 300u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// The values are not finite, far too large, negative, zero, or not a number at all. Zero is
// refused as well, so a run needs a positive duration.
INSTANTIATE_TEST_SUITE_P(Values, BadDuration,
                         ::testing::Values("nan", "inf", "1e300", "-1", "0", "ten"),
                         [](const auto& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "-1" becomes "value__1". Two values that differ only in
                           // other characters would get the same name, which is not allowed.
                           for (char c : info.param) name += std::isalnum(c) ? c : '_';
                           return "value_" + name;
                         });

}  // namespace
