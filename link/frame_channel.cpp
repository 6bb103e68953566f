#include "frame_channel.h"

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

bool FrameChannel::send_bytes(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::optional<Frame> FrameChannel::receive() {
  for (;;) {
    std::size_t available = end_ - begin_;
    std::size_t wanted = frame_header_size;
    if (available >= frame_header_size) {
      std::uint32_t length;
      std::memcpy(&length, buffer_.data() + begin_, sizeof length);
      if (length < 1 || length > largest_frame)
        throw WireError("link frame of impossible length " + std::to_string(length));
      wanted = sizeof length + length;
      if (available >= wanted) {
        Frame frame;
        frame.type = static_cast<FrameType>(buffer_[begin_ + sizeof length]);
        frame.payload.assign(buffer_.data() + begin_ + frame_header_size, length - 1);
        begin_ += wanted;
        if (begin_ == end_) begin_ = end_ = 0;
        return frame;
      }
    }
    // Make room for the rest of the frame, and at least a chunk more.
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, available);
      begin_ = 0;
      end_ = available;
    }
    if (buffer_.size() < std::max(wanted, end_ + read_chunk))
      buffer_.resize(std::max(wanted, end_ + read_chunk));
    ssize_t received = ::recv(fd_, buffer_.data() + end_, buffer_.size() - end_, 0);
    if (received < 0 && errno == EINTR) continue;
    if (received <= 0) return std::nullopt;
    end_ += static_cast<std::size_t>(received);
  }
}

}  // namespace arena::link
