// A stream socket that carries whole frames: one write per frame sent, and as few reads as the
// kernel allows per frame received.

#ifndef ARENA_LINK_FRAME_CHANNEL_H
#define ARENA_LINK_FRAME_CHANNEL_H

#include <chrono>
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

  using Clock = std::chrono::steady_clock;

  // Sends bytes that already hold whole frames. False when the peer has gone.
  bool send_bytes(std::string_view bytes);
  // Sends one frame. False when the peer has gone; throws WireError when the payload is too large
  // for a frame (the peer would refuse it as garbled).
  bool send(FrameType type, std::string_view payload);
  // The next frame; nullopt when the peer has closed the link. Throws WireError on a bad frame.
  std::optional<Frame> receive();

  // What a wait for a frame with a deadline came to.
  enum class Wait { frame, closed, timed_out };
  // Waits for the next frame until deadline; a frame, if one came, goes into frame. Throws
  // WireError on a bad frame.
  Wait receive_until(Clock::time_point deadline, Frame& frame);

  int fd() const { return fd_; }
  void close();

 private:
  int fd_ = -1;
  // A complete frame from the buffer, if one is there.
  std::optional<Frame> buffered_frame();
  // Reads what the socket has into the buffer; false when the peer has closed the link.
  bool fill_buffer();

  // Received bytes live in buffer_[begin_, end_). The buffer only grows, so receiving a frame
  // allocates nothing beyond the frame's own payload.
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace arena::link

#endif  // ARENA_LINK_FRAME_CHANNEL_H
