#include "robot_panel.h"

#include <fmt/format.h>

namespace arena::view {
namespace {

// A robot with many sensors (sixteen distance sensors, 21 servos) shows its first ones; the
// window has room for so many lines beside the rest.
constexpr std::size_t most_readings = 24;

void line(std::string& names, std::string& values, const std::string& name,
          const std::string& value) {
  names += name + "\n";
  values += value + "\n";
}

}  // namespace

void add_console_text(RobotWatch& watch, const std::string& text, std::size_t keep) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    watch.lines.push_back(watch.partial + text.substr(start, end - start));
    watch.partial.clear();
    while (watch.lines.size() > keep) watch.lines.pop_front();
  }
  watch.partial += text.substr(start);
}

void robot_panel(const world::World& world, int robot, const RobotWatch& watch, std::string& names,
                 std::string& values) {
  const world::RobotBinding& binding = world.robot(robot);
  const world::RobotRuntime& runtime = world.runtime(robot);
  line(names, values, "robot", binding.name);
  line(names, values, "program", binding.program);
  line(names, values, "steps",
       runtime.controller_failed
           ? world::steps_label(runtime)
           : std::to_string(runtime.steps) + (runtime.controller_ended ? " (stopped)" : ""));
  line(names, values, "wheels", fmt::format("{} {}", runtime.left_speed, runtime.right_speed));
  std::size_t shown = 0;
  auto room = [&] { return shown++ < most_readings; };
  for (const auto& [name, reading] : watch.served.readings)
    if (room()) line(names, values, name, std::to_string(reading));
  for (const auto& [name, position] : watch.served.positions)
    if (room()) line(names, values, name, fmt::format("{:.3f}", position));
  for (const auto& [name, matrix] : watch.served.gps)
    if (room())
      line(names, values, name,
           fmt::format("{:.3f} {:.3f} {:.3f}", matrix[3], matrix[7], matrix[11]));
  for (const auto& [name, vector] : watch.served.vectors)
    if (room())
      line(names, values, name,
           fmt::format("{:.3f} {:.3f} {:.3f}", vector[0], vector[1], vector[2]));
  for (const auto& [name, bytes] : watch.served.messages)
    if (room()) line(names, values, name, fmt::format("{} bytes", bytes.size()));
  if (shown > most_readings)
    line(names, values, "...", fmt::format("{} more", shown - most_readings));
}

}  // namespace arena::view
