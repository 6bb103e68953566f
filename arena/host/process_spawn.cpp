#include "process_spawn.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>

namespace arena::host {
namespace {

// The kernel's own signal action (what rt_sigaction takes), with the 64 signals of its mask.
struct KernelSignalAction {
  void (*handler)(int) = SIG_DFL;
  unsigned long flags = 0;
  void (*restorer)() = nullptr;
  std::uint64_t mask = 0;
};
constexpr int kernel_signal_count = 64;

// The child's stack: it runs on memory of its own while it shares arena's, for the few calls
// before the program replaces it.
constexpr std::size_t child_stack_bytes = 256 * 1024;

// The descriptors a child keeps, in the child: its standard output and error, and the third.
constexpr int child_targets[3] = {STDOUT_FILENO, STDERR_FILENO, 3};

// What the parent and the child share for one start: the child reads its orders and writes back
// the step that failed, if one did (the parent waits until the child runs the program or ends).
struct ChildOrders {
  const char* executable = nullptr;
  char* const* arguments = nullptr;
  char* const* environment = nullptr;
  const char* directory = nullptr;
  int carriers[3] = {-1, -1, -1};
  int highest_carrier = -1;
  const char* failed_step = nullptr;
  int failed_error = 0;
};

// The low slots that carry a start's three descriptors into the child, a descriptor of
// /dev/null that they point at between starts (a pipe's write end held in a slot would keep its
// reader from ever seeing the end), and the child's stack. One set for the process: the
// descriptor table is the process's. Made at the first start, when they take the lowest free
// slots; a later start copies only the table up to the highest of them, however many
// descriptors arena holds by then.
struct CarrySlots {
  int idle = -1;
  int carriers[3] = {-1, -1, -1};
  char* stack = nullptr;
  std::mutex mutex;

  CarrySlots() {
    idle = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (idle < 0) throw std::system_error(errno, std::generic_category(), "cannot open /dev/null");
    for (int& carrier : carriers) {
      // From 3 up: standard input, output and error keep their numbers even when one is closed.
      carrier = ::fcntl(idle, F_DUPFD_CLOEXEC, 3);
      if (carrier < 0)
        throw std::system_error(errno, std::generic_category(), "cannot reserve a descriptor");
    }
    void* memory = ::mmap(nullptr, child_stack_bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED)
      throw std::system_error(errno, std::generic_category(), "cannot map a child's stack");
    stack = static_cast<char*>(memory);
  }
};

CarrySlots& carry_slots() {
  static CarrySlots slots;
  return slots;
}

// Records the failed step and ends the child: the parent reads both once it resumes.
[[noreturn]] void child_fails(ChildOrders& orders, const char* step, long error) {
  orders.failed_step = step;
  orders.failed_error = static_cast<int>(error);
  ::syscall(SYS_exit_group, 127);
  __builtin_unreachable();
}

// The child, between its creation and the program. It shares arena's memory and (until its
// first call) its descriptor table, so it makes only raw system calls: no allocation, no
// library state, nothing that a sanitizer's bookkeeping would touch. A failed call's error is
// the negated return of the raw call, read before anything else can change errno.
__attribute__((no_sanitize("address", "undefined"))) int child_main(void* argument) {
  ChildOrders& orders = *static_cast<ChildOrders*>(argument);
  auto failed = [](long result) { return result < 0; };
  // A private table holding only the slots up to the carriers: arena's other descriptors are
  // neither copied nor closed one by one.
  if (failed(::syscall(SYS_close_range, orders.highest_carrier + 1, ~0U, CLOSE_RANGE_UNSHARE)))
    child_fails(orders, "keep its descriptors", errno);
  for (int i = 0; i < 3; ++i) {
    int from = orders.carriers[i], to = child_targets[i];
    // dup2 onto itself would keep the close-on-exec flag; the carriers are above 2, and the
    // first may be 3 only when it is moved before the third is moved there.
    long result =
        from == to ? ::syscall(SYS_fcntl, to, F_SETFD, 0) : ::syscall(SYS_dup3, from, to, 0);
    if (failed(result)) child_fails(orders, "keep its descriptors", errno);
  }
  if (failed(::syscall(SYS_close_range, 4U, ~0U, 0)))
    child_fails(orders, "keep its descriptors", errno);
  if (failed(::syscall(SYS_setpgid, 0, 0))) child_fails(orders, "lead a process group", errno);
  // Every signal at its default (arena's handlers are not the program's; SIGKILL and SIGSTOP
  // cannot be changed and refuse), then none blocked (the parent blocked all around the start).
  KernelSignalAction default_action;
  for (int signal_number = 1; signal_number <= kernel_signal_count; ++signal_number)
    ::syscall(SYS_rt_sigaction, signal_number, &default_action, nullptr, sizeof(std::uint64_t));
  std::uint64_t no_signals = 0;
  if (failed(::syscall(SYS_rt_sigprocmask, SIG_SETMASK, &no_signals, nullptr, sizeof no_signals)))
    child_fails(orders, "unblock its signals", errno);
  if (failed(::syscall(SYS_chdir, orders.directory))) child_fails(orders, "enter", errno);
  ::syscall(SYS_execve, orders.executable, orders.arguments, orders.environment);
  child_fails(orders, "run", errno);
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t spawn_process(const SpawnRequest& request, SpawnFailure& failure) {
  std::vector<std::string> arguments = request.arguments;
  std::vector<std::string> environment = request.environment;
  std::vector<char*> argument_pointers = pointers_to(arguments);
  std::vector<char*> environment_pointers = pointers_to(environment);

  CarrySlots& slots = carry_slots();
  std::lock_guard lock(slots.mutex);
  ChildOrders orders;
  orders.executable = request.executable.c_str();
  orders.arguments = argument_pointers.data();
  orders.environment = environment_pointers.data();
  orders.directory = request.directory.c_str();
  const int given[3] = {request.output, request.error, request.third};
  for (int i = 0; i < 3; ++i) {
    if (::dup3(given[i], slots.carriers[i], O_CLOEXEC) < 0) {
      failure = {"carry its descriptors", errno};
      return -1;
    }
    orders.carriers[i] = slots.carriers[i];
    orders.highest_carrier = std::max(orders.highest_carrier, slots.carriers[i]);
  }

  // No signal handler of arena's may run on the child's stack before the child resets them.
  sigset_t every_signal, previous;
  sigfillset(&every_signal);
  pthread_sigmask(SIG_SETMASK, &every_signal, &previous);
  // CLONE_VFORK: the parent resumes once the child runs the program or has ended, so `orders`
  // and the stack stay valid for as long as the child uses them.
  pid_t pid = ::clone(child_main, slots.stack + child_stack_bytes,
                      CLONE_VM | CLONE_VFORK | CLONE_FILES | SIGCHLD, &orders);
  int clone_error = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  for (int carrier : slots.carriers) ::dup3(slots.idle, carrier, O_CLOEXEC);

  if (pid < 0) {
    failure = {"create a process", clone_error};
    return -1;
  }
  if (orders.failed_step) {
    failure = {orders.failed_step, orders.failed_error};
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return pid;
}

}  // namespace arena::host
