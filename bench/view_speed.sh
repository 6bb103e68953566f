#!/usr/bin/env bash
# arena view at full speed (--speed max) beside arena run on the same world, in one run: each one's
# speed factor (simulated seconds per wall-clock second, from its closing line), the median of three,
# and the ratio of the two. Needs a display: $DISPLAY, else a virtual one (Xvfb) started here.
#   bench/view_speed.sh [BUILD_DIR] [WORLD.xml] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
world=${2:-worlds/braitenberg_scout.xml}
seconds=${3:-300}
arena="$build/arena/arena"

source bench/virtual_display.sh

# The speed factor on a closing line: "... (123.4 times real time)".
factor() { sed -n 's/.*(\([0-9.]*\) times real time).*/\1/p' | tail -n1; }
median() { printf "%s\n" "$@" | sort -g | sed -n 2p; }

runs=() views=()
for _ in 1 2 3; do
  runs+=("$("$arena" run "$world" --duration "$seconds" --quiet 2>&1 | factor)")
  views+=("$("$arena" view "$world" --duration "$seconds" --quiet --speed max 2>&1 | factor)")
done
run=$(median "${runs[@]}")
view=$(median "${views[@]}")
echo "world $world, $seconds s simulated, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "arena run:  ${runs[*]} times real time (median $run)"
echo "arena view: ${views[*]} times real time (median $view)"
echo "view / run: $(awk -v v="$view" -v r="$run" 'BEGIN { printf "%.2f", v / r }') (target >= 0.5)"
