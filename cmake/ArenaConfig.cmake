# find_package(Arena): the Controller library that controller programs link.
#   Arena::Controller        the shared library (with the header's folder: #include "controller.h")
#   Arena::ControllerStatic  the static one (a C++ library: link it with a C++ linker)
include(${CMAKE_CURRENT_LIST_DIR}/ArenaTargets.cmake)
