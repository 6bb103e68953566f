#include "robot_panel.h"

#include <fmt/format.h>

#include <type_traits>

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

// A served value in a line: a reading whole, a number to the millimetre or milliradian, a GPS
// matrix by its position, three numbers each.
std::string shown_value(const link::ServedValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::uint16_t>)
          return std::to_string(held);
        else if constexpr (std::is_same_v<T, float>)
          return fmt::format("{:.3f}", held);
        else if constexpr (std::is_same_v<T, std::array<float, 16>>)
          return fmt::format("{:.3f} {:.3f} {:.3f}", held[3], held[7], held[11]);
        else if constexpr (std::is_same_v<T, std::array<double, 3>>)
          return fmt::format("{:.3f} {:.3f} {:.3f}", held[0], held[1], held[2]);
        else
          return fmt::format("{} numbers", held.size());
      },
      value);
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
  const std::string* last_device = nullptr;
  for (const link::DeviceValue& served : watch.served.values) {
    // A scan comes only with the steps that take one: its line would come and go.
    if (served.what == link::Served::ranges) continue;
    // A device's second value (a gripper's resistivity beside its position) says what it is.
    std::string name = served.device;
    if (last_device && *last_device == served.device)
      name += " " + std::string(link::served_name(served.what));
    last_device = &served.device;
    if (room()) line(names, values, name, shown_value(served.value));
  }
  for (const auto& [name, bytes] : watch.served.messages)
    if (room()) line(names, values, name, fmt::format("{} bytes", bytes.size()));
  if (shown > most_readings)
    line(names, values, "...", fmt::format("{} more", shown - most_readings));
}

}  // namespace arena::view
