#!/usr/bin/env bash
# Builds Arena (installing what it needs) and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
build/arena/arena script scenarios/proximity_stop.json
