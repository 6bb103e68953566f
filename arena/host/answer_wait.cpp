#include "answer_wait.h"

#include <sched.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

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
  control(EPOLL_CTL_ADD, descriptor, controller);
}

void AnswerWait::unwatch(int descriptor) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, descriptor, nullptr);
}

void AnswerWait::arm(int descriptor, int controller) {
  control(EPOLL_CTL_MOD, descriptor, controller);
}

void AnswerWait::control(int operation, int descriptor, int controller) {
  epoll_event event{};
  event.events = EPOLLIN | EPOLLONESHOT;
  event.data.u32 = static_cast<std::uint32_t>(controller);
  if (::epoll_ctl(epoll_, operation, descriptor, &event) != 0)
    fail("cannot watch a controller's link (epoll_ctl)");
}

std::vector<int> AnswerWait::wait(Clock::time_point deadline) {
  epoll_event events[events_per_wait];
  auto collect = [&](int count) {
    std::vector<int> ready;
    for (int i = 0; i < count; ++i) ready.push_back(static_cast<int>(events[i].data.u32));
    return ready;
  };
  // Where a core is free, a short spin answers sooner than a wake-up from sleep.
  if (spin_.count() > 0) {
    Clock::time_point spin_end = std::min(deadline, Clock::now() + spin_);
    do {
      int count = ::epoll_wait(epoll_, events, events_per_wait, 0);
      if (count > 0) return collect(count);
      ::sched_yield();
    } while (Clock::now() < spin_end);
  }
  Clock::time_point wake = std::min(deadline, Clock::now() + stop_check_interval);
  auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
  int count = ::epoll_wait(epoll_, events, events_per_wait,
                           static_cast<int>(std::max<std::int64_t>(0, left.count())));
  if (count < 0 && errno != EINTR) fail("cannot wait for the controllers (epoll_wait)");
  return collect(std::max(count, 0));
}

}  // namespace arena::host
