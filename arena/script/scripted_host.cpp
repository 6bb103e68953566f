#include "scripted_host.h"

#include <map>

#include "arena/host/controller_process.h"
#include "trace_writer.h"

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
    } else if (call.operation == Operation::supervisor_field_set) {
      auto node = static_cast<std::uint32_t>(std::get<std::int64_t>(call.arguments.at(0)));
      auto mask = std::get<std::int64_t>(call.arguments.at(1));
      const auto& values = std::get<std::vector<float>>(call.arguments.at(2));
      auto name = node_names_.find(node);
      if (name == node_names_.end()) return;
      auto pose = poses_.find(name->second);
      if (pose == poses_.end()) return;  // setting a node that matched nothing changes nothing
      std::size_t slot = 0;
      for (int field = 0; field < 7 && slot < values.size(); ++field)
        if (mask & (1 << field)) pose->second[field] = values[slot++];
    }
  }

  link::StepState state(int step) const {
    link::StepState state;
    state.step = static_cast<std::uint32_t>(step);
    for (const auto& [device, values] : scenario_.readings)
      state.readings.emplace_back(device, scenario_.reading(device, step));
    for (const auto& [receiver, list] : scenario_.messages)
      if (const std::string* bytes = scenario_.message(receiver, step))
        state.messages.emplace_back(receiver, *bytes);
    for (const auto& [node, name] : node_names_) {
      link::NodeState node_state;
      node_state.node = node;
      auto pose = poses_.find(name);
      node_state.found = pose != poses_.end();
      if (node_state.found) node_state.pose = pose->second;
      state.nodes.push_back(node_state);
    }
    return state;
  }

 private:
  const Scenario& scenario_;
  std::map<std::uint32_t, std::string> node_names_;
  std::map<std::string, std::array<float, 7>> poses_ = scenario_.nodes;
};

}  // namespace

ScriptResult run_scenario(const Scenario& scenario, const ProgramLocations& locations,
                          std::ostream& trace, host::Console& console) {
  ScriptedWorld world(scenario);
  host::LaunchSpec launch;
  launch.executable = locations.executables / scenario.program / scenario.program;
  launch.working_directory =
      scenario.working_directory.value_or(locations.sources / scenario.program);
  launch.hello.robot_name = scenario.robot_name;
  launch.hello.every_device_exists = !scenario.devices.has_value();
  if (scenario.devices) launch.hello.devices = *scenario.devices;
  launch.hello.initial = world.state(0);

  host::ControllerProcess process(launch);
  TraceWriter writer(trace);
  ScriptResult result;
  int step = 0;
  bool end_sent = false;
  for (;;) {
    std::optional<host::ControllerMessage> message;
    try {
      message = process.receive();
    } catch (const link::WireError& error) {
      result.failure = std::string("broke the link: ") + error.what();
      process.kill();
      break;
    }
    if (!message) break;
    for (const link::Call& call : message->calls) {
      world.observe(call);
      writer.call(step, call);
      if (call.operation == link::Operation::robot_console_print)
        console.print(scenario.robot_name, std::get<std::string>(call.arguments.at(0)));
    }
    if (!message->is_step) continue;  // final calls; the link closes next
    if (step == scenario.steps) {
      result.peak_resident_kib = process.peak_resident_kib();
      process.send_end();
      end_sent = true;
    } else {
      ++step;
      process.send_state(world.state(step));
    }
  }
  console.flush();
  host::ProcessEnd end = process.wait();
  writer.end(step, end_sent, end);
  result.ended_by_host = end_sent && !end.signaled && end.status == 0;
  if (!result.ended_by_host && result.failure.empty()) {
    if (end.signaled)
      result.failure = "crashed with " + end.describe();
    else if (end_sent)
      result.failure = "ended with " + end.describe();
    else
      result.failure =
          "exited by itself with " + end.describe() + " after " + std::to_string(step) + " steps";
  }
  return result;
}

}  // namespace arena::script
