#!/usr/bin/env bash
# The end picture of a long pen world beside the run itself: arena run with --picture, whose closing
# line tells the run's wall time and the picture's apart; three runs, the median of each and their
# ratio (the picture's time over the run's).
#   bench/picture_speed.sh [BUILD_DIR] [WORLD.xml] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
world=${2:-worlds/pen_wanderer.xml}
seconds=${3:-180}
arena="$build/arena/arena"
picture=$(mktemp --suffix=.png)
trap 'rm -f "$picture"' EXIT

# "... simulated in 1.234 s of wall time (...), and the picture in 0.321 s"
run_time() { sed -n 's/.* simulated in \([0-9.]*\) s of wall time.*/\1/p' | tail -n1; }
picture_time() { sed -n 's/.*and the picture in \([0-9.]*\) s$/\1/p' | tail -n1; }
median() { printf "%s\n" "$@" | sort -g | sed -n 2p; }

runs=() pictures=()
for _ in 1 2 3; do
  line=$("$arena" run "$world" --duration "$seconds" --quiet --picture "$picture" 2>&1 | tail -n1)
  runs+=("$(run_time <<<"$line")")
  pictures+=("$(picture_time <<<"$line")")
done
run=$(median "${runs[@]}")
shown=$(median "${pictures[@]}")
echo "world $world, $seconds s simulated, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "run:     ${runs[*]} s (median $run)"
echo "picture: ${pictures[*]} s (median $shown)"
echo "picture / run: $(awk -v p="$shown" -v r="$run" 'BEGIN { printf "%.2f", p / r }')"
