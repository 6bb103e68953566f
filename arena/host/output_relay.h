// The small process that reads the standard output and standard error of up to a few thousand
// controllers for arena, so that arena holds one socket for all of them instead of two pipes for
// each (a run of ten thousand controllers then fits a limit of twenty thousand open files).
//
// arena sends a relay orders over a unix stream socket: a new controller's two read ends (passed
// with SCM_RIGHTS) and its number, the end of a controller, and a sync. The relay reads every pipe
// it holds whenever it holds bytes (epoll), and sends arena what it read as reports: the
// controller, the stream and the bytes. It never waits for arena: what arena has not read yet
// waits in the relay's memory, so a program that prints much never waits on a host that waits for
// it. A sync is answered once the relay has read every pipe that held bytes when the sync came:
// a pipe's write returns once its bytes are in the pipe, so what a controller wrote before it sent
// its step is in the reports that come before the answer.
//
// The relay is a program of its own, arena-relay (beside arena, or in PREFIX/libexec/arena), that
// arena starts when the first controller that needs it starts; it keeps none of arena's
// descriptors but its socket, ends when arena ends (its socket closes, and PR_SET_PDEATHSIG), and
// leads a process group of its own: what stops arena's group (Ctrl-C, a sweep's end of its run)
// is arena's to handle. A program, not a bare fork of arena: arena has many threads, and the
// child of a fork may find a lock that another thread held (the allocator's) held for ever.

#ifndef ARENA_HOST_OUTPUT_RELAY_H
#define ARENA_HOST_OUTPUT_RELAY_H

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace arena::host::relay {

// An order is its kind and a number (a controller's, or a sync's).
enum class Order : std::uint8_t { add = 1, remove = 2, sync = 3 };
inline constexpr std::size_t order_size = 1 + 8;

// A report is its kind, a number (a controller's, or the sync answered) and the length of the
// bytes that follow.
enum class Report : std::uint8_t {
  output = 1,         // bytes the controller wrote on its standard output
  error = 2,          // bytes it wrote on its standard error
  output_closed = 3,  // its standard output reached its end: no writer holds it any more
  error_closed = 4,
  synced = 5,  // every pipe that held bytes when the sync came has been read
};
inline constexpr std::size_t report_header_size = 1 + 8 + 4;

// The relay's process name (its /proc/PID/comm).
inline constexpr const char* relay_process_name = "arena-relay";

// The most controllers that one relay serves: two descriptors each, within the relay's own
// limit of open files.
int relay_capacity();

// Starts a relay; returns its pid and sets socket to arena's end of its socket (close-on-exec),
// or returns -1 with errno set (ENOENT: no relay program found).
pid_t start_relay(int& socket);

// The relay's program: arena-relay beside the running program, in ../libexec/arena from it, or in
// the build tree; empty when none is there.
std::filesystem::path relay_program();

// The relay's program's whole work, on its socket (descriptor 3); never returns.
[[noreturn]] void serve_as_relay();

// Writes a whole order; false when the relay is gone.
bool send_order(int socket, Order order, std::uint64_t number, const int* descriptors = nullptr,
                int descriptor_count = 0);

}  // namespace arena::host::relay

#endif  // ARENA_HOST_OUTPUT_RELAY_H
