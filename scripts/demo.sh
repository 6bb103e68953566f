#!/usr/bin/env bash
# Builds arena and its programs (installing only the packages that needs) and runs its main job:
# the Braitenberg scout among obstacles for a simulated minute, with a picture of its path in
# scout.png. Neither the tests nor the benchmarks are built (a build/ that has them keeps them).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
arena_install_packages "${arena_build_packages[@]}"
arena_build_installed build
build/arena/arena run worlds/braitenberg_scout.xml --duration 60 --picture scout.png
echo "picture: $(pwd)/scout.png"
