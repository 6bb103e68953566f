#include "output_relay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "own_executable.h"

namespace arena::host::relay {
namespace {

// The most controllers of one relay, however high its limit: a few relays share the reading of a
// big run between cores.
constexpr int most_per_relay = 4096;
// Descriptors a relay holds beside its pipes: its socket, its epoll, the standard three, spare.
constexpr int relay_own_descriptors = 16;
// Bytes that one read of a pipe takes.
constexpr std::size_t read_chunk = 65536;
// The epoll key of the socket to arena; a pipe's key is its controller's number times two, plus
// one for standard error (numbers start at 1).
constexpr std::uint64_t socket_key = 0;
// The relay's socket after the fork.
constexpr int relay_socket = 3;

void put_number(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint64_t number_at(const char* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

struct Pipe {
  int fd = -1;
  std::size_t capacity = read_chunk;
};

// The relay's whole state, in the forked process.
class Relay {
 public:
  [[noreturn]] void run();

 private:
  void report(Report kind, std::uint64_t number, const char* bytes = nullptr,
              std::size_t length = 0);
  // Sends what waits, as far as the socket takes it now; the relay ends when arena has gone.
  void flush();
  void read_orders();
  void take_order(Order order, std::uint64_t number);
  // Reads the pipe, most bytes at most; reports and closes it at its end.
  void read_pipe(std::uint64_t key, std::size_t most);
  void close_pipe(std::uint64_t key);
  // Reads every pipe that holds bytes now, each up to what its pipe can hold.
  void drain();
  void watch_output(bool on);

  int epoll_ = -1;
  std::unordered_map<std::uint64_t, Pipe> pipes_;
  std::deque<int> received_;  // descriptors passed, not yet taken by an order
  std::string orders_;        // bytes of orders not yet whole
  std::string waiting_;       // reports not yet sent
  std::size_t sent_ = 0;      // of waiting_
  bool watching_output_ = false;
  std::vector<char> buffer_ = std::vector<char>(read_chunk);
  std::vector<epoll_event> ready_;  // of a drain
};

void Relay::report(Report kind, std::uint64_t number, const char* bytes, std::size_t length) {
  waiting_.push_back(static_cast<char>(kind));
  put_number(waiting_, number, 8);
  put_number(waiting_, length, 4);
  waiting_.append(bytes, length);
}

void Relay::flush() {
  while (sent_ < waiting_.size()) {
    ssize_t put = ::send(relay_socket, waiting_.data() + sent_, waiting_.size() - sent_,
                         MSG_DONTWAIT | MSG_NOSIGNAL);
    if (put > 0) {
      sent_ += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    ::_exit(0);  // arena has gone
  }
  if (sent_ == waiting_.size()) {
    waiting_.clear();
    sent_ = 0;
  } else if (sent_ > (1u << 20)) {
    waiting_.erase(0, sent_);
    sent_ = 0;
  }
  watch_output(!waiting_.empty());
}

void Relay::watch_output(bool on) {
  if (on == watching_output_) return;
  watching_output_ = on;
  epoll_event event{};
  event.events = EPOLLIN | (on ? EPOLLOUT : 0u);
  event.data.u64 = socket_key;
  ::epoll_ctl(epoll_, EPOLL_CTL_MOD, relay_socket, &event);
}

void Relay::read_orders() {
  char bytes[4096];
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 64)];
  iovec part{bytes, sizeof bytes};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got = ::recvmsg(relay_socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
  if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
  if (got <= 0) ::_exit(0);  // arena has gone
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
    std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    const int* descriptors = reinterpret_cast<const int*>(CMSG_DATA(header));
    for (std::size_t i = 0; i < count; ++i) received_.push_back(descriptors[i]);
  }
  orders_.append(bytes, static_cast<std::size_t>(got));
  std::size_t at = 0;
  for (; orders_.size() - at >= order_size; at += order_size)
    take_order(static_cast<Order>(orders_[at]), number_at(orders_.data() + at + 1, 8));
  orders_.erase(0, at);
}

void Relay::take_order(Order order, std::uint64_t number) {
  switch (order) {
    case Order::add:
      for (std::uint64_t key : {number * 2, number * 2 + 1}) {
        if (received_.empty()) break;
        Pipe pipe;
        pipe.fd = received_.front();
        received_.pop_front();
        ::fcntl(pipe.fd, F_SETFL, ::fcntl(pipe.fd, F_GETFL) | O_NONBLOCK);
        int capacity = ::fcntl(pipe.fd, F_GETPIPE_SZ);
        if (capacity > 0) pipe.capacity = static_cast<std::size_t>(capacity);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = key;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, pipe.fd, &event);
        pipes_[key] = pipe;
      }
      return;
    case Order::remove:
      close_pipe(number * 2);
      close_pipe(number * 2 + 1);
      return;
    case Order::sync:
      drain();
      report(Report::synced, number);
      return;
  }
}

void Relay::close_pipe(std::uint64_t key) {
  auto found = pipes_.find(key);
  if (found == pipes_.end()) return;
  ::close(found->second.fd);  // which takes it out of the epoll too
  pipes_.erase(found);
}

void Relay::read_pipe(std::uint64_t key, std::size_t most) {
  auto found = pipes_.find(key);
  if (found == pipes_.end()) return;
  const bool error = key % 2 == 1;
  while (most > 0) {
    ssize_t got = ::read(found->second.fd, buffer_.data(), std::min(buffer_.size(), most));
    if (got > 0) {
      report(error ? Report::error : Report::output, key / 2, buffer_.data(),
             static_cast<std::size_t>(got));
      most -= static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // Closed by every writer (or broken): nothing more can come.
    report(error ? Report::error_closed : Report::output_closed, key / 2);
    close_pipe(key);
    return;
  }
}

void Relay::drain() {
  // Watched level-triggered: one look reports every pipe that holds bytes, and each is read up
  // to what it can hold, so that a process that never stops printing does not hold the sync.
  ready_.resize(pipes_.size() + 1);
  int count;
  do {
    count = ::epoll_wait(epoll_, ready_.data(), static_cast<int>(ready_.size()), 0);
  } while (count < 0 && errno == EINTR);
  for (int i = 0; i < count; ++i) {
    std::uint64_t key = ready_[i].data.u64;
    if (key == socket_key) continue;
    auto found = pipes_.find(key);
    if (found != pipes_.end()) read_pipe(key, found->second.capacity);
  }
}

void Relay::run() {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) ::_exit(1);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = socket_key;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, relay_socket, &event) != 0) ::_exit(1);
  epoll_event events[256];
  for (;;) {
    int count = ::epoll_wait(epoll_, events, 256, -1);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ::_exit(1);
    for (int i = 0; i < count; ++i) {
      if (events[i].data.u64 != socket_key) {
        read_pipe(events[i].data.u64, read_chunk);  // a read each: every pipe has its turn
        continue;
      }
      if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) read_orders();
    }
    flush();
  }
}

// The relay's start in the child, before it runs the relay's program: it keeps its socket alone
// and ends with arena. The child of a process of many threads may only make calls that take no
// lock until it execs (another thread may have held the allocator's or any other lock at the
// fork), so this is system calls alone; the relay's own work begins in a fresh program.
[[noreturn]] void exec_relay(int socket, pid_t arena, const char* program) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != arena) ::_exit(0);
  if (socket != relay_socket && ::dup2(socket, relay_socket) < 0) ::_exit(127);
  ::syscall(SYS_close_range, relay_socket + 1, ~0u, 0);
  // A group of its own: what stops arena's group (a terminal's Ctrl-C, a sweep's SIGTERM of its
  // run) is arena's to handle, and arena ends its relays once the run has ended. The signals
  // that a terminal sends are not the relay's either (ignored, they stay ignored across exec).
  ::setpgid(0, 0);
  for (int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGHUP})
    ::signal(signal, SIG_IGN);
  for (int signal : {SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGCHLD}) ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  char* const arguments[] = {const_cast<char*>(relay_process_name), nullptr};
  ::execv(program, arguments);
  ::_exit(127);
}

}  // namespace

int relay_capacity() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max == RLIM_INFINITY)
    return most_per_relay;
  auto room = (static_cast<std::int64_t>(limit.rlim_max) - relay_own_descriptors) / 2;
  return static_cast<int>(std::clamp<std::int64_t>(room, 1, most_per_relay));
}

std::filesystem::path relay_program() {
  const std::filesystem::path beside = own_executable().parent_path();
  for (const std::filesystem::path& candidate :
       {beside / relay_process_name, beside / ".." / "libexec" / "arena" / relay_process_name,
        std::filesystem::path(ARENA_RELAY_BUILD_PATH)})
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  return {};
}

[[noreturn]] void serve_as_relay() {
  ::fcntl(relay_socket, F_SETFD, FD_CLOEXEC);
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  Relay relay;
  relay.run();
}

pid_t start_relay(int& socket) {
  // Found before the fork: the child only execs.
  static const std::filesystem::path program = relay_program();
  if (program.empty()) {
    errno = ENOENT;
    return -1;
  }
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  pid_t arena = ::getpid();
  pid_t pid = ::fork();
  if (pid == 0) exec_relay(ends[1], arena, program.c_str());
  int error = errno;
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    errno = error;
    return -1;
  }
  socket = ends[0];
  return pid;
}

bool send_order(int socket, Order order, std::uint64_t number, const int* descriptors,
                int descriptor_count) {
  std::string bytes(1, static_cast<char>(order));
  put_number(bytes, number, 8);
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 2)] = {};
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    iovec part{bytes.data() + sent, bytes.size() - sent};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (sent == 0 && descriptor_count > 0) {
      message.msg_control = control;
      message.msg_controllen = CMSG_SPACE(sizeof(int) * descriptor_count);
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = SOL_SOCKET;
      header->cmsg_type = SCM_RIGHTS;
      header->cmsg_len = CMSG_LEN(sizeof(int) * descriptor_count);
      std::memcpy(CMSG_DATA(header), descriptors, sizeof(int) * descriptor_count);
    }
    ssize_t put = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    sent += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace arena::host::relay
