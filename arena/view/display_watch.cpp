#include "display_watch.h"

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

namespace arena::view {

DisplayWatch::DisplayWatch(int connection, std::chrono::milliseconds patience)
    : connection_(connection), patience_(patience) {
  // The watch takes no signal: Ctrl-C must reach the thread that runs the world.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  thread_ = std::thread([this] { watch(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

DisplayWatch::~DisplayWatch() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

DisplayWatch::Call::Call(DisplayWatch* watch, std::chrono::duration<double> allowed)
    : watch_(watch) {
  if (!watch_) return;
  {
    std::lock_guard lock(watch_->mutex_);
    watch_->in_call_ = true;
    watch_->deadline_ = std::chrono::steady_clock::now() + watch_->patience_ +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(allowed);
  }
  watch_->changed_.notify_all();
}

DisplayWatch::Call::~Call() {
  if (!watch_) return;
  {
    std::lock_guard lock(watch_->mutex_);
    watch_->in_call_ = false;
  }
  watch_->changed_.notify_all();
}

bool DisplayWatch::cut() const {
  std::lock_guard lock(mutex_);
  return cut_;
}

void DisplayWatch::watch() {
  std::unique_lock lock(mutex_);
  while (!ending_ && !cut_) {
    if (!in_call_) {
      changed_.wait(lock);
      continue;
    }
    auto deadline = deadline_;
    if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && in_call_ &&
        deadline_ == deadline) {
      // Shutting the socket down (not closing it: the display's library still owns the number)
      // wakes the call waiting on it with an error, which the window takes as the display lost.
      ::shutdown(connection_, SHUT_RDWR);
      cut_ = true;
    }
  }
}

}  // namespace arena::view
