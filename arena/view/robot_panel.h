// What the viewer shows of the robots: of the robot it follows, its name, program, control steps,
// wheel speeds, what its controller was served last (each device's latest value, a laser's
// nearest range and its bearing, and messages) and the last lines it printed; of a crowd too
// large to list, how many, their steps and their speed. Every panel keeps to the lines the window
// has room for.

#ifndef ARENA_VIEW_ROBOT_PANEL_H
#define ARENA_VIEW_ROBOT_PANEL_H

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "arena/world/world.h"
#include "link/wire.h"

namespace arena::view {

// What the viewer keeps of a robot as the run goes.
struct RobotWatch {
  std::deque<std::string> lines;  // the last lines it printed, oldest first
  std::string partial;            // a line printed up to here, its "\n" still to come
  link::StepState served;         // what its controller was served last
  // Each laser's last scan, by device: a scan comes only with the steps that take one.
  std::map<std::string, std::vector<float>> scans;
};

inline constexpr std::size_t kept_console_lines = 6;

// Takes text that the robot printed: every line it ends joins the kept lines (the oldest leave
// beyond keep); what follows the last "\n" waits for the rest of its line.
void add_console_text(RobotWatch& watch, const std::string& text,
                      std::size_t keep = kept_console_lines);

// Takes the state its controller is served now (and keeps each scan in it).
void take_served(RobotWatch& watch, const link::StepState& state);

// A line of a panel: a name in one column, its value in the other.
struct PanelLine {
  std::string name, value;
};

// The head lines, then the readings, in at most max_lines lines: when the readings are too many
// for a line each, consecutive ones share a line ("ds0 .. ds3" beside their values, two spaces
// apart), as few to a line as fit; the head keeps its lines.
std::vector<PanelLine> fit_panel(std::vector<PanelLine> head,
                                 const std::vector<PanelLine>& readings, int max_lines);

// The panel of the robot in at most max_lines lines: names in one column, values in the other, a
// line each ("\n" after each).
void robot_panel(const world::World& world, int robot, const RobotWatch& watch, int max_lines,
                 std::string& names, std::string& values);

// The robots' panel when none is followed: each robot and its steps when they fit in max_lines
// lines with the hint to follow one, else how many there are, their fewest and most steps, how
// many stopped or failed, and the run's speed (measured, times real time).
void robots_panel(const world::World& world, double measured_speed, int max_lines,
                  std::string& names, std::string& values);

}  // namespace arena::view

#endif  // ARENA_VIEW_ROBOT_PANEL_H
