// A request to stop the run, made by Ctrl-C or a polite kill: the first ends the run cleanly (each
// controller runs its die function), a second one ends arena at once.

#ifndef ARENA_HOST_STOP_REQUEST_H
#define ARENA_HOST_STOP_REQUEST_H

namespace arena::host {

// Installs the handlers of SIGINT and SIGTERM that request a stop.
void install_stop_handlers();
// Asks the run to stop; safe to call from a signal handler.
void request_stop() noexcept;
bool stop_requested() noexcept;
// Forgets an earlier request (a new run starts).
void clear_stop_request() noexcept;

}  // namespace arena::host

#endif  // ARENA_HOST_STOP_REQUEST_H
