/*
 * Cuts a socket's byte stream into frames, each a four-byte length, a type byte and a payload,
 * where the length counts the type byte too. Received bytes collect in one buffer, of which the
 * span from begin_ to end_ is not yet consumed. Both receive calls loop: take a complete frame
 * from that span, else wait for more bytes and try again. Waiting goes through sleeping, spinning
 * and blocking stages, planned from how long earlier waits took.
 */
#include "frame_channel.h"

#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace arena::link {
namespace {

constexpr std::size_t read_chunk = 64 * 1024;

}  // namespace

// Leaves -1 in the source, so its destructor does not close the descriptor now owned here.
FrameChannel::FrameChannel(FrameChannel&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      begin_(other.begin_),
      end_(other.end_) {}

FrameChannel& FrameChannel::operator=(FrameChannel&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    begin_ = other.begin_;
    end_ = other.end_;
  }
  return *this;
}

FrameChannel::~FrameChannel() {
  close();
}

void FrameChannel::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// A false return may come after part of the bytes has gone out, so the peer can be left in
// mid-frame.
bool FrameChannel::send_bytes(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE could end the
    // process.
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

bool FrameChannel::send(FrameType type, std::string_view payload) {
  if (payload.size() >= largest_frame)
    throw WireError("a frame of " + std::to_string(payload.size() + 1) +
                    " bytes is larger than a link frame may be (" + std::to_string(largest_frame) +
                    " bytes)");
  return send_bytes(frame(type, payload));
}

// Consumes nothing until the frame is whole. A payload of 10 bytes has length 11 and takes 15
// bytes in the buffer.
std::optional<Frame> FrameChannel::buffered_frame() {
  std::size_t available = end_ - begin_;
  if (available < frame_header_size) return std::nullopt;
  std::uint32_t length;
  std::memcpy(&length, buffer_.data() + begin_, sizeof length);
  // Zero would leave no room for the type byte and make length - 1 wrap around.
  if (length < 1 || length > largest_frame)
    throw WireError("link frame of impossible length " + std::to_string(length));
  std::size_t wanted = sizeof length + length;
  if (available < wanted) return std::nullopt;
  Frame frame;
  frame.type = static_cast<FrameType>(buffer_[begin_ + sizeof length]);
  frame.payload.assign(buffer_.data() + begin_ + frame_header_size, length - 1);
  begin_ += wanted;
  if (begin_ == end_) begin_ = end_ = 0;
  return frame;
}

// Callers try buffered_frame first, so a length read here has already passed its range check.
FrameChannel::Fill FrameChannel::fill_buffer(int flags) {
  std::size_t available = end_ - begin_;
  // Room for the rest of the frame whose header has come, and at least a chunk more.
  std::size_t wanted = frame_header_size;
  if (available >= frame_header_size) {
    std::uint32_t length;
    std::memcpy(&length, buffer_.data() + begin_, sizeof length);
    wanted = sizeof length + length;
  }
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, available);
    begin_ = 0;
    end_ = available;
  }
  // The buffer grows towards the length a peer announces by doubling as the bytes come, not all at
  // once: a garbled or hostile length costs no more memory than the bytes actually sent.
  std::size_t target = std::max(wanted, end_ + read_chunk);
  // With 64 KiB held and a 1 MB frame announced, this grows to 128 KiB, then 256 KiB. At least
  // read_chunk bytes stay free, since a recv into no space returns 0 and would pass for a closed
  // peer.
  if (buffer_.size() < target)
    buffer_.resize(std::min(target, std::max(end_ + read_chunk, 2 * buffer_.size())));
  for (;;) {
    ssize_t received = ::recv(fd_, buffer_.data() + end_, buffer_.size() - end_, flags);
    if (received < 0 && errno == EINTR) continue;
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Fill::nothing_yet;
    if (received <= 0) return Fill::closed;
    end_ += static_cast<std::size_t>(received);
    return Fill::bytes;
  }
}

// Wait::frame means only that bytes came, perhaps part of a frame; the caller must check the
// buffer again.
FrameChannel::Wait FrameChannel::wait_for_bytes(Clock::time_point deadline, bool bytes_waiting) {
  Clock::time_point start = Clock::now();
  // Only a wait for a new frame tells how long the peer takes; the rest of a long frame does not.
  bool new_frame = begin_ == end_;
  auto arrived = [&](Fill fill) {
    if (fill == Fill::closed) return Wait::closed;
    if (new_frame) wait_.waited(Clock::now() - start);
    return Wait::frame;
  };
  if (bytes_waiting) {
    Fill fill = fill_buffer(MSG_DONTWAIT);
    if (fill != Fill::nothing_yet) return arrived(fill);
  }
  AdaptiveWait::Plan plan = wait_.plan();
  if (plan.sleep > AdaptiveWait::Duration::zero()) {
    Clock::time_point wake = std::min(deadline, start + plan.sleep);
    pollfd readable{fd_, POLLIN, 0};
    timespec pause{};
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(wake - start);
    pause.tv_sec = static_cast<time_t>(left.count() / 1'000'000'000);
    pause.tv_nsec = static_cast<long>(left.count() % 1'000'000'000);
    if (::ppoll(&readable, 1, &pause, nullptr) > 0) return arrived(fill_buffer(0));
  }
  if (plan.spin > AdaptiveWait::Duration::zero()) {
    // Counted from now, so a sleep that overran does not eat into the spin.
    Clock::time_point spin_end = std::min(deadline, Clock::now() + plan.spin);
    for (;;) {
      Fill fill = fill_buffer(MSG_DONTWAIT);
      if (fill != Fill::nothing_yet) return arrived(fill);
      if (Clock::now() >= spin_end) break;
      // Whatever else wants this CPU (the host, when both share one) goes first.
      ::sched_yield();
    }
  }
  for (;;) {
    // Rounded up: 0.3 ms left polls for 1 ms, where rounding down would report a timeout early.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Wait::timed_out;
    pollfd readable{fd_, POLLIN, 0};
    // The cap keeps a far deadline, such as the one receive passes, within an int; the loop then
    // polls again.
    int timeout = static_cast<int>(std::min<std::int64_t>(left.count(), 60'000));
    int ready = ::poll(&readable, 1, timeout);
    if (ready < 0 && errno != EINTR) return Wait::closed;
    if (ready <= 0) continue;  // interrupted or timed out: look at the clock again
    return arrived(fill_buffer(0));
  }
}

std::optional<Frame> FrameChannel::receive() {
  for (;;) {
    // One read can bring several frames, so waiting first could block with a complete one already
    // held.
    if (std::optional<Frame> frame = buffered_frame()) return frame;
    if (wait_for_bytes(Clock::time_point::max()) != Wait::frame) return std::nullopt;
  }
}

FrameChannel::Wait FrameChannel::receive_until(Clock::time_point deadline, Frame& frame,
                                               bool readable) {
  for (;;) {
    if (std::optional<Frame> complete = buffered_frame()) {
      frame = std::move(*complete);
      return Wait::frame;
    }
    Wait wait = wait_for_bytes(deadline, readable);
    // The caller's hint holds for the first read only; later rounds follow the plan.
    readable = false;
    if (wait != Wait::frame) return wait;
  }
}

}  // namespace arena::link
