// How much other work wants the processors this process may run on: what decides whether a wait
// may spin (spin_allowance.h).
//
// The machine's load counts every processor's work, so on two idle processors of a busy machine
// it says busy. What a run on its own processors competes with is the work held to them (the
// processes that may run only there, pinned as this one may be), all of which stays, and as much
// of the rest of the machine's work as the other processors cannot hold: the scheduler moves work
// that may run elsewhere off processors that this run keeps busy.

#ifndef ARENA_HOST_CPU_LOAD_H
#define ARENA_HOST_CPU_LOAD_H

#include <optional>
#include <string_view>

namespace arena::host {

// The work beside a run, every figure in processors' worth (1: one processor all the time).
struct CpuLoad {
  int own = 1;         // processors this process may run on
  int elsewhere = 0;   // online processors it may not run on
  double machine = 0;  // the machine's work besides this process, on all its processors
  double held = 0;     // of that, the work of processes that may run only on the own ones
};

// The other work that a run on its own processors shares them with.
double other_work(const CpuLoad& load);

// A process's average share of one processor since it started, from the text of its
// /proc/PID/stat, the machine's uptime in seconds and the clock ticks per second; nothing when
// the text is not such a file.
std::optional<double> lifetime_share(std::string_view stat_text, double uptime_seconds,
                                     long ticks_per_second);

// This machine's load as this process sees it now. The held work is the share of a processor
// that each held process used since it started, or a whole one while it is running; the
// machine's is the larger of its runnable processes besides this one and its last minute's load
// average less one (which lags by a minute, so one is taken off for a run that has just ended:
// a benchmark's previous run, a sweep's, or this one's loading). A machine that does not say is
// taken to be busy.
CpuLoad cpu_load_now();

}  // namespace arena::host

#endif  // ARENA_HOST_CPU_LOAD_H
