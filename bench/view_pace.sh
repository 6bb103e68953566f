#!/usr/bin/env bash
# arena view at a chosen speed on the wheeled worlds: how close the watched run keeps to the pace
# asked for, as the wall time it took against the wall time the speed asks for (simulated seconds
# / speed), over about WALL_SECONDS of wall time each. Needs a display: $DISPLAY, else a virtual one
# (Xvfb) started here.
#   bench/view_pace.sh [BUILD_DIR] [SPEED] [WALL_SECONDS]     (defaults: build, 1, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
speed=${2:-1}
wall=${3:-30}
arena="$build/arena/arena"

source bench/virtual_display.sh

# The wall seconds on a closing line: "... simulated in 30.263 s of wall time ...".
wall_time() { sed -n 's/.* simulated in \([0-9.]*\) s of wall time.*/\1/p' | tail -n1; }

duration=$(awk -v s="$speed" -v w="$wall" 'BEGIN { print s * w }')
echo "speed x$speed, $duration s simulated each (ideally $wall s of wall time), load average $(cut -d' ' -f1-3 /proc/loadavg)"
for world in braitenberg_scout bumper_escape infrared_avoider; do
  took=$("$arena" view "worlds/$world.xml" --duration "$duration" --speed "x$speed" --quiet 2>&1 | wall_time)
  echo "$world: $took s of wall time, $(awk -v t="$took" -v w="$wall" 'BEGIN { printf "%+.1f %%", 100 * (t - w) / w }') (target within 5 %)"
done
