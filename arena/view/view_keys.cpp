#include "view_keys.h"

#include <GLFW/glfw3.h>

#include <array>

namespace arena::view {
namespace {

// Shift matters only where it picks another command (Tab); a key with shift: false is taken with
// or without it, so "+" (shift and "=") works on any layout that has "=" under it.
constexpr std::array<KeyBinding, 15> bindings = {{
    {GLFW_KEY_SPACE, false, ViewCommand::pause, "Space", "pause / resume"},
    {GLFW_KEY_RIGHT, false, ViewCommand::step, "Right", "one control step (while paused)"},
    {GLFW_KEY_BACKSPACE, false, ViewCommand::reset, "Backspace", "reset: a new run from the start"},
    {GLFW_KEY_EQUAL, false, ViewCommand::faster, "+", "faster (x0.25 .. x16, then unlimited)"},
    {GLFW_KEY_KP_ADD, false, ViewCommand::faster, "", ""},
    {GLFW_KEY_MINUS, false, ViewCommand::slower, "-", "slower"},
    {GLFW_KEY_KP_SUBTRACT, false, ViewCommand::slower, "", ""},
    {GLFW_KEY_1, false, ViewCommand::real_time, "1", "real time"},
    {GLFW_KEY_TAB, true, ViewCommand::follow_previous, "Shift+Tab", "follow the previous robot"},
    {GLFW_KEY_TAB, false, ViewCommand::follow_next, "Tab", "follow the next robot (or none)"},
    {GLFW_KEY_R, false, ViewCommand::rays, "R", "show / hide the sensors' rays"},
    {GLFW_KEY_H, false, ViewCommand::help, "H", "show / hide this help"},
    {GLFW_KEY_F1, false, ViewCommand::help, "", ""},
    {GLFW_KEY_ESCAPE, false, ViewCommand::quit, "Esc", "end the run and close the window"},
    {GLFW_KEY_Q, false, ViewCommand::quit, "", ""},
}};

}  // namespace

std::span<const KeyBinding> key_bindings() {
  return bindings;
}

ViewCommand command_for_key(int key, int mods) {
  bool shift = (mods & GLFW_MOD_SHIFT) != 0;
  // The first binding of the key that fits wins: one that asks for shift comes before the same
  // key without it.
  for (const KeyBinding& binding : bindings)
    if (binding.key == key && (!binding.shift || shift)) return binding.command;
  return ViewCommand::none;
}

}  // namespace arena::view
