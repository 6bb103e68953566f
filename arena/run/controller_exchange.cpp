/*
 * Settles how many threads serve the controllers' links, then runs rounds of sending and receiving
 * on them. A round sorts the due places into shares by robot number, hands the shares that have
 * work to the pool, and each share sends its states, arms its waits and reads until its
 * controllers have answered or ended. The threads write to the same answers and waiting_at_
 * without a lock: a robot belongs to one share, so no two threads touch the same element, provided
 * due names no robot twice.
 */
#include "controller_exchange.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "arena/files/stop_request.h"
#include "arena/host/usable_cpus.h"

namespace arena::world {

int exchange_threads(int requested, int controllers) {
  int threads = requested;
  if (threads <= 0) {
    const char* given = std::getenv("ARENA_THREADS");
    char* end = nullptr;
    long parsed = given ? std::strtol(given, &end, 10) : 0;
    // The whole text must be a number from 1 to 1024: "8" gives 8, while "8x", "0" and "2000" fall
    // back to the processor count.
    threads = given && *end == '\0' && parsed > 0 && parsed <= 1024 ? static_cast<int>(parsed)
                                                                    : host::usable_cpus();
  }
  // The outer max comes last, so that 0 controllers still give 1 thread.
  return std::max(1, std::min(threads, controllers));
}

ControllerExchange::ControllerExchange(int threads, int robots)
    : pool_(static_cast<unsigned>(std::max(threads, 1) - 1)),
      waiting_at_(static_cast<std::size_t>(robots), -1) {
  for (int share = 0; share < std::max(threads, 1); ++share)
    shares_.push_back(std::make_unique<host::AnswerWait>());
}

void ControllerExchange::set_spin(std::chrono::microseconds spin) {
  for (auto& share : shares_) share->set_spin(spin);
}

void ControllerExchange::watch(int robot, host::ControllerProcess& process) {
  // The share must be picked as in exchange(), or a round would wait on a set that lacks the link:
  // with 4 shares, robot 5 is in share 1.
  shares_[robot % shares_.size()]->watch(process.link_descriptor(), robot);
}

void ControllerExchange::unwatch(int robot, host::ControllerProcess& process) {
  shares_[robot % shares_.size()]->unwatch(process.link_descriptor(), robot);
}

std::vector<ControllerExchange::Answer> ControllerExchange::exchange(
    const std::vector<int>& due, const std::vector<host::ControllerProcess*>& processes,
    const std::vector<link::StepState>* states, host::Clock::time_point deadline) {
  std::vector<Answer> answers(due.size());
  std::vector<std::vector<std::size_t>> places(shares_.size());
  // A place without a process joins no share, and its answer stays empty.
  for (std::size_t k = 0; k < due.size(); ++k)
    if (processes[k]) places[due[k] % shares_.size()].push_back(k);
  std::vector<int> busy;
  for (std::size_t share = 0; share < places.size(); ++share)
    if (!places[share].empty()) busy.push_back(static_cast<int>(share));
  pool_.run(busy.size(), [&](std::size_t n) {
    serve_share(busy[n], places[busy[n]], due, processes, states, deadline, answers);
  });
  return answers;
}

void ControllerExchange::serve_share(int share, const std::vector<std::size_t>& places,
                                     const std::vector<int>& due,
                                     const std::vector<host::ControllerProcess*>& processes,
                                     const std::vector<link::StepState>* states,
                                     host::Clock::time_point deadline,
                                     std::vector<Answer>& answers) {
  host::AnswerWait& wait = *shares_[share];
  std::size_t left = 0;
  for (std::size_t k : places) {
    if (states) {
      try {
        processes[k]->send_state((*states)[k]);
      } catch (const link::WireError& error) {
        answers[k].unserved = error.what();
        // Skipped before it is armed or counted, or the loop below would wait for it until the
        // deadline.
        continue;  // the controller still waits for its state: nothing comes
      }
    }
    // Leads from the robot number that the wait reports back to its place: with due {2, 7}, robot
    // 7 gets 1.
    waiting_at_[due[k]] = static_cast<int>(k);
    wait.arm(due[k]);
    ++left;
  }
  // readable: the wait said the link has bytes, which are read at once.
  auto receive = [&](std::size_t k, bool readable) {
    waiting_at_[due[k]] = -1;
    --left;
    std::vector<host::Received>& received = answers[k].received;
    for (;;) {
      received.push_back(processes[k]->receive(deadline, /*interruptible=*/true, readable));
      // The wait vouched for the first read only; a later message may not have come yet.
      readable = false;
      // Final calls: the link closes next.
      if (received.back().kind != host::Received::Kind::message || received.back().message.is_step)
        return;
    }
  };
  while (left > 0) {
    if (host::stop_requested() || host::Clock::now() >= deadline) {
      // What has not come by now is taken as it is: a stop, or a step that took too long.
      for (std::size_t k : places)
        if (waiting_at_[due[k]] >= 0) receive(k, false);
      return;
    }
    for (int robot : wait.wait(deadline))
      if (waiting_at_[robot] >= 0) receive(static_cast<std::size_t>(waiting_at_[robot]), true);
  }
}

}  // namespace arena::world
