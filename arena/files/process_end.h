// How a controller process ended, as the host learns it and a trace's end record says it.

#ifndef ARENA_FILES_PROCESS_END_H
#define ARENA_FILES_PROCESS_END_H

#include <string>

namespace arena::host {

// How a controller process ended.
struct ProcessEnd {
  bool signaled = false;
  int status = 0;                   // exit status, when not signaled
  int signal = 0;                   // the signal that ended it, when signaled
  bool killed_at_deadline = false;  // it was still running when its time to end was over
  std::string unknown;              // why the end could not be learned; empty when it was
  // It had exited, but processes it started (forked and not exec'ed, say) still held its link
  // open: they were killed with its process group rather than waited for.
  bool link_held_after_exit = false;
  bool clean() const { return unknown.empty() && !signaled && status == 0; }
  std::string describe() const;  // "exit status 3", "signal 11 (Segmentation fault)"
};

}  // namespace arena::host

#endif  // ARENA_FILES_PROCESS_END_H
