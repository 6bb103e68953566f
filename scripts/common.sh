# shellcheck shell=bash disable=SC2034  # the arrays are used by the scripts that source this
# Shared by the scripts of scripts/ (sourced, not run): the Debian packages each needs, installed
# with apt-get when missing, and the build of arena with its programs alone.

# Building arena and its programs, and running a world with --picture: the compiler and CMake, the
# header-only and shared libraries arena compiles against, OSMesa for offscreen pictures, zlib for
# PNG files, GLFW with Xlib for the live viewer, which is part of arena, and Box2D for planar
# worlds' engine.
arena_build_packages=(g++ cmake make pkg-config nlohmann-json3-dev libcli11-dev libfmt-dev libmujoco-dev
                      libosmesa6-dev zlib1g-dev libglfw3-dev libx11-dev libtinyxml2-dev libboost-dev
                      libbox2d-dev)

# What the tests add: GoogleTest and the benchmarks' library, and the programs that tests drive.
arena_test_packages=(libgtest-dev libgmock-dev libbenchmark-dev
          ffmpeg   # arena run --video encodes with the ffmpeg program; its tests probe with ffprobe
          libglx-mesa0 libgl1-mesa-dri  # Mesa's OpenGL for the viewer's window under test
          xvfb xdotool x11-apps  # the viewer's tests: a virtual display, keys, screenshots (xwd)
          chromium  # the replay page's browser test drives Debian's Chromium
          python3   # Python controllers (the arena_controller package) and their tests
          python3-pytest mypy  # the package's own tests, and the type check of it and its examples
          python3-venv python3-setuptools python3-wheel python3-pip  # pip installs the package into a fresh venv
          python3-numpy  # laser ranges and camera images as arrays (the package works without)
          python3-matplotlib  # scripts/plot_sweep.py draws a sweep's measure; its test runs it
          slurm-wlm munge  # arena sweep --slurm submits to Slurm; its test starts a one-node cluster
          iproute2  # ... on free ports, which it finds with ss
          clang-format  # the sources' formatting is a test of the suite
          libmujoco-samples)  # mujoco-compile: each robot model of robots/ compiles alone
# The replay page's test runs on Node.js with npm; Debian's are taken only where none is installed.
command -v npm >/dev/null || arena_test_packages+=(nodejs npm)

# arena_install_packages PACKAGE...: installs those that are not installed yet.
arena_install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "arena setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# arena_build_installed BUILD_DIR [PREFIX]: configures BUILD_DIR (a new one without the tests and
# benchmarks, whose packages a user who only runs arena does not need; an existing one as it is)
# and builds what `cmake --install` installs: arena, the programs and the Controller library. A new
# one gets debug line tables only (-g1), as the test command's builds do: stack traces keep their
# file and line, and GCC spends about a third less time than on full debug information. PREFIX,
# when given, is the one the tree is configured for (CMAKE_INSTALL_PREFIX): the library's folder
# follows it (lib/x86_64-linux-gnu under /usr, lib elsewhere) and so does the pkg-config file's run
# path (none for a folder the linker searches anyway).
arena_build_installed() {
  local build_dir=$1 options=()
  [ -f "$build_dir/CMakeCache.txt" ] ||
    options=(-DARENA_TESTS=OFF -DARENA_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
  [ -z "${2:-}" ] || options+=("-DCMAKE_INSTALL_PREFIX=$2")
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
  cmake --build "$build_dir" -j "$(nproc)" --target arena arena_programs Controller Controller_shared
}
