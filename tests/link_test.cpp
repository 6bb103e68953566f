// The link on its own: values, calls, step states and greetings survive encoding, every malformed
// frame is refused with a WireError, and the framed socket reassembles frames however the bytes
// arrive.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <thread>

#include "link/adaptive_wait.h"
#include "link/frame_channel.h"
#include "link/wire.h"

namespace {

using namespace arena::link;

// Builds a call without checking that its arguments or result suit the operation, which lets the
// malformed cases below use it too. Leaving out the result means the call has none, which differs
// from an empty text as result.
Call sample_call(Operation operation, std::vector<Value> arguments,
                 std::optional<Value> result = std::nullopt) {
  Call call;
  call.operation = operation;
  call.arguments = std::move(arguments);
  call.result = std::move(result);
  return call;
}

// Decodes exactly one call and also fails the test when bytes are left over. A WireError from the
// reader passes through to the caller, which the refusal tests rely on.
Call decode_one(const std::string& bytes) {
  Reader reader(bytes);
  Call call = reader.call();
  EXPECT_TRUE(reader.at_end());
  return call;
}

std::string encode_one(const Call& call) {
  Writer writer;
  writer.call(call);
  return writer.bytes();
}

// Numbers are written as std::int64_t or float because the type picks the Value alternative, and
// that alternative is what gets encoded. The text with a zero byte is given its length of 4, as a
// plain literal would end at the zero.
TEST(LinkValues, EveryKindOfCallSurvivesEncoding) {
  std::vector<Call> calls = {
      sample_call(Operation::robot_live, {}),
      sample_call(Operation::robot_step, {std::int64_t{-64}}),
      sample_call(Operation::robot_get_device, {std::string("ds\0x", 4)}, std::int64_t{255}),
      sample_call(Operation::servo_set_position, {std::int64_t{3}, 0.058f}),
      sample_call(Operation::pen_set_ink_color,
                  {std::int64_t{1}, std::numeric_limits<float>::quiet_NaN(),
                   std::numeric_limits<float>::infinity(), -0.0f, 1.0f}),
      sample_call(Operation::supervisor_field_set, {std::int64_t{1}, std::int64_t{0x7F},
                                                    std::vector<float>{1, 2, 3, 0, 1, 0, 3.14f}}),
      sample_call(Operation::mtn_get_error, {}, std::string()),
  };
  // Marks the robot_step call, so the list holds calls with the internal flag both set and unset.
  calls[1].internal = true;
  Call send = sample_call(Operation::emitter_send, {std::int64_t{2}, std::int64_t{4}});
  // The bytes start with a zero, so the length is passed explicitly. It agrees with the size
  // argument of 4 in the call.
  send.data = std::string("\x00\xff\x10\x20", 4);
  calls.push_back(send);

  for (const Call& call : calls) {
    Call back = decode_one(encode_one(call));
    SCOPED_TRACE(std::string(operation_name(call.operation)));
    EXPECT_EQ(back.operation, call.operation);
    EXPECT_EQ(back.internal, call.internal);
    EXPECT_EQ(back.data, call.data);
    ASSERT_EQ(back.arguments.size(), call.arguments.size());
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
      // The kinds must agree before the values are compared: std::get below throws if the decoded
      // argument is not a float.
      ASSERT_EQ(back.arguments[i].index(), call.arguments[i].index());
      if (auto f = std::get_if<float>(&call.arguments[i])) {
        float b = std::get<float>(back.arguments[i]);
        // Bit for bit: NaN stays NaN, -0 stays -0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(b), std::bit_cast<std::uint32_t>(*f));
      } else {
        EXPECT_EQ(back.arguments[i], call.arguments[i]);
      }
    }
    EXPECT_EQ(back.result, call.result);
  }
}

TEST(LinkValues, StepStatesAndGreetingsSurviveEncoding) {
  StepState state;
  // Larger than 2147483647, the highest signed 32-bit number, so a step that passed through a
  // signed type on its way would come back changed.
  state.step = 4000000000u;
  state.serve("ds0", Served::reading, std::uint16_t{0});
  state.serve("ds1", Served::reading, std::uint16_t{65535});
  // Two messages for the same receiver must both arrive and stay in order. One holds a zero byte
  // and the other is empty, so neither a terminator nor emptiness may drop one.
  state.messages = {{"receiver", std::string("\0\1\2", 3)}, {"receiver", ""}};
  std::array<float, 16> matrix{};
  // Most thirds have no exact binary form, so the exact comparison below would show a matrix that
  // had been rounded or sent as text with too few digits.
  for (int i = 0; i < 16; ++i) matrix[i] = static_cast<float>(i) / 3;
  state.serve("gps", Served::matrix, matrix);
  state.serve("neck", Served::position, -0.75f);
  state.serve("knee", Served::position, 1e-7f);
  state.serve("gripper", Served::position, 0.04f);
  // The same device is served two kinds of value. Both must survive, so a device's name alone does
  // not identify an entry.
  state.serve("gripper", Served::resistivity, 2.5e-3f);
  NodeState node;
  node.node = 7;
  node.found = true;
  node.pose = {1, 2, 3, 0, 0, 1, -1.5f};
  state.nodes = {node, NodeState{}};
  // The image list and the camera list in the greeting are independent: "other" has pixels but no
  // camera entry, and "wide" is a camera with no image. Decoding must accept both.
  state.images = {{"eye", std::string("\x00\xff\x10\x20\x30\x40", 6)}, {"other", ""}};
  state.serve("laser", Served::ranges, std::vector<float>{0.05f, 2, 1.25f});
  state.serve("empty", Served::ranges, std::vector<float>{});
  // Doubles cross whole: an inertial unit's angles keep every bit.
  state.serve("imu", Served::vector, std::array<double, 3>{0.1, -3.141592653589793, 1e-300});
  state.serve("north", Served::vector, std::array<double, 3>{0, 1, 0});

  Hello hello;
  hello.robot_name = "scout2";
  hello.every_device_exists = true;
  hello.spin_microseconds = 300;
  hello.devices = {"ds0", "led"};
  hello.cameras = {{"eye", 2, 1}, {"wide", 4096, 3}};
  // The ray counts match the ranges served above, 3 for "laser" and 0 for "empty", so a laser with
  // no rays is covered in the greeting and in the state alike.
  hello.lasers = {{"laser", 3, 6.2831855f, 0.05f, 2}, {"empty", 0, 1e-3f, 0, 1e9f}};
  hello.initial = state;
  Hello back = decode_hello(encode_hello(hello));
  EXPECT_EQ(back.robot_name, "scout2");
  EXPECT_TRUE(back.every_device_exists);
  EXPECT_EQ(back.spin_microseconds, 300u);
  EXPECT_EQ(back.devices, hello.devices);
  EXPECT_EQ(back.initial.step, state.step);
  // Compares the served values as a whole, with their device names, kinds and contents. Nodes,
  // cameras and lasers are compared field by field further down, so a new field there needs its
  // own line.
  EXPECT_EQ(back.initial.values, state.values);
  EXPECT_EQ(back.initial.messages, state.messages);
  ASSERT_EQ(back.lasers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.lasers[i].name, hello.lasers[i].name);
    EXPECT_EQ(back.lasers[i].rays, hello.lasers[i].rays);
    EXPECT_EQ(back.lasers[i].field_of_view, hello.lasers[i].field_of_view);
    EXPECT_EQ(back.lasers[i].min_range, hello.lasers[i].min_range);
    EXPECT_EQ(back.lasers[i].max_range, hello.lasers[i].max_range);
  }
  ASSERT_EQ(back.initial.nodes.size(), 2u);
  EXPECT_EQ(back.initial.nodes[0].node, 7u);
  EXPECT_TRUE(back.initial.nodes[0].found);
  EXPECT_EQ(back.initial.nodes[0].pose, node.pose);
  EXPECT_FALSE(back.initial.nodes[1].found);
  ASSERT_EQ(back.cameras.size(), 2u);
  EXPECT_EQ(back.cameras[1].name, "wide");
  EXPECT_EQ(back.cameras[1].width, 4096u);
  EXPECT_EQ(back.cameras[1].height, 3u);
  EXPECT_EQ(back.cameras[0].width, 2u);
  ASSERT_EQ(back.initial.images.size(), 2u);
  EXPECT_EQ(back.initial.images[0].name, "eye");
  EXPECT_EQ(back.initial.images[0].pixels, state.images[0].pixels);
  EXPECT_EQ(back.initial.images[1].pixels, "");
}

// Walks the codes from 0 up to count_, which works because the operations are numbered without
// gaps and count_ stands last. An operation added without a name shows up as "unknown", and a name
// used twice fails the insert.
TEST(LinkValues, EveryOperationHasItsOwnName) {
  std::set<std::string_view> names;
  for (int code = 0; code < static_cast<int>(Operation::count_); ++code) {
    std::string_view name = operation_name(static_cast<Operation>(code));
    EXPECT_NE(name, "unknown");
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(operation_name(Operation::robot_step), "robot_step");
  EXPECT_EQ(operation_name(Operation::mtn_get_error), "mtn_get_error");
  EXPECT_EQ(operation_name(Operation::count_), "unknown");
}

// Tries each proper prefix, from no bytes up to one short of the whole. The call has numbers and a
// float list, so cuts fall between fields as well as inside them, and each must give a WireError
// rather than a shortened call.
TEST(LinkErrors, AFrameCutShortAnywhereIsRefused) {
  Call call = sample_call(Operation::supervisor_field_set,
                          {std::int64_t{1}, std::int64_t{3}, std::vector<float>{1, 2}});
  std::string whole = encode_one(call);
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_THROW(decode_one(whole.substr(0, length)), WireError) << "cut at " << length;

  // One entry of each list, plus values of four different shapes, so that the cuts below fall
  // inside each sort of entry. The values are left empty here and filled by serve.
  StepState served{1, {}, {{"r", "hi"}}, {NodeState{}}, {{"eye", "rgb"}}};
  served.serve("ds0", Served::reading, std::uint16_t{5});
  served.serve("g", Served::resistivity, 1.0f);
  served.serve("laser", Served::ranges, std::vector<float>{1, 2});
  served.serve("imu", Served::vector, std::array<double, 3>{1, 2, 3});
  Writer state;
  state.step_state(served);
  for (std::size_t length = 0; length < state.bytes().size(); ++length) {
    // The reader is given a view into the writer's bytes, not a copy, so the writer has to outlive
    // it.
    Reader reader(std::string_view(state.bytes()).substr(0, length));
    EXPECT_THROW(reader.step_state(), WireError) << "cut at " << length;
  }
}

// A device's value goes by what it is: one of another shape is not sent, and a kind of value
// that the link does not know is refused.
TEST(LinkErrors, AServedValueOfAnotherShapeOrAnUnknownKindIsRefused) {
  StepState wrong;
  // A reading has to be a 16-bit number. serve takes the float without complaint, and the mismatch
  // is found when the state is encoded, which is why the try block holds the writer and not this
  // line.
  wrong.serve("ds0", Served::reading, 1.0f);
  Writer writer;
  try {
    writer.step_state(wrong);
    // Reached only when nothing was thrown. Without it, a writer that accepted the value would let
    // the test pass.
    FAIL() << "encoded";
  } catch (const WireError& error) {
    EXPECT_NE(std::string(error.what()).find("device 'ds0': a reading value of another shape"),
              std::string::npos)
        << error.what();
  }

  StepState one;
  one.serve("ds0", Served::reading, std::uint16_t{7});
  Writer good;
  good.step_state(one);
  // A copy that can be altered. The step takes bytes 0 to 3, the count 4 to 7, the name's length 8
  // to 11 and "ds0" 12 to 14, so the kind stands at index 15. A change in the layout before it
  // moves that index.
  std::string bytes = good.bytes();
  // step (4), count (4), the name (4 + 3), then what it is.
  bytes[4 + 4 + 4 + 3] = static_cast<char>(Served::count_);
  Reader reader(bytes);
  try {
    reader.step_state();
    FAIL() << "decoded";
  } catch (const WireError& error) {
    // The 6 is the value of Served::count_, the first number that names no kind. Adding a kind to
    // Served changes this text.
    EXPECT_NE(std::string(error.what()).find("device 'ds0': unknown kind of value 6"),
              std::string::npos)
        << error.what();
  }
}

// Each getter that hands the program a served value says which in operations.h, and a value
// that is not one number travels as the call's data.
TEST(LinkValues, GettersReadTheServedValueTheirMarkNames) {
  // What one getter is expected to say about itself: the kind of served value it reads, if any,
  // and whether its call carries data bytes.
  struct Read {
    Operation getter;
    std::optional<Served> served;
    bool data;
  };
  // The first three getters return one number, so they carry no data. The next three return
  // several and do. The last two show that the properties are separate: emitter_send carries data
  // without reading a served value, and laser_get_max_range does neither.
  for (Read read : {Read{Operation::distance_sensor_get_value, Served::reading, false},
                    Read{Operation::gripper_get_resistivity, Served::resistivity, false},
                    Read{Operation::position_sensor_get_value, Served::position, false},
                    Read{Operation::gps_get_matrix, Served::matrix, true},
                    Read{Operation::laser_get_ranges, Served::ranges, true},
                    Read{Operation::gyro_get_values, Served::vector, true},
                    Read{Operation::emitter_send, std::nullopt, true},
                    Read{Operation::laser_get_max_range, std::nullopt, false}}) {
    SCOPED_TRACE(std::string(operation_name(read.getter)));
    EXPECT_EQ(served_read_by(read.getter), read.served);
    EXPECT_EQ(carries_data(read.getter), read.data);
    // Looks the operation up by its own name, so the two functions must be inverses of each other.
    // A name that is not in the table gives nullopt instead of some default operation.
    EXPECT_EQ(operation_named(operation_name(read.getter)), read.getter);
  }
  EXPECT_EQ(operation_named("no_such_call"), std::nullopt);
}

// A call, or raw bytes, that decoding must refuse, with a part of the message it must give. Raw
// bytes serve for frames that no Call can express, such as an operation code without an operation.
struct MalformedCall {
  std::string name;
  Call call;
  std::string bytes;  // used instead of call when not empty
  std::string problem;
  friend void PrintTo(const MalformedCall& c, std::ostream* out) { *out << c.name; }
};

class LinkMalformedCall : public ::testing::TestWithParam<MalformedCall> {};

TEST_P(LinkMalformedCall, IsRefusedWithWhatIsWrong) {
  // Encoding happens outside the try block: a malformed call must be encoded without complaint,
  // since it is the reader that has to refuse it. An exception thrown here would fail the test.
  std::string bytes = GetParam().bytes.empty() ? encode_one(GetParam().call) : GetParam().bytes;
  try {
    decode_one(bytes);
    FAIL() << "decoded";
  } catch (const WireError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos)
        << error.what();
  }
}

// Takes the call by value and returns the changed copy, so it can wrap sample_call inside the
// table below.
Call with_data(Call call, std::string data) {
  call.data = std::move(data);
  return call;
}

// In the messages the letters give the kinds in order: s for text, i for an integer, f for a
// float. So led_set with one number reads (i), and servo_set_position expects (if). The sizes are
// chosen to miss: 60 bytes are 15 floats where 16 need 64, and 12 bytes would hold 3 floats but
// not 3 doubles, which need 24. Raw frames hold zero bytes, so each is given its length.
INSTANTIATE_TEST_SUITE_P(
    Calls, LinkMalformedCall,
    ::testing::Values(
        MalformedCall{"text_where_a_number_belongs",
                      sample_call(Operation::robot_step, {std::string("64")}), "",
                      "robot_step call with arguments (s) and result (), expected (i) and ()"},
        MalformedCall{"number_where_a_text_belongs",
                      sample_call(Operation::robot_console_print, {std::int64_t{1}}), "",
                      "robot_console_print call with arguments (i)"},
        MalformedCall{"missing_argument", sample_call(Operation::led_set, {std::int64_t{1}}), "",
                      "led_set call with arguments (i)"},
        MalformedCall{"extra_argument", sample_call(Operation::robot_live, {std::int64_t{1}}), "",
                      "robot_live call with arguments (i)"},
        MalformedCall{"double_for_float",
                      sample_call(Operation::servo_set_position, {std::int64_t{1}, 0.5}), "",
                      "expected (if)"},
        MalformedCall{"missing_result",
                      sample_call(Operation::robot_get_device, {std::string("ds0")}), "",
                      "robot_get_device call with arguments (s) and result ()"},
        MalformedCall{
            "result_where_none_is",
            sample_call(Operation::led_set, {std::int64_t{1}, std::int64_t{1}}, std::int64_t{0}),
            "", "and result (i), expected (ii) and ()"},
        MalformedCall{
            "data_on_another_call",
            with_data(sample_call(Operation::led_set, {std::int64_t{1}, std::int64_t{1}}), "x"), "",
            "led_set call carrying data bytes"},
        MalformedCall{"gps_matrix_of_the_wrong_size",
                      with_data(sample_call(Operation::gps_get_matrix, {std::int64_t{1}}),
                                std::string(60, '\0')),
                      "", "gps_get_matrix data that is not 16 floats"},
        MalformedCall{"vector_of_the_wrong_size",
                      with_data(sample_call(Operation::gyro_get_values, {std::int64_t{1}}),
                                std::string(12, '\0')),
                      "", "gyro_get_values data that is not 3 doubles"},
        MalformedCall{"poses_cut_short",
                      with_data(sample_call(Operation::robot_step, {std::int64_t{64}}),
                                std::string("\x01\x00\x00\x00\x01\x00", 6)),
                      "", "link frame ends early"},
        MalformedCall{"pose_of_more_than_seven_values",
                      with_data(sample_call(Operation::robot_step, {std::int64_t{64}}),
                                encode_arrived_poses({{1, 127, std::vector<float>(8, 0.0f)}})),
                      "", "a pose of more than 7 values"},
        MalformedCall{
            "unknown_operation", {}, std::string("\xc8\x00\x00", 3), "unknown operation code 200"},
        MalformedCall{
            "unknown_value_kind", {}, std::string("\x03\x00\x01\x09", 4), "unknown value kind 9"},
        MalformedCall{"float_list_longer_than_its_frame",
                      {},
                      std::string("\x22\x00\x03\x00\x01\x00\x00\x00\x00\x00\x00\x00"
                                  "\x00\x7f\x00\x00\x00\x00\x00\x00\x00\x04\xff\xff\xff\x7f",
                                  26),
                      "float list longer than its frame"}),
    [](const auto& info) { return info.param.name; });

// The greeting is otherwise a default one, so the version is the thing to be refused. encode_hello
// writes the number it is given, which lets the test make a greeting from a newer peer.
TEST(LinkErrors, AGreetingOfAnotherVersionIsRefused) {
  Hello hello;
  hello.version = protocol_version + 1;
  try {
    decode_hello(encode_hello(hello));
    FAIL() << "decoded";
  } catch (const WireError& error) {
    EXPECT_NE(std::string(error.what()).find("link protocol version"), std::string::npos);
  }
}

// Two ends of a stream socket, closed when done.
struct SocketPair {
  // -1 marks an end that is not held here, either because no socket was made or because take has
  // handed it on.
  int ends[2] = {-1, -1};
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
  // Closes only the ends still held. An end given away by take belongs to its channel, and closing
  // it here as well could hit a descriptor that has since been reused.
  ~SocketPair() {
    for (int fd : ends)
      if (fd >= 0) ::close(fd);
  }
  // Hands one end to a channel, which closes it.
  int take(int index) { return std::exchange(ends[index], -1); }
};

// A stream socket may accept fewer bytes than offered, so the rest is offered again until none is
// left. An error or a write of nothing ends the loop with a failure; the ASSERT leaves just this
// helper, not the test that called it.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    ASSERT_GT(written, 0);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// A frame starts with a four-byte length and a type byte, then the payload. The empty second frame
// has nothing after its header, and the third is large enough to need more than one read in
// practice.
TEST(FrameChannelTest, ReassemblesFramesSplitAtEveryByte) {
  std::string first = frame(FrameType::step, "payload one");
  std::string second = frame(FrameType::final, "");
  std::string third = frame(FrameType::state, std::string(100000, 'z'));
  std::string all = first + second + third;
  // The cuts fall after one byte of the length, after the whole length, after the type, one byte
  // before the first frame's end, exactly at its end, three bytes into the second frame's length,
  // and before the very last byte.
  for (std::size_t split : {std::size_t{1}, std::size_t{4}, std::size_t{5}, first.size() - 1,
                            first.size(), first.size() + 3, all.size() - 1}) {
    SocketPair sockets;
    FrameChannel channel(sockets.take(0));
    // Writing needs its own thread: the bytes may not fit in the socket's buffer, and a write that
    // waits for room would hang if the same thread had to do the reading.
    std::thread writer([&] {
      write_all(sockets.ends[1], all.substr(0, split));
      // Gives the reader time to take the first piece by itself, so that the split usually shows
      // up as two separate reads.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      write_all(sockets.ends[1], all.substr(split));
      ::shutdown(sockets.ends[1], SHUT_WR);
    });
    auto a = channel.receive();
    auto b = channel.receive();
    auto c = channel.receive();
    auto end = channel.receive();
    // Joined before the ASSERT below, because a failed ASSERT returns from the test and destroying
    // a thread that is still joinable ends the process.
    writer.join();
    SCOPED_TRACE("split at " + std::to_string(split));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->type, FrameType::step);
    EXPECT_EQ(a->payload, "payload one");
    EXPECT_EQ(b->type, FrameType::final);
    EXPECT_EQ(b->payload, "");
    EXPECT_EQ(c->payload.size(), 100000u);
    EXPECT_FALSE(end) << "the peer closed the link";
  }
}

TEST(FrameChannelTest, AWaitWithADeadlineGivesUpOnHalfAFrameAndKeepsWhatCame) {
  SocketPair sockets;
  FrameChannel channel(sockets.take(0));
  std::string bytes = frame(FrameType::step, "halves");
  // Seven bytes are the five of the header and the "ha" of the payload, so the length is already
  // known when the wait gives up.
  write_all(sockets.ends[1], bytes.substr(0, 7));
  Frame frame_read;
  auto soon = FrameChannel::Clock::now() + std::chrono::milliseconds(30);
  EXPECT_EQ(channel.receive_until(soon, frame_read), FrameChannel::Wait::timed_out);
  // Sends just the remaining four bytes. The frame can come out whole only if the channel kept the
  // first seven across the timeout.
  write_all(sockets.ends[1], bytes.substr(7));
  auto later = FrameChannel::Clock::now() + std::chrono::seconds(20);
  ASSERT_EQ(channel.receive_until(later, frame_read), FrameChannel::Wait::frame);
  EXPECT_EQ(frame_read.payload, "halves");
  ::close(sockets.take(1));
  EXPECT_EQ(channel.receive_until(later, frame_read), FrameChannel::Wait::closed);
}

TEST(FrameChannelTest, ImpossibleLengthsAreGarbled) {
  // The length counts the type byte too, so 0 cannot describe a frame. The second value is one
  // above the limit, and the third is the largest that four bytes can hold.
  for (std::uint32_t length : {0u, largest_frame + 1, 0xffffffffu}) {
    SocketPair sockets;
    FrameChannel channel(sockets.take(0));
    // Four bytes of length and a type byte of zero. The length is copied in the machine's own byte
    // order, and no payload follows: the refusal has to come from the header alone, without
    // waiting for more.
    std::string header(5, '\0');
    std::memcpy(header.data(), &length, 4);
    write_all(sockets.ends[1], header);
    EXPECT_THROW(channel.receive(), WireError) << length;
  }
}

TEST(FrameChannelTest, ASenderRefusesAFrameTooLargeForItsPeer) {
  SocketPair sockets;
  FrameChannel channel(sockets.take(0));
  std::string payload(largest_frame, 'x');  // one more byte than a frame may hold, with its type
  EXPECT_THROW(channel.send(FrameType::final, payload), WireError);
  // A refused frame must leave the channel usable. Nobody reads the other end, but a frame this
  // small fits in the socket's buffer, so the send returns.
  EXPECT_TRUE(channel.send(FrameType::final, "fits"));
}

// Writing to a stream socket whose peer has closed raises SIGPIPE by default, which would end the
// whole test program. The channel has to suppress that and report the loss as false.
TEST(FrameChannelTest, SendingToAPeerThatHasGoneIsFalseNotASignal) {
  SocketPair sockets;
  FrameChannel channel(sockets.take(0));
  ::close(sockets.take(1));
  EXPECT_FALSE(channel.send(FrameType::step, "anyone?"));
}

using std::chrono::microseconds;
using std::chrono::milliseconds;

// One history of waits and the plan that must follow from it: first sleep, then spin for at most
// the given time.
struct WaitPlanCase {
  std::string name;
  microseconds spin_limit;
  std::vector<microseconds> waits;  // how long the waits before the plan took
  microseconds sleep;               // the plan's sleep, to within a microsecond
  microseconds spin;
  friend void PrintTo(const WaitPlanCase& c, std::ostream* out) { *out << c.name; }
};

class AdaptiveWaitPlan : public ::testing::TestWithParam<WaitPlanCase> {};

TEST_P(AdaptiveWaitPlan, FollowsHowLongRecentWaitsTook) {
  const WaitPlanCase& c = GetParam();
  AdaptiveWait wait;
  // The limit is set before the waits are reported, so the whole history is seen under the same
  // limit.
  wait.set_spin_limit(c.spin_limit);
  for (microseconds took : c.waits) wait.waited(took);
  AdaptiveWait::Plan plan = wait.plan();
  // Converted to fractional microseconds so that nothing is cut off before the comparison. The
  // sleep derives from an estimate that may only approach its final value, hence the tolerance of
  // one; the spin is compared exactly.
  double sleep_microseconds = std::chrono::duration<double, std::micro>(plan.sleep).count();
  EXPECT_NEAR(sleep_microseconds, static_cast<double>(c.sleep.count()), 1.0);
  EXPECT_EQ(plan.spin, c.spin);
}

std::vector<microseconds> repeated(microseconds took, int times) {
  return std::vector<microseconds>(static_cast<std::size_t>(times), took);
}

// Joins two histories in order of time, the older first. The order matters, since later waits must
// outweigh earlier ones in the plan.
std::vector<microseconds> then(std::vector<microseconds> first,
                               const std::vector<microseconds>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// For 10000 us waits and a limit of 500, the sleep is 10000 - 500 / 2 = 9750. Waits of 300 us lie
// within the limit, so they are spun through with no sleep at all, although 300 - 250 would leave
// 50. A limit of 0 turns off both the spin and the sleep, and with no history yet the plan is to
// spin for the full limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdaptiveWaitPlan,
    ::testing::Values(
        WaitPlanCase{"never_spins_without_a_limit", microseconds(0), repeated(microseconds(10), 50),
                     microseconds(0), microseconds(0)},
        WaitPlanCase{
            "spins_from_the_first_wait", microseconds(500), {}, microseconds(0), microseconds(500)},
        WaitPlanCase{"spins_through_short_waits", microseconds(500),
                     repeated(microseconds(300), 50), microseconds(0), microseconds(500)},
        // 10 ms waits: sleep until half the limit before the expected end, then spin.
        WaitPlanCase{"sleeps_through_most_of_long_waits", microseconds(500),
                     repeated(microseconds(10000), 200), microseconds(9750), microseconds(500)},
        WaitPlanCase{"spins_again_once_waits_are_short_again", microseconds(500),
                     then(repeated(microseconds(10000), 50), repeated(microseconds(100), 100)),
                     microseconds(0), microseconds(500)},
        // A wait that cannot have taken less than nothing counts as nothing.
        WaitPlanCase{"takes_a_negative_wait_for_none", microseconds(500),
                     repeated(microseconds(-5000), 20), microseconds(0), microseconds(500)}),
    [](const auto& info) { return info.param.name; });

// Whatever a wait plans (block at once, spin a little, spin long, sleep first), every frame comes
// in order, also one that comes long after its wait began, and the peer's end is noticed.
TEST(FrameChannelTest, EveryWaitPlanDeliversEveryFrameAndNoticesTheEnd) {
  // A limit of 0 blocks at once, 2 us runs out before most frames come, and 1000 us covers the
  // quick frames but not the 30 ms ones.
  for (microseconds limit : {microseconds(0), microseconds(2), microseconds(1000)}) {
    SCOPED_TRACE("spin limit " + std::to_string(limit.count()) + " us");
    SocketPair sockets;
    FrameChannel channel(sockets.take(0));
    channel.set_spin_limit(limit);
    // Slow frames teach the wait to sleep first; quick ones then arrive during that sleep.
    std::vector<milliseconds> delays = {milliseconds(0),  milliseconds(30), milliseconds(30),
                                        milliseconds(30), milliseconds(0),  milliseconds(0),
                                        milliseconds(20), milliseconds(0)};
    // Each delay is slept before its own frame, so the delays add up: the fifth and sixth frames
    // follow the fourth at once, when the recent waits were long. Shutting down the sending side
    // after the last frame is what the reader later sees as the end.
    std::thread writer([&] {
      for (std::size_t i = 0; i < delays.size(); ++i) {
        std::this_thread::sleep_for(delays[i]);
        write_all(sockets.ends[1], frame(FrameType::state, "frame " + std::to_string(i)));
      }
      ::shutdown(sockets.ends[1], SHUT_WR);
    });
    for (std::size_t i = 0; i < delays.size(); ++i) {
      // Alternates the two ways of receiving, so that both work from the same history of waits and
      // a frame read early by one is still found by the other.
      if (i % 2 == 0) {
        std::optional<Frame> received = channel.receive();
        ASSERT_TRUE(received) << i;
        EXPECT_EQ(received->payload, "frame " + std::to_string(i));
      } else {
        Frame received;
        ASSERT_EQ(
            channel.receive_until(FrameChannel::Clock::now() + std::chrono::seconds(20), received),
            FrameChannel::Wait::frame)
            << i;
        EXPECT_EQ(received.payload, "frame " + std::to_string(i));
      }
    }
    Frame none;
    // All frames have been taken by now, so the next wait must report the closed link well before
    // its deadline of 20 seconds.
    EXPECT_EQ(channel.receive_until(FrameChannel::Clock::now() + std::chrono::seconds(20), none),
              FrameChannel::Wait::closed);
    writer.join();
  }
}

// A deadline bounds a spinning wait as it bounds a blocking one.
TEST(FrameChannelTest, ASpinningWaitStillTimesOutAndThenTakesTheFrame) {
  SocketPair sockets;
  FrameChannel channel(sockets.take(0));
  // An hour of spinning is far longer than either deadline, so the first wait can end in time only
  // if the deadline is also checked while spinning.
  channel.set_spin_limit(std::chrono::seconds(3600));
  Frame received;
  auto soon = FrameChannel::Clock::now() + milliseconds(20);
  EXPECT_EQ(channel.receive_until(soon, received), FrameChannel::Wait::timed_out);
  // Sent after the timeout, from the same thread, which works because the small frame fits in the
  // socket's buffer. The wait that gave up must not have left the channel closed or out of step.
  write_all(sockets.ends[1], frame(FrameType::step, "late"));
  auto later = FrameChannel::Clock::now() + std::chrono::seconds(20);
  ASSERT_EQ(channel.receive_until(later, received), FrameChannel::Wait::frame);
  EXPECT_EQ(received.payload, "late");
}

}  // namespace
