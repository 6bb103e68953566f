#!/usr/bin/env bash
# Builds what Arena installs and installs it: arena, the built-in programs with their data and
# worlds, the Controller library with its headers, CMake package and pkg-config file, and the
# Python package arena_controller (PREFIX/lib/python3/dist-packages). Installs only the Debian
# packages that building those needs; builds no tests or benchmarks.
#   scripts/install.sh [PREFIX]   (default /usr/local; docs/controllers.md says what goes where)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
prefix=${1:-/usr/local}
# A prefix in the source tree would scatter bin/, include/, lib/ and share/ among the sources, and
# find_package(Arena) there would find the tree's own cmake/ArenaConfig.cmake, which has no targets.
source_dir=$(pwd -P)
case $prefix in /*) wanted=$prefix ;; *) wanted=$OLDPWD/$prefix ;; esac
resolved=$(realpath -m "$wanted")
case $resolved/ in
  "$source_dir"/*)
    echo "arena install: the prefix $prefix is inside the source tree $source_dir; install" \
      "elsewhere (for example \$HOME/.local/arena or /usr/local)" >&2
    exit 2
    ;;
esac
arena_install_packages "${arena_build_packages[@]}"
arena_build_installed build "$resolved"
cmake --install build --prefix "$resolved"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' build/CMakeCache.txt 2>/dev/null || true)
[ -n "$libdir" ] || libdir=lib
echo "arena installed in $prefix: $prefix/bin/arena; controllers build with"
echo "  cc program.c \$(pkg-config --cflags --libs arena-controller)   (PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig)"
echo "  or find_package(Arena) and Arena::Controller                 (CMAKE_PREFIX_PATH=$prefix)"
echo "Python controllers (NAME.py) run as they are, over the package arena_controller in"
echo "  $prefix/lib/python3/dist-packages (arena sets PYTHONPATH for the programs it starts)"
