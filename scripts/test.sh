#!/usr/bin/env bash
# Builds Arena twice, normally and with AddressSanitizer + UndefinedBehaviorSanitizer, and runs
# the whole test suite in each build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh build
(cd build && ctest --output-on-failure -j 2)

scripts/setup.sh build-asan -DARENA_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j 2)
