#include "output_hub.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace arena::host {
namespace {

// The epoll key of the socket of standard error; a pipe's key is its controller's number (from 1).
constexpr std::uint64_t error_key = 0;
// Bytes that one read of a pipe takes.
constexpr std::size_t read_chunk = 65536;
// The send buffer asked for a controller's standard error (the kernel doubles what it grants):
// the longest single write it can make. A process that may not exceed the machine's maximum
// (net.core.wmem_max) gets that.
constexpr int error_send_buffer = 1 << 20;

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void close_descriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// A unix datagram socket bound to an abstract address that the kernel chooses; returns the
// address (its bytes after the family).
int bound_datagram_socket(std::string& address) {
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un name{};
  name.sun_family = AF_UNIX;
  socklen_t length = sizeof(sa_family_t);  // no name: the kernel gives one
  if (::bind(fd, reinterpret_cast<sockaddr*>(&name), length) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&name), &(length = sizeof name)) != 0) {
    ::close(fd);
    return -1;
  }
  address.assign(name.sun_path, length - offsetof(sockaddr_un, sun_path));
  return fd;
}

std::string text_of(const sockaddr_un& name, socklen_t length) {
  if (length <= offsetof(sockaddr_un, sun_path)) return {};
  return std::string(name.sun_path, length - offsetof(sockaddr_un, sun_path));
}

// The usual soft limit of 1024 descriptors, kept that low for programs that use select() (arena
// does not), would stop a world at about 500 robots: the soft limit is raised to the hard one
// (run_limits.h raises further what a run needs). Controllers started after that inherit it.
void allow_descriptors_up_to_the_hard_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

OutputHub& OutputHub::shared() {
  // Never destroyed: its thread reads for as long as the process runs.
  static OutputHub* hub = new OutputHub();
  return *hub;
}

OutputHub::OutputHub() {
  allow_descriptors_up_to_the_hard_limit();
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) fail("cannot make the set of controllers' outputs (epoll_create1)");
  error_socket_ = bound_datagram_socket(error_address_);
  if (error_socket_ < 0) fail("cannot make the socket of the controllers' standard error");
  // What the biggest of the controllers' sockets may send, as this process may grant it.
  WriteEnds probe;
  std::string address;
  make_error_socket(probe, address);
  int granted = 0;
  socklen_t size = sizeof granted;
  ::getsockopt(probe.error, SOL_SOCKET, SO_SNDBUF, &granted, &size);
  ::close(probe.error);
  // The kernel keeps 32 bytes of the buffer for itself.
  max_error_write_ = static_cast<std::size_t>(std::max(granted - 32, 0));
  datagram_.resize(std::max<std::size_t>(max_error_write_, read_chunk));
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = error_key;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, error_socket_, &event) != 0)
    fail("cannot watch the controllers' standard error (epoll_ctl)");
  // The thread takes no signal: a stop (Ctrl-C) is for the run's own thread.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  reader_ = std::thread([this] { read_forever(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  reader_.detach();
}

void OutputHub::make_error_socket(WriteEnds& ends, std::string& address) {
  ends.error = bound_datagram_socket(address);
  if (ends.error < 0) fail("cannot make the socket for a controller's standard error");
  if (::setsockopt(ends.error, SOL_SOCKET, SO_SNDBUFFORCE, &error_send_buffer,
                   sizeof error_send_buffer) != 0)
    ::setsockopt(ends.error, SOL_SOCKET, SO_SNDBUF, &error_send_buffer, sizeof error_send_buffer);
  sockaddr_un name{};
  name.sun_family = AF_UNIX;
  std::copy(error_address_.begin(), error_address_.end(), name.sun_path);
  auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + error_address_.size());
  if (::connect(ends.error, reinterpret_cast<sockaddr*>(&name), length) != 0) {
    close_descriptor(ends.error);
    fail("cannot connect a controller's standard error");
  }
}

std::uint64_t OutputHub::add(WriteEnds& ends) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) fail("cannot make the pipe for a controller's output");
  ::fcntl(pipe_ends[0], F_SETFL, ::fcntl(pipe_ends[0], F_GETFL) | O_NONBLOCK);
  std::string address;
  try {
    make_error_socket(ends, address);
  } catch (...) {
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    throw;
  }
  ends.output = pipe_ends[1];
  int capacity = ::fcntl(pipe_ends[0], F_GETPIPE_SZ);

  std::lock_guard lock(mutex_);
  std::uint64_t id = next_id_++;
  Source& source = sources_[id];
  source.output_read = pipe_ends[0];
  source.output_capacity = capacity > 0 ? static_cast<std::size_t>(capacity) : read_chunk;
  by_address_[address] = id;
  address_of_[id] = address;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = id;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, source.output_read, &event) != 0) {
    int error = errno;
    remove_locked(id);
    close_descriptor(ends.output);
    close_descriptor(ends.error);
    errno = error;
    fail("cannot watch a controller's output (epoll_ctl)");
  }
  return id;
}

void OutputHub::remove(std::uint64_t controller) {
  std::lock_guard lock(mutex_);
  // What other controllers sent is theirs; what this one still sent goes with it.
  read_errors();
  remove_locked(controller);
}

void OutputHub::remove_locked(std::uint64_t controller) {
  auto found = sources_.find(controller);
  if (found == sources_.end()) return;
  if (found->second.output_read >= 0) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->second.output_read, nullptr);
    close_descriptor(found->second.output_read);
  }
  sources_.erase(found);
  by_address_.erase(address_of_[controller]);
  address_of_.erase(controller);
}

void OutputHub::read_output(Source& source, std::size_t most) {
  char buffer[read_chunk];
  while (source.output_read >= 0 && most > 0) {
    ssize_t got = ::read(source.output_read, buffer, std::min(sizeof buffer, most));
    if (got > 0) {
      source.output.add(std::string_view(buffer, static_cast<std::size_t>(got)));
      most -= static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // Closed by every writer (or broken): nothing more can come.
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, source.output_read, nullptr);
    close_descriptor(source.output_read);
  }
}

void OutputHub::read_errors() {
  // The queue holds a few datagrams at most (its writers wait beyond net.unix.max_dgram_qlen):
  // this many reads take all that was there when they began, and a writer that never stops
  // does not hold the lock for ever.
  for (int read = 0; read < 4096; ++read) {
    sockaddr_un sender{};
    socklen_t length = sizeof sender;
    ssize_t got = ::recvfrom(error_socket_, datagram_.data(), datagram_.size(), MSG_DONTWAIT,
                             reinterpret_cast<sockaddr*>(&sender), &length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return;
    auto owner = by_address_.find(text_of(sender, length));
    if (owner == by_address_.end()) continue;  // a controller forgotten, or not arena's
    sources_[owner->second].error.add(
        std::string_view(datagram_.data(), static_cast<std::size_t>(got)));
  }
}

void OutputHub::read_ready(const epoll_event* events, int count, std::size_t most_of_a_pipe) {
  for (int i = 0; i < count; ++i) {
    if (events[i].data.u64 == error_key) {
      read_errors();
      continue;
    }
    auto found = sources_.find(events[i].data.u64);
    if (found != sources_.end())
      read_output(found->second, std::min(most_of_a_pipe, found->second.output_capacity));
  }
}

void OutputHub::read_forever() {
  epoll_event events[64];
  for (;;) {
    int count = ::epoll_wait(epoll_, events, 64, -1);
    if (count < 0) continue;  // EINTR
    std::lock_guard lock(mutex_);
    // A read each: a process that a controller started and that prints without end does not
    // hold the lock for ever.
    read_ready(events, count, read_chunk);
  }
}

void OutputHub::gather() {
  constexpr int most = 256;
  epoll_event events[most];
  std::lock_guard lock(mutex_);
  // The descriptors are watched level-triggered: each that holds bytes is reported, however
  // many of them the reading thread has been woken for, and each is read up to what its pipe
  // holds. Bounded: a process that never stops printing does not hold the run.
  for (std::size_t looks = 0; looks <= sources_.size() / most + 1; ++looks) {
    int count = ::epoll_wait(epoll_, events, most, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    read_ready(events, count, SIZE_MAX);
    if (count < most) return;
  }
}

OutputHub::Taken OutputHub::take(std::uint64_t controller, bool unfinished, bool gathered) {
  std::lock_guard lock(mutex_);
  auto found = sources_.find(controller);
  if (found == sources_.end()) return {};
  Source& source = found->second;
  // What the controller wrote before its step came is in the collectors, in the pipe (which
  // holds at most its capacity: so much is read, and no more; what a process it started keeps
  // writing is left for later) or in the queue of standard error.
  if (!gathered) {
    read_output(source, source.output_capacity);
    read_errors();
  }
  Taken taken{source.output.take(unfinished), source.error.take(unfinished)};
  source.output.start_step();
  source.error.start_step();
  return taken;
}

}  // namespace arena::host
