#!/usr/bin/env bash
# Installs what Arena needs from Debian's packages (when something is missing) and builds it.
#   scripts/setup.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libcli11-dev libfmt-dev libmujoco-dev libosmesa6-dev zlib1g-dev
          ffmpeg   # arena run --video encodes with the ffmpeg program; its tests probe with ffprobe
          libglfw3-dev libglx-mesa0 libgl1-mesa-dri  # arena view's window, Mesa's OpenGL for it
          xvfb xdotool x11-apps  # the viewer's tests: a virtual display, keys, screenshots (xwd)
          chromium  # the replay page's browser test drives Debian's Chromium
          python3   # Python controllers (the arena_controller package) and their tests
          slurm-wlm munge)  # arena sweep --slurm submits to Slurm; its test starts a one-node cluster
# The replay page's test runs on Node.js with npm; Debian's are taken only where none is installed.
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "arena setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The replay page's npm packages (esbuild, three, uplot, playwright-core), as web/package-lock.json
# pins them; installed again only when the lock file changes.
if ! cmp -s web/package-lock.json web/node_modules/.arena-installed-lock; then
  echo "arena setup: installing the replay page's npm packages"
  (cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp web/package-lock.json web/node_modules/.arena-installed-lock
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
