#!/usr/bin/env bash
# What a reading costs through each layer of the Python package (bench/programs/python_call_cost.py):
# three runs on one core (CORE, default 3), each printing the microseconds per call of ctypes
# alone, the flat layer and the object layer, and their ratios to the ctypes call.
#   bench/python_call_cost.sh [BUILD_DIR] [CORE]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
core=${2:-3}
scenario=$(mktemp --suffix=.json)
trap 'rm -f "$scenario"' EXIT
printf '{"program": "%s", "devices": ["ds0"], "steps": 30}\n' \
  "$PWD/bench/programs/python_call_cost.py" >"$scenario"
for _ in 1 2 3; do
  ARENA_PYTHON=${ARENA_PYTHON:-/usr/bin/python3} taskset -c "$core" "$build/arena/arena" script "$scenario" \
    2>&1 >/dev/null | sed -n 's/^\[robot\] //p'
done
