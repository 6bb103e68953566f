// MuJoCo reports its errors and warnings through two process-wide hooks, mju_user_error and
// mju_user_warning. Arena sets them once, before the first model is loaded:
//
//   error    throws PhysicsError, which the run handles like any other failure (MuJoCo's own
//            handler ends the process, skipping every controller's die function and the
//            recording's last lines)
//   warning  printed on standard error, or, while a WarningCollector lives, collected by it (the
//            loader refuses a world file that MuJoCo warned about, such as a NaN it read as 0)

#ifndef ARENA_WORLD_LOADING_ENGINE_HOOKS_H
#define ARENA_WORLD_LOADING_ENGINE_HOOKS_H

#include <stdexcept>
#include <string>
#include <vector>

namespace arena::world {

// The physics cannot go on: it went unstable, or the engine met an error. The message says what
// happened, when and where.
class PhysicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sets MuJoCo's hooks; later calls do nothing.
void install_engine_hooks();

// While one lives, MuJoCo's warnings are kept here instead of printed. One at a time.
class WarningCollector {
 public:
  WarningCollector();
  ~WarningCollector();
  WarningCollector(const WarningCollector&) = delete;
  WarningCollector& operator=(const WarningCollector&) = delete;

  const std::vector<std::string>& warnings() const { return warnings_; }
  void add(const char* warning) { warnings_.emplace_back(warning); }

 private:
  WarningCollector* previous_;
  std::vector<std::string> warnings_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_ENGINE_HOOKS_H
