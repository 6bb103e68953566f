/*
 * Turns edge-triggered epoll events into lists of controllers whose links can be read. Since an
 * edge is reported once, collect either hands it to an armed controller or records it in arrived_;
 * arm later moves that record to early_, which the next wait returns first. A controller has to be
 * armed again before another wait can report it.
 */
#include "answer_wait.h"

#include <sched.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace arena::host {
namespace {

constexpr auto stop_check_interval = std::chrono::milliseconds(100);
constexpr int events_per_wait = 64;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

AnswerWait::AnswerWait(std::chrono::microseconds spin) : spin_(spin) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) fail("cannot make the set of controller links to wait on (epoll_create1)");
}

AnswerWait::~AnswerWait() {
  ::close(epoll_);
}

void AnswerWait::watch(int descriptor, int controller) {
  auto size = static_cast<std::size_t>(controller) + 1;
  if (armed_.size() < size) {
    armed_.resize(size, 0);
    arrived_.resize(size, 0);
  }
  // Reset before the link is added, because epoll reports bytes already waiting on a newly added
  // descriptor, and that event must find clean flags.
  armed_[controller] = arrived_[controller] = 0;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  event.data.u32 = static_cast<std::uint32_t>(controller);
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor, &event) != 0)
    fail("cannot watch a controller's link (epoll_ctl)");
}

void AnswerWait::unwatch(int descriptor, int controller) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, descriptor, nullptr);
  armed_[controller] = arrived_[controller] = 0;
  // Left in early_, the number would be returned by the next wait although its link is no longer
  // watched.
  std::erase(early_, controller);
}

void AnswerWait::arm(int controller) {
  if (arrived_[controller]) {
    arrived_[controller] = 0;
    early_.push_back(controller);
    return;
  }
  armed_[controller] = 1;
}

void AnswerWait::collect(int timeout, std::vector<int>& ready) {
  epoll_event events[events_per_wait];
  int count = ::epoll_wait(epoll_, events, events_per_wait, timeout);
  // An interrupted wait leaves count at -1, so the loop below is skipped and ready stays as it
  // was.
  if (count < 0 && errno != EINTR) fail("cannot wait for the controllers (epoll_wait)");
  for (int i = 0; i < count; ++i) {
    auto controller = static_cast<int>(events[i].data.u32);
    if (static_cast<std::size_t>(controller) >= armed_.size()) continue;
    if (armed_[controller]) {
      armed_[controller] = 0;
      ready.push_back(controller);
    } else {
      arrived_[controller] = 1;
    }
  }
}

std::vector<int> AnswerWait::wait(Clock::time_point deadline) {
  // Early controllers are returned without polling; events on other links stay queued in epoll for
  // a later wait.
  std::vector<int> ready = std::exchange(early_, {});
  if (!ready.empty()) return ready;
  // Where a core is free, a short spin answers sooner than a wake-up from sleep.
  if (spin_.count() > 0) {
    Clock::time_point spin_end = std::min(deadline, Clock::now() + spin_);
    do {
      collect(0, ready);
      if (!ready.empty()) return ready;
      ::sched_yield();
    } while (Clock::now() < spin_end);
  }
  Clock::time_point wake = std::min(deadline, Clock::now() + stop_check_interval);
  do {
    // Rounded up, so 0.3 ms left sleeps 1 ms; rounding down would give 0 and spin until wake.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
    collect(static_cast<int>(std::max<std::int64_t>(0, left.count())), ready);
    // Only bytes for controllers not waited for came: the wait goes on.
  } while (ready.empty() && Clock::now() < wake);
  return ready;
}

}  // namespace arena::host
