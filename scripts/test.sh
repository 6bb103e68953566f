#!/usr/bin/env bash
# Builds Arena twice, normally and with AddressSanitizer + UndefinedBehaviorSanitizer, and runs
# the whole test suite in each build; then builds the fuzz targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

# The options say tests and benchmarks on, for a build/ that scripts/demo.sh made without them.
scripts/setup.sh build -DARENA_TESTS=ON -DARENA_BENCHMARKS=ON
(cd build && ctest --output-on-failure -j 2)

scripts/setup.sh build-asan -DARENA_SANITIZE=ON -DARENA_TESTS=ON -DARENA_BENCHMARKS=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j 2)

# A short run of every fuzz target (clang, build-fuzz/): about 10 s each; scripts/fuzz.sh runs
# them for longer by hand (docs/fuzzing.md).
scripts/fuzz.sh 10
