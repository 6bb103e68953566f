#!/usr/bin/env bash
# Installs everything Arena's tests need from Debian's packages (when something is missing) and the
# replay page's npm packages, and builds all of Arena, tests and benchmarks included.
#   scripts/setup.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

arena_install_packages "${arena_build_packages[@]}" "${arena_test_packages[@]}"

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
