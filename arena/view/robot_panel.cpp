/*
 * Turns the state of a run into the two text columns of a viewer panel, names and values, which
 * match line for line. Console text and served states are first folded into a RobotWatch, and
 * robot_panel later reads that watch together with the world. A followed robot's lines are
 * gathered as a head and readings, and fit_panel squeezes only the readings when space is short.
 * The panel for no followed robot works from the world alone and falls back from a list to totals.
 */
#include "robot_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>

namespace arena::view {
namespace {

// A served value in a line: a reading whole, a number to the millimetre or milliradian, a GPS
// matrix by its position, three numbers each.
std::string shown_value(const link::ServedValue& value) {
  // The last branch takes whatever else the value can hold, so a type added to ServedValue must
  // have size() or a branch of its own. In the 16-number matrix, indices 3, 7 and 11 are the last
  // column of a row-major 4x4, its translation.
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

// A laser's nearest range in its last scan and the bearing of that ray: degrees counter-clockwise
// from the laser's x axis, as its rays lie (Device::rays).
std::string nearest_in_scan(const world::Device* laser, const std::vector<float>& scan) {
  if (scan.empty()) return "no scan";
  // Among equal ranges the first ray wins.
  std::size_t nearest = std::min_element(scan.begin(), scan.end()) - scan.begin();
  std::string at;
  // The bearing is left out, and the range still shown, when there is no device, it has no rays,
  // or the scan has more entries than there are directions.
  if (std::optional<world::SensorRays> rays = laser ? laser->rays() : std::nullopt;
      rays && nearest < rays->directions.size()) {
    const auto& direction = rays->directions[nearest];
    // A ray along (0, 1) gives 90 deg and one along (0, -1) gives -90 deg.
    at = fmt::format(" at {:.0f} deg",
                     std::atan2(direction[1], direction[0]) * 180 / std::numbers::pi);
  }
  return fmt::format("{:.3f} m{}", scan[nearest], at);
}

// The pointer stays owned by the binding; null means no device has that name, which
// nearest_in_scan accepts.
const world::Device* device_named(const world::RobotBinding& robot, const std::string& name) {
  for (const auto& device : robot.devices)
    if (device->name() == name) return device.get();
  return nullptr;
}

void write(const std::vector<PanelLine>& lines, std::string& names, std::string& values) {
  for (const PanelLine& line : lines) {
    names += line.name + "\n";
    values += line.value + "\n";
  }
}

}  // namespace

void add_console_text(RobotWatch& watch, const std::string& text, std::size_t keep) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    // With "ab" waiting, the text "c\nd\ne" adds the lines "abc" and "d" and leaves "e" waiting.
    // Clearing partial here keeps "ab" from being put before "d" too.
    watch.lines.push_back(watch.partial + text.substr(start, end - start));
    watch.partial.clear();
    while (watch.lines.size() > keep) watch.lines.pop_front();
  }
  watch.partial += text.substr(start);
}

void take_served(RobotWatch& watch, const link::StepState& state) {
  // The served state is replaced whole, while scans are overwritten only for devices that have one
  // in this state, so an older scan outlives steps without one.
  watch.served = state;
  for (const link::DeviceValue& served : state.values)
    if (served.what == link::Served::ranges)
      if (const auto* ranges = std::get_if<std::vector<float>>(&served.value))
        watch.scans[served.device] = *ranges;
}

std::vector<PanelLine> fit_panel(std::vector<PanelLine> head,
                                 const std::vector<PanelLine>& readings, int max_lines) {
  // The size is cast to int so that a head longer than max_lines gives a negative number rather
  // than a huge unsigned one; the floor of 1 then keeps the next line from dividing by zero.
  std::size_t room = std::max<int>(1, max_lines - static_cast<int>(head.size()));
  // Division rounded up: 11 readings in 4 lines of room give (11 + 3) / 4 = 3 to a line, so lines
  // of 3, 3, 3 and 2. No readings give 0, which takes the plain path below.
  std::size_t per_line = (readings.size() + room - 1) / room;
  if (per_line <= 1) {
    head.insert(head.end(), readings.begin(), readings.end());
    return head;
  }
  for (std::size_t first = 0; first < readings.size(); first += per_line) {
    std::size_t last = std::min(first + per_line, readings.size()) - 1;
    PanelLine line{readings[first].name + " .. " + readings[last].name, ""};
    for (std::size_t k = first; k <= last; ++k)
      line.value += (k > first ? "  " : "") + readings[k].value;
    head.push_back(std::move(line));
  }
  return head;
}

void robot_panel(const world::World& world, int robot, const RobotWatch& watch, int max_lines,
                 std::string& names, std::string& values) {
  const world::RobotBinding& binding = world.robot(robot);
  const world::RobotRuntime& runtime = world.runtime(robot);
  std::vector<PanelLine> head = {
      {"robot", binding.name},
      {"program", binding.program},
      {"steps", runtime.controller_failed ? world::steps_label(runtime)
                                          : std::to_string(runtime.steps) +
                                                (runtime.controller_ended ? " (stopped)" : "")},
      {"wheels", fmt::format("{} {}", runtime.left_speed, runtime.right_speed)}};
  if (world.robot_count() > 1)
    head.insert(head.begin(), {"of robots", std::to_string(world.robot_count())});
  std::vector<PanelLine> readings;
  const std::string* last_device = nullptr;
  for (const link::DeviceValue& served : watch.served.values) {
    // A scan comes only with the steps that take one: its nearest range stands for it below.
    if (served.what == link::Served::ranges) continue;
    // A device's second value (a gripper's resistivity beside its position) says what it is.
    std::string name = served.device;
    if (last_device && *last_device == served.device)
      name += " " + std::string(link::served_name(served.what));
    // Points into watch.served, not at the local name, so it is still valid in the next pass. Only
    // neighbouring values are compared, so a device's values must be served next to each other to
    // be told apart.
    last_device = &served.device;
    readings.push_back({name, shown_value(served.value)});
  }
  // Scan lines join the head, so they are never merged, and each one leaves a line less for the
  // readings.
  for (const auto& [device, scan] : watch.scans)
    head.push_back({device + " nearest", nearest_in_scan(device_named(binding, device), scan)});
  for (const auto& [name, bytes] : watch.served.messages)
    readings.push_back({name, fmt::format("{} bytes", bytes.size())});
  write(fit_panel(std::move(head), readings, max_lines), names, values);
}

void robots_panel(const world::World& world, double measured_speed, int max_lines,
                  std::string& names, std::string& values) {
  std::vector<int> shown;
  for (int robot = 0; robot < world.robot_count(); ++robot)
    if (world.robot(robot).body >= 0) shown.push_back(robot);
  // Both columns stay untouched here, and the code below can rely on shown.front().
  if (shown.empty()) return;
  // A line each, a blank one and the hint.
  if (static_cast<int>(shown.size()) + 2 <= max_lines) {
    for (int robot : shown) {
      names += world.robot(robot).name + "\n";
      values += world::steps_label(world.runtime(robot)) + "\n";
    }
    // The leading "\n" makes the blank line, and both columns need it to stay level.
    names += "\nTab, click\n";
    values += "\nfollow a robot\n";
    return;
  }
  std::int64_t fewest = world.runtime(shown.front()).steps, most = fewest;
  int stopped = 0, failed = 0;
  for (int robot : shown) {
    const world::RobotRuntime& runtime = world.runtime(robot);
    fewest = std::min(fewest, runtime.steps);
    most = std::max(most, runtime.steps);
    // A robot that failed counts as failed only, even if its controller has also ended, so the two
    // counts never overlap.
    stopped += runtime.controller_ended && !runtime.controller_failed;
    failed += runtime.controller_failed;
  }
  std::vector<PanelLine> lines = {
      {"robots", std::to_string(shown.size())},
      {"steps", fewest == most ? std::to_string(most) : fmt::format("{} .. {}", fewest, most)},
      {"speed", fmt::format("x{:.2f}", measured_speed)}};
  if (stopped > 0) lines.push_back({"stopped", std::to_string(stopped)});
  if (failed > 0) lines.push_back({"failed", std::to_string(failed)});
  lines.push_back({"Tab, click", "follow one"});
  // Cuts from the end and never adds lines, so the hint goes first: with all six lines and
  // max_lines 4, robots, steps, speed and stopped remain. At least one line is kept.
  lines.resize(std::min<std::size_t>(lines.size(), std::max(max_lines, 1)));
  write(lines, names, values);
}

}  // namespace arena::view
