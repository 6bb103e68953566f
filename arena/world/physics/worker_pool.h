// Threads beside the run's own, for work of many robots at one moment that only reads the
// physics (the scans of lasers): the work is split among them and the calling thread, which
// waits for all of it. Boost.Asio's thread pool holds the threads, started once per world.

#ifndef ARENA_WORLD_PHYSICS_WORKER_POOL_H
#define ARENA_WORLD_PHYSICS_WORKER_POOL_H

#include <cstddef>
#include <functional>
#include <memory>

namespace boost::asio {
class thread_pool;
}

namespace arena::world {

class WorkerPool {
 public:
  // helpers: threads beside the caller's (0: the caller does all the work alone).
  explicit WorkerPool(unsigned helpers);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // The cores this process may run on, less the one the caller runs on: helpers for a pool that
  // keeps them all busy, at most max_helpers.
  static unsigned spare_cores();
  static constexpr unsigned max_helpers = 7;
  // The helpers of a run: ARENA_THREADS less one where it names a positive number (as the run's
  // controllers' threads follow it), else spare_cores(); at most max_helpers.
  static unsigned run_helpers();

  // Runs task(i) for every i below count, each once, spread over the helpers and the calling
  // thread, and returns once all have run. An exception of a task is thrown here, after the
  // others have run.
  void run(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  unsigned helpers_;
  std::unique_ptr<boost::asio::thread_pool> pool_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_WORKER_POOL_H
