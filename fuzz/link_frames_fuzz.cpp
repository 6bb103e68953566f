// Link frames: whatever bytes a peer sends, the decoders either read values or throw WireError,
// and what they read encodes back to bytes that decode to the same values.
//
// The first input byte picks the decoder: a step state, a run of calls, a hello, or a byte
// stream received through a FrameChannel over a socket pair, each frame decoded by its type.

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "link/frame_channel.h"
#include "link/wire.h"

namespace {

using namespace arena::link;

// Decoding what was encoded and encoding it again must give the same bytes.
template <typename Encode, typename Decode>
void check_round_trip(const std::string& encoded, Encode encode, Decode decode) {
  if (encode(decode(encoded)) != encoded) __builtin_trap();
}

std::string encoded_state(const StepState& state) {
  Writer writer;
  writer.step_state(state);
  return writer.bytes();
}

StepState decoded_state(const std::string& bytes) {
  Reader reader(bytes);
  return reader.step_state();
}

std::string encoded_call(const Call& call) {
  Writer writer;
  writer.call(call);
  return writer.bytes();
}

Call decoded_call(const std::string& bytes) {
  Reader reader(bytes);
  return reader.call();
}

void decode_state(std::string_view bytes) {
  Reader reader(bytes);
  check_round_trip(encoded_state(reader.step_state()), encoded_state, decoded_state);
}

void decode_calls(std::string_view bytes) {
  Reader reader(bytes);
  while (!reader.at_end())
    check_round_trip(encoded_call(reader.call()), encoded_call, decoded_call);
}

void decode_hello_payload(std::string_view bytes) {
  check_round_trip(encode_hello(decode_hello(bytes)), encode_hello,
                   [](const std::string& encoded) { return decode_hello(encoded); });
}

// A step frame is the step's milliseconds, then calls; a final frame only calls.
void decode_frame(const Frame& frame) {
  switch (frame.type) {
    case FrameType::hello:
      decode_hello_payload(frame.payload);
      break;
    case FrameType::state:
      decode_state(frame.payload);
      break;
    case FrameType::step: {
      Reader reader(frame.payload);
      reader.u32();
      decode_calls(frame.payload.substr(4));
      break;
    }
    case FrameType::final:
      decode_calls(frame.payload);
      break;
    default:
      break;
  }
}

void receive_frames(std::string_view bytes) {
  // The whole input goes into the socket before the first receive: keep it within what a socket
  // buffers.
  bytes = bytes.substr(0, 64 * 1024);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
  FrameChannel sender(ends[0]);
  FrameChannel receiver(ends[1]);
  if (!sender.send_bytes(bytes)) std::abort();
  ::shutdown(ends[0], SHUT_WR);
  while (std::optional<Frame> frame = receiver.receive()) decode_frame(*frame);
}

// Seeds: one encoded example of each kind, written where ARENA_FUZZ_WRITE_SEEDS says.
void write_seeds(const std::filesystem::path& folder) {
  StepState state;
  state.step = 3;
  state.serve("ds0", Served::reading, std::uint16_t{1000});
  state.serve("ds1", Served::reading, std::uint16_t{0});
  state.messages = {{"receiver", std::string("stand me up 0\0", 14)}};
  state.serve("gps", Served::matrix,
              std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 0.1f, -2, 1});
  state.serve("servo", Served::position, -1.5f);
  state.serve("gripper", Served::position, 0.039f);
  state.serve("gripper", Served::resistivity, 1e14f);
  state.serve("laser", Served::ranges, std::vector<float>{0.5f, 2, 2});
  state.serve("imu", Served::vector, std::array<double, 3>{0.1, -0.2, 3.1});
  state.nodes = {{1, true, {0.5f, 0.1f, -2, 0, 1, 0, 3.14f}}, {2, false, {}}};

  Hello hello;
  hello.robot_name = "scout2";
  hello.devices = {"ds0", "ds1", "receiver", "gps", "laser", "imu"};
  hello.lasers = {{"laser", 3, 1.5f, 0.05f, 2}};
  hello.initial = state;

  Writer calls;
  calls.call({Operation::robot_get_device, false, {std::string("ds0")}, std::int64_t{1}, {}});
  calls.call({Operation::differential_wheels_set_speed,
              false,
              {std::int64_t{-40}, std::int64_t{40}},
              {},
              {}});
  calls.call({Operation::servo_set_position, true, {std::int64_t{2}, 1.5f}, {}, {}});
  calls.call({Operation::emitter_send,
              false,
              {std::int64_t{3}, std::int64_t{4}},
              {},
              std::string("\x01\x02\x03\x04")});
  calls.call({Operation::supervisor_field_set,
              false,
              {std::int64_t{1}, std::int64_t{127}, std::vector<float>{0, 1, 2, 3, 4, 5, 6}},
              {},
              {}});
  calls.call({Operation::gps_get_matrix, false, {std::int64_t{4}}, 0.25, {}});

  Writer step;
  step.u32(64);
  std::string stream = frame(FrameType::hello, encode_hello(hello)) +
                       frame(FrameType::state, encoded_state(state)) +
                       frame(FrameType::step, step.bytes() + calls.bytes()) +
                       frame(FrameType::final, calls.bytes()) + frame(FrameType::end, "");

  std::filesystem::create_directories(folder);
  auto write = [&](const char* name, char kind, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << kind << bytes;
  };
  write("state", 0, encoded_state(state));
  write("calls", 1, calls.bytes());
  write("hello", 2, encode_hello(hello));
  write("stream", 3, stream);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ARENA_FUZZ_WRITE_SEEDS")) write_seeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0:
        decode_state(bytes);
        break;
      case 1:
        decode_calls(bytes);
        break;
      case 2:
        decode_hello_payload(bytes);
        break;
      case 3:
        receive_frames(bytes);
        break;
    }
  } catch (const WireError&) {
  }
  return 0;
}
