// A stream socket that carries whole frames: one write per frame sent, and as few reads as the
// kernel allows per frame received.

#ifndef ARENA_LINK_FRAME_CHANNEL_H
#define ARENA_LINK_FRAME_CHANNEL_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire.h"

namespace arena::link {

struct Frame {
  FrameType type{};
  std::string payload;
};

class FrameChannel {
 public:
  FrameChannel() = default;
  explicit FrameChannel(int fd) : fd_(fd) {}
  FrameChannel(FrameChannel&& other) noexcept;
  FrameChannel& operator=(FrameChannel&& other) noexcept;
  FrameChannel(const FrameChannel&) = delete;
  FrameChannel& operator=(const FrameChannel&) = delete;
  ~FrameChannel();

  // Sends bytes that already hold whole frames. False when the peer has gone.
  bool send_bytes(std::string_view bytes);
  bool send(FrameType type, std::string_view payload) { return send_bytes(frame(type, payload)); }
  // The next frame; nullopt when the peer has closed the link. Throws WireError on a bad frame.
  std::optional<Frame> receive();

  int fd() const { return fd_; }
  void close();

 private:
  int fd_ = -1;
  // Received bytes live in buffer_[begin_, end_); the buffer only grows, so steady-state receives
  // neither allocate nor clear memory.
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace arena::link

#endif  // ARENA_LINK_FRAME_CHANNEL_H
