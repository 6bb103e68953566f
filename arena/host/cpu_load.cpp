#include "cpu_load.h"

#include <dirent.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace arena::host {
namespace {

// Taken for the load of a machine that does not say what it is.
constexpr double unknown_load = 1e9;

std::string text_of(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The machine's work besides this process, from /proc/loadavg.
double machine_load() {
  std::ifstream file("/proc/loadavg");
  double average = 0;
  int runnable = 0;
  char slash = 0;
  double ignored = 0;
  if (!(file >> average >> ignored >> ignored >> runnable >> slash) || slash != '/')
    return unknown_load;
  return std::max({0.0, average - 1, runnable - 1.0});
}

// Whether every processor of `mask` is in `own`.
bool within(const cpu_set_t& mask, const cpu_set_t& own) {
  cpu_set_t outside;
  CPU_XOR(&outside, &mask, &own);
  CPU_AND(&outside, &outside, &mask);
  return CPU_COUNT(&mask) > 0 && CPU_COUNT(&outside) == 0;
}

// The work of the other processes that may run only on `own` processors.
double held_work(const cpu_set_t& own) {
  DIR* folder = ::opendir("/proc");
  if (!folder) return unknown_load;
  double uptime = 0;
  if (!(std::ifstream("/proc/uptime") >> uptime)) uptime = 0;
  const long ticks_per_second = ::sysconf(_SC_CLK_TCK);
  const long self = ::getpid();
  double held = 0;
  while (dirent* entry = ::readdir(folder)) {
    char* end = nullptr;
    long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0 || pid == self) continue;
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (::sched_getaffinity(static_cast<pid_t>(pid), sizeof mask, &mask) != 0 || !within(mask, own))
      continue;
    std::optional<double> share = lifetime_share(
        text_of("/proc/" + std::string(entry->d_name) + "/stat"), uptime, ticks_per_second);
    if (share) held += std::min<double>(*share, CPU_COUNT(&mask));
  }
  ::closedir(folder);
  return held;
}

}  // namespace

double other_work(const CpuLoad& load) {
  // The work that may go elsewhere and finds no room there stays on the own processors too.
  double movable = std::max(0.0, load.machine - load.held);
  return load.held + std::max(0.0, movable - load.elsewhere);
}

std::optional<double> lifetime_share(std::string_view stat_text, double uptime_seconds,
                                     long ticks_per_second) {
  // The name in parentheses may hold blanks and parentheses: the fields follow the last ')'.
  std::size_t name_end = stat_text.rfind(')');
  if (name_end == std::string_view::npos || ticks_per_second <= 0) return std::nullopt;
  std::istringstream fields{std::string(stat_text.substr(name_end + 1))};
  // The state is the third field; user and system time in ticks the fourteenth and fifteenth,
  // the start in ticks since boot the twenty-second.
  std::string state;
  if (!(fields >> state)) return std::nullopt;
  std::string skipped;
  for (int field = 4; field < 14; ++field) fields >> skipped;
  double user = 0, system = 0, start = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  for (int field = 16; field < 22; ++field) fields >> skipped;
  if (!(fields >> start)) return std::nullopt;
  double lifetime = uptime_seconds - start / static_cast<double>(ticks_per_second);
  // Under a tick of life a process has had no time counted yet.
  double share = lifetime * static_cast<double>(ticks_per_second) < 1
                     ? 0.0
                     : (user + system) / static_cast<double>(ticks_per_second) / lifetime;
  return state == "R" ? std::max(1.0, share) : share;
}

CpuLoad cpu_load_now() {
  CpuLoad load;
  cpu_set_t own;
  CPU_ZERO(&own);
  long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  if (::sched_getaffinity(0, sizeof own, &own) != 0) {
    load.own = online > 0 ? static_cast<int>(online) : 1;
    load.machine = unknown_load;
    return load;
  }
  load.own = std::max(1, CPU_COUNT(&own));
  load.elsewhere = std::max(0, static_cast<int>(online) - load.own);
  load.machine = machine_load();
  // On the whole machine every process is held to this one's processors: the machine's load
  // says it all.
  load.held = load.elsewhere > 0 ? held_work(own) : 0;
  return load;
}

}  // namespace arena::host
