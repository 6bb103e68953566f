// Starting a child: it keeps exactly standard input and the three descriptors it is given, starts
// in its folder at the head of a process group, with arena's signal handlers and mask gone, and
// a start that cannot happen says which step failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "arena/host/process_spawn.h"
#include "support/temporary_files.h"

namespace {

using arena::host::spawn_process;
using arena::host::SpawnFailure;
using arena::host::SpawnRequest;

struct Pipe {
  int read_end = -1, write_end = -1;
  Pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    read_end = ends[0];
    write_end = ends[1];
  }
  ~Pipe() {
    if (read_end >= 0) ::close(read_end);
    if (write_end >= 0) ::close(write_end);
  }
  void close_write_end() {
    ::close(write_end);
    write_end = -1;
  }
  std::string read_all() {
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(read_end, buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }
};

struct ShellRun {
  std::string output, error, third;
  int status = -1;
};

// Runs a shell command as a spawned child in `directory` and collects what it wrote on each of
// its three descriptors.
ShellRun run_shell(const std::string& command, const std::string& directory = "/") {
  Pipe output, error, third;
  SpawnRequest request;
  request.executable = "/bin/sh";
  request.arguments = {"sh", "-c", command};
  request.environment = {"PATH=/usr/bin:/bin"};
  request.directory = directory;
  request.output = output.write_end;
  request.error = error.write_end;
  request.third = third.write_end;
  SpawnFailure failure;
  pid_t pid = spawn_process(request, failure);
  if (pid < 0) throw std::runtime_error("cannot start the shell: " + failure.step);
  // The parent's write ends closed, each pipe ends with the child: no slot of the spawner may
  // still hold one.
  output.close_write_end();
  error.close_write_end();
  third.close_write_end();
  ShellRun run;
  run.output = output.read_all();
  run.error = error.read_all();
  run.third = third.read_all();
  ::waitpid(pid, &run.status, 0);
  return run;
}

TEST(ProcessSpawn, KeepsStandardInputAndItsThreeDescriptorsAndNothingElse) {
  // Descriptors arena holds without close-on-exec (as a library may open them) stay out too.
  std::vector<int> held;
  for (int i = 0; i < 64; ++i) held.push_back(::open("/dev/null", O_RDONLY));
  ShellRun run = run_shell(
      "echo out; echo err >&2; echo third >&3; "
      "for n in $(seq 4 1024); do [ -e /proc/$$/fd/$n ] && echo leaked $n; done; "
      "[ -e /proc/$$/fd/0 ] && echo input");
  for (int descriptor : held) ::close(descriptor);
  EXPECT_EQ(run.output, "out\ninput\n");
  EXPECT_EQ(run.error, "err\n");
  EXPECT_EQ(run.third, "third\n");
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
}

TEST(ProcessSpawn, StartsInItsFolderLeadingItsOwnGroupWithNoSignalBlockedOrIgnored) {
  // What arena's own process may have set: an ignored and a blocked signal.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous_action {};
  ::sigaction(SIGUSR2, &ignore, &previous_action);
  sigset_t blocked, previous_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  ::pthread_sigmask(SIG_BLOCK, &blocked, &previous_mask);

  std::string folder = std::filesystem::temp_directory_path().string();
  ShellRun run = run_shell(
      "pwd; [ \"$(cut -d' ' -f5 /proc/$$/stat)\" = $$ ] && echo leads; "
      // The shell itself may block signals for a moment while it waits for a command it
      // started; the program it becomes by exec has what the start left.
      "exec grep -E '^Sig(Blk|Ign)' /proc/self/status",
      folder);

  ::pthread_sigmask(SIG_SETMASK, &previous_mask, nullptr);
  ::sigaction(SIGUSR2, &previous_action, nullptr);
  EXPECT_EQ(run.output, std::filesystem::canonical(folder).string() +
                            "\nleads\nSigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST(ProcessSpawn, StartsManyChildrenWhileHoldingManyDescriptors) {
  std::vector<int> held;
  for (int i = 0; i < 2000; ++i) held.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  for (int child = 0; child < 20; ++child) {
    ShellRun run = run_shell("echo " + std::to_string(child) + " >&3");
    EXPECT_EQ(run.third, std::to_string(child) + "\n");
  }
  for (int descriptor : held) ::close(descriptor);
}

// A file of text, with or without the right to run it.
std::string text_file(const std::string& name, std::filesystem::perms permissions) {
  std::filesystem::path file = arena::testing::fresh_directory("spawn") / name;
  std::FILE* stream = std::fopen(file.c_str(), "w");
  std::fputs("not a program\n", stream);
  std::fclose(stream);
  std::filesystem::permissions(file, permissions);
  return file.string();
}

struct FailedStart {
  std::string name;
  std::string executable;  // a path, or the name of a text file to make (+x: runnable)
  std::string directory;
  std::string step;
  int error;
};

void PrintTo(const FailedStart& start, std::ostream* out) {
  *out << start.name;
}

class ProcessSpawnFailure : public ::testing::TestWithParam<FailedStart> {};

TEST_P(ProcessSpawnFailure, SaysWhichStepFailedAndLeavesNoChild) {
  const FailedStart& start = GetParam();
  using std::filesystem::perms;
  std::string executable = start.executable == "text"
                               ? text_file("text", perms::owner_read | perms::owner_write)
                           : start.executable == "text+x" ? text_file("text", perms::owner_all)
                                                          : start.executable;
  Pipe output;
  SpawnRequest request;
  request.executable = executable;
  request.arguments = {executable};
  request.directory = start.directory;
  request.output = request.error = request.third = output.write_end;
  SpawnFailure failure;
  EXPECT_EQ(spawn_process(request, failure), -1);
  EXPECT_EQ(failure.step, start.step);
  EXPECT_EQ(failure.error, start.error);
  // The failed child is reaped already.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ProcessSpawnFailure,
    ::testing::Values(FailedStart{"NoSuchFolder", "/bin/true", "/no/such/folder", "enter", ENOENT},
                      FailedStart{"NoSuchProgram", "/no/such/program", "/", "run", ENOENT},
                      FailedStart{"NotExecutable", "text", "/", "run", EACCES},
                      FailedStart{"NeitherProgramNorScript", "text+x", "/", "run", ENOEXEC},
                      FailedStart{"AFolderAsProgram", "/tmp", "/", "run", EACCES}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

}  // namespace
