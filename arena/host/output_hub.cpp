#include "output_hub.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "output_relay.h"
#include "own_executable.h"

namespace arena::host {
namespace {

// Bytes that one read of a relay's socket takes.
constexpr std::size_t read_chunk = 1 << 18;

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::uint64_t number_at(const char* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

// The usual soft limit of 1024 descriptors, kept that low for programs that use select() (arena
// does not), would stop a world at about 1000 robots: the soft limit is raised to the hard one
// (run_limits.h raises further what a run needs). Controllers and relays started after that
// inherit it.
void allow_descriptors_up_to_the_hard_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// How the relay's process ended, or that it has not.
std::string end_of(pid_t pid) {
  int status = 0;
  pid_t reaped;
  do {
    reaped = ::waitpid(pid, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != pid) return "its end is not known";
  if (WIFSIGNALED(status))
    return std::string("it was killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
           ::strsignal(WTERMSIG(status)) + ")";
  return "it exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

OutputHub& OutputHub::shared() {
  // Never destroyed: its relays serve for as long as the process runs, and end with it.
  static OutputHub* hub = new OutputHub();
  return *hub;
}

int OutputHub::relays_for(int controllers) {
  int capacity = relay::relay_capacity();
  return (controllers + capacity - 1) / capacity;
}

OutputHub::OutputHub() {
  allow_descriptors_up_to_the_hard_limit();
  capacity_ = relay::relay_capacity();
}

std::size_t OutputHub::relay_with_room() {
  for (std::size_t i = 0; i < relays_.size(); ++i)
    if (relays_[i].failure.empty() && relays_[i].serves < capacity_) return i;
  Relay relay;
  relay.pid = relay::start_relay(relay.socket);
  if (relay.pid < 0)
    fail(errno == ENOENT ? "cannot start a relay of the controllers' outputs: no program " +
                               std::string(relay::relay_process_name) + " beside " +
                               own_executable().string() + " nor in ../libexec/arena from it"
                         : "cannot start a relay of the controllers' outputs (fork)");
  relays_.push_back(relay);
  return relays_.size() - 1;
}

std::uint64_t OutputHub::add(WriteEnds& ends) {
  int output[2], error[2];
  if (::pipe2(output, O_CLOEXEC) != 0) fail("cannot make the pipe for a controller's output");
  if (::pipe2(error, O_CLOEXEC) != 0) {
    int kept = errno;
    ::close(output[0]);
    ::close(output[1]);
    errno = kept;
    fail("cannot make the pipe for a controller's standard error");
  }
  std::lock_guard lock(mutex_);
  std::size_t index;
  try {
    index = relay_with_room();
  } catch (...) {
    for (int fd : {output[0], output[1], error[0], error[1]}) ::close(fd);
    throw;
  }
  Relay& relay = relays_[index];
  std::uint64_t id = next_id_++;
  const int read_ends[2] = {output[0], error[0]};
  bool sent = relay::send_order(relay.socket, relay::Order::add, id, read_ends, 2);
  ::close(output[0]);
  ::close(error[0]);
  if (!sent) {
    ::close(output[1]);
    ::close(error[1]);
    mark_failed(index, "its socket broke");
    throw RelayFailure(relay.failure);
  }
  ++relay.serves;
  sources_[id].relay = index;
  ends.output = output[1];
  ends.error = error[1];
  return id;
}

void OutputHub::remove(std::uint64_t controller) {
  std::lock_guard lock(mutex_);
  auto found = sources_.find(controller);
  if (found == sources_.end()) return;
  Relay& relay = relays_[found->second.relay];
  --relay.serves;
  if (relay.failure.empty()) relay::send_order(relay.socket, relay::Order::remove, controller);
  sources_.erase(found);
}

void OutputHub::mark_failed(std::size_t index, const std::string& what) {
  Relay& relay = relays_[index];
  if (!relay.failure.empty()) return;
  ::close(relay.socket);
  relay.socket = -1;
  relay.failure = "the relay of " + std::to_string(relay.serves) +
                  " controllers' standard output and error (process " + std::to_string(relay.pid) +
                  ") has ended: " + what +
                  "; what those controllers wrote can no longer reach arena";
  relay.pid = -1;
}

void OutputHub::take_report(Relay& relay, unsigned char kind, std::uint64_t number,
                            const char* bytes, std::size_t length) {
  if (kind == static_cast<unsigned char>(relay::Report::synced)) {
    relay.answered = number;
    return;
  }
  auto found = sources_.find(number);
  if (found == sources_.end()) return;  // a controller forgotten
  std::string_view text(bytes, length);
  if (kind == static_cast<unsigned char>(relay::Report::output)) found->second.output.add(text);
  if (kind == static_cast<unsigned char>(relay::Report::error)) found->second.error.add(text);
  // The ends of the pipes tell nothing more: what came before them is in the collectors.
}

void OutputHub::read_relay(std::size_t index) {
  Relay& relay = relays_[index];
  if (!relay.failure.empty()) return;
  std::string& unread = relay.unread;
  std::size_t had = unread.size();
  unread.resize(had + read_chunk);
  ssize_t got;
  do {
    got = ::recv(relay.socket, unread.data() + had, read_chunk, MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    unread.resize(had);
    return;
  }
  if (got <= 0) {
    unread.clear();
    mark_failed(index, end_of(relay.pid));
    return;
  }
  unread.resize(had + static_cast<std::size_t>(got));
  std::size_t at = 0;
  while (unread.size() - at >= relay::report_header_size) {
    const char* header = unread.data() + at;
    std::size_t length = number_at(header + 9, 4);
    if (unread.size() - at < relay::report_header_size + length) break;
    take_report(relay, static_cast<unsigned char>(header[0]), number_at(header + 1, 8),
                header + relay::report_header_size, length);
    at += relay::report_header_size + length;
  }
  unread.erase(0, at);
}

void OutputHub::sync(const std::vector<std::size_t>& relays) {
  // Every sync is sent before any answer is awaited: the relays drain their pipes side by side.
  for (std::size_t index : relays) {
    Relay& relay = relays_[index];
    if (!relay.failure.empty()) throw RelayFailure(relay.failure);
    if (!relay::send_order(relay.socket, relay::Order::sync, ++relay.asked))
      mark_failed(index, end_of(relay.pid));
  }
  // The answers, and every report before them, are read here by the thread that syncs: arena has
  // no thread of its own for the relays (each keeps what arena has not read yet), so nothing
  // else wakes on the way of every moment of the run.
  std::vector<pollfd> waited;
  std::vector<std::size_t> of;
  for (;;) {
    waited.clear();
    of.clear();
    for (std::size_t index : relays) {
      const Relay& relay = relays_[index];
      if (!relay.failure.empty()) throw RelayFailure(relay.failure);
      if (relay.answered >= relay.asked) continue;
      waited.push_back({relay.socket, POLLIN, 0});
      of.push_back(index);
    }
    if (waited.empty()) return;
    if (::poll(waited.data(), waited.size(), -1) < 0 && errno != EINTR)
      fail("cannot wait for the relays of the controllers' outputs (poll)");
    for (std::size_t k = 0; k < waited.size(); ++k)
      if (waited[k].revents != 0) read_relay(of[k]);
  }
}

void OutputHub::gather(const std::vector<std::uint64_t>& controllers) {
  std::lock_guard lock(mutex_);
  std::vector<bool> serves(relays_.size(), false);
  for (std::uint64_t controller : controllers) {
    auto found = sources_.find(controller);
    if (found != sources_.end()) serves[found->second.relay] = true;
  }
  std::vector<std::size_t> relays;
  for (std::size_t i = 0; i < serves.size(); ++i)
    if (serves[i]) relays.push_back(i);
  sync(relays);
}

OutputHub::Taken OutputHub::take(std::uint64_t controller, bool unfinished, bool gathered) {
  std::lock_guard lock(mutex_);
  auto found = sources_.find(controller);
  if (found == sources_.end()) return {};
  if (!gathered) sync({found->second.relay});
  Source& source = found->second;
  Taken taken{source.output.take(unfinished), source.error.take(unfinished)};
  source.output.start_step();
  source.error.start_step();
  return taken;
}

std::vector<pid_t> OutputHub::relay_processes() {
  std::lock_guard lock(mutex_);
  std::vector<pid_t> pids;
  for (const Relay& relay : relays_)
    if (relay.failure.empty()) pids.push_back(relay.pid);
  return pids;
}

}  // namespace arena::host
