// The controllers' standard output and standard error as the host gathers them through its
// relays: each program's lines reach it apart from every other program's and from each other, a
// long single write to either stream whole, many controllers cost the host no thread each and no
// descriptor beyond their links, and a relay that ends is reported by name.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "arena/host/controller_process.h"
#include "arena/host/output_hub.h"
#include "support/case_names.h"
#include "support/temporary_files.h"

namespace {

using arena::host::ControllerProcess;
using arena::testing::fresh_directory;

// The entries of a folder of /proc (descriptors, threads) of this process.
int entries_of(const char* folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// A shell program in its own folder, started as a controller with these arguments.
std::unique_ptr<ControllerProcess> start_script(const std::filesystem::path& folder,
                                                const std::string& body,
                                                std::vector<std::string> arguments = {}) {
  auto executable = folder / "programs" / "probe" / "probe";
  if (!std::filesystem::exists(executable)) {
    std::filesystem::create_directories(executable.parent_path());
    std::ofstream(executable) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(executable, std::filesystem::perms::owner_all);
  }
  arena::host::LaunchSettings launch;
  launch.program = "probe";
  launch.executable = executable;
  launch.working_directory = folder;
  launch.arguments = std::move(arguments);
  return std::make_unique<ControllerProcess>(launch);
}

// Everything the ended controller wrote, its lines joined by "\n".
std::string joined(const arena::host::CollectedLines& lines) {
  std::string text;
  for (const auto& line : lines.lines) text += line.text + "\n";
  return text;
}

TEST(ControllerOutputs, ReachTheHostEachFromItsOwnProgramAndStream) {
  auto folder = fresh_directory("arena-outputs");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < 24; ++i)
    processes.push_back(start_script(folder,
                                     "echo \"out $1\"; echo \"err $1\" >&2; echo \"out $1 again\"",
                                     {std::to_string(i)}));
  for (int i = 0; i < 24; ++i) {
    auto end = processes[i]->reap(arena::host::deadline_after(std::chrono::seconds(10)));
    EXPECT_TRUE(end.clean()) << end.describe();
    auto taken = processes[i]->take_output(/*ended=*/true);
    std::string n = std::to_string(i);
    EXPECT_EQ(joined(taken.output), "out " + n + "\nout " + n + " again\n");
    EXPECT_EQ(joined(taken.error), "err " + n + "\n");
  }
}

struct LongWrite {
  const char* name;
  int stream;  // the descriptor written
  std::size_t bytes;
};

void PrintTo(const LongWrite& write, std::ostream* out) {
  *out << write.name;
}

class LongSingleWrite : public ::testing::TestWithParam<LongWrite> {};

// One write() of so many bytes and a line end, then a short line, and the program ends: both
// reach the host whole, on the stream written.
TEST_P(LongSingleWrite, ReachesTheHostWhole) {
  const LongWrite& write = GetParam();
  auto folder = fresh_directory("arena-outputs");
  std::string stream = std::to_string(write.stream);
  auto process =
      start_script(folder, "python3 -c 'import os; n = os.write(" + stream + ", b\"e\" * " +
                               std::to_string(write.bytes) + " + b\"\\n\"); assert n == " +
                               std::to_string(write.bytes + 1) + "' && echo done >&" + stream);
  auto end = process->reap(arena::host::deadline_after(std::chrono::seconds(20)));
  EXPECT_TRUE(end.clean()) << end.describe();
  auto taken = process->take_output(/*ended=*/true);
  const auto& lines = write.stream == 2 ? taken.error : taken.output;
  const auto& other = write.stream == 2 ? taken.output : taken.error;
  ASSERT_EQ(lines.lines.size(), 2u) << joined(lines);
  EXPECT_EQ(lines.lines[0].length, write.bytes);
  EXPECT_EQ(lines.lines[1].text, "done");
  EXPECT_TRUE(other.lines.empty()) << joined(other);
}

INSTANTIATE_TEST_SUITE_P(ControllerOutputs, LongSingleWrite,
                         ::testing::Values(LongWrite{"error_300_kb", 2, 300000},
                                           LongWrite{"error_5_mb", 2, 5000000},
                                           LongWrite{"output_5_mb", 1, 5000000}),
                         arena::testing::case_name);

// Far more than the socket's queue holds, from several controllers at once: every line is
// counted, none lost, and no writer waits for ever.
TEST(ControllerOutputs, LoseNothingOfAFloodOfStandardError) {
  auto folder = fresh_directory("arena-outputs");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < 4; ++i)
    processes.push_back(start_script(folder, "seq 1 200000 >&2; seq 1 1000"));
  for (auto& process : processes) {
    auto end = process->reap(arena::host::deadline_after(std::chrono::seconds(20)));
    EXPECT_TRUE(end.clean()) << end.describe();
    auto taken = process->take_output(/*ended=*/true);
    ASSERT_EQ(taken.error.lines.size(), arena::host::console_step_lines);
    EXPECT_EQ(taken.error.lines.size() + taken.error.dropped, 200000u);
    EXPECT_EQ(taken.error.lines.back().text, "100");
    EXPECT_EQ(taken.output.lines.size() + taken.output.dropped, 1000u);
  }
}

TEST(ControllerOutputs, CostTheHostNoThreadAndOneDescriptorEach) {
  auto folder = fresh_directory("arena-outputs");
  constexpr int controllers = 40;
  // The first controller makes what all share (the reader of every output, and a relay).
  auto first = start_script(folder, "sleep 30");
  int descriptors = entries_of("/proc/self/fd");
  int threads = entries_of("/proc/self/task");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < controllers; ++i) processes.push_back(start_script(folder, "sleep 30"));
  // The link of each; the outputs are the relay's.
  EXPECT_LE(entries_of("/proc/self/fd") - descriptors, controllers);
  EXPECT_EQ(entries_of("/proc/self/task") - threads, 0);
  EXPECT_EQ(arena::host::OutputHub::shared().relay_processes().size(), 1u);
}

// What a program wrote before it wrote to its link (as a step is sent) is taken at once after the
// link holds bytes, however little time its relay had: a sync brings it before the take.
TEST(ControllerOutputs, AreTakenWithTheStepTheyCameBefore) {
  auto folder = fresh_directory("arena-outputs");
  for (int round = 0; round < 100; ++round) {
    std::string n = std::to_string(round);
    auto process = start_script(
        folder, "echo \"line $1\"; echo \"note $1\" >&2; printf step >&3; exec sleep 30", {n});
    pollfd link{process->link_descriptor(), POLLIN, 0};
    ASSERT_EQ(::poll(&link, 1, 20000), 1);
    auto taken = process->take_output(/*ended=*/false);
    EXPECT_EQ(joined(taken.output), "line " + n + "\n");
    EXPECT_EQ(joined(taken.error), "note " + n + "\n");
  }
}

// A relay that ends under arena is a failure that names it, not lost output.
TEST(ControllerOutputs, ReportARelayThatEnded) {
  auto folder = fresh_directory("arena-outputs");
  auto process = start_script(folder, "echo before; exec sleep 30");
  std::vector<pid_t> relays = arena::host::OutputHub::shared().relay_processes();
  ASSERT_EQ(relays.size(), 1u);
  ::kill(relays[0], SIGKILL);
  try {
    // Until arena's reader has seen the relay's socket close, a sync may still be sent.
    for (int look = 0; look < 10000; ++look) {
      process->take_output(/*ended=*/false);
      usleep(1000);
    }
    FAIL() << "the relay's end went unnoticed";
  } catch (const arena::host::RelayFailure& failure) {
    std::string message = failure.what();
    EXPECT_NE(message.find("relay"), std::string::npos) << message;
    EXPECT_NE(message.find(std::to_string(relays[0])), std::string::npos) << message;
    EXPECT_NE(message.find("signal 9"), std::string::npos) << message;
  }
  // A controller started after it has a relay of its own.
  auto next = start_script(fresh_directory("arena-outputs"), "echo after");
  next->reap(arena::host::deadline_after(std::chrono::seconds(10)));
  EXPECT_EQ(joined(next->take_output(/*ended=*/true).output), "after\n");
}

}  // namespace
