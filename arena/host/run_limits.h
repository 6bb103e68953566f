// What a run of many controllers needs of the machine's limits, checked before any controller
// starts: open files (the host holds one descriptor per controller, two when it traces it, and
// one for each relay of the controllers' output), processes and threads (one process per
// controller, the relays and the host's threads beside them) and memory
// (an estimate per controller process). The soft limit of open files is raised as far as the run
// needs, and the hard one too where arena may; what cannot be had is refused with the limit's
// name, what the run needs and how to raise it.

#ifndef ARENA_HOST_RUN_LIMITS_H
#define ARENA_HOST_RUN_LIMITS_H

#include <cstdint>
#include <optional>
#include <string>

namespace arena::host {

// What a run will hold.
struct RunNeeds {
  int controllers = 0;
  int python_controllers = 0;  // of them, the ones that run in a Python interpreter
  int descriptors_per_controller = 1;
  int host_threads = 1;  // beside the run's own
  int relays = 0;        // processes that relay the controllers' output, a descriptor each
};

// The limits in force and what already uses them. A figure of -1 is not known (and not checked).
struct MachineLimits {
  std::int64_t files_soft = -1, files_hard = -1;  // RLIMIT_NOFILE; -1 also for unlimited
  std::int64_t files_open = 0;                    // descriptors this process holds now
  std::int64_t files_ceiling = -1;     // /proc/sys/fs/nr_open: the most a hard limit may be
  bool may_raise_hard = false;         // root, or CAP_SYS_RESOURCE
  std::int64_t processes_soft = -1;    // RLIMIT_NPROC; -1 also for unlimited or not enforced
  std::int64_t processes_of_user = 0;  // threads of this user that run now
  std::int64_t pid_max = -1;           // /proc/sys/kernel/pid_max
  std::int64_t threads_max = -1;       // /proc/sys/kernel/threads-max
  std::int64_t tasks_running = 0;      // threads of the whole machine that run now
  std::int64_t memory_available = -1;  // bytes: MemAvailable of /proc/meminfo
};

MachineLimits machine_limits_now();

// What the run may do: the limits of open files to set, or the problem that refuses it.
struct LimitPlan {
  std::string problem;  // empty: the run may start
  std::optional<std::int64_t> files_soft, files_hard;
};

// Descriptors the host holds beside its controllers' (its files, the world, the reader of the
// outputs, a few for each start).
inline constexpr std::int64_t host_descriptor_margin = 64;
// Memory a controller process takes, by estimate: a C program's own pages and page tables and the
// host's share for it; a Python interpreter with the package loaded.
inline constexpr std::int64_t c_controller_bytes = 512 << 10;
inline constexpr std::int64_t python_controller_bytes = 12 << 20;

LimitPlan plan_limits(const RunNeeds& needs, const MachineLimits& limits);

// Plans the run on the limits now and sets the limits of open files it plans; the problem that
// refuses the run, or empty.
std::string prepare_limits(const RunNeeds& needs);

}  // namespace arena::host

#endif  // ARENA_HOST_RUN_LIMITS_H
