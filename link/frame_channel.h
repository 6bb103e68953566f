// A stream socket that carries whole frames: one write per frame sent, and as few reads as the
// kernel allows per frame received.

#ifndef ARENA_LINK_FRAME_CHANNEL_H
#define ARENA_LINK_FRAME_CHANNEL_H

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adaptive_wait.h"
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

  // How long a wait for a frame may spin before it blocks (zero: never); see AdaptiveWait.
  void set_spin_limit(std::chrono::microseconds limit) { wait_.set_spin_limit(limit); }

  // What a wait for a frame with a deadline came to.
  enum class Wait { frame, closed, timed_out };
  // Waits for the next frame until deadline; a frame, if one came, goes into frame. Throws
  // WireError on a bad frame. readable: the socket is known to hold bytes (an epoll said so):
  // they are read at once, without a wait first.
  Wait receive_until(Clock::time_point deadline, Frame& frame, bool readable = false);

  int fd() const { return fd_; }
  void close();

 private:
  int fd_ = -1;
  // A complete frame from the buffer, if one is there.
  std::optional<Frame> buffered_frame();
  // What reading the socket came to.
  enum class Fill { bytes, closed, nothing_yet };
  // Reads what the socket has into the buffer; with MSG_DONTWAIT in flags, nothing_yet when it
  // has nothing.
  Fill fill_buffer(int flags);
  // Waits for bytes as the adaptive wait plans, until deadline (reading at once first when bytes
  // are waiting); the frame is still to be taken from the buffer when it returns Wait::frame.
  Wait wait_for_bytes(Clock::time_point deadline, bool bytes_waiting = false);

  AdaptiveWait wait_;

  // Received bytes live in buffer_[begin_, end_). The buffer only grows, so receiving a frame
  // allocates nothing beyond the frame's own payload.
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace arena::link

#endif  // ARENA_LINK_FRAME_CHANNEL_H
