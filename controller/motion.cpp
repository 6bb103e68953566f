// Motions: not yet played by this library; every load fails with a message that says so.

#include "controller.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

MotionRef mtn_new(const char* path) {
  std::string file = path ? path : "";
  session().motion_error() = file + ": cannot load: motion files are not supported yet";
  session().record(Operation::mtn_new, {file}, std::int64_t{0});
  return nullptr;
}

void mtn_play(MotionRef) {
  session().record(Operation::mtn_play, {std::int64_t{0}});
}

int mtn_is_over(MotionRef) {
  session().record(Operation::mtn_is_over, {std::int64_t{0}}, std::int64_t{1});
  return 1;
}

void mtn_delete(MotionRef) {
  session().record(Operation::mtn_delete, {std::int64_t{0}});
}

const char* mtn_get_error(void) {
  session().record(Operation::mtn_get_error, {}, session().motion_error());
  return session().motion_error().c_str();
}
