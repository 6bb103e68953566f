// Scenarios: any bytes either make a scenario whose steps can be served or fail with a
// ScenarioError that names what is wrong.

#include <cstddef>
#include <cstdint>
#include <string>

#include "arena/script/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  arena::script::Scenario scenario;
  try {
    scenario = arena::script::parse_scenario(text, "fuzz.json", "/nonexistent");
  } catch (const arena::script::ScenarioError&) {
    return 0;
  }
  if (scenario.steps < 0) __builtin_trap();
  // Serve the first steps as the scripted host does; a receiver has one message per step at most.
  for (int step = 0; step <= 8; ++step) {
    for (const auto& [field, devices] : scenario.values)
      for (const auto& [device, values] : devices) scenario.value(field, device, step);
    for (const auto& [receiver, list] : scenario.messages) {
      int waiting = 0;
      for (const arena::script::ScriptedMessage& message : list) waiting += message.step == step;
      if (waiting > 1) __builtin_trap();
      scenario.message(receiver, step);
    }
  }
  return 0;
}
