// A scenario: one program, the readings and messages it is served step by step, and its scene.

#ifndef ARENA_SCRIPT_SCENARIO_H
#define ARENA_SCRIPT_SCENARIO_H

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/wire.h"

namespace arena::script {

struct ScriptedMessage {
  int step = 0;  // the step during which it waits: its own, or later behind earlier messages
  std::string bytes;
  std::size_t listed_at = 0;  // its place in the scenario's list for its receiver
};

struct Scenario {
  std::string program;
  std::string robot_name = "robot";
  // Radians per second of wheel speed per speed unit, told to the program as a world's robot
  // binding tells it (a binding that takes rad/s divides by it); the trace shows speed units.
  double speed_unit = 1.0;
  std::vector<std::string> arguments;  // the program's command line after its name
  int steps = 0;
  std::optional<std::vector<std::string>> devices;  // absent: every name is a device
  // A field of device values (scenario_devices.h: "readings", "gps", ...) -> device name -> its
  // value per step, of the field's shape; the last holds for later steps.
  std::map<std::string, std::map<std::string, std::vector<link::ServedValue>>> values;
  std::map<std::string, std::vector<ScriptedMessage>> messages;  // receiver name -> messages
  std::map<std::string, std::array<float, 7>> nodes;             // DEF name -> pose
  // DEF name -> pose per step, the last holding for later steps; such a node follows its list.
  std::map<std::string, std::vector<std::array<float, 7>>> node_poses;
  std::optional<std::filesystem::path> working_directory;
  // The scenario file's folder: where a program without a folder of its own (a world's helper)
  // runs when no cwd is given.
  std::filesystem::path folder;

  // The device's value of the field during step; the field and device are the scenario's.
  const link::ServedValue& value(const std::string& field, const std::string& device,
                                 int step) const;
  const std::string* message(const std::string& receiver, int step) const;
  // The lasers that the scenario names, with their shapes: the ray count of the first scan (0
  // without one), and the field of view and range limits given (0 where not).
  std::vector<link::LaserShape> lasers() const;
  // The listed pose of a node that follows a list, or nullptr.
  const std::array<float, 7>* node_pose(const std::string& name, int step) const;
};

// A scenario that cannot be used; the message names the file and the field.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Scenario parse_scenario(const std::string& json_text, const std::string& source_name,
                        const std::filesystem::path& base_directory);
Scenario load_scenario(const std::filesystem::path& file);

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCENARIO_H
