#!/usr/bin/env bash
# Builds Arena (installing what it needs) and runs its main job: the Braitenberg scout among
# obstacles for a simulated minute, with a picture of its path in scout.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
build/arena/arena run worlds/braitenberg_scout.xml --duration 60 --picture scout.png
echo "picture: $(pwd)/scout.png"
