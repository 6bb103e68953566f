#!/usr/bin/env bash
# Builds Arena twice, normally and with AddressSanitizer + UndefinedBehaviorSanitizer, and runs
# the whole test suite in each build; then builds the fuzz targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

# The options say tests and benchmarks on, for a build/ that scripts/demo.sh made without them, and
# warnings as errors (ARENA_WERROR), which a packager's build leaves off. Both trees are configured
# for /usr, the Debian package's prefix, so that its test (package_and_build_controllers) packages
# the tree itself rather than building one for /usr.
# Debug information is line tables only (-g1): stack traces and sanitizer reports keep their file
# and line, and the compiler spends a third less time (full -g types for every template of JSON,
# fmt and GoogleTest are most of a test object's cost).
scripts/setup.sh build -DCMAKE_INSTALL_PREFIX=/usr -DARENA_WERROR=ON -DARENA_TESTS=ON -DARENA_BENCHMARKS=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
(cd build && ctest --output-on-failure -j 2)

# The sanitizers' instrumentation at -O2 doubles the compile time of -O1, which finds the same
# faults (the usual level for sanitizer builds).
scripts/setup.sh build-asan -DCMAKE_INSTALL_PREFIX=/usr -DARENA_WERROR=ON -DARENA_SANITIZE=ON \
  -DARENA_TESTS=ON -DARENA_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j 2)

# A short run of every fuzz target (clang, build-fuzz/): about 10 s each; scripts/fuzz.sh runs
# them for longer by hand (docs/fuzzing.md).
scripts/fuzz.sh 10
