// The limits a run needs, checked before any controller starts: each that is short is refused
// with the limit's name, what the run needs and how to raise it, and the limit of open files is
// raised where it may be.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "arena/host/output_hub.h"
#include "arena/host/run_limits.h"
#include "support/case_names.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::host::LimitPlan;
using arena::host::MachineLimits;
using arena::host::RunNeeds;

// A machine with room for everything: each case narrows one limit.
MachineLimits roomy() {
  // Fields not set here keep the defaults of MachineLimits; the case "roomy" shows that those
  // refuse nothing.
  MachineLimits limits;
  limits.files_soft = limits.files_hard = 1'000'000;
  limits.files_open = 6;
  limits.files_ceiling = 1'048'576;
  limits.pid_max = limits.threads_max = 4'000'000;
  // Running tasks count against the machine's limits: 1,005 needed beside these 300 make the 1,305
  // that the pid_max case asks for.
  limits.tasks_running = 300;
  // Shifted as a 64-bit value: 64 << 30 is 2^36, which a 32-bit int cannot hold.
  limits.memory_available = std::int64_t{64} << 30;
  return limits;
}

// One row of the table: a machine, how many of the 1,000 controllers are Python programs, and the
// plan expected for them.
struct LimitCase {
  std::string name;
  MachineLimits limits;
  int python_controllers;
  std::string problem;                            // a part of the message; empty: the run may start
  std::int64_t files_soft = -1, files_hard = -1;  // the limits of open files planned; -1: none
};

// Found by GoogleTest through the argument's type, so that a failure names the case instead of
// dumping its bytes.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

// Takes the limits by value, so a case's change stays in its own copy. The change is a plain
// function pointer: only a lambda without captures converts to it.
MachineLimits with(MachineLimits limits, void (*change)(MachineLimits&)) {
  change(limits);
  return limits;
}

class RunLimits : public ::testing::TestWithParam<LimitCase> {};

// 1,000 controllers, 1 descriptor each, 1 relay and 70 for arena: 1,071 open files; 1,005 tasks.
TEST_P(RunLimits, RefuseWhatIsShortAndRaiseWhatMayBeRaised) {
  const LimitCase& c = GetParam();
  // In order: controllers, Python ones among them, descriptors for each, arena's own tasks,
  // relays. The 70 files for arena are not given here; the plan adds them.
  RunNeeds needs{1000, c.python_controllers, 1, 4, 1};
  LimitPlan plan = arena::host::plan_limits(needs, c.limits);
  // An expected empty message needs a comparison of its own: find("") succeeds in every string, so
  // a run wrongly refused would pass.
  if (c.problem.empty())
    EXPECT_EQ(plan.problem, "");
  else
    EXPECT_NE(plan.problem.find(c.problem), std::string::npos) << plan.problem;
  // Checked for refused runs too: a row that leaves both numbers out asserts that no new limit is
  // planned, since an absent value reads as -1.
  EXPECT_EQ(plan.files_soft.value_or(-1), c.files_soft);
  EXPECT_EQ(plan.files_hard.value_or(-1), c.files_hard);
}

// Memory is counted per controller: 1,000 Python ones at 12 MiB need 12,000 MiB and do not fit in
// 4,096, while 1,000 C ones at 512 KiB need 500 MiB and do.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunLimits,
    ::testing::Values(
        LimitCase{"roomy", roomy(), 0, ""},
        LimitCase{"soft_files_raised_to_the_hard_limit",
                  with(roomy(), [](MachineLimits& l) { l.files_soft = 1024; }), 0, "", 1'000'000},
        LimitCase{"hard_files_raised_by_a_process_that_may",
                  with(roomy(),
                       [](MachineLimits& l) {
                         // Raised to exactly the 1,071 needed, not to the kernel's ceiling. Where
                         // the hard limit already suffices, as in the case above, the soft one
                         // goes all the way up to it instead.
                         l.files_soft = 1024;
                         l.files_hard = 1000;
                         l.may_raise_hard = true;
                       }),
                  0, "", 1071, 1071},
        LimitCase{"hard_files_too_low",
                  with(roomy(),
                       [](MachineLimits& l) {
                         // The same hard limit as above without the right to raise it: what was a
                         // plan becomes a refusal.
                         l.files_soft = 512;
                         l.files_hard = 1000;
                       }),
                  0,
                  "the run needs 1071 open files (1 for each of its 1000 controllers, 1 for the "
                  "relays of their output and 70 for arena) but the hard limit of open files "
                  "(RLIMIT_NOFILE) is 1000, and arena may not raise it: raise it to 1071 (as "
                  "root `ulimit -Hn 1071`"},
        LimitCase{"files_beyond_what_the_kernel_allows",
                  with(roomy(),
                       [](MachineLimits& l) {
                         // The right to raise is given, so the ceiling alone is the reason for the
                         // refusal: 1,071 is more than 1,048.
                         l.files_soft = l.files_hard = 1024;
                         l.files_ceiling = 1048;
                         l.may_raise_hard = true;
                       }),
                  0,
                  "but the kernel allows a process at most 1048 (fs.nr_open): raise it with "
                  "`sysctl fs.nr_open=1071`"},
        LimitCase{"processes_of_the_user",
                  with(roomy(),
                       [](MachineLimits& l) {
                         // Counted against the user's own 600 tasks, not the machine's 300: 600 +
                         // 1,005 = 1,605, above 1,500 and the value the message proposes.
                         l.processes_soft = 1500;
                         l.processes_of_user = 600;
                       }),
                  0,
                  "the run needs 1005 more processes and threads (one for each of its 1000 "
                  "controllers, 1 for the relays of their output and 4 for arena) but the limit "
                  "of processes of its user (RLIMIT_NPROC) is 1500, with 600 running: raise it "
                  "with `ulimit -u 1605`"},
        LimitCase{"pid_max", with(roomy(), [](MachineLimits& l) { l.pid_max = 1200; }), 0,
                  "but the machine allows 1200 (kernel.pid_max), with 300 running: raise it with "
                  "`sysctl kernel.pid_max=1305`"},
        LimitCase{"threads_max", with(roomy(), [](MachineLimits& l) { l.threads_max = 1000; }), 0,
                  "but the machine allows 1000 (kernel.threads-max), with 300 running"},
        LimitCase{"memory_of_python_controllers",
                  with(roomy(), [](MachineLimits& l) { l.memory_available = 4ll << 30; }), 1000,
                  "the run's 1000 controllers need about 12000 MiB of memory (512 KiB for a C "
                  "program, 12 MiB for a Python one), but 4096 MiB is available (MemAvailable "
                  "of /proc/meminfo)"},
        LimitCase{"memory_enough_for_c_controllers",
                  with(roomy(), [](MachineLimits& l) { l.memory_available = 4ll << 30; }), 0, ""}),
    arena::testing::case_name);

// Run with a hard limit of 300 open files, which arena may not raise: 300 controllers need more,
// and none starts.
TEST(RunLimitsOfTheMachine, RefuseARunBeyondTheOpenFilesBeforeAnyControllerStarts) {
  auto world = arena::testing::probe_helpers_world(300, "loop", "h");
  auto directory = arena::testing::fresh_directory("arena-limits");
  // Kept apart, since the refusal must reach the error stream and leave the console empty.
  auto errors = directory / "err.txt", console = directory / "out.txt";
  // Limits and capabilities pass on through exec, so arena starts with both. The capability leaves
  // the bounding set as well as the inheritable one because root regains on exec whatever either
  // still holds, and could then raise its hard limit.
  std::string command =
      "prlimit --nofile=300:300 setpriv --inh-caps=-sys_resource "
      "--bounding-set=-sys_resource '" +
      std::string(ARENA_BINARY) + "' run '" + world.string() + "' --duration 0.1 > '" +
      console.string() + "' 2> '" + errors.string() + "'";
  int status = std::system(command.c_str());
  std::string reported = arena::testing::read_file(errors);
  // The value from std::system is a wait status, so the exit code is taken out of it. Exactly 2
  // also tells a refusal from the shell's 127 for a command it cannot find.
  EXPECT_EQ(WEXITSTATUS(status), 2) << reported;
  EXPECT_NE(reported.find("the hard limit of open files (RLIMIT_NOFILE) is 300, and arena may "
                          "not raise it"),
            std::string::npos)
      << reported;
  EXPECT_EQ(arena::testing::read_file(console), "");
}

// Ten thousand controllers, a descriptor each beside their relays, fit a hard limit of twenty
// thousand open files that arena may not raise.
TEST(RunLimits, HoldTenThousandControllersWithinTwentyThousandOpenFiles) {
  MachineLimits limits = roomy();
  // Too low for 10,000 controllers, so the run fits only if the plan raises it.
  limits.files_soft = 1024;
  limits.files_hard = 20'000;
  limits.files_open = 6;
  // The number of relays comes from OutputHub itself, so the need follows its rule. At two
  // descriptors each the controllers alone would use up all 20,000.
  RunNeeds needs{10'000, 0, 1, 4, arena::host::OutputHub::relays_for(10'000)};
  LimitPlan plan = arena::host::plan_limits(needs, limits);
  EXPECT_EQ(plan.problem, "");
  EXPECT_EQ(plan.files_soft.value_or(-1), 20'000);
}

}  // namespace
