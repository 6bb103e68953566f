/*
 * Decides whether the machine can hold a run, and raises this process's limit of open files where
 * that is enough. prepare_limits takes a snapshot of the machine, lets plan_limits compare it with
 * the needs, and applies the planned limits with setrlimit. Planning works on the two structs
 * alone and changes nothing, so it can be repeated with altered figures. A figure of -1 passes
 * through all of this as "do not check". The first shortage found, in the order open files, tasks,
 * memory, becomes the problem text.
 */
#include "run_limits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace arena::host {
namespace {

// Bit positions in the kernel's capability masks, used as shift counts by has_capability.
constexpr int cap_sys_admin = 21;
constexpr int cap_sys_resource = 24;

std::int64_t number_in_file(const char* file) {
  std::ifstream in(file);
  std::int64_t value = -1;
  // The explicit -1 matters: a failed extraction from an open file stores 0 in value, which would
  // read as a real limit of zero.
  if (!(in >> value)) return -1;
  return value;
}

// The value of a "Name:" line of a /proc status or meminfo file; empty when it has none.
std::string field_of(const std::string& file, const std::string& name) {
  std::ifstream in(file);
  std::string line;
  // The name is matched at the start of the line and includes its colon. The rest keeps its
  // leading blanks, which the callers' number parsing skips. A file that cannot be opened gives no
  // lines and so the empty result.
  while (std::getline(in, line))
    if (line.compare(0, name.size(), name) == 0) return line.substr(name.size());
  return {};
}

std::int64_t limit_figure(rlim_t value) {
  return value == RLIM_INFINITY ? -1 : static_cast<std::int64_t>(value);
}

bool has_capability(int capability) {
  std::string effective = field_of("/proc/self/status", "CapEff:");
  try {
    // The field is a hexadecimal mask: 1000000 shifted right by 24 leaves 1, so capability 24 is
    // held. An empty field makes stoull throw, which counts as not having the capability.
    return (std::stoull(effective, nullptr, 16) >> capability) & 1;
  } catch (const std::exception&) {
    return false;
  }
}

// Threads of the processes whose real user is uid.
std::int64_t threads_of_user(uid_t uid) {
  std::int64_t threads = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::string name = entry.path().filename().string();
    // Only the entries of /proc whose names are all digits are processes.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string status = entry.path().string() + "/status";
    std::istringstream uids(field_of(status, "Uid:"));
    uid_t real = 0;
    // The first figure of the "Uid:" line is the real user. A process that ended since the listing
    // has no status file any more, so the read fails and it is skipped.
    if (!(uids >> real) || real != uid) continue;
    std::string count = field_of(status, "Threads:");
    // The status file is opened a second time for this field. A process that vanished between the
    // two reads counts as one thread.
    threads += count.empty() ? 1 : std::stoll(count);
  }
  return threads;
}

// "512 KiB", "12 MiB": rounded up.
std::string size_text(std::int64_t bytes) {
  // Adding one less than the unit before the shift rounds up: 1 byte gives 1 KiB, and 12 MiB plus
  // 1 byte gives 13 MiB.
  if (bytes < (1 << 20)) return std::to_string((bytes + 1023) >> 10) + " KiB";
  return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MiB";
}

}  // namespace

MachineLimits machine_limits_now() {
  MachineLimits limits;
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
    limits.files_soft = limit_figure(files.rlim_cur);
    limits.files_hard = limit_figure(files.rlim_max);
  }
  std::error_code error;
  // The error_code forms end the loop on a failure instead of throwing. The count includes the
  // descriptor that this iteration itself holds on the folder.
  for (auto entry = std::filesystem::directory_iterator("/proc/self/fd", error);
       entry != std::filesystem::directory_iterator(); entry.increment(error))
    ++limits.files_open;
  limits.files_ceiling = number_in_file("/proc/sys/fs/nr_open");
  limits.may_raise_hard = has_capability(cap_sys_resource);
  // The kernel does not hold root, or a process that may raise it, to RLIMIT_NPROC.
  rlimit processes{};
  if (::getuid() != 0 && !has_capability(cap_sys_resource) && !has_capability(cap_sys_admin) &&
      ::getrlimit(RLIMIT_NPROC, &processes) == 0) {
    limits.processes_soft = limit_figure(processes.rlim_cur);
    // Counting reads the status of every process, so it is done only when there is a limit to
    // compare with.
    if (limits.processes_soft >= 0) limits.processes_of_user = threads_of_user(::getuid());
  }
  limits.pid_max = number_in_file("/proc/sys/kernel/pid_max");
  limits.threads_max = number_in_file("/proc/sys/kernel/threads-max");
  // The fourth figure of /proc/loadavg: runnable and all threads of the machine, "R/ALL".
  std::ifstream load("/proc/loadavg");
  std::string figures[4];
  for (std::string& figure : figures) load >> figure;
  // A fourth figure of "1/80" gives 80. If the file could not be read the string is empty, no
  // slash is found and the count stays 0.
  if (std::size_t slash = figures[3].find('/'); slash != std::string::npos)
    limits.tasks_running = std::stoll(figures[3].substr(slash + 1));
  std::istringstream available(field_of("/proc/meminfo", "MemAvailable:"));
  std::int64_t kib = 0;
  if (available >> kib) limits.memory_available = kib * 1024;
  return limits;
}

LimitPlan plan_limits(const RunNeeds& needs, const MachineLimits& limits) {
  LimitPlan plan;
  // Widened from int so that the products and sums below are worked out in 64 bits.
  const std::int64_t controllers = needs.controllers;
  const std::string robots = std::to_string(controllers) + " controllers";

  // Open files.
  const std::int64_t for_arena = limits.files_open + host_descriptor_margin;
  // For 100 traced controllers at 2 descriptors, 1 relay and 10 files already open: 200 + 1 + (10
  // + 64) = 275.
  const std::int64_t files =
      controllers * needs.descriptors_per_controller + needs.relays + for_arena;
  const std::string relays = std::to_string(needs.relays) + " for the relays of their output";
  const std::string files_needed = "the run needs " + std::to_string(files) + " open files (" +
                                   std::to_string(needs.descriptors_per_controller) +
                                   " for each of its " + robots + ", " + relays + " and " +
                                   std::to_string(for_arena) + " for arena)";
  if (limits.files_soft >= 0 && files > limits.files_soft) {
    if (limits.files_hard < 0 || files <= limits.files_hard) {
      // A known hard limit is taken whole, since raising the soft limit up to it needs no
      // privilege: a need of 275 with limits 256 and 4096 plans 4096. With no known hard limit the
      // soft one is set to the exact need.
      plan.files_soft = limits.files_hard < 0 ? files : limits.files_hard;
    } else if (limits.may_raise_hard &&
               (limits.files_ceiling < 0 || files <= limits.files_ceiling)) {
      // The need is above the hard limit, so both move together: a soft limit may not exceed the
      // hard one.
      plan.files_soft = plan.files_hard = files;
    } else if (limits.may_raise_hard) {
      plan.problem = files_needed + " but the kernel allows a process at most " +
                     std::to_string(limits.files_ceiling) +
                     " (fs.nr_open): raise it with `sysctl fs.nr_open=" + std::to_string(files) +
                     "`, or run fewer robots";
      return plan;
    } else {
      plan.problem = files_needed + " but the hard limit of open files (RLIMIT_NOFILE) is " +
                     std::to_string(limits.files_hard) +
                     ", and arena may not raise it: raise it to " + std::to_string(files) +
                     " (as root `ulimit -Hn " + std::to_string(files) +
                     "` in the shell that starts arena, nofile in /etc/security/limits.conf, or "
                     "LimitNOFILE= of a service), or run fewer robots";
      return plan;
    }
  }

  // Processes and threads: a process for each controller, the relays and arena's threads beside
  // them.
  const std::int64_t tasks = controllers + needs.relays + needs.host_threads;
  const std::string tasks_needed = "the run needs " + std::to_string(tasks) +
                                   " more processes and threads (one for each of its " + robots +
                                   ", " + relays + " and " + std::to_string(needs.host_threads) +
                                   " for arena)";
  // This limit is never raised here, only reported. With 300 threads running, 102 more and a limit
  // of 400, the sum 402 is refused and is also the figure suggested to the user.
  if (limits.processes_soft >= 0 && limits.processes_of_user + tasks > limits.processes_soft) {
    plan.problem = tasks_needed + " but the limit of processes of its user (RLIMIT_NPROC) is " +
                   std::to_string(limits.processes_soft) + ", with " +
                   std::to_string(limits.processes_of_user) +
                   " running: raise it with `ulimit -u " +
                   std::to_string(limits.processes_of_user + tasks) + "`, or run fewer robots";
    return plan;
  }
  struct KernelLimit {
    const char* name;
    std::int64_t value;
  };
  for (const KernelLimit& kernel : {KernelLimit{"kernel.pid_max", limits.pid_max},
                                    KernelLimit{"kernel.threads-max", limits.threads_max}}) {
    // These two limits are shared by the whole machine, so the tasks of all users count. Reaching
    // the limit exactly still passes.
    if (kernel.value < 0 || limits.tasks_running + tasks <= kernel.value) continue;
    plan.problem = tasks_needed + " but the machine allows " + std::to_string(kernel.value) + " (" +
                   kernel.name + "), with " + std::to_string(limits.tasks_running) +
                   " running: raise it with `sysctl " + kernel.name + "=" +
                   std::to_string(limits.tasks_running + tasks) + "`, or run fewer robots";
    return plan;
  }

  // Memory: refused only when the estimate alone is beyond what the machine has free.
  const std::int64_t memory =
      (controllers - needs.python_controllers) * c_controller_bytes +
      static_cast<std::int64_t>(needs.python_controllers) * python_controller_bytes;
  // With 100 controllers, 40 of them in Python, the estimate is 60 * 512 KiB + 40 * 12 MiB = 510
  // MiB. By now files_soft may already be planned, so a plan can hold both limits and a problem.
  if (limits.memory_available >= 0 && memory > limits.memory_available) {
    plan.problem = "the run's " + robots + " need about " + size_text(memory) + " of memory (" +
                   size_text(c_controller_bytes) + " for a C program, " +
                   size_text(python_controller_bytes) + " for a Python one), but " +
                   size_text(limits.memory_available) +
                   " is available (MemAvailable of /proc/meminfo): free memory, or run fewer "
                   "robots";
  }
  return plan;
}

std::string prepare_limits(const RunNeeds& needs) {
  MachineLimits limits = machine_limits_now();
  LimitPlan plan = plan_limits(needs, limits);
  // The problem is tested first because a plan refused for memory may still carry file limits,
  // which must not be applied. No files_soft means the present limit is enough.
  if (!plan.problem.empty() || !plan.files_soft) return plan.problem;
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  // setrlimit writes both values, so the current ones are read first and the hard limit stays as
  // it is unless the plan names a new one.
  files.rlim_cur = static_cast<rlim_t>(*plan.files_soft);
  if (plan.files_hard) files.rlim_max = static_cast<rlim_t>(*plan.files_hard);
  if (::setrlimit(RLIMIT_NOFILE, &files) == 0) return {};
  // The capability was there, but the kernel refused all the same.
  limits.may_raise_hard = false;
  // With the flag cleared, a need above the hard limit now takes the branch that names that limit
  // and tells the user how to raise it.
  return plan_limits(needs, limits).problem;
}

}  // namespace arena::host
