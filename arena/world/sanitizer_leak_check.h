// The leak checker of sanitizer builds, in a process that has Mesa's OpenGL in it (OSMesa for
// pictures, videos and cameras; GLX for the viewer's window).

#ifndef ARENA_WORLD_SANITIZER_LEAK_CHECK_H
#define ARENA_WORLD_SANITIZER_LEAK_CHECK_H

namespace arena::world {

// Has the end-of-process leak check run before the exit handlers Mesa registered while it made and
// used its contexts; call once an OpenGL context has been destroyed. Does nothing in builds
// without the leak checker.
void check_leaks_before_mesa_exits();

}  // namespace arena::world

#endif
