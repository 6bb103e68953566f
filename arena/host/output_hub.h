// The standard output and standard error of every controller process of arena, read by one thread
// for all of them, so that a run of ten thousand controllers costs one thread and, in arena, one
// descriptor per controller for its output.
//
// Each controller's standard output is a pipe of its own, whose read end arena holds. Standard
// error of all controllers goes to one datagram socket of arena's: each controller writes through
// a socket of its own (bound to an address of its own, connected to arena's), which arena closes
// once the controller has it, and each datagram comes with the address of the socket that sent
// it, which names the controller (a process that the controller started writes through the same
// socket, and is counted as the controller). A datagram is queued when its write returns, and a
// full queue holds its writer until the reading thread takes some: what a program wrote before it
// sent its step is in the pipe or the queue when the step arrives, and nothing that prints much
// ever waits on a host that waits for it.
//
// A single write to standard error is one datagram, which the kernel bounds by the writer's send
// buffer: it is raised as far as arena may (max_error_write() says how far), and a longer write
// fails with EMSGSIZE. Standard output has no such bound.

#ifndef ARENA_HOST_OUTPUT_HUB_H
#define ARENA_HOST_OUTPUT_HUB_H

#include <sys/epoll.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "console_lines.h"

namespace arena::host {

class OutputHub {
 public:
  // The process's one hub; made, with its reading thread, at the first use. Throws
  // std::system_error when it cannot be made.
  static OutputHub& shared();

  OutputHub(const OutputHub&) = delete;
  OutputHub& operator=(const OutputHub&) = delete;

  // The ends a new controller writes to, as its descriptors 1 and 2; the host closes both once
  // the controller has them.
  struct WriteEnds {
    int output = -1;
    int error = -1;
  };
  // Registers a controller's output; throws std::system_error when its pipe or socket cannot be
  // made.
  std::uint64_t add(WriteEnds& ends);
  // Forgets the controller: its pipe closes, and what it still sends is dropped.
  void remove(std::uint64_t controller);

  struct Taken {
    CollectedLines output;
    CollectedLines error;
  };
  // Reads, in one look at every controller's output, what all of them have written by now: a
  // take of a controller whose step came before it then needs no read of its own.
  void gather();
  // The lines the controller wrote since its last take, and with unfinished (it has ended) its
  // last line without a line end too; the next take counts a new step's lines. gathered: what it
  // wrote before its step was read by a gather after the step came.
  Taken take(std::uint64_t controller, bool unfinished, bool gathered = false);

  // The longest single write to standard error that a controller can make, in bytes.
  std::size_t max_error_write() const { return max_error_write_; }

 private:
  OutputHub();

  struct Source {
    int output_read = -1;
    std::size_t output_capacity = 0;
    LineCollector output;
    LineCollector error;
  };

  void read_forever();
  // Reads what each descriptor of the epoll events holds; called with mutex_ held.
  void read_ready(const ::epoll_event* events, int count, std::size_t most_of_a_pipe);
  // Reads what the pipe holds now, most bytes at most; a pipe closed by every writer is closed
  // here too. Called with mutex_ held.
  void read_output(Source& source, std::size_t most);
  // Takes every datagram queued now on the socket of standard error, each to its controller.
  // Called with mutex_ held.
  void read_errors();
  void make_error_socket(WriteEnds& ends, std::string& address);
  void remove_locked(std::uint64_t controller);

  int epoll_ = -1;
  int error_socket_ = -1;
  std::string error_address_;  // the socket's abstract address, as bound
  std::size_t max_error_write_ = 0;
  std::vector<char> datagram_;  // one datagram as it is read
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, Source> sources_;
  std::unordered_map<std::string, std::uint64_t> by_address_;  // a controller's socket address
  std::unordered_map<std::uint64_t, std::string> address_of_;
  std::thread reader_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_OUTPUT_HUB_H
