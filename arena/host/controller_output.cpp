/*
 * Owns the write ends of one controller's output pipes and its registration with the shared hub,
 * which does the reading.
 */
#include "controller_output.h"

#include <unistd.h>

namespace arena::host {

ControllerOutput::ControllerOutput() : id_(OutputHub::shared().add(ends_)) {}

ControllerOutput::~ControllerOutput() {
  close_write_ends();
  OutputHub::shared().remove(id_);
}

void ControllerOutput::close_write_ends() {
  for (int* fd : {&ends_.output, &ends_.error}) {
    // The -1 keeps the destructor, after start_reading, from closing a reused descriptor number.
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

void ControllerOutput::start_reading() {
  close_write_ends();
}

ControllerOutput::Taken ControllerOutput::take(bool unfinished, bool gathered) {
  return OutputHub::shared().take(id_, unfinished, gathered);
}

}  // namespace arena::host
