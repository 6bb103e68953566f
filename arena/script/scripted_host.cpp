#include "scripted_host.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "arena/host/controller_process.h"
#include "arena/host/spin_allowance.h"
#include "arena/trace/trace_writer.h"
#include "link/pose_mask.h"
#include "scenario_devices.h"

namespace arena::script {
namespace {

// The scene and devices as this one controller has named them so far.
class ScriptedWorld {
 public:
  explicit ScriptedWorld(const Scenario& scenario) : scenario_(scenario) {}

  // Learns names and nodes from the calls, and applies what a scene remembers (poses set).
  void observe(const link::Call& call) {
    using link::Operation;
    if (call.operation == Operation::supervisor_node_get_from_def && call.result) {
      auto node = static_cast<std::uint32_t>(std::get<std::int64_t>(*call.result));
      node_names_[node] = std::get<std::string>(call.arguments.at(0));
      nodes_to_serve_.insert(node);
    } else if (call.operation == Operation::supervisor_field_get) {
      auto node = static_cast<std::uint32_t>(std::get<std::int64_t>(call.arguments.at(0)));
      if (node_names_.count(node)) nodes_to_serve_.insert(node);
    } else if (call.operation == Operation::supervisor_field_set) {
      auto node = static_cast<std::uint32_t>(std::get<std::int64_t>(call.arguments.at(0)));
      auto mask = std::get<std::int64_t>(call.arguments.at(1));
      const auto& values = std::get<std::vector<float>>(call.arguments.at(2));
      auto name = node_names_.find(node);
      if (name == node_names_.end()) return;
      auto pose = poses_.find(name->second);
      if (pose == poses_.end()) return;  // setting a node that matched nothing changes nothing
      link::apply_pose_mask(pose->second, static_cast<int>(mask), values);
    }
  }

  // The state of the step; it carries the nodes looked up or asked the pose of since the last
  // one (the library keeps what it was told of the others).
  link::StepState state(int step) {
    link::StepState state;
    state.step = static_cast<std::uint32_t>(step);
    // The parts of a laser's shape went with the greeting.
    for (const ScenarioDeviceField& field : scenario_fields) {
      auto devices = scenario_.values.find(field.field);
      if (!field.served || devices == scenario_.values.end()) continue;
      for (const auto& [device, steps] : devices->second)
        state.serve(device, *field.served, scenario_.value(field.field, device, step));
    }
    for (const auto& [receiver, list] : scenario_.messages)
      if (const std::string* bytes = scenario_.message(receiver, step))
        state.messages.emplace_back(receiver, *bytes);
    for (std::uint32_t node : nodes_to_serve_) {
      const std::string& name = node_names_.at(node);
      link::NodeState node_state;
      node_state.node = node;
      auto pose = poses_.find(name);
      if (const std::array<float, 7>* listed = scenario_.node_pose(name, step)) {
        node_state.found = true;
        node_state.pose = *listed;
      } else {
        node_state.found = pose != poses_.end();
        if (node_state.found) node_state.pose = pose->second;
      }
      state.nodes.push_back(node_state);
    }
    nodes_to_serve_.clear();
    return state;
  }

 private:
  const Scenario& scenario_;
  std::map<std::uint32_t, std::string> node_names_;
  std::set<std::uint32_t> nodes_to_serve_;
  std::map<std::string, std::array<float, 7>> poses_ = scenario_.nodes;
};

}  // namespace

namespace {

// After a stop request the controller gets this long to run its die function.
constexpr std::chrono::milliseconds stop_allowance(500);

// The run of one scenario: serves steps until the scenario's are done or the controller ends,
// hangs, breaks the link or is stopped, and says how it ended.
class ScriptedRun {
 public:
  ScriptedRun(const Scenario& scenario, host::ControllerProcess& process, trace::TraceWriter& trace,
              host::Console& console, const ScriptOptions& options)
      : scenario_(scenario),
        world_(scenario),
        process_(process),
        trace_(trace),
        console_(console),
        options_(options) {}

  ScriptResult run() {
    while (!ending_) serve_one();
    console_.flush();
    if (!trace_.end(how_, step_, end_) && failure_.empty()) failure_ = trace_.output().problem();
    ScriptResult result;
    result.ended_by_host = how_ == trace::TraceEnd::ended && failure_.empty();
    result.failure = failure_;
    return result;
  }

 private:
  void serve_one() {
    host::Received received =
        process_.receive(host::deadline_after(step_allowance()), /*interruptible=*/true);
    switch (received.kind) {
      case host::Received::Kind::message:
        take(received.message);
        if (!trace_.output().ok()) {
          fail_writing();
        } else if (received.message.is_step) {
          show_output(/*ended=*/false);
          simulated_ms_ += received.message.ms;
          step_done();
        }
        return;
      case host::Received::Kind::closed:
        end_with(process_.reap(host::deadline_after(step_allowance())), "");
        return;
      case host::Received::Kind::timed_out:
        end_with(process_.terminate(host::deadline_after(stop_allowance), taker()),
                 stuck_report("did not finish step " + std::to_string(step_)));
        how_ = trace::TraceEnd::timeout;
        return;
      case host::Received::Kind::stopped:
        end_with(process_.finish(host::deadline_after(stop_allowance), taker()),
                 "was stopped at step " + std::to_string(step_));
        how_ = trace::TraceEnd::stopped;
        return;
      case host::Received::Kind::garbled:
        process_.kill();
        end_with(process_.reap(host::Clock::time_point::max()),
                 "broke the link: " + received.problem);
        return;
      case host::Received::Kind::refused:
        process_.kill();
        end_with(process_.reap(host::Clock::time_point::max()), received.problem);
        return;
    }
  }

  // The controller asks for its next step: serve it, or end it once the scenario's are done.
  void step_done() {
    if (step_ < scenario_.steps) {
      ++step_;
      try {
        if (!process_.send_state(world_.state(step_))) {
          // It is going; its end arrives with the next receive.
        }
      } catch (const link::WireError& error) {
        process_.kill();
        end_with(process_.reap(host::Clock::time_point::max()),
                 "could not be served step " + std::to_string(step_) + ": " + error.what());
      }
      return;
    }
    end_sent_ = true;
    host::ProcessEnd end = process_.finish(host::deadline_after(step_allowance()), taker());
    end_with(end, end.killed_at_deadline ? stuck_report("did not end (its die function)") : "");
    if (end.killed_at_deadline) how_ = trace::TraceEnd::timeout;
  }

  void fail_writing() {
    failure_ = trace_.output().problem();
    process_.finish(host::deadline_after(stop_allowance), [](const host::ControllerMessage&) {});
    ending_ = true;
    how_ = trace::TraceEnd::exited;
  }

  void take(const host::ControllerMessage& message) {
    for (const link::Call& call : message.calls) {
      world_.observe(call);
      trace_.call(step_, call);
      if (call.operation == link::Operation::robot_console_print)
        console_.print(scenario_.robot_name, std::get<std::string>(call.arguments.at(0)));
    }
  }

  // What the program wrote on its own standard output and error since its last step, after the
  // step's console prints (all on the console, which is standard error); once it has ended, its
  // last unfinished lines too. The step is then over.
  void show_output(bool ended) {
    host::ControllerOutput::Taken taken = process_.take_output(ended);
    console_.show(scenario_.robot_name, taken.output);
    console_.show(scenario_.robot_name, taken.error);
    console_.end_step(scenario_.robot_name);
  }

  std::function<void(const host::ControllerMessage&)> taker() {
    return [this](const host::ControllerMessage& message) { take(message); };
  }

  // Records how the controller ended; failure is what to report, when the end itself does not say.
  void end_with(const host::ProcessEnd& end, const std::string& failure) {
    show_output(/*ended=*/true);
    end_ = end;
    ending_ = true;
    if (end.signaled)
      how_ = trace::TraceEnd::crashed;
    else if (end_sent_ && end.clean())
      how_ = trace::TraceEnd::ended;
    else
      how_ = trace::TraceEnd::exited;
    if (!failure.empty())
      failure_ = failure;
    else if (!process_.uncaught_exception().empty())
      failure_ = "raised " + process_.uncaught_exception() + " (" + end.describe() + ") after " +
                 std::to_string(step_) + " steps";
    else if (end.signaled)
      failure_ = "crashed with " + end.describe();
    else if (end_sent_ && !end.clean())
      failure_ = "ended with " + end.describe();
    else if (!end_sent_)
      failure_ =
          "exited by itself with " + end.describe() + " after " + std::to_string(step_) + " steps";
  }

  std::string stuck_report(const std::string& what) const {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.3f", simulated_ms_ / 1000.0);
    char allowance[64];
    std::snprintf(allowance, sizeof allowance, "%g", options_.step_timeout);
    return what + " within " + allowance + " s of wall time (at " + seconds +
           " s simulated); it was killed";
  }

  std::chrono::duration<double> step_allowance() const {
    return std::chrono::duration<double>(options_.step_timeout);
  }

  const Scenario& scenario_;
  ScriptedWorld world_;
  host::ControllerProcess& process_;
  trace::TraceWriter& trace_;
  host::Console& console_;
  const ScriptOptions& options_;
  int step_ = 0;
  std::int64_t simulated_ms_ = 0;
  bool end_sent_ = false;
  bool ending_ = false;
  trace::TraceEnd how_ = trace::TraceEnd::exited;
  host::ProcessEnd end_;
  std::string failure_;
};

}  // namespace

ScriptResult run_scenario(const Scenario& scenario, const host::ProgramLocations& locations,
                          trace::TraceWriter& trace, host::Console& console,
                          const ScriptOptions& options) {
  ScriptedWorld world(scenario);
  const std::filesystem::path folder =
      scenario.folder.empty() ? std::filesystem::path(".") : scenario.folder;
  host::FoundProgram found = host::find_program(locations, scenario.program, folder);
  if (!found) throw host::LaunchError(found.problem(scenario.program));
  host::LaunchSettings launch =
      host::launch_settings(found, scenario.program, scenario.robot_name,
                            scenario.working_directory.value_or(std::filesystem::path()), folder);
  launch.arguments = scenario.arguments;
  launch.hello.every_device_exists = !scenario.devices.has_value();
  if (scenario.devices) launch.hello.devices = *scenario.devices;
  launch.hello.lasers = scenario.lasers();
  launch.hello.initial = world.state(0);
  launch.hello.spin_microseconds = host::spin_allowance(1);
  launch.hello.speed_unit = scenario.speed_unit;

  host::ControllerProcess process(launch);
  return ScriptedRun(scenario, process, trace, console, options).run();
}

}  // namespace arena::script
