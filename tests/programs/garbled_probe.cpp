// garbled_probe: a controller that speaks the link's framing but sends a call of the wrong shape
// (robot_console_print with a number where its text belongs), as a broken library would.

#include <cstdlib>
#include <optional>

#include "link/frame_channel.h"
#include "link/wire.h"

int main() {
  const char* fd = std::getenv(arena::link::link_fd_variable);
  if (!fd) return 1;
  arena::link::FrameChannel channel(std::atoi(fd));
  if (!channel.receive()) return 1;  // the greeting
  arena::link::Call print;
  print.operation = arena::link::Operation::robot_console_print;
  print.arguments = {std::int64_t{42}};
  arena::link::Writer payload;
  payload.u32(64);
  payload.call(print);
  channel.send(arena::link::FrameType::step, payload.bytes());
  // Waits for the host to act on it.
  while (channel.receive()) {
  }
  return 0;
}
