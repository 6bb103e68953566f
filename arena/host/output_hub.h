// The standard output and standard error of every controller process of arena, read for arena by
// a few relay processes (output_relay.h) and gathered by arena at each sync of them, so that a
// run of ten thousand controllers costs arena a socket for each relay, no thread and no
// descriptor for any controller's output.
//
// Each controller writes its standard output and its standard error to pipes of their own, whose
// read ends go to its relay: no write is bounded, and nothing is lost. The relays never wait for
// arena (what arena has not read yet waits in a relay's memory until the next sync reads it), so
// a program that prints much never waits on a host that waits for it. What a program wrote before
// it sent its step is in its pipes when the step arrives; a sync of its relay after that (gather(),
// or a take of its own) brings it to arena, in order, before the relay's answer.

#ifndef ARENA_HOST_OUTPUT_HUB_H
#define ARENA_HOST_OUTPUT_HUB_H

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "console_lines.h"

namespace arena::host {

// A relay of the controllers' outputs has ended, or cannot be reached: what the controllers it
// served wrote can no longer reach arena. The message names the relay and how it ended.
class RelayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OutputHub {
 public:
  // The process's one hub; made at the first use. Throws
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
  // Registers a controller's output, whose read ends go to a relay (started when none has room);
  // throws std::system_error when its pipes or a relay cannot be made, and RelayFailure when the
  // relay cannot be reached.
  std::uint64_t add(WriteEnds& ends);
  // Forgets the controller: its relay closes its pipes, and what it still sends is dropped.
  void remove(std::uint64_t controller);

  struct Taken {
    CollectedLines output;
    CollectedLines error;
  };
  // Brings to arena what the controllers have written by now, with one sync of each relay that
  // serves any of them: a take of a controller whose step came before it then needs no sync of
  // its own. Throws RelayFailure when one of those relays has ended.
  void gather(const std::vector<std::uint64_t>& controllers);
  // The lines the controller wrote since its last take, and with unfinished (it has ended) its
  // last line without a line end too; the next take counts a new step's lines. gathered: what it
  // wrote before its step was brought by a gather after the step came; otherwise its relay is
  // synced first. Throws RelayFailure when its relay has ended.
  Taken take(std::uint64_t controller, bool unfinished, bool gathered = false);

  // The relays' processes, as they run now.
  std::vector<pid_t> relay_processes();
  // The relays a run of this many controllers starts.
  static int relays_for(int controllers);

 private:
  OutputHub();

  struct Source {
    std::size_t relay = 0;
    LineCollector output;
    LineCollector error;
  };
  struct Relay {
    pid_t pid = -1;
    int socket = -1;
    int serves = 0;              // controllers now
    std::uint64_t asked = 0;     // the last sync sent
    std::uint64_t answered = 0;  // the last sync answered
    std::string unread;          // bytes of reports not yet whole
    std::string failure;         // empty while it runs
  };

  // Reads what the relay's socket holds now and takes its whole reports; called with mutex_ held.
  void read_relay(std::size_t index);
  void take_report(Relay& relay, unsigned char kind, std::uint64_t number, const char* bytes,
                   std::size_t length);
  // The relay has ended or broken its socket: how, for the message of a RelayFailure.
  void mark_failed(std::size_t index, const std::string& what);
  // Syncs the relays and waits for their answers, reading what they send; called with mutex_
  // held.
  void sync(const std::vector<std::size_t>& relays);
  std::size_t relay_with_room();

  int capacity_ = 1;  // controllers of a relay
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, Source> sources_;
  std::vector<Relay> relays_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_OUTPUT_HUB_H
