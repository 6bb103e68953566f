// The link work of one moment of a run, spread over worker threads: each due controller is sent
// its state, and its answer is read from its link and decoded, on the thread of its share of the
// controllers; the caller then applies the answers in robot order, so that nothing of the run
// (recording, traces, console) depends on the number of threads or on which answer came first.
//
// The controllers are shared among the threads once, by robot number, and each thread waits on
// an epoll set of its own share's links: a round hands each thread its share once, and no answer
// passes between threads before the round ends.

#ifndef ARENA_RUN_CONTROLLER_EXCHANGE_H
#define ARENA_RUN_CONTROLLER_EXCHANGE_H

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "arena/host/answer_wait.h"
#include "arena/host/controller_process.h"
#include "arena/world/physics/worker_pool.h"
#include "link/wire.h"

namespace arena::world {

// The threads a run's link work uses: requested when above 0, else ARENA_THREADS when it names a
// positive number, else the processors this process may run on; never more than controllers
// (and at least 1).
int exchange_threads(int requested, int controllers);

class ControllerExchange {
 public:
  ControllerExchange(int threads, int robots);

  int threads() const { return static_cast<int>(shares_.size()); }
  void set_spin(std::chrono::microseconds spin);

  // The robot's controller, until unwatched (before its link closes).
  void watch(int robot, host::ControllerProcess& process);
  void unwatch(int robot, host::ControllerProcess& process);

  // What came of one controller in a round.
  struct Answer {
    std::string unserved;  // why its state could not be sent (too large for a frame); then empty
    std::vector<host::Received> received;  // its messages up to its step request, or what ended it
  };
  // Sends each due robot's controller (processes[k], null: none) its state (states[k], unless
  // states is null) and waits for each answer until deadline or a stop request. answers[k] is the
  // robot due[k]'s.
  std::vector<Answer> exchange(const std::vector<int>& due,
                               const std::vector<host::ControllerProcess*>& processes,
                               const std::vector<link::StepState>* states,
                               host::Clock::time_point deadline);

 private:
  // One thread's part of a round: the due robots of its share, as places among due.
  void serve_share(int share, const std::vector<std::size_t>& places, const std::vector<int>& due,
                   const std::vector<host::ControllerProcess*>& processes,
                   const std::vector<link::StepState>* states, host::Clock::time_point deadline,
                   std::vector<Answer>& answers);

  std::vector<std::unique_ptr<host::AnswerWait>> shares_;
  WorkerPool pool_;
  std::vector<int> waiting_at_;  // per robot: its place among those due now; -1: not waited for
};

}  // namespace arena::world

#endif  // ARENA_RUN_CONTROLLER_EXCHANGE_H
