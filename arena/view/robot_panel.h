// What the viewer shows of the robot it follows: its name, program, control steps, wheel speeds,
// what its controller was served last (each device value but a scan, and messages) and the
// last lines it printed.

#ifndef ARENA_VIEW_ROBOT_PANEL_H
#define ARENA_VIEW_ROBOT_PANEL_H

#include <cstddef>
#include <deque>
#include <string>

#include "arena/world/world.h"
#include "link/wire.h"

namespace arena::view {

// What the viewer keeps of a robot as the run goes.
struct RobotWatch {
  std::deque<std::string> lines;  // the last lines it printed, oldest first
  std::string partial;            // a line printed up to here, its "\n" still to come
  link::StepState served;         // what its controller was served last
};

inline constexpr std::size_t kept_console_lines = 6;

// Takes text that the robot printed: every line it ends joins the kept lines (the oldest leave
// beyond keep); what follows the last "\n" waits for the rest of its line.
void add_console_text(RobotWatch& watch, const std::string& text,
                      std::size_t keep = kept_console_lines);

// The panel of the robot: names in one column, values in the other, a line each.
void robot_panel(const world::World& world, int robot, const RobotWatch& watch, std::string& names,
                 std::string& values);

}  // namespace arena::view

#endif  // ARENA_VIEW_ROBOT_PANEL_H
