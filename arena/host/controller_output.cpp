#include "controller_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>

namespace arena::host {
namespace {

// A pipe whose ends close on exec; its read end does not block.
void make_pipe(int& read_end, int& write_end, const char* what) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(),
                            std::string("cannot make the pipe for a controller's ") + what);
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  read_end = ends[0];
  write_end = ends[1];
}

// Each controller holds four descriptors of the host (its link, two pipes and the reader's wake-up)
// where it held one. The usual soft limit of 1024 descriptors, kept that low for programs that use
// select() (arena does not), would stop a world at about 250 robots: the soft limit is raised to
// the hard one, once. Controllers started after that inherit it.
void allow_descriptors_up_to_the_hard_limit() {
  static std::once_flag raised;
  std::call_once(raised, [] {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
      limit.rlim_cur = limit.rlim_max;
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
  });
}

// Bytes that one read of the reading thread takes.
constexpr std::size_t read_chunk = 65536;

std::size_t pipe_capacity(int fd) {
  int capacity = fd >= 0 ? ::fcntl(fd, F_GETPIPE_SZ) : 0;
  return capacity > 0 ? static_cast<std::size_t>(capacity) : read_chunk;
}

void close_descriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ControllerOutput::ControllerOutput() {
  allow_descriptors_up_to_the_hard_limit();
  try {
    make_pipe(output_read_, output_write_, "standard output");
    make_pipe(error_read_, error_write_, "standard error");
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0)
      throw std::system_error(errno, std::generic_category(),
                              "cannot make the wake-up of a controller's output reader");
  } catch (...) {
    for (int* fd : {&output_read_, &output_write_, &error_read_, &error_write_})
      close_descriptor(*fd);
    throw;
  }
}

ControllerOutput::~ControllerOutput() {
  close_write_ends();
  if (reader_.joinable()) {
    std::uint64_t stop = 1;
    while (::write(wake_, &stop, sizeof stop) < 0 && errno == EINTR) {
    }
    reader_.join();
  }
  for (int* fd : {&output_read_, &error_read_, &wake_}) close_descriptor(*fd);
}

void ControllerOutput::close_write_ends() {
  close_descriptor(output_write_);
  close_descriptor(error_write_);
}

void ControllerOutput::start_reading() {
  close_write_ends();
  reader_ = std::thread([this] { read_until_stopped(); });
}

void ControllerOutput::drain(int& fd, LineCollector& lines, std::size_t most) {
  char buffer[read_chunk];
  while (fd >= 0 && most > 0) {
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, most));
    if (got > 0) {
      lines.add(std::string_view(buffer, static_cast<std::size_t>(got)));
      most -= static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // Closed by every writer (or broken): nothing more can come.
    close_descriptor(fd);
  }
}

void ControllerOutput::read_until_stopped() {
  for (;;) {
    pollfd watched[3] = {{wake_, POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      watched[1].fd = output_read_;
      watched[2].fd = error_read_;
    }
    if (::poll(watched, 3, -1) < 0 && errno != EINTR) return;
    if (watched[0].revents != 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // A read each: a process that the controller started and that prints without end does not
    // hold the lock for ever.
    if (watched[1].revents != 0) drain(output_read_, output_lines_, read_chunk);
    if (watched[2].revents != 0) drain(error_read_, error_lines_, read_chunk);
  }
}

ControllerOutput::Taken ControllerOutput::take(bool unfinished) {
  std::lock_guard<std::mutex> lock(mutex_);
  // What the controller wrote before its step came is in the collectors or still in the pipe,
  // which holds at most its capacity: so much is read, and no more (what a process it started
  // keeps writing is left for later).
  drain(output_read_, output_lines_, pipe_capacity(output_read_));
  drain(error_read_, error_lines_, pipe_capacity(error_read_));
  Taken taken{output_lines_.take(unfinished), error_lines_.take(unfinished)};
  output_lines_.start_step();
  error_lines_.start_step();
  return taken;
}

}  // namespace arena::host
