#!/usr/bin/env bash
# A local sweep of 20 one-robot runs on every core beside the same 20 runs one at a time
# (--jobs 1), in one run: three of each, taken in turn, their wall times, the medians and the
# ratio of the medians.
#   bench/sweep_speed.sh [BUILD_DIR] [WORLD.xml] [SECONDS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
world=$(readlink -f "${2:-worlds/bumper_escape.xml}")
seconds=${3:-10}
runs=${4:-20}
arena="$build/arena/arena"

folder=$(mktemp -d /tmp/sweep_speed.XXXXXX)
trap 'rm -rf "$folder"' EXIT
cat >"$folder/sweep.json" <<JSON
{"worlds": ["$world"], "durations": [$seconds], "repeat": $runs}
JSON

# Wall-clock seconds of one sweep.
sweep() {
  local start end
  start=$(date +%s.%N)
  "$arena" sweep "$folder/sweep.json" -o "$folder/$1" "${@:2}" 2>/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }'
}

median() { printf "%s\n" "$@" | sort -g | sed -n 2p; }

cores=$(nproc)
parallels=() sequentials=()
for round in 1 2 3; do
  parallels+=("$(sweep "parallel$round")")
  sequentials+=("$(sweep "sequential$round" --jobs 1)")
done
parallel=$(median "${parallels[@]}")
sequential=$(median "${sequentials[@]}")
echo "$runs runs of $world, $seconds s simulated each, $cores cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "--jobs $cores (default): ${parallels[*]} s (median $parallel)"
echo "--jobs 1: ${sequentials[*]} s (median $sequential)"
echo "sequential / parallel: $(awk -v p="$parallel" -v s="$sequential" 'BEGIN { printf "%.2f", s / p }')"
