#include "engine_hooks.h"

#include <mujoco/mujoco.h>

#include <cstdio>
#include <mutex>

namespace arena::world {
namespace {

// MuJoCo's hooks are plain C functions: the collector they report to can only be reached through
// a variable of this file.
WarningCollector* active_collector = nullptr;

void on_engine_warning(const char* message) {
  if (active_collector)
    active_collector->add(message);
  else
    std::fprintf(stderr, "arena: MuJoCo warning: %s\n", message);
}

[[noreturn]] void on_engine_error(const char* message) {
  throw PhysicsError(std::string("MuJoCo error: ") + message);
}

}  // namespace

void install_engine_hooks() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    mju_user_warning = on_engine_warning;
    mju_user_error = on_engine_error;
  });
}

WarningCollector::WarningCollector() : previous_(active_collector) {
  active_collector = this;
}

WarningCollector::~WarningCollector() {
  active_collector = previous_;
}

}  // namespace arena::world
