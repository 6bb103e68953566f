// Lifecycle and robot operations: registration, stepping, devices, name and console.

#include "controller.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

void robot_live(ResetFunction reset) {
  session().record(Operation::robot_live, {});
  if (reset) reset();
}

void robot_run(RunFunction run) {
  session().record(Operation::robot_run, {});
  if (!run) return;
  // Each call of run is one control step; the step it asks for is taken by the library itself.
  for (;;) session().step(run(), /*internal=*/true);
}

void robot_die(DieFunction die) {
  session().record(Operation::robot_die, {});
  session().set_die_function(die);
}

int robot_step(int ms) {
  session().step(ms, /*internal=*/false);
  return 0;
}

DeviceTag robot_get_device(const char* name) {
  std::string device_name = name ? name : "";
  DeviceTag tag = session().device(device_name);
  session().record(Operation::robot_get_device, {device_name}, std::int64_t{tag});
  return tag;
}

const char* robot_get_name(void) {
  const std::string& name = session().robot_name();
  session().record(Operation::robot_get_name, {}, name);
  return name.c_str();
}

char* robot_get_formated_string(void) {
  session().record(Operation::robot_get_formated_string, {});
  return session().formated_string();
}

void robot_console_print(const char* text) {
  session().record(Operation::robot_console_print, {std::string(text ? text : "")});
}
