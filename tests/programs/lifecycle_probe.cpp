// lifecycle_probe: a test controller whose robot name (or first argument) picks what it
// exercises.
//
//   "callback"  callback mode with a die function; prints at reset, each run and at the end
//   "loop"      loop mode, step last, printing its pass number
//   "console"   a 2000-character print, then two prints in a row, then steps
//   "missing"   looks up a device the robot lacks and uses tag 0 everywhere
//   "crash"     steps twice, prints, then faults (SIGSEGV)
//   "exit3"     steps once, then exits with status 3
//   "pid"       prints its process id, then steps
//   "receive"   prints, each step, the size and bytes (hex) of what "receiver" holds
//   "supervisor" asks for the pose of "BOX" and a missing node, then moves "BOX"
//   "hang"      steps twice, prints, then loops for ever without stepping
//   "hang_in_die" callback mode whose die function never returns
//   "step_in_die" callback mode whose die function prints, steps and prints again
//   "spawn"     starts a long "sleep" of its own, prints its process id, then steps
//   "fork_holds" forks a child that never execs (and so holds the link), prints its process id,
//               then steps
//   "descriptors" prints the open descriptors that a process it starts has, then steps
//   "environment" prints ARENA_LINK_FDX as it finds it, then steps
//   "signals"   prints the signals it blocks and ignores (as /proc shows them) and whether it
//               leads its process group, then steps
//   "flood"     prints more than a link frame holds in one step
//   "overflow"  steps once, prints, then overflows its stack
//   "printf"    each step prints a line with robot_console_printf, printf and on standard error
//   "print_flood" prints 1000 lines with printf and 150 with robot_console_printf in its first
//               step, then steps
//   "long_line" prints 99,999 bytes with printf and 5000 with robot_console_print, none with a
//               line end, then ends both lines in its next step
//   "escapes"   prints terminal escape sequences with robot_console_printf and printf

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controller.h"

static int runs = 0;

static void reset(void) {
  robot_console_printf("reset\n");
}

static int run(void) {
  robot_console_printf("run %d\n", runs++);
  return 64;
}

static void die(void) {
  robot_console_printf("die after %d runs\n", runs);
}

static void die_hanging(void) {
  robot_console_printf("die that never returns\n");
  for (volatile bool forever = true; forever;) {
  }
}

static void die_stepping(void) {
  robot_console_printf("die steps\n");
  robot_step(64);
  robot_console_printf("die stepped\n");
}

// Each frame keeps a buffer the compiler cannot drop, so the recursion soon runs out of stack; the
// limit is never reached, but the compiler cannot know that.
static volatile int overflow_limit = 1 << 30;
static int overflow_stack(int depth) {
  volatile char frame[1024];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  if (depth > overflow_limit) return frame[0];
  return overflow_stack(depth + 1) + frame[0];
}

// The descriptors that a child process holds, as its /proc/self/fd listing names their targets.
static void print_child_descriptors(void) {
  FILE* listing =
      popen("for f in /proc/$$/fd/*; do echo \"${f##*/} $(readlink \"$f\")\"; done", "r");
  char line[512];
  while (listing && fgets(line, sizeof line, listing)) robot_console_printf("fd %s", line);
  if (listing) pclose(listing);
}

// The blocked and ignored signal sets from /proc/self/status, and whether this process leads its
// process group.
static void print_signal_state(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  while (status && fgets(line, sizeof line, status))
    if (strncmp(line, "SigBlk:", 7) == 0 || strncmp(line, "SigIgn:", 7) == 0)
      robot_console_printf("%s", line);
  if (status) fclose(status);
  robot_console_printf("group leader: %d\n", getpgrp() == getpid());
}

static void use_tag_zero(void) {
  DeviceTag none = robot_get_device("no_such_device");
  distance_sensor_enable(none, 64);
  robot_console_printf("tag %d reads %d %d %d\n", none, distance_sensor_get_value(none),
                       light_sensor_get_value(none), touch_sensor_get_value(none));
  led_set(none, 1);
  servo_set_position(none, 0.058f);
  unsigned char* scratch = static_cast<unsigned char*>(emitter_get_buffer(none));
  std::memset(scratch, 0xAB, emitter_buffer_size);  // scratch space: must be writable
  emitter_send(none, 4);
  const char* received = static_cast<const char*>(receiver_get_buffer(none));
  robot_console_printf("received %d bytes, text \"%s\"\n", receiver_get_buffer_size(none),
                       received);
  camera_get_image(none);
  gps_get_matrix(none);
}

static int probe_supervisor(void) {
  static float box[7];
  static float ghost[7];
  NodeRef box_node = supervisor_node_get_from_def("BOX");
  NodeRef ghost_node = supervisor_node_get_from_def("GHOST");
  supervisor_field_get(box_node, supervisor_pose_mask, box, 64);
  supervisor_field_get(ghost_node, supervisor_pose_mask, ghost, 64);
  robot_console_printf("found before step: %d %d\n", supervisor_node_was_found(box_node),
                       supervisor_node_was_found(ghost_node));
  robot_step(64);
  robot_console_printf("found after step: %d %d\n", supervisor_node_was_found(box_node),
                       supervisor_node_was_found(ghost_node));
  robot_console_printf("box %g %g %g %g %g %g %g\n", box[0], box[1], box[2], box[3], box[4], box[5],
                       box[6]);
  float moved[7] = {1.5f, 0.25f, -2, 0, 1, 0, 3.14f};
  supervisor_field_set(box_node, supervisor_pose_mask, moved);
  supervisor_field_get(box_node, supervisor_pose_mask, box, 64);
  robot_step(64);
  robot_console_printf("box %g %g %g %g %g %g %g\n", box[0], box[1], box[2], box[3], box[4], box[5],
                       box[6]);
  for (;;) robot_step(64);
}

int main(int argc, char** argv) {
  robot_live(reset);
  // The behaviour is the robot's name, or the program's first argument where it has one (many
  // robots of one behaviour).
  std::string name = argc > 1 ? argv[1] : robot_get_name();
  if (name == "callback" || name == "hang_in_die" || name == "step_in_die") {
    robot_die(name == "callback" ? die : name == "hang_in_die" ? die_hanging : die_stepping);
    robot_run(run);
    return 0;
  }
  if (name == "spawn") {
    pid_t child = fork();
    if (child == 0) {
      execlp("sleep", "sleep", "1000", static_cast<char*>(nullptr));
      _exit(127);
    }
    robot_console_printf("child %d\n", static_cast<int>(child));
  }
  if (name == "fork_holds") {
    pid_t child = fork();
    if (child == 0)
      for (;;) pause();
    robot_console_printf("child %d\n", static_cast<int>(child));
  }
  if (name == "descriptors") print_child_descriptors();
  if (name == "signals") print_signal_state();
  if (name == "environment") {
    const char* value = getenv("ARENA_LINK_FDX");
    robot_console_printf("ARENA_LINK_FDX=%s\n", value ? value : "(none)");
  }
  if (name == "flood") {
    // One print of 70 MB: more than a link frame holds, in a single step.
    std::string text(70u << 20, 'f');
    robot_console_print(text.c_str());
  }
  if (name == "console") {
    std::string long_text(2000, 'x');
    robot_console_printf("%s\n", long_text.c_str());
    robot_console_printf("first\n");
    robot_console_printf("second\n");
  }
  if (name == "missing") use_tag_zero();
  if (name == "receive") {
    DeviceTag receiver = robot_get_device("receiver");
    for (;;) {
      int size = receiver_get_buffer_size(receiver);
      const unsigned char* bytes = static_cast<const unsigned char*>(receiver_get_buffer(receiver));
      std::string hex;
      for (int i = 0; i < size; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        hex += digits;
      }
      robot_console_printf("%d:%s\n", size, hex.c_str());
      robot_step(64);
    }
  }
  if (name == "pid") robot_console_printf("pid %d\n", static_cast<int>(getpid()));
  if (name == "supervisor") return probe_supervisor();
  for (int pass = 0;; ++pass) {
    if (name == "crash" && pass == 2) {
      robot_console_printf("about to crash\n");
      // A real fault, raised directly: a null write would be caught by the sanitizers first.
      std::raise(SIGSEGV);
    }
    if (name == "exit3" && pass == 1) std::exit(3);
    if (name == "hang" && pass == 2) {
      robot_console_printf("about to hang\n");
      for (volatile bool forever = true; forever;) {
      }
    }
    if (name == "overflow" && pass == 1) {
      robot_console_printf("about to overflow\n");
      overflow_stack(0);
    }
    if (name == "loop") robot_console_printf("pass %d\n", pass);
    if (name == "printf") {
      robot_console_printf("console %d\n", pass);
      std::printf("printf %d\n", pass);
      std::fprintf(stderr, "stderr %d\n", pass);
    }
    if (name == "print_flood" && pass == 0) {
      for (int line = 0; line < 1000; ++line) std::printf("printf line %d\n", line);
      for (int line = 0; line < 150; ++line) robot_console_printf("console line %d\n", line);
    }
    if (name == "long_line" && pass == 0) {
      std::printf("%s", std::string(99999, 'y').c_str());
      robot_console_print(std::string(5000, 'z').c_str());
    }
    if (name == "long_line" && pass == 1) {
      std::printf("\n");
      robot_console_print("\n");
    }
    if (name == "escapes" && pass == 0) {
      robot_console_printf("\033[31mred\033[0m and a bell\a\n");
      std::printf("\033]0;title\a\tafter a tab\n");
    }
    robot_step(64);
  }
}
