// What varies a run of a world without editing its file: the seed of everything random in it
// (sensor noise, the random layout of copies that have no seed of their own), the engine that
// steps its physics (`--engine`, over the world's own custom text "engine"), and binding keys set
// from the command line (`--set ROBOT.KEY=VALUE`, `--set ROBOT.DEVICE.KEY=VALUE`,
// `--set copies:ROBOT.KEY=VALUE`), which override or add keys of the robot's, the device's or the
// copies text's custom text before it is read, so that they are checked exactly as the file's own
// keys are. ROBOT may be a robot that a copies text copies: the setting reaches every copy.

#ifndef ARENA_WORLD_LOADING_WORLD_PARAMETERS_H
#define ARENA_WORLD_LOADING_WORLD_PARAMETERS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arena::world {

// The seed of a run that is given none: runs stay reproducible without one.
inline constexpr std::uint64_t default_seed = 1;

// One --set: key of the binding of owner ("ROBOT", "ROBOT.DEVICE" or "copies:ROBOT") is value. An
// empty value removes the key, so that its default applies.
struct BindingOverride {
  std::string setting;  // as given, for messages: "ant.speed_unit=0.2"
  std::string owner;
  std::string key;
  std::string value;
};

// Reads ROBOT.KEY=VALUE, ROBOT.DEVICE.KEY=VALUE or copies:ROBOT.KEY=VALUE (the key is what follows
// the last '.' before the first '='; a key or value holds no space). Returns the problem, empty
// when setting is one.
std::string parse_binding_override(const std::string& setting, BindingOverride& override_out);

// Which engine steps a world's physics (engine_choice.h).
enum class Engine { mujoco, box2d };

struct WorldParameters {
  std::uint64_t seed = default_seed;
  std::optional<Engine> engine;            // --engine; unset: the world's own choice
  std::vector<BindingOverride> overrides;  // in the order given; a later one wins
};

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_WORLD_PARAMETERS_H
