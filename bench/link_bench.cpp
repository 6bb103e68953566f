// The cost of one control step through the link, beside a bare round trip of the same bytes over
// the same kind of socket, measured in one run; and a controller's peak resident memory.
//
//   build/bench/link_bench
//
// Prints Google Benchmark's table, then the ratio link step / bare round trip (target <= 1.5),
// proximity_stop's peak resident memory (target <= 5 MiB), and a Python controller's step and
// start-up beside a C one's (bench/programs/step_only.py beside step_only).

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "arena/host/controller_process.h"
#include "arena/host/spin_allowance.h"

namespace {

using arena::host::ControllerProcess;
using arena::host::LaunchSettings;
namespace link = arena::link;

const arena::host::ProgramLocations locations{
    ARENA_PROGRAMS_BUILD_DIR,
    ARENA_PROGRAMS_SOURCE_DIR,
    {},
    {ARENA_PYTHON_INTERPRETER, "python3", ARENA_PYTHON_PACKAGE_SOURCE_DIR,
     ARENA_CONTROLLER_LIBRARY_FILE}};

LaunchSettings bench_launch(const std::string& program, const std::filesystem::path& directory) {
  return arena::host::launch_settings(arena::host::find_program(locations, program, "."), program,
                                      "bench", directory, {});
}

LaunchSettings step_only_launch(const std::string& program = "step_only") {
  LaunchSettings launch = bench_launch(program, std::filesystem::current_path());
  // Another interpreter than the one found at configure time, as arena takes it.
  if (const char* python = std::getenv("ARENA_PYTHON");
      python && *python && !launch.interpreter.empty())
    launch.interpreter = python;
  launch.hello.spin_microseconds = arena::host::spin_allowance(1);
  return launch;
}

// The Python step_only, by path: the same loop over the arena_controller package.
const std::string python_step_only = ARENA_BENCH_PROGRAMS_DIR "/step_only.py";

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

void busy_for(std::chrono::microseconds span) {
  auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
  }
}

// Serves a step_only controller one step per iteration, busy for the given time between its
// request and the answer, as a host is with a world's physics.
void serve_steps(benchmark::State& state, const LaunchSettings& launch,
                 std::chrono::microseconds busy) {
  ControllerProcess process(launch);
  link::StepState empty;
  for (auto _ : state) {
    auto received = process.receive(arena::host::Clock::time_point::max(), false);
    if (received.kind != arena::host::Received::Kind::message) {
      state.SkipWithError("controller ended");
      break;
    }
    if (busy.count() > 0) busy_for(busy);
    process.send_state(empty);
  }
  process.kill();
  process.reap(arena::host::Clock::time_point::max());
}

void link_step(benchmark::State& state) {
  serve_steps(state, step_only_launch(), std::chrono::microseconds(0));
}
BENCHMARK(link_step)->Name("link_step")->MinTime(1.0);

void python_link_step(benchmark::State& state) {
  serve_steps(state, step_only_launch(python_step_only), std::chrono::microseconds(0));
}
BENCHMARK(python_link_step)->Name("python_link_step")->MinTime(1.0);

// From starting a controller to its first step's request (range 0: C, 1: Python), then ended.
void controller_start(benchmark::State& state) {
  LaunchSettings launch = step_only_launch(state.range(0) == 0 ? "step_only" : python_step_only);
  for (auto _ : state) {
    ControllerProcess process(launch);
    if (process.receive(arena::host::Clock::time_point::max(), false).kind !=
        arena::host::Received::Kind::message) {
      state.SkipWithError("controller ended before its first step");
      break;
    }
    process.kill();
    process.reap(arena::host::Clock::time_point::max());
  }
}
BENCHMARK(controller_start)
    ->Name("controller_start")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The host's share of a control step in a small world: the physics between two steps.
constexpr auto physics_between_steps = std::chrono::microseconds(200);

// A step through the link when the host is busy between steps, so that the controller waits for
// a while: with both sides blocking at once (range 0), and with the waits that the host allows a
// lone controller on an idle machine of two cores (range 1), whatever this machine's load.
void link_step_busy_host(benchmark::State& state) {
  LaunchSettings launch = step_only_launch();
  launch.hello.spin_microseconds =
      state.range(0) == 0 ? 0 : arena::host::spin_allowance(1, 2, /*load=*/0.0);
  serve_steps(state, launch, physics_between_steps);
}
BENCHMARK(link_step_busy_host)->Name("link_step_busy_host")->Arg(0)->Arg(1)->MinTime(1.0);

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
        nanoseconds_[run.run_name.function_name +
                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double time(const std::string& name) const {
    auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

// Peak resident memory of a process in KiB, from the kernel's account of it (0 when unknown).
long peak_resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// proximity_stop driven through 1000 steps with a reading now and then, measured before its end.
long proximity_stop_peak_kib() {
  LaunchSettings launch = bench_launch("proximity_stop", {});
  launch.hello.every_device_exists = true;
  ControllerProcess process(launch);
  for (std::uint32_t step = 1; step <= 1000; ++step) {
    if (process.receive(arena::host::Clock::time_point::max(), false).kind !=
        arena::host::Received::Kind::message)
      return 0;
    link::StepState state;
    state.step = step;
    state.serve("ds1", link::Served::reading, std::uint16_t(step % 3 == 1 ? 50 : 0));
    process.send_state(state);
  }
  long peak = peak_resident_kib(process.pid());
  process.finish(arena::host::deadline_after(std::chrono::seconds(10)),
                 [](const arena::host::ControllerMessage&) {});
  return peak;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double load[1] = {0};
  getloadavg(load, 1);
  std::printf("load average %.1f\n", load[0]);
  double physics = std::chrono::duration<double, std::nano>(physics_between_steps).count();
  double blocking = reporter.time("link_step_busy_host/0") - physics;
  double adaptive = reporter.time("link_step_busy_host/1") - physics;
  if (blocking > 0 && adaptive > 0)
    std::printf(
        "busy host, %.0f us of physics a step: link cost %.1f us blocking, %.1f us with the "
        "adaptive wait (ratio %.2f)\n",
        physics / 1000, blocking / 1000, adaptive / 1000, adaptive / blocking);
  double link = reporter.time("link_step");
  double bare = reporter.time("bare_round_trip");
  if (link > 0 && bare > 0)
    std::printf("link step / bare round trip: %.2f (target <= 1.5)\n", link / bare);
  double python_step = reporter.time("python_link_step");
  if (link > 0 && python_step > 0)
    std::printf("Python step / C step: %.2f (%.1f us / %.1f us)\n", python_step / link,
                python_step / 1000, link / 1000);
  // In milliseconds, the unit of these two.
  double c_start = reporter.time("controller_start/0");
  double python_start = reporter.time("controller_start/1");
  if (c_start > 0 && python_start > 0)
    std::printf("start-up to the first step: Python %.1f ms, C %.1f ms (ratio %.1f)\n",
                python_start, c_start, python_start / c_start);
  long peak = proximity_stop_peak_kib();
  std::printf("proximity_stop peak resident memory: %.2f MiB (target <= 5 MiB)\n", peak / 1024.0);
  return 0;
}
