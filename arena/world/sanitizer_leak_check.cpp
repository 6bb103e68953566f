#include "sanitizer_leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#endif

namespace arena::world {

#if defined(__SANITIZE_ADDRESS__)

// At exit Mesa ends its worker threads (the shader cache's queue and others) in handlers of its
// own. The leak checker's handler was registered before them and so runs after them, stopping and
// reading every thread while those are being torn down, and its tracer has been seen to crash
// there ("Tracer caught signal 11"), failing a clean run. Exit handlers run in the reverse order
// of registration: one registered after Mesa's checks for leaks first, while Mesa's threads still
// wait idle, and the checker's own end-of-process check then does nothing.
void check_leaks_before_mesa_exits() {
  static const bool registered = std::atexit([] { __lsan_do_leak_check(); }) == 0;
  (void)registered;
}

#else

void check_leaks_before_mesa_exits() {}

#endif

}  // namespace arena::world

#if defined(__SANITIZE_ADDRESS__)
// OSMesa keeps a few hundred bytes of its own after its context is destroyed, and so do the
// window's OpenGL, its X connection and GLFW (arena view); the leak checker of sanitizer builds is
// told so, and still watches everything else.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libOSMesa.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n"
         "leak:libglfw.so\nleak:libX11.so\nleak:libxcb\nleak:libGLX.so\nleak:libGLdispatch.so\n"
         "leak:libubsan.so\n";
}

// Without this, every run that used a suppression would end its standard error with the table of
// suppressions used, after arena's own closing line.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
