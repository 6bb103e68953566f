/*
 * Turns the link's values, calls, step states and greetings into bytes and back. Writer appends
 * fields to a string and Reader takes them from a byte range in the same order; no field names
 * travel, so a change to one half of a pair needs the same change in the other. Two compile-time
 * tables, one of operations and one of served values, give the names and shapes that both
 * directions check against. Reads go through Reader::take, which throws WireError when the bytes
 * run out. encode_hello and decode_hello build on these methods, and frame puts the header before
 * a finished payload.
 */
#include "wire.h"

#include <cstring>
#include <type_traits>

namespace arena::link {
namespace {

// The alternatives of ServedValue, by their place in it.
enum ServedShapeIndex : std::size_t {
  one_reading,
  one_number,
  sixteen_floats,
  float_list,
  three_doubles
};
// These checks tie the index names to ServedValue: reordering its alternatives stops the build,
// where otherwise the switches on shape_of would read and write the wrong type.
static_assert(std::is_same_v<std::variant_alternative_t<one_reading, ServedValue>, std::uint16_t>);
static_assert(std::is_same_v<std::variant_alternative_t<one_number, ServedValue>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<sixteen_floats, ServedValue>, std::array<float, 16>>);
static_assert(
    std::is_same_v<std::variant_alternative_t<float_list, ServedValue>, std::vector<float>>);
static_assert(
    std::is_same_v<std::variant_alternative_t<three_doubles, ServedValue>, std::array<double, 3>>);

// The values a device may serve, in the order of Served: each one's name (its mark in
// operations.h) and its shape, the alternative of ServedValue that holds it.
struct ServedShape {
  std::string_view name;
  std::size_t shape;
};

// A row's place is the number of its Served, which is also the byte sent for it, so rows must
// follow the enum. A missing row would still compile and leave the last entry with an empty name
// and shape 0, one_reading.
constexpr std::array<ServedShape, static_cast<std::size_t>(Served::count_)> served_shapes = {{
    {"reading", one_reading},
    {"position", one_number},
    {"resistivity", one_number},
    {"matrix", sixteen_floats},
    {"ranges", float_list},
    {"vector", three_doubles},
}};

// What an operation's mark in operations.h says: none, `data`, or the value its getter reads.
struct OperationMark {
  bool carries_data = false;
  std::optional<Served> reads;
};

// The mark after an operation's kinds: none, `data` or a served value's name. Any other stops the
// build. A getter of a value that is not a single number carries it as data.
consteval OperationMark operation_mark(std::string_view mark) {
  // The mark arrives as the text of the macro's extra arguments, which is empty for an operation
  // that has none.
  if (mark.empty()) return {};
  if (mark == "data") return {true, std::nullopt};
  // The row number becomes the Served. "position" gives {false, position}, since a single number
  // travels as the call's result; "matrix" gives {true, matrix}, since its 16 floats travel as
  // data.
  for (std::size_t i = 0; i < served_shapes.size(); ++i)
    if (mark == served_shapes[i].name)
      return {served_shapes[i].shape != one_reading && served_shapes[i].shape != one_number,
              static_cast<Served>(i)};
  // The function is consteval, so reaching this throw is a compile error and not an exception at
  // run time.
  throw "an operation's mark is `data`, a served value's name or nothing";
}

struct OperationShape {
  std::string_view name;
  std::string_view arguments;  // one kind letter per argument (see operations.h)
  std::string_view result;     // the result's kind letter, or empty
  OperationMark mark;
};

// Built from the same list as the Operation enum, so an operation's code is its index here. The
// fourth entry, robot_step, has code 3 and becomes {"robot_step", "i", "",
// operation_mark("data")}.
constexpr std::array<OperationShape, static_cast<std::size_t>(Operation::count_)> operations = {{
#define ARENA_OPERATION_SHAPE(name, arguments, result, ...) \
  {#name, arguments, result, operation_mark(#__VA_ARGS__)},
    ARENA_OPERATIONS(ARENA_OPERATION_SHAPE)
#undef ARENA_OPERATION_SHAPE
}};

// Value kinds on the wire, in the order of the Value alternatives.
enum class ValueKind : std::uint8_t { integer = 0, float32 = 1, float64 = 2, text = 3, floats = 4 };

// The kind letter of a value, as operations.h writes them: the alternatives of Value in order.
char kind_letter(const Value& value) {
  // The string must keep the order of Value's alternatives: index 0, a 64-bit integer, gives 'i',
  // and index 4, a float list, gives 'l'.
  return "ifdsl"[value.index()];
}

// Spells a list of values as operations.h does, so that check_shape can compare plain strings: an
// integer followed by a float gives "if".
std::string kinds_of(const std::vector<Value>& values) {
  std::string kinds;
  for (const Value& value : values) kinds.push_back(kind_letter(value));
  return kinds;
}

// Call flags.
constexpr std::uint8_t flag_internal = 1;
// These two bits tell the reader whether a result and data follow the arguments; an absent one
// takes no bytes at all.
constexpr std::uint8_t flag_result = 2;
constexpr std::uint8_t flag_data = 4;

// The width on the wire is sizeof(T), so the argument's type decides the format: callers must pass
// exactly the type that the reader will ask for.
template <typename T>
void append_raw(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));  // the link runs between processes of one little-endian host
  bytes.append(raw, sizeof(T));
}

// raw must hold at least sizeof(T) bytes, which the Reader methods ensure by taking that many.
// Copying with memcpy lets the value start at any offset, aligned or not.
template <typename T>
T read_raw(std::string_view raw) {
  T value;
  std::memcpy(&value, raw.data(), sizeof(T));
  return value;
}

}  // namespace

std::string_view operation_name(Operation operation) {
  auto index = static_cast<std::size_t>(operation);
  return index < operations.size() ? operations[index].name : "unknown";
}

// Compares whole names, case included, one after another; the index of the match is the
// operation's code.
std::optional<Operation> operation_named(std::string_view name) {
  for (std::size_t i = 0; i < operations.size(); ++i)
    if (operations[i].name == name) return static_cast<Operation>(i);
  return std::nullopt;
}

std::string_view served_name(Served what) {
  auto index = static_cast<std::size_t>(what);
  return index < served_shapes.size() ? served_shapes[index].name : "unknown";
}

// Throws std::out_of_range for a value outside the table, such as count_, so both device_value
// methods test the range before they call this.
std::size_t shape_of(Served what) {
  return served_shapes.at(static_cast<std::size_t>(what)).shape;
}

// The operation must be a real one, below count_: the index is used unchecked. Reader::call
// refuses larger codes before it makes an Operation of them.
std::optional<Served> served_read_by(Operation operation) {
  return operations[static_cast<std::size_t>(operation)].mark.reads;
}

void Writer::u16(std::uint16_t value) {
  append_raw(bytes_, value);
}
void Writer::u32(std::uint32_t value) {
  append_raw(bytes_, value);
}
void Writer::i64(std::int64_t value) {
  append_raw(bytes_, value);
}
void Writer::f32(float value) {
  append_raw(bytes_, value);
}
void Writer::f64(double value) {
  append_raw(bytes_, value);
}

void Writer::text(std::string_view value) {
  u32(static_cast<std::uint32_t>(value.size()));
  bytes_.append(value);
}

// The variant's index goes first as the kind byte, which works because ValueKind lists the
// alternatives in Value's order. An integer therefore takes 9 bytes, a 32-bit float 5.
void Writer::value(const Value& value) {
  u8(static_cast<std::uint8_t>(value.index()));
  switch (static_cast<ValueKind>(value.index())) {
    case ValueKind::integer:
      i64(std::get<std::int64_t>(value));
      break;
    case ValueKind::float32:
      f32(std::get<float>(value));
      break;
    case ValueKind::float64:
      f64(std::get<double>(value));
      break;
    case ValueKind::text:
      text(std::get<std::string>(value));
      break;
    case ValueKind::floats: {
      const auto& floats = std::get<std::vector<float>>(value);
      u32(static_cast<std::uint32_t>(floats.size()));
      for (float f : floats) f32(f);
      break;
    }
  }
}

// Layout: operation code, flags and argument count, one byte each, then the arguments, the result
// and the data. A servo_set_position call with its integer and float takes 3 + 9 + 5 = 17 bytes.
// The shape is not checked here but by the Reader at the other end.
void Writer::call(const Call& call) {
  u8(static_cast<std::uint8_t>(call.operation));
  // An internal call with a result and no data gets 1 | 2 = 3.
  u8((call.internal ? flag_internal : 0) | (call.result ? flag_result : 0) |
     (call.data ? flag_data : 0));
  u8(static_cast<std::uint8_t>(call.arguments.size()));
  for (const Value& argument : call.arguments) value(argument);
  if (call.result) value(*call.result);
  if (call.data) text(*call.data);
}

// The sections have no tags, so their order is the format and must match Reader::step_state. An
// empty list still writes its count: a state with nothing in it is the step number and four zero
// counts, 20 bytes.
void Writer::step_state(const StepState& state) {
  u32(state.step);
  u32(static_cast<std::uint32_t>(state.values.size()));
  for (const DeviceValue& served : state.values) device_value(served);
  u32(static_cast<std::uint32_t>(state.messages.size()));
  for (const auto& [name, message] : state.messages) {
    text(name);
    text(message);
  }
  u32(static_cast<std::uint32_t>(state.nodes.size()));
  for (const NodeState& node : state.nodes) {
    u32(node.node);
    // A node takes 33 bytes whether it was found or not: number 4, this flag 1 and seven pose
    // floats 28.
    u8(node.found ? 1 : 0);
    for (float f : node.pose) f32(f);
  }
  camera_images(state.images);
}

// A device's value: its name, what it is, then the value in its shape.
void Writer::device_value(const DeviceValue& served) {
  // The shape itself is not sent; the reader infers it from the kind byte, so a mismatch would
  // make it misread everything after. The range test comes first because shape_of throws on an
  // unknown kind, and both come before the first write, so a refused value leaves no partial bytes
  // behind.
  if (static_cast<std::size_t>(served.what) >= served_shapes.size() ||
      served.value.index() != shape_of(served.what))
    throw WireError("device '" + served.device + "': a " + std::string(served_name(served.what)) +
                    " value of another shape");
  text(served.device);
  u8(static_cast<std::uint8_t>(served.what));
  std::visit(
      [this](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::uint16_t>) {
          u16(value);
        } else if constexpr (std::is_same_v<T, float>) {
          f32(value);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
          // A scan's length varies from laser to laser, so its count goes ahead of the floats.
          u32(static_cast<std::uint32_t>(value.size()));
          for (float f : value) f32(f);
        } else {
          // The two fixed arrays are left, and their lengths are known to the reader, so no count
          // is written: 64 bytes for 16 floats, 24 for 3 doubles.
          for (auto number : value) {
            if constexpr (std::is_same_v<decltype(number), float>)
              f32(number);
            else
              f64(number);
          }
        }
      },
      served.value);
}

// Every read passes through here. position_ never exceeds the size, so the subtraction cannot
// wrap, whereas position_ + count might for a huge count. With 10 bytes and position_ at 8, a
// request for 4 finds 2 left and throws, leaving position_ as it was. The view returned points
// into the caller's bytes.
std::string_view Reader::take(std::size_t count) {
  if (bytes_.size() - position_ < count)
    throw WireError("link frame ends early: wanted " + std::to_string(count) + " more bytes at " +
                    std::to_string(position_) + " of " + std::to_string(bytes_.size()));
  std::string_view taken = bytes_.substr(position_, count);
  position_ += count;
  return taken;
}

std::uint8_t Reader::u8() {
  return read_raw<std::uint8_t>(take(1));
}
std::uint16_t Reader::u16() {
  return read_raw<std::uint16_t>(take(2));
}
std::uint32_t Reader::u32() {
  return read_raw<std::uint32_t>(take(4));
}
std::int64_t Reader::i64() {
  return read_raw<std::int64_t>(take(8));
}
float Reader::f32() {
  return read_raw<float>(take(4));
}
double Reader::f64() {
  return read_raw<double>(take(8));
}

// take compares the length with the bytes left before the string is built, so a false length
// throws without a large allocation.
std::string Reader::text() {
  std::uint32_t size = u32();
  return std::string(take(size));
}

Value Reader::value() {
  // Any byte may arrive here; one outside the enum matches no case and reaches the throw after the
  // switch.
  auto kind = static_cast<ValueKind>(u8());
  switch (kind) {
    case ValueKind::integer:
      return i64();
    case ValueKind::float32:
      return f32();
    case ValueKind::float64:
      return f64();
    case ValueKind::text:
      return text();
    case ValueKind::floats: {
      std::uint32_t count = u32();
      // Bounds the allocation by the size of the input before the vector is made. It is a coarse
      // test: in 100 bytes a count of 50 passes though it needs 200, and f32 then throws when the
      // bytes run out.
      if (count > bytes_.size()) throw WireError("float list longer than its frame");
      std::vector<float> floats(count);
      for (float& f : floats) f = f32();
      return floats;
    }
  }
  throw WireError("unknown value kind " + std::to_string(static_cast<int>(kind)));
}

Call Reader::call() {
  Call call;
  std::uint8_t code = u8();
  // Must come before the cast, since check_shape uses the operation as an unchecked index into the
  // table.
  if (code >= static_cast<std::uint8_t>(Operation::count_))
    throw WireError("unknown operation code " + std::to_string(code));
  call.operation = static_cast<Operation>(code);
  std::uint8_t flags = u8();
  call.internal = flags & flag_internal;
  std::uint8_t argument_count = u8();
  // The arguments come first, then the result, then the data, as Writer::call lays them out. Their
  // number and kinds are not judged until check_shape has the whole call.
  for (int i = 0; i < argument_count; ++i) call.arguments.push_back(value());
  if (flags & flag_result) call.result = value();
  if (flags & flag_data) call.data = text();
  check_shape(call);
  return call;
}

void Reader::check_shape(const Call& call) {
  // Both hosts read arguments by their kinds; a call of another shape is the sender's fault, and
  // is refused here rather than met later by a host that trusts the shape.
  const OperationShape& shape = operations[static_cast<std::size_t>(call.operation)];
  // Comparing the kind strings checks number, order and types at once: servo_set_position must
  // give exactly "if" and an empty result.
  std::string arguments = kinds_of(call.arguments);
  std::string result = call.result ? std::string(1, kind_letter(*call.result)) : std::string();
  if (arguments != shape.arguments || result != shape.result)
    throw WireError(std::string(shape.name) + " call with arguments (" + arguments +
                    ") and result (" + result + "), expected (" + std::string(shape.arguments) +
                    ") and (" + std::string(shape.result) + ")");
  // Data is optional even where the operation allows it; what is refused is data on an operation
  // whose mark does not provide for it.
  if (call.data && !carries_data(call.operation))
    throw WireError(std::string(shape.name) + " call carrying data bytes");
  // Decoded for its checks alone: the poses are dropped, and a malformed list throws here.
  if (call.data && call.operation == Operation::robot_step) decode_arrived_poses(*call.data);
  // What remains to be checked is the size of a getter's data; emitter_send and
  // receiver_get_buffer, marked `data`, have no fixed size and leave here.
  if (!call.data || !shape.mark.reads) return;
  std::size_t size = call.data->size();
  switch (shape_of(*shape.mark.reads)) {
    case sixteen_floats:
      if (size != 16 * 4) throw WireError(std::string(shape.name) + " data that is not 16 floats");
      break;
    // The ray count is not known here, so any whole number of floats passes, none included: 720
    // bytes are 180 ranges.
    case float_list:
      if (size % 4 != 0)
        throw WireError(std::string(shape.name) + " data that is not whole floats");
      break;
    // Three doubles are the one shape left: getters of a single number may not carry data and were
    // refused above.
    default:
      if (size != 3 * 8) throw WireError(std::string(shape.name) + " data that is not 3 doubles");
  }
}

bool carries_data(Operation operation) {
  return operations[static_cast<std::size_t>(operation)].mark.carries_data;
}

// Each pose is its node, its mask and a float list with kind byte and count. One pose with three
// values gives 4 + 4 + 4 + 1 + 4 + 12 = 29 bytes.
std::string encode_arrived_poses(const std::vector<ArrivedPose>& poses) {
  Writer writer;
  writer.u32(static_cast<std::uint32_t>(poses.size()));
  for (const ArrivedPose& pose : poses) {
    writer.u32(pose.node);
    writer.u32(static_cast<std::uint32_t>(pose.mask));
    writer.value(pose.values);
  }
  // bytes() returns a reference, so without the move the string would be copied.
  return std::move(writer.bytes());
}

std::vector<ArrivedPose> decode_arrived_poses(std::string_view data) {
  Reader reader(data);
  std::vector<ArrivedPose> poses;
  // The count is not used to reserve memory: the list grows by poses actually read, and a count
  // beyond the data ends in a WireError from take.
  for (std::uint32_t count = reader.u32(); count > 0; --count) {
    ArrivedPose pose;
    pose.node = reader.u32();
    pose.mask = static_cast<int>(reader.u32());
    Value values = reader.value();
    // The kind must be tested first, since std::get on another alternative would throw
    // std::bad_variant_access instead of a WireError.
    if (!std::holds_alternative<std::vector<float>>(values))
      throw WireError("robot_step data: a pose that is not a list of floats");
    pose.values = std::get<std::vector<float>>(std::move(values));
    // A pose has 7 fields, so no mask can select more values than that.
    if (pose.values.size() > 7) throw WireError("robot_step data: a pose of more than 7 values");
    poses.push_back(std::move(pose));
  }
  // Left-over bytes mean that the count and the contents disagree, so the whole list is refused.
  if (!reader.at_end()) throw WireError("robot_step data: bytes after the poses");
  return poses;
}

StepState Reader::step_state() {
  StepState state;
  state.step = u32();
  for (std::uint32_t n = u32(); n > 0; --n) state.values.push_back(device_value());
  for (std::uint32_t n = u32(); n > 0; --n) {
    // The name is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated: with two text() calls in one argument list, name and message could
    // change places.
    std::string name = text();
    state.messages.emplace_back(std::move(name), text());
  }
  for (std::uint32_t n = u32(); n > 0; --n) {
    NodeState node;
    node.node = u32();
    node.found = u8() != 0;
    for (float& f : node.pose) f = f32();
    state.nodes.push_back(node);
  }
  state.images = camera_images();
  return state;
}

DeviceValue Reader::device_value() {
  DeviceValue served;
  served.device = text();
  std::uint8_t what = u8();
  // Tested before the cast so that shape_of is given a kind that has a row in the table.
  if (what >= served_shapes.size())
    throw WireError("device '" + served.device + "': unknown kind of value " +
                    std::to_string(what));
  served.what = static_cast<Served>(what);
  switch (shape_of(served.what)) {
    case one_reading:
      served.value = u16();
      break;
    case one_number:
      served.value = f32();
      break;
    case sixteen_floats: {
      std::array<float, 16> matrix;
      for (float& f : matrix) f = f32();
      served.value = matrix;
      break;
    }
    case float_list: {
      std::uint32_t count = u32();
      // As in Reader::value, this limits the allocation before the floats are read; a count that
      // passes but exceeds the remaining bytes makes f32 throw.
      if (count > bytes_.size())
        throw WireError("device '" + served.device + "': more floats than its frame");
      std::vector<float> floats(count);
      for (float& f : floats) f = f32();
      served.value = std::move(floats);
      break;
    }
    default: {
      std::array<double, 3> vector;
      for (double& value : vector) value = f64();
      served.value = vector;
      break;
    }
  }
  return served;
}

// ---- Cameras ------------------------------------------------------------------------------------

void Writer::camera_shapes(const std::vector<CameraShape>& cameras) {
  u32(static_cast<std::uint32_t>(cameras.size()));
  for (const CameraShape& camera : cameras) {
    text(camera.name);
    u32(camera.width);
    u32(camera.height);
  }
}

void Writer::camera_images(const std::vector<CameraImage>& images) {
  u32(static_cast<std::uint32_t>(images.size()));
  for (const CameraImage& image : images) {
    text(image.name);
    // Pixels go as a text, which is a length and raw bytes, so zero bytes among them survive.
    // Width and height are not repeated; camera_shapes sends them.
    text(image.pixels);
  }
}

void Writer::laser_shapes(const std::vector<LaserShape>& lasers) {
  u32(static_cast<std::uint32_t>(lasers.size()));
  for (const LaserShape& laser : lasers) {
    text(laser.name);
    u32(laser.rays);
    // The field of view is narrowed to 32 bits, so a full circle arrives slightly off 2 pi;
    // laser_is_full_circle allows for that.
    f32(laser.field_of_view);
    f32(laser.min_range);
    f32(laser.max_range);
  }
}

std::vector<CameraShape> Reader::camera_shapes() {
  std::vector<CameraShape> cameras;
  for (std::uint32_t n = u32(); n > 0; --n) {
    CameraShape camera;
    camera.name = text();
    camera.width = u32();
    camera.height = u32();
    cameras.push_back(std::move(camera));
  }
  return cameras;
}

std::vector<LaserShape> Reader::laser_shapes() {
  std::vector<LaserShape> lasers;
  for (std::uint32_t n = u32(); n > 0; --n) {
    LaserShape laser;
    laser.name = text();
    laser.rays = u32();
    laser.field_of_view = f32();
    laser.min_range = f32();
    laser.max_range = f32();
    lasers.push_back(std::move(laser));
  }
  return lasers;
}

std::vector<CameraImage> Reader::camera_images() {
  std::vector<CameraImage> images;
  for (std::uint32_t n = u32(); n > 0; --n) {
    CameraImage image;
    image.name = text();
    image.pixels = text();
    images.push_back(std::move(image));
  }
  return images;
}

std::string frame(FrameType type, std::string_view payload) {
  std::string bytes;
  bytes.reserve(frame_header_size + payload.size());
  // The length counts the type byte but not itself: a payload of 10 bytes gives 11 here and 15
  // bytes in all. The cast matters because append_raw writes as many bytes as its argument's type
  // has, and a size_t may have 8.
  append_raw(bytes, static_cast<std::uint32_t>(payload.size() + 1));
  bytes.push_back(static_cast<char>(type));
  bytes.append(payload);
  return bytes;
}

// The version goes first so that decode_hello can judge it before it relies on the layout of the
// rest.
std::string encode_hello(const Hello& hello) {
  Writer writer;
  writer.u32(hello.version);
  writer.text(hello.robot_name);
  writer.u8(hello.every_device_exists ? 1 : 0);
  writer.u32(hello.spin_microseconds);
  writer.f64(hello.speed_unit);
  writer.u32(static_cast<std::uint32_t>(hello.devices.size()));
  for (const std::string& device : hello.devices) writer.text(device);
  writer.camera_shapes(hello.cameras);
  writer.laser_shapes(hello.lasers);
  writer.step_state(hello.initial);
  return writer.bytes();
}

Hello decode_hello(std::string_view payload) {
  Reader reader(payload);
  Hello hello;
  hello.version = reader.u32();
  // Only an exact match is accepted, and before any other field is read: another version may lay
  // out the rest differently, and would give wrong values or a misleading error about a short
  // frame.
  if (hello.version != protocol_version)
    throw WireError("link protocol version " + std::to_string(hello.version) + ", expected " +
                    std::to_string(protocol_version));
  hello.robot_name = reader.text();
  hello.every_device_exists = reader.u8() != 0;
  hello.spin_microseconds = reader.u32();
  hello.speed_unit = reader.f64();
  for (std::uint32_t n = reader.u32(); n > 0; --n) hello.devices.push_back(reader.text());
  hello.cameras = reader.camera_shapes();
  hello.lasers = reader.laser_shapes();
  hello.initial = reader.step_state();
  return hello;
}

}  // namespace arena::link
