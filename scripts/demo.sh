#!/usr/bin/env bash
# Builds arena and its programs (installing only the packages that needs) and runs its main job:
# the Braitenberg scout among obstacles for a simulated minute, with a picture of its path in
# scout.png, and the robot's console in build/scout_console.txt. Neither the tests nor the
# benchmarks are built (a build/ that has them keeps them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
arena_install_packages "${arena_build_packages[@]}"
arena_build_installed build
# The scout prints a line a step, some nine hundred in the minute: they all go to a file, and the
# first ten are shown. arena's own notices and its last line (standard error) are shown as they come.
console=build/scout_console.txt
status=0
build/arena/arena run worlds/braitenberg_scout.xml --duration 60 --picture scout.png >"$console" ||
  status=$?
head -n 10 "$console"
echo "... the whole console, $(wc -l <"$console") lines: $(pwd)/$console"
[ "$status" = 0 ] || exit "$status"
echo "picture: $(pwd)/scout.png"
