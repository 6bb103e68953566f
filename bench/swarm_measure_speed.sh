#!/usr/bin/env bash
# A sweep point of a swarm beside the bare run: ROBOTS copies of worlds/swarm.xml's robot (planar
# drive) for SECONDS simulated seconds, run bare (`arena run`, no recording) and as a one-run sweep
# (a thinned recording, --record-every 1, and the summary with the swarm's measures), three of
# each taken in turn; and `arena measure` on that recording. Prints the wall times, their medians
# and the ratios sweep point / bare run and measures / bare run. Hold it to two cores:
#   taskset -c 0,1 bash bench/swarm_measure_speed.sh [BUILD_DIR] [ROBOTS] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
robots=${2:-150}
seconds=${3:-120}
arena="$(readlink -f "$build/arena/arena")"

folder=$(mktemp -d /tmp/swarm_measure_speed.XXXXXX)
trap 'rm -rf "$folder"' EXIT
# The shipped swarm with another count of copies.
sed "s/count=200 /count=$robots /" worlds/swarm.xml >"$folder/swarm.xml"
grep -q "count=$robots " "$folder/swarm.xml" || { echo "swarm.xml has no count=200 to change" >&2; exit 2; }
cat >"$folder/sweep.json" <<JSON
{"worlds": ["swarm.xml"], "durations": [$seconds], "record_every": 1}
JSON

# Wall-clock seconds of one command.
timed() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }'
}

median() { printf "%s\n" "$@" | sort -g | sed -n 2p; }

bares=() points=() measures=()
for round in 1 2 3; do
  bares+=("$(timed "$arena" run "$folder/swarm.xml" --duration "$seconds" --quiet)")
  points+=("$(timed "$arena" sweep "$folder/sweep.json" -o "$folder/point$round" --jobs 1)")
  measures+=("$(timed "$arena" measure "$folder/point$round/runs/0/recording.jsonl" --json)")
done
bare=$(median "${bares[@]}")
point=$(median "${points[@]}")
measure=$(median "${measures[@]}")
size=$(stat -c %s "$folder/point1/runs/0/recording.jsonl")
echo "$robots robots of worlds/swarm.xml, $seconds s simulated, on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare run: ${bares[*]} s (median $bare)"
echo "sweep point (thinned recording $((size / 1000)) kB, summary with measures): ${points[*]} s (median $point)"
echo "arena measure on its recording: ${measures[*]} s (median $measure)"
echo "sweep point / bare run: $(awk -v p="$point" -v b="$bare" 'BEGIN { printf "%.3f", p / b }')"
echo "measures / bare run: $(awk -v m="$measure" -v b="$bare" 'BEGIN { printf "%.4f", m / b }')"
