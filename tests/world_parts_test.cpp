// The parts of the physics world that need no physics: response tables, the lockstep scheduler,
// supervisor poses and the worker threads.

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

#include "arena/world/devices/response_table.h"
#include "arena/world/physics/scheduler.h"
#include "arena/world/physics/supervisor_access.h"
#include "arena/world/physics/worker_pool.h"
#include "link/pose_mask.h"

namespace {

using arena::world::Pose;
using arena::world::ResponseTable;
using arena::world::Scheduler;
using arena::world::table_problem;
using arena::world::WorkerPool;

struct ReadingCase {
  double distance;
  int reading;
  friend void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.distance << " m reads " << c.reading;
  }
};

class InfraredTable : public ::testing::TestWithParam<ReadingCase> {};

// Near 1000 at contact, 0 from 10 cm on.
const ResponseTable infrared({{0.0, 1000}, {0.02, 600}, {0.05, 200}, {0.1, 0}});

TEST_P(InfraredTable, InterpolatesBetweenPointsAndHoldsTheEnds) {
  EXPECT_EQ(infrared.reading(GetParam().distance), GetParam().reading)
      << "at " << GetParam().distance << " m";
}

INSTANTIATE_TEST_SUITE_P(Readings, InfraredTable,
                         ::testing::Values(ReadingCase{0.0, 1000}, ReadingCase{0.01, 800},
                                           ReadingCase{0.02, 600}, ReadingCase{0.035, 400},
                                           ReadingCase{0.075, 100}, ReadingCase{0.1, 0},
                                           ReadingCase{5.0, 0}),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(ResponseTable, NothingInRangeReadsTheFarValue) {
  // A binary sensor: 1 up to 5 cm, 0 beyond; a sensor that reads high when nothing is near.
  ResponseTable binary({{0.0, 1}, {0.05, 1}, {0.0501, 0}});
  EXPECT_EQ(binary.far_reading(), 0);
  EXPECT_EQ(binary.reading(0.03), 1);
  EXPECT_EQ(binary.reading(0.06), 0);
  ResponseTable inverted({{0.0, 0}, {1.0, 4000}});
  EXPECT_EQ(inverted.far_reading(), 4000);
  EXPECT_EQ(inverted.reading(2.0), 4000);
}

TEST(ResponseTable, ReadingsStayWithinSixteenBits) {
  ResponseTable wild({{0.0, -50}, {1.0, 70000}});
  EXPECT_EQ(wild.reading(0.0), 0);
  EXPECT_EQ(wild.reading(1.0), 65535);
  // Values far beyond any whole number type are kept within the range before they are rounded.
  ResponseTable huge({{0.0, 1e30}, {1.0, -1e30}});
  EXPECT_EQ(huge.reading(0.0), 65535);
  EXPECT_EQ(huge.reading(1.0), 0);
  EXPECT_EQ(huge.far_reading(), 0);
  EXPECT_EQ(ResponseTable({{0.0, 65535.4}, {1.0, 0}}).reading(0.0), 65535);
}

struct ProblemCase {
  std::vector<double> values;
  bool usable;
  friend void PrintTo(const ProblemCase& c, std::ostream* out) {
    for (double value : c.values) *out << value << ' ';
    *out << (c.usable ? "usable" : "refused");
  }
};

class TableProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(TableProblems, OnlyIncreasingPairsMakeATable) {
  const auto& values = GetParam().values;
  std::string problem = table_problem(values.data(), static_cast<int>(values.size()));
  EXPECT_EQ(problem.empty(), GetParam().usable) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableProblems,
    ::testing::Values(ProblemCase{{0, 1000, 0.1, 0}, true}, ProblemCase{{0, 1000}, false},
                      ProblemCase{{0, 1000, 0.1}, false}, ProblemCase{{0.1, 5, 0.1, 0}, false},
                      ProblemCase{{0.2, 5, 0.1, 0}, false}, ProblemCase{{-0.1, 5, 0.1, 0}, false},
                      ProblemCase{{0, NAN, 0.1, 0}, false}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(Scheduler, StepsAreWholeNumbersOfPhysicsStepsRoundedUp) {
  Scheduler scheduler(0.004, 0);
  EXPECT_EQ(scheduler.steps_for(64), 16);
  EXPECT_EQ(scheduler.steps_for(32), 8);
  EXPECT_TRUE(scheduler.is_whole(64));
  EXPECT_EQ(scheduler.steps_for(30), 8);  // 30 ms lasts 32 ms
  EXPECT_FALSE(scheduler.is_whole(30));
  EXPECT_EQ(scheduler.steps_for(0), 1);  // time always moves
  EXPECT_EQ(scheduler.steps_for(-5), 1);
  // Decimal time steps that binary floating point cannot hold exactly still divide evenly.
  Scheduler fine(0.001, 0);
  EXPECT_EQ(fine.steps_for(64), 64);
  EXPECT_TRUE(fine.is_whole(64));
}

TEST(Scheduler, ControllersAreDueInRobotOrderAtTheEarliestMoment) {
  Scheduler scheduler(0.002, 3);
  EXPECT_EQ(scheduler.next_due(), Scheduler::never);
  scheduler.schedule(0, 32);
  scheduler.schedule(1, 16);
  scheduler.schedule(2, 32);
  EXPECT_EQ(scheduler.next_due(), 16);
  EXPECT_EQ(scheduler.due_at(16), std::vector<int>{1});
  scheduler.schedule(1, 32);
  EXPECT_EQ(scheduler.due_at(32), (std::vector<int>{0, 1, 2}));
  scheduler.unschedule(0);
  EXPECT_EQ(scheduler.due_at(32), (std::vector<int>{1, 2}));
}

// The pose with the masked fields replaced, as supervisor_field_set makes it.
Pose masked_pose(Pose pose, int mask, const std::vector<float>& values) {
  arena::link::apply_pose_mask(pose, mask, values);
  return pose;
}

TEST(SupervisorPose, TheMaskPicksWhichFieldsAreReplaced) {
  Pose current = {1, 2, 3, 0, 0, 1, 0.5f};
  EXPECT_EQ(masked_pose(current, 0x7F, {9, 8, 7, 1, 0, 0, 2}), (Pose{9, 8, 7, 1, 0, 0, 2}));
  // Translation only: three values, the rotation kept.
  EXPECT_EQ(masked_pose(current, 0x07, {9, 8, 7}), (Pose{9, 8, 7, 0, 0, 1, 0.5f}));
  // Fields 1 and 6 only (y and angle), in field order.
  EXPECT_EQ(masked_pose(current, 0x42, {5, 3}), (Pose{1, 5, 3, 0, 0, 1, 3}));
  EXPECT_EQ(masked_pose(current, 0, {}), current);
  // Values beyond the selected fields are passed over.
  EXPECT_EQ(masked_pose(current, 0x01, {4, 5, 6}), (Pose{4, 2, 3, 0, 0, 1, 0.5f}));
}

}  // namespace

namespace {

// Every task runs once, whatever the number of helpers and of tasks (fewer tasks than threads,
// none at all), and the pool is used again and again, as the world uses it at every moment.
TEST(WorkerPool, RunsEveryTaskOnceOnHelpersBesideTheCaller) {
  for (unsigned helpers : {0u, 1u, 3u, 7u}) {
    WorkerPool pool(helpers);
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{500}}) {
      for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> callers_tasks{0};
        const auto caller = std::this_thread::get_id();
        pool.run(count, [&](std::size_t i) {
          ++runs[i];
          if (std::this_thread::get_id() == caller) ++callers_tasks;
        });
        for (std::size_t i = 0; i < count; ++i)
          ASSERT_EQ(runs[i], 1) << helpers << " helpers, task " << i << " of " << count;
        if (helpers == 0) {
          EXPECT_EQ(callers_tasks, static_cast<int>(count)) << "no helper: the caller runs all";
        }
      }
    }
  }
}

// A task's exception reaches the caller once the others have run: no task is left half done
// behind it, and the pool still works after it.
TEST(WorkerPool, AFailingTaskIsThrownToTheCallerAfterTheOthersRan) {
  WorkerPool pool(3);
  std::vector<std::atomic<int>> runs(100);
  EXPECT_THROW(pool.run(runs.size(),
                        [&](std::size_t i) {
                          ++runs[i];
                          if (i == 17) throw std::runtime_error("task 17 failed");
                        }),
               std::runtime_error);
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << "task " << i;
  std::atomic<int> after{0};
  pool.run(10, [&](std::size_t) { ++after; });
  EXPECT_EQ(after, 10);
}

// Signals (a stop, a controller's end) go to the run's own thread, whose wait they interrupt:
// the helpers block them all, and the caller's mask is left as it was.
TEST(WorkerPool, HelpersTakeNoSignalAndTheCallersMaskStays) {
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  ASSERT_FALSE(sigismember(&before, SIGINT)) << "the test starts with SIGINT unblocked";
  WorkerPool pool(3);
  const auto caller = std::this_thread::get_id();
  std::atomic<int> helper_tasks{0}, unblocked{0};
  pool.run(8, [&](std::size_t) {
    if (std::this_thread::get_id() == caller) {
      // The caller holds on to its task until a helper has run one, so that helpers run some.
      auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (helper_tasks == 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    if (!sigismember(&mask, SIGINT) || !sigismember(&mask, SIGCHLD) || !sigismember(&mask, SIGTERM))
      ++unblocked;
    ++helper_tasks;
  });
  EXPECT_GT(helper_tasks, 0) << "no task ran on a helper";
  EXPECT_EQ(unblocked, 0);
  sigset_t after;
  pthread_sigmask(SIG_BLOCK, nullptr, &after);
  EXPECT_FALSE(sigismember(&after, SIGINT));
}

}  // namespace
