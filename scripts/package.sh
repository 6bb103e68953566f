#!/usr/bin/env bash
# Builds what Arena installs (as scripts/install.sh does) and makes the Debian package of it with
# CPack from build/ configured for /usr: build/arena_<version>_<architecture>.deb, the library in
# /usr/lib/<multiarch> (x86_64-linux-gnu). Install it with
#   apt-get install ./build/arena_<version>_amd64.deb      (which fetches what it Depends on)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
arena_install_packages "${arena_build_packages[@]}"
arena_build_installed build /usr
(cd build && cpack -G DEB >/dev/null)
ls build/arena_*.deb
