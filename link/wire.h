// The link between a controller process and the arena host: framing, operation codes and the
// byte encoding of values. Both sides include this; it depends on the standard library only.
//
// A frame is a 32-bit little-endian length (of what follows), one byte of FrameType, then the
// payload. All numbers are little-endian.
//
//   host -> controller   hello    version, robot name, devices and the fixed shapes of some
//                                 (cameras, lasers), the state of step 0
//                        state    the state of the next step (device values, messages, nodes)
//                        end      the host ends the controller: run the die function, send final
//   controller -> host   step     milliseconds, then the calls made since the last step
//                        final    the calls made since the last step, sent as the process ends

#ifndef ARENA_LINK_WIRE_H
#define ARENA_LINK_WIRE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "operations.h"

namespace arena::link {

inline constexpr std::uint32_t protocol_version = 9;

// The environment variable that carries the controller's end of the link (a file descriptor).
inline constexpr const char* link_fd_variable = "ARENA_LINK_FD";

enum class FrameType : std::uint8_t { hello = 1, state = 2, end = 3, step = 4, final = 5 };

// Every operation of the Controller interface; the codes are on the wire (see operations.h).
enum class Operation : std::uint8_t {
#define ARENA_OPERATION_ENUM(name, ...) name,
  ARENA_OPERATIONS(ARENA_OPERATION_ENUM)
#undef ARENA_OPERATION_ENUM
      count_  // not an operation
};

std::string_view operation_name(Operation operation);

// A value as it crosses the link: integers, 32- and 64-bit floats, texts and float lists.
using Value = std::variant<std::int64_t, float, double, std::string, std::vector<float>>;

// One call that a controller made, with its arguments and (where it has one) its result.
struct Call {
  Operation operation{};
  bool internal = false;  // made by the library on its own, not by the program
  std::vector<Value> arguments;
  std::optional<Value> result;
  // Bytes that the call carried: what emitter_send sent, what receiver_get_buffer and
  // gps_get_matrix and laser_get_ranges handed the program, the poses that arrived for the step
  // that robot_step ends.
  std::optional<std::string> data;
};

// The operations whose calls may carry data.
bool carries_data(Operation operation);

// What a device serves its controller for a step, by what it is. Each has one shape on the link,
// an alternative of ServedValue (shape_of), and the getters that hand it to the program are marked
// with its name in operations.h.
enum class Served : std::uint8_t {
  reading,      // a sensor's reading, 0 to 65535: std::uint16_t
  position,     // a servo's, a gripper's or a position sensor's position: float
  resistivity,  // what a gripper holds: float
  matrix,       // a GPS's pose, 4 x 4 row-major: 16 floats
  ranges,       // a laser's scan, metres, one per ray: a list of floats
  vector,       // three numbers (roll, pitch and yaw; or x, y and z): 3 doubles
  count_        // not a value
};

using ServedValue = std::variant<std::uint16_t, float, std::array<float, 16>, std::vector<float>,
                                 std::array<double, 3>>;

std::string_view served_name(Served what);
// The alternative of ServedValue that a value of what holds.
std::size_t shape_of(Served what);

// The operation of a name, as operations.h writes it; nullopt for none.
std::optional<Operation> operation_named(std::string_view name);

// What a getter hands the program of a device's served values (its mark in operations.h), or
// nullopt. A getter of a matrix, ranges or a vector carries them as data, little-endian: 16
// floats, one float per range, 3 doubles.
std::optional<Served> served_read_by(Operation operation);

// A pose that a supervisor asked for with supervisor_field_get and that the library wrote into the
// program's memory as a step began: the fields of the mask, in field order.
struct ArrivedPose {
  std::uint32_t node = 0;
  int mask = 0;
  std::vector<float> values;
};

// The data of a robot_step call: the poses that arrived as the step it ends began.
std::string encode_arrived_poses(const std::vector<ArrivedPose>& poses);
std::vector<ArrivedPose> decode_arrived_poses(std::string_view data);  // throws WireError

// The world as a controller sees it during one step.
struct NodeState {
  std::uint32_t node = 0;  // the controller's node number, 1, 2, ...
  bool found = false;
  std::array<float, 7> pose{};
};

// One value that a device serves for a step.
struct DeviceValue {
  std::string device;
  Served what{};
  ServedValue value;  // of the shape of what
  bool operator==(const DeviceValue&) const = default;
};

// Cameras. A robot's cameras and their sizes are told in the greeting, so that a program knows
// them before its first image; an image travels in a step's state only when the camera took a new
// one for that step (RGB bytes, rows from the top down, width x height x 3 of them).
struct CameraShape {
  std::string name;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct CameraImage {
  std::string name;
  std::string pixels;
};

// Lasers. A robot's lasers and their fixed shapes are told in the greeting: the ray count, the
// field of view (radians) and the range limits (metres). Until its first scan a laser reads
// max_range on every ray; a scan travels in a step's state only when the laser took a new one.
struct LaserShape {
  std::string name;
  std::uint32_t rays = 0;
  float field_of_view = 0;
  float min_range = 0;
  float max_range = 0;
};

struct StepState {
  std::uint32_t step = 0;
  std::vector<DeviceValue> values;                            // what the devices serve
  std::vector<std::pair<std::string, std::string>> messages;  // receiver name -> bytes
  std::vector<NodeState> nodes;
  std::vector<CameraImage> images;  // cameras that took a new image for this step

  void serve(std::string device, Served what, ServedValue value) {
    values.push_back({std::move(device), what, std::move(value)});
  }
};

struct Hello {
  std::uint32_t version = protocol_version;
  std::string robot_name;
  bool every_device_exists = false;  // when true, any name is a device
  // The longest the controller may spin waiting for its next step (0: it blocks at once): the host
  // allows it when the machine has a core to spare for it.
  std::uint32_t spin_microseconds = 0;
  // Radians per second of wheel speed per program speed unit (the world's speed_unit): what a
  // binding that takes wheel speeds in rad/s divides by.
  double speed_unit = 1.0;
  std::vector<std::string> devices;
  std::vector<CameraShape> cameras;
  std::vector<LaserShape> lasers;
  StepState initial;
};

// Thrown on a frame that cannot be decoded.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends encoded values to a byte string.
class Writer {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void u16(std::uint16_t value);
  void u32(std::uint32_t value);
  void i64(std::int64_t value);
  void f32(float value);
  void f64(double value);
  void text(std::string_view value);  // u32 length, then the bytes
  void value(const Value& value);
  void call(const Call& call);
  void step_state(const StepState& state);
  void device_value(const DeviceValue& served);
  void camera_shapes(const std::vector<CameraShape>& cameras);
  void camera_images(const std::vector<CameraImage>& images);
  void laser_shapes(const std::vector<LaserShape>& lasers);

  std::string& bytes() { return bytes_; }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

// Reads encoded values from a byte range; throws WireError past its end, and on a call whose
// arguments or result are not of the kinds its operation has.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  std::int64_t i64();
  float f32();
  double f64();
  std::string text();
  Value value();
  Call call();
  StepState step_state();
  DeviceValue device_value();
  std::vector<CameraShape> camera_shapes();
  std::vector<CameraImage> camera_images();
  std::vector<LaserShape> laser_shapes();
  bool at_end() const { return position_ == bytes_.size(); }

 private:
  std::string_view take(std::size_t count);
  static void check_shape(const Call& call);
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// Frames: a header of length and type in front of a payload.
std::string frame(FrameType type, std::string_view payload);
inline constexpr std::size_t frame_header_size = 5;
// The longest frame either side accepts (its length field: type and payload), 64 MiB: no step of a
// controller sends anything near it, and a peer that claims more is garbled, not merely large.
inline constexpr std::uint32_t largest_frame = 64u << 20;

// What one controller may hold or send, as both sides count it. The host checks every call
// against these as it arrives: a controller beyond them (a library of another make, or a program
// that writes its own frames) is stopped alone, and nothing it sends can make another robot's
// step state too large for a frame.
//
// The bytes of one emitted message: the library's emitter buffer (emitter_buffer_size).
inline constexpr std::size_t largest_message = 1024;
// Node handles that one controller may look up in a run. A handle stays valid for the whole run,
// so a program looks a node up once and keeps it; one that looks up the same node again and again
// would otherwise hold ever more memory on both sides of the link.
inline constexpr std::size_t node_handle_limit = 1u << 16;

std::string encode_hello(const Hello& hello);
Hello decode_hello(std::string_view payload);

}  // namespace arena::link

#endif  // ARENA_LINK_WIRE_H
