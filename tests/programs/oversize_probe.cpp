// oversize_probe: a controller that writes its own frames, as a library of another make could, and
// sends what the library never would. Its robot name says what:
//
//   "sender_N"   names device "emitter" before its first step, then sends a message of N bytes on
//                it in each step (a step frame holds a message of at most 64 MiB less 30 bytes)
//
// It steps every 64 ms until the host ends it.

#include <cstdlib>
#include <optional>
#include <string>

#include "link/frame_channel.h"
#include "link/wire.h"

using namespace arena::link;

static const int step_ms = 64;
static const std::int64_t emitter_tag = 1;

static Call emitter_lookup(void) {
  Call call;
  call.operation = Operation::robot_get_device;
  call.arguments = {std::string("emitter")};
  call.result = emitter_tag;
  return call;
}

static Call send_of(std::size_t bytes) {
  Call call;
  call.operation = Operation::emitter_send;
  call.arguments = {emitter_tag, static_cast<std::int64_t>(bytes)};
  call.data = std::string(bytes, 'm');
  return call;
}

int main() {
  const char* fd = std::getenv(link_fd_variable);
  if (!fd) return 1;
  FrameChannel channel(std::atoi(fd));
  std::optional<Frame> greeting = channel.receive();
  if (!greeting) return 1;
  std::string name = decode_hello(greeting->payload).robot_name;
  std::size_t message_bytes = 0;
  if (name.rfind("sender_", 0) == 0) message_bytes = std::stoul(name.substr(7));

  Writer calls;
  calls.call(emitter_lookup());
  for (bool first = true;; first = false) {
    if (message_bytes > 0 && !first) calls.call(send_of(message_bytes));
    Writer payload;
    payload.u32(step_ms);
    payload.bytes().append(calls.bytes());
    calls.clear();
    if (!channel.send(FrameType::step, payload.bytes())) return 0;
    std::optional<Frame> answer = channel.receive();
    if (!answer) return 0;
    if (answer->type == FrameType::end) {
      channel.send(FrameType::final, {});
      return 0;
    }
  }
}
