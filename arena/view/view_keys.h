// What the viewer's keys do: one table, read by the window (a key press becomes a command) and by
// the help overlay (the table is what it shows).

#ifndef ARENA_VIEW_VIEW_KEYS_H
#define ARENA_VIEW_VIEW_KEYS_H

#include <span>

namespace arena::view {

enum class ViewCommand {
  none,
  pause,            // pause or resume
  step,             // one control step while paused (pauses a running run)
  reset,            // a clean new run: the world from its file, every controller restarted
  faster,           // the next speed up the ladder
  slower,           // the next speed down
  real_time,        // back to real time
  follow_next,      // follow the next robot (after the last: follow none)
  follow_previous,  // follow the previous robot
  rays,             // show or hide the ray sensors' rays
  help,             // show or hide the keys
  quit,             // end the run, every controller cleanly, and close the window
};

struct KeyBinding {
  int key;  // GLFW key code
  bool shift;
  ViewCommand command;
  const char* key_name;  // as the help overlay names it; empty for a second key of a command
  const char* what;
};

std::span<const KeyBinding> key_bindings();

// The command of a key pressed with the modifier bits mods (GLFW's); none for a key of no command.
ViewCommand command_for_key(int key, int mods);

}  // namespace arena::view

#endif  // ARENA_VIEW_VIEW_KEYS_H
