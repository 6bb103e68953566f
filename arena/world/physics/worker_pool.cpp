#include "worker_pool.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstdlib>
#include <exception>
#include <latch>
#include <mutex>

namespace arena::world {

namespace {

// A pool of helper threads that take no signal: a stop (Ctrl-C) or a controller's end is for the
// run's own thread, which waits on the controllers and sees a signal interrupt that wait. The
// threads keep the mask of the thread that starts them.
std::unique_ptr<boost::asio::thread_pool> start_helpers(unsigned helpers) {
  if (helpers == 0) return nullptr;
  struct BlockedSignals {
    sigset_t before;
    BlockedSignals() {
      sigset_t all;
      sigfillset(&all);
      pthread_sigmask(SIG_BLOCK, &all, &before);
    }
    ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  } blocked;
  return std::make_unique<boost::asio::thread_pool>(helpers);
}

}  // namespace

WorkerPool::WorkerPool(unsigned helpers) : helpers_(helpers), pool_(start_helpers(helpers)) {}

WorkerPool::~WorkerPool() {
  if (pool_) pool_->join();
}

unsigned WorkerPool::spare_cores() {
  // The cores of this process's affinity (taskset, a cluster's allotment), not of the machine.
  cpu_set_t cores;
  CPU_ZERO(&cores);
  int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return static_cast<unsigned>(std::clamp(count - 1, 0, static_cast<int>(max_helpers)));
}

unsigned WorkerPool::run_helpers() {
  const char* given = std::getenv("ARENA_THREADS");
  char* end = nullptr;
  long threads = given ? std::strtol(given, &end, 10) : 0;
  if (!given || *end != '\0' || threads <= 0) return spare_cores();
  return static_cast<unsigned>(std::min<long>(threads - 1, max_helpers));
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
      try {
        task(i);
      } catch (...) {
        std::lock_guard lock(failure_lock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // As many helpers as there is work beyond the caller's first task.
  auto helpers = static_cast<std::ptrdiff_t>(std::min<std::size_t>(helpers_, count - (count > 0)));
  std::latch done(helpers);
  for (std::ptrdiff_t h = 0; h < helpers; ++h)
    boost::asio::post(*pool_, [&] {
      work();
      done.count_down();
    });
  work();
  done.wait();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace arena::world
