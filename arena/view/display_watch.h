// A watch on the viewer's connection to its display. A display that stops answering (an X server
// that is stopped or hung) would hold every call into the window for good, and with it the run and
// its Ctrl-C; this watch cuts the connection when one call has lasted too long, so that the window
// fails instead and the run goes on without it.

#ifndef ARENA_VIEW_DISPLAY_WATCH_H
#define ARENA_VIEW_DISPLAY_WATCH_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace arena::view {

class DisplayWatch {
 public:
  // Watches the display connection's socket; a call may take patience beyond the time it says it
  // may wait.
  DisplayWatch(int connection, std::chrono::milliseconds patience);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  // Marks one call into the window while it lives: a call that may wait up to allowed for events
  // is given that much more. No watch (a display that is not X): nothing is marked.
  class Call {
   public:
    explicit Call(DisplayWatch* watch, std::chrono::duration<double> allowed = {});
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    DisplayWatch* watch_;
  };

  // The connection was cut: a call outlasted its time.
  bool cut() const;

 private:
  void watch();

  const int connection_;
  const std::chrono::milliseconds patience_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool in_call_ = false;
  std::chrono::steady_clock::time_point deadline_;
  bool cut_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace arena::view

#endif  // ARENA_VIEW_DISPLAY_WATCH_H
