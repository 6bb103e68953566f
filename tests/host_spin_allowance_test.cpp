// When a run's waits may spin: the other work on the processors the run may use, not the
// machine's as a whole.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "arena/host/cpu_load.h"
#include "arena/host/spin_allowance.h"

namespace {

struct LoadCase {
  std::string name;
  int controllers;
  arena::host::CpuLoad load;
  bool spins;
};

// Named in a failure's report by the case's name rather than its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.name;
}

class SpinOnOwnProcessors : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SpinOnOwnProcessors, SpinsOnlyWhereTheOtherWorkLeavesACoreForEveryProcessOfTheRun) {
  const LoadCase& c = GetParam();
  EXPECT_EQ(arena::host::spin_allowance(c.controllers, c.load) > 0, c.spins)
      << c.controllers << " controllers, " << c.load.own << " own processors, " << c.load.elsewhere
      << " elsewhere, machine load " << c.load.machine << ", held " << c.load.held
      << ": other work " << arena::host::other_work(c.load);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SpinOnOwnProcessors,
    ::testing::Values(
        // Two cores of a fifteen-core machine busy with builds that may run anywhere.
        LoadCase{"busy_machine_idle_own_pair", 1, {2, 13, 11.0, 0.0}, true},
        LoadCase{"busy_machine_a_little_held_work", 1, {2, 13, 11.0, 0.3}, true},
        // Another run held to the same two cores, its controller busy there.
        LoadCase{"another_run_held_to_the_pair", 1, {2, 13, 11.0, 1.0}, false},
        // The other cores cannot take what ran on these as well.
        LoadCase{"work_overflows_the_other_cores", 1, {2, 13, 14.0, 0.0}, false},
        LoadCase{"work_just_fits_the_other_cores", 1, {2, 13, 13.2, 0.0}, true},
        LoadCase{"two_controllers_on_two_cores", 2, {2, 13, 0.0, 0.0}, false},
        LoadCase{"three_controllers_on_four_cores", 3, {4, 11, 10.0, 0.2}, true},
        LoadCase{"many_controllers_on_an_idle_pair", 64, {2, 13, 0.0, 0.0}, false},
        // The whole machine: its load is all on the run's own cores.
        LoadCase{"whole_idle_machine", 1, {2, 0, 0.0, 0.0}, true},
        LoadCase{"whole_machine_a_little_busy", 1, {2, 0, 0.4, 0.0}, true},
        LoadCase{"whole_machine_busy", 1, {2, 0, 1.5, 0.0}, false},
        LoadCase{"whole_large_machine_busy", 1, {15, 0, 11.0, 0.0}, true},
        LoadCase{"whole_large_machine_full", 1, {15, 0, 14.0, 0.0}, false}),
    [](const auto& info) { return info.param.name; });

struct ShareCase {
  std::string name;
  std::string stat;  // a /proc/PID/stat line
  double uptime;     // seconds since boot
  double share;      // expected; negative: none
};

void PrintTo(const ShareCase& c, std::ostream* out) {
  *out << c.name;
}

class LifetimeShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(LifetimeShare, IsTheProcessorTimeOverTheTimeSinceTheProcessStarted) {
  const ShareCase& c = GetParam();
  std::optional<double> share = arena::host::lifetime_share(c.stat, c.uptime, 100);
  if (c.share < 0) {
    EXPECT_FALSE(share.has_value()) << c.stat;
  } else {
    ASSERT_TRUE(share.has_value()) << c.stat;
    EXPECT_NEAR(*share, c.share, 1e-9) << c.stat;
  }
}

// Fields after the name: state, ppid .. cutime (3 to 13), utime, stime, cutime, cstime, priority,
// nice, threads, itrealvalue, starttime.
std::string stat_line(const std::string& name, const std::string& state, int user, int system,
                      int start) {
  return "4242 (" + name + ") " + state + " 1 4242 4242 0 -1 4194304 100 0 0 0 " +
         std::to_string(user) + " " + std::to_string(system) + " 0 0 20 0 1 0 " +
         std::to_string(start) + " 1000000 100 18446744073709551615";
}

INSTANTIATE_TEST_SUITE_P(
    StatLines, LifetimeShare,
    ::testing::Values(
        // Started 10 s after boot, 20 s ago, 5 s user and 5 s system: half a processor.
        ShareCase{"half_busy_sleeper", stat_line("make", "S", 500, 500, 1000), 30, 0.5},
        ShareCase{"idle_shell", stat_line("bash", "S", 0, 1, 1000), 1010, 0.01 / 1000},
        // Running now: at least one processor whatever its past.
        ShareCase{"running_now", stat_line("cc1plus", "R", 10, 0, 1000), 30, 1.0},
        ShareCase{"threads_on_two_processors", stat_line("ld", "R", 3000, 1000, 1000), 30, 2.0},
        ShareCase{"name_with_blanks_and_parentheses", stat_line("a (b) c", "S", 100, 0, 0), 10,
                  0.1},
        ShareCase{"started_this_tick", stat_line("new", "S", 0, 0, 1000), 10.001, 0.0},
        ShareCase{"not_a_stat_line", "nothing here", 10, -1},
        ShareCase{"cut_short", "4242 (x) S 1 2 3", 10, -1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
