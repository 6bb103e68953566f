// The names of the fields of a recording line (docs/recording.md) that the run itself writes,
// shared by the writer and every reader of the recording. A device kind names its own field.

#ifndef ARENA_WORLD_OUTPUTS_RECORDING_FIELDS_H
#define ARENA_WORLD_OUTPUTS_RECORDING_FIELDS_H

namespace arena::recording_field {

inline constexpr const char* time = "time";
inline constexpr const char* robot = "robot";
inline constexpr const char* step = "step";
inline constexpr const char* x = "x";
inline constexpr const char* y = "y";
inline constexpr const char* z = "z";
inline constexpr const char* yaw = "yaw";
inline constexpr const char* tilt = "tilt";
inline constexpr const char* wheels = "wheels";
inline constexpr const char* bodies = "bodies";
inline constexpr const char* poses = "poses";
inline constexpr const char* ray_lengths = "ray_lengths";
inline constexpr const char* console = "console";
inline constexpr const char* contacts = "contacts";
inline constexpr const char* stopped = "stopped";
inline constexpr const char* end = "end";

}  // namespace arena::recording_field

#endif  // ARENA_WORLD_OUTPUTS_RECORDING_FIELDS_H
