# Precompiled headers: the large library headers (MuJoCo, nlohmann/json, CLI11, GoogleTest, fmt)
# and the standard headers nearly every source includes are parsed once per group of targets that
# compile with the same flags, instead of once per source file.
#   arena_precompile_headers(TARGET HEADER...)   TARGET gets its own precompiled header
#   arena_reuse_precompiled_headers(TARGET FROM) TARGET uses FROM's; the two must be compiled with
#                                                the same flags and definitions (GCC refuses a
#                                                precompiled header made with other ones, and
#                                                -Winvalid-pch with -Werror stops the build)
# ARENA_PRECOMPILE_HEADERS turns them on or off. On by default with clang (the fuzz project) only:
# with GCC 12 at -O2, a source compiled after the precompiled header (arena/script/
# trace_to_scenario.cpp) meets GCC's false -Warray-bounds alarm inside std::string's operator+, which
# -Werror makes an error, and the world libraries built only 5 % less CPU time with it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(precompile_by_default ON)
else()
  set(precompile_by_default OFF)
endif()
option(ARENA_PRECOMPILE_HEADERS "Precompile the large library headers" ${precompile_by_default})

set(ARENA_STANDARD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional>
    <map> <memory> <optional> <set> <sstream> <string> <string_view> <vector>)

function(arena_precompile_headers target)
  if(ARENA_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARENA_STANDARD_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

function(arena_reuse_precompiled_headers target from)
  if(ARENA_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
