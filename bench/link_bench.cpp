// The cost of one control step through the link, beside a bare round trip of the same bytes over
// the same kind of socket, measured in one run; and a controller's peak resident memory.
//
//   build/bench/link_bench
//
// Prints Google Benchmark's table, then the ratio link step / bare round trip (target <= 1.5) and
// proximity_stop's peak resident memory (target <= 5 MiB).

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "arena/host/console.h"
#include "arena/host/controller_process.h"
#include "arena/script/scripted_host.h"

namespace {

using arena::host::ControllerProcess;
using arena::host::LaunchSpec;
namespace link = arena::link;

LaunchSpec step_only_launch() {
  LaunchSpec launch;
  launch.executable = std::filesystem::path(ARENA_PROGRAMS_BUILD_DIR) / "step_only" / "step_only";
  launch.working_directory = std::filesystem::current_path();
  launch.hello.robot_name = "bench";
  return launch;
}

// The bytes of one step each way, as the link sends them for step_only.
struct StepBytes {
  std::string request;  // controller -> host
  std::string answer;   // host -> controller
};

StepBytes step_bytes() {
  link::Writer calls;
  link::Call step;
  step.operation = link::Operation::robot_step;
  step.arguments = {std::int64_t{64}};
  calls.call(step);
  link::Writer request;
  request.u32(64);
  request.bytes() += calls.bytes();
  link::Writer answer;
  answer.step_state(link::StepState{});
  return {link::frame(link::FrameType::step, request.bytes()),
          link::frame(link::FrameType::state, answer.bytes())};
}

void link_step(benchmark::State& state) {
  ControllerProcess process(step_only_launch());
  link::StepState empty;
  for (auto _ : state) {
    auto message = process.receive();
    if (!message) {
      state.SkipWithError("controller ended");
      break;
    }
    process.send_state(empty);
  }
  process.kill();
  process.wait();
}
BENCHMARK(link_step)->Name("link_step")->MinTime(1.0);

// A child that answers each request with the same bytes the controller would send, with plain
// send and recv on a stream socket pair.
void bare_round_trip(benchmark::State& state) {
  StepBytes bytes = step_bytes();
  int sockets[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
    state.SkipWithError("socketpair failed");
    return;
  }
  pid_t child = fork();
  if (child == 0) {
    close(sockets[0]);
    std::string buffer(bytes.answer.size(), '\0');
    send(sockets[1], bytes.request.data(), bytes.request.size(), 0);
    for (;;) {
      std::size_t got = 0;
      while (got < buffer.size()) {
        ssize_t n = recv(sockets[1], buffer.data() + got, buffer.size() - got, 0);
        if (n <= 0) _exit(0);
        got += static_cast<std::size_t>(n);
      }
      send(sockets[1], bytes.request.data(), bytes.request.size(), 0);
    }
  }
  close(sockets[1]);
  std::string buffer(bytes.request.size(), '\0');
  for (auto _ : state) {
    std::size_t got = 0;
    while (got < buffer.size()) {
      ssize_t n = recv(sockets[0], buffer.data() + got, buffer.size() - got, 0);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    send(sockets[0], bytes.answer.data(), bytes.answer.size(), 0);
  }
  close(sockets[0]);
  waitpid(child, nullptr, 0);
}
BENCHMARK(bare_round_trip)->Name("bare_round_trip")->MinTime(1.0);

// Keeps each benchmark's time per iteration while printing the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double time(const std::string& name) const {
    auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

long proximity_stop_peak_kib() {
  arena::script::Scenario scenario;
  scenario.program = "proximity_stop";
  scenario.steps = 1000;
  scenario.readings["ds1"] = {0, 50, 0};
  std::ostringstream trace;
  std::ostringstream console_text;
  arena::host::Console console(console_text);
  auto result = arena::script::run_scenario(
      scenario, {ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR}, trace, console);
  return result.peak_resident_kib;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double link = reporter.time("link_step");
  double bare = reporter.time("bare_round_trip");
  if (link > 0 && bare > 0)
    std::printf("link step / bare round trip: %.2f (target <= 1.5)\n", link / bare);
  long peak = proximity_stop_peak_kib();
  std::printf("proximity_stop peak resident memory: %.2f MiB (target <= 5 MiB)\n", peak / 1024.0);
  return 0;
}
