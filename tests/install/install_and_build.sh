#!/usr/bin/env bash
# Installs Arena into a temporary prefix and, from there alone, builds a C controller and a C++ one
# (with pkg-config and with find_package(Arena)), runs them in a world and under `arena script`,
# checks their traces against what their code does, and builds and runs what `arena new` writes.
#   install_and_build.sh BUILD_DIR [extra compiler flags, e.g. the sanitizers of the build]
#   install_and_build.sh --installed=PREFIX [flags]   the same checks on an install made otherwise
#                                                     (the Debian package's, unpacked)
set -euo pipefail
build_dir=
prefix=
case $1 in
  --installed=*) prefix=${1#--installed=} ;;
  *) build_dir=$1 ;;
esac
shift
extra_flags="$*"
work=$(mktemp -d "${TMPDIR:-/tmp}/arena-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install_and_build: $*" >&2
  exit 1
}

if [ -n "$build_dir" ]; then
  prefix=$work/prefix
  cmake --install "$build_dir" --prefix "$prefix" >/dev/null
fi
arena=$prefix/bin/arena
pc_file=$(find "$prefix" -name arena-controller.pc)
[ -n "$pc_file" ] || fail "no arena-controller.pc installed"
PKG_CONFIG_PATH=$(dirname "$pc_file")
export PKG_CONFIG_PATH
unset ARENA_PROGRAMS

# The pkg-config file names a run path unless it was made for a folder the loader searches anyway
# (a tree configured for /usr, as the Debian package is): a build tree's must say which. Without one,
# the library installed here is found as a user would find it, through LD_LIBRARY_PATH.
if [ -n "$build_dir" ]; then
  case $(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt") in
    /usr) expect_run_path=no ;;
    *) expect_run_path=yes ;;
  esac
  if pkg-config --libs arena-controller | grep -q -- -rpath; then run_path=yes; else run_path=no; fi
  [ "$run_path" = "$expect_run_path" ] ||
    fail "the pkg-config file's run path is '$run_path', expected '$expect_run_path': $(pkg-config --libs arena-controller)"
fi
if ! pkg-config --libs arena-controller | grep -q -- -rpath; then
  LD_LIBRARY_PATH=$(pkg-config --variable=libdir arena-controller)${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
  export LD_LIBRARY_PATH
fi

# The two controllers: each drives forward while its sensor sees nothing near, and backs one wheel
# while something is near, printing a line a step. The C one prints the bearing of its reading
# through math.h, which links with the library alone, however it is built.
mkdir -p "$work/project"
cat >"$work/project/tiny_c.c" <<'SOURCE'
#include <math.h>
#include <stdbool.h>

#include "controller.h"
#include "random.h"

static DeviceTag sensor;
static int steps;

static void reset(void) {
  sensor = robot_get_device("ds");
  distance_sensor_enable(sensor, 16);
  random_seed(1);
}

static int run(void) {
  int reading = distance_sensor_get_value(sensor);
  bool near = reading > 100;
  differential_wheels_set_speed(near ? -7 : 7, 7);
  robot_console_printf("c step %d bearing %ld\n", steps++, lround(1000 * atan2(reading, 100.0)));
  return 16;
}

int main(void) {
  robot_live(reset);
  robot_run(run);
  return 0;
}
SOURCE
cat >"$work/project/tiny_cpp.cpp" <<'SOURCE'
#include <string>

#include "controller.h"

static DeviceTag sensor;

static void reset() {
  sensor = robot_get_device("ds");
  distance_sensor_enable(sensor, 16);
}

static int run() {
  const bool near = distance_sensor_get_value(sensor) > 100;
  differential_wheels_set_speed(near ? 3 : 9, 9);
  robot_console_print((std::string("cpp sees ") + (near ? "near" : "far") + "\n").c_str());
  return 16;
}

int main() {
  robot_live(reset);
  robot_run(run);
}
SOURCE
cat >"$work/project/CMakeLists.txt" <<'SOURCE'
cmake_minimum_required(VERSION 3.16)
project(tiny LANGUAGES C CXX)
find_package(Arena REQUIRED)
add_executable(tiny_c tiny_c.c)
target_link_libraries(tiny_c PRIVATE Arena::Controller)
add_executable(tiny_cpp tiny_cpp.cpp)
target_link_libraries(tiny_cpp PRIVATE Arena::Controller)
SOURCE

# pkg-config: the header as strict C99 and as C++.
mkdir -p "$work/project/bin"
# shellcheck disable=SC2086,SC2046
cc -std=c99 -pedantic -Wall -Wextra -Werror $extra_flags "$work/project/tiny_c.c" \
  $(pkg-config --cflags --libs arena-controller) -o "$work/project/bin/tiny_c" ||
  fail "the C controller does not build with pkg-config"
# shellcheck disable=SC2086,SC2046
c++ -std=c++17 -Wall -Wextra -Werror $extra_flags "$work/project/tiny_cpp.cpp" \
  $(pkg-config --cflags --libs arena-controller) -o "$work/project/bin/tiny_cpp" ||
  fail "the C++ controller does not build with pkg-config"

# find_package(Arena).
cmake -S "$work/project" -B "$work/project/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_FLAGS="$extra_flags" -DCMAKE_CXX_FLAGS="$extra_flags" >/dev/null ||
  fail "find_package(Arena) does not configure"
cmake --build "$work/project/build" >/dev/null || fail "the controllers do not build with CMake"

# The scenario: nothing near in step 0, something near from step 1 on.
expect_trace() {  # trace program first-call later-call console-text
  local trace=$1 program=$2 first=$3 later=$4 text=$5
  grep -q "\"call\":\"differential_wheels_set_speed\",\"args\":\[$first\]" "$trace" ||
    fail "$program: no set speed [$first] in its trace: $(cat "$trace")"
  grep -q "\"call\":\"differential_wheels_set_speed\",\"args\":\[$later\]" "$trace" ||
    fail "$program: no set speed [$later] in its trace: $(cat "$trace")"
  grep -q "$text" "$trace" || fail "$program: its trace holds no '$text': $(cat "$trace")"
}
for built in bin build; do
  for program in tiny_c tiny_cpp; do
    cat >"$work/project/$program.json" <<SCENARIO
{"program": "./$built/$program", "steps": 3, "devices": ["ds"], "readings": {"ds": [0, 500]}}
SCENARIO
    "$arena" script "$work/project/$program.json" -o "$work/$program.jsonl" 2>"$work/errors.txt" ||
      fail "arena script $program ($built): $(cat "$work/errors.txt")"
  done
  expect_trace "$work/tiny_c.jsonl" "tiny_c ($built)" "7,7" "-7,7" "c step 2 bearing 1373"
  expect_trace "$work/tiny_cpp.jsonl" "tiny_cpp ($built)" "9,9" "3,9" "cpp sees near"
done

# A world with both, by path from the world's folder; an installed world runs too.
sed -e 's|program=obstacle_mover supervisor=true|program=./build/tiny_cpp supervisor=true|' \
  -e 's|program=proximity_stop|program=./bin/tiny_c|' \
  "$prefix/share/arena/worlds/proximity_stop.xml" >"$work/project/world.xml"
"$arena" run "$work/project/world.xml" --duration 0.5 --trace "$work/traces" >"$work/console.txt" \
  2>"$work/errors.txt" || fail "arena run: $(cat "$work/errors.txt")"
grep -q "\[robot\] c step 3" "$work/console.txt" || fail "tiny_c printed nothing: $(cat "$work/console.txt")"
grep -q "\[mover\] cpp sees far" "$work/console.txt" ||
  fail "tiny_cpp printed nothing: $(cat "$work/console.txt")"
grep -q '"call":"differential_wheels_set_speed","args":\[7,7\]' "$work/traces/robot.jsonl" ||
  fail "tiny_c's trace in the world: $(head -c 2000 "$work/traces/robot.jsonl")"
"$arena" run "$prefix/share/arena/worlds/proximity_stop.xml" --duration 0.5 --quiet 2>"$work/errors.txt" ||
  fail "the installed world with built-in programs: $(cat "$work/errors.txt")"

# The installed arena looks for built-in programs beside itself, not in the build tree.
sed -e 's|program=proximity_stop|program=absent_program|' \
  "$prefix/share/arena/worlds/proximity_stop.xml" >"$work/project/absent.xml"
if "$arena" run "$work/project/absent.xml" --duration 0.1 2>"$work/errors.txt"; then
  fail "a world with a missing program ran"
fi
grep -qF "$prefix/lib/arena/programs/absent_program/absent_program)" "$work/errors.txt" ||
  fail "the installed arena did not look beside itself: $(cat "$work/errors.txt")"

# The installed arena places robot models from PREFIX/share/arena/robots, not from the sources.
"$arena" robots >"$work/robots.txt" 2>"$work/errors.txt" || fail "arena robots: $(cat "$work/errors.txt")"
grep -q "^bumper_disc " "$work/robots.txt" || fail "arena robots: $(cat "$work/robots.txt")"
"$arena" run "$prefix/share/arena/worlds/bumper_escape.xml" --duration 0.2 --quiet \
  2>"$work/errors.txt" || fail "the installed world that places a model: $(cat "$work/errors.txt")"
sed -e 's|model=bumper_disc|model=absent_model|' "$prefix/share/arena/worlds/bumper_escape.xml" \
  >"$work/project/no_model.xml"
if "$arena" run "$work/project/no_model.xml" --duration 0.1 2>"$work/errors.txt"; then
  fail "a world with a missing model ran"
fi
grep -qF "looked in $prefix/share/arena/robots)" "$work/errors.txt" ||
  fail "the installed arena did not look for models beside itself: $(cat "$work/errors.txt")"

# What `arena new` writes builds and runs at once.
(cd "$work" && "$arena" new controller hello_c >/dev/null && "$arena" new controller hello_cpp --lang cpp >/dev/null) ||
  fail "arena new failed"
run_new_project() {  # name: its world prints, its scenario traces what its code does
  local name=$1
  "$arena" run "$work/$name/$name.xml" --duration 1.1 >"$work/console.txt" 2>"$work/errors.txt" ||
    fail "$name does not run: $(cat "$work/errors.txt")"
  grep -q "\[robot\] step 32: front 0" "$work/console.txt" ||
    fail "$name printed: $(cat "$work/console.txt")"
  "$arena" script "$work/$name/$name.json" -o "$work/$name.jsonl" 2>"$work/errors.txt" ||
    fail "$name's scenario: $(cat "$work/errors.txt")"
  expect_trace "$work/$name.jsonl" "$name" "20,20" "-20,20" "step 0: front 0"
}
# A C program of it that calls math.h on what it reads links as it is written: the project links
# the maths library.
sed -i -e 's|^#include "controller.h"$|#include <math.h>\n\n#include "controller.h"|' \
  -e 's|^  int reading = distance_sensor_get_value(front);$|&\n  if (steps == 1) robot_console_printf("bearing %ld\\n", lround(1000 * atan2(reading, 1.0)));|' \
  "$work/hello_c/hello_c.c"
grep -q 'lround(1000 \* atan2(reading' "$work/hello_c/hello_c.c" ||
  fail "hello_c.c is not as arena new writes it: $(cat "$work/hello_c/hello_c.c")"
for name in hello_c hello_cpp; do
  cmake -S "$work/$name" -B "$work/$name/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$extra_flags" -DCMAKE_CXX_FLAGS="$extra_flags" >/dev/null &&
    cmake --build "$work/$name/build" >/dev/null || fail "$name does not build"
  run_new_project "$name"
done
"$arena" run "$work/hello_c/hello_c.xml" --duration 0.1 >"$work/console.txt" 2>"$work/errors.txt" ||
  fail "hello_c does not run: $(cat "$work/errors.txt")"
grep -q "\[robot\] bearing 0" "$work/console.txt" || fail "hello_c's bearing: $(cat "$work/console.txt")"
# A pointer of the wrong type stops its build: the GPS's floats read through a double pointer.
(cd "$work" && "$arena" new controller wrong_pointer >/dev/null) || fail "arena new failed"
sed -i 's|^  int reading = distance_sensor_get_value(front);$|&\n  const double* pose = gps_get_matrix(front);\n  reading += (int)pose[3];|' \
  "$work/wrong_pointer/wrong_pointer.c"
grep -q 'const double\* pose = gps_get_matrix' "$work/wrong_pointer/wrong_pointer.c" ||
  fail "wrong_pointer.c is not as arena new writes it: $(cat "$work/wrong_pointer/wrong_pointer.c")"
if cmake -S "$work/wrong_pointer" -B "$work/wrong_pointer/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_FLAGS="$extra_flags" >/dev/null && cmake --build "$work/wrong_pointer/build" >"$work/build.txt" 2>&1; then
  fail "a program that reads gps_get_matrix through a double pointer built"
fi
grep -q "incompatible-pointer-types" "$work/build.txt" ||
  fail "wrong_pointer failed otherwise: $(cat "$work/build.txt")"
# A Python controller: what `arena new --lang python` writes runs at once with the installed package,
# which also loads the installed library outside arena. A sanitizer build's library cannot be
# loaded into an uninstrumented python3, so that build leaves Python out.
case "$extra_flags" in
*sanitize*) echo "install_and_build: Python left out (a sanitizer build)" ;;
*)
  package=$prefix/lib/python3/dist-packages
  [ -f "$package/arena_controller/__init__.py" ] || fail "no arena_controller in $package"
  (unset ARENA_CONTROLLER_LIBRARY && cd "$work" && PYTHONPATH=$package python3 -c \
    'import arena_controller; print(arena_controller.random_draw())' >"$work/python.txt" 2>&1) ||
    fail "the installed package does not load the installed library: $(cat "$work/python.txt")"
  # pip installs the installed copy of the package into a fresh virtual environment, offline, and
  # the package found there loads the installed library by the path that the install recorded.
  source_copy=$prefix/share/arena/python
  [ -f "$source_copy/pyproject.toml" ] || fail "no pyproject.toml in $source_copy"
  cp -r "$source_copy" "$work/python_source"
  # A bare environment on Debian's interpreter, and no index: the package's build needs nothing.
  system_python=/usr/bin/python3
  [ -x "$system_python" ] || system_python=python3
  "$system_python" -m venv "$work/venv" || fail "python3 -m venv failed"
  "$work/venv/bin/python" -m pip install --quiet --no-index "$work/python_source" \
    >"$work/pip.txt" 2>&1 || fail "pip install of $source_copy failed: $(cat "$work/pip.txt")"
  # The path recorded is the install's own; an unpacked package's is where the package installs it
  # (/usr/...), found here under the folder it was unpacked into, which the variable then names.
  recorded=$(sed -n 's/^ABSOLUTE_PATH = "\(.*\)"$/\1/p' "$source_copy/arena_controller/_installed_library.py")
  library_variable=()
  if [ ! -e "$recorded" ]; then
    [ -e "${prefix%/usr}$recorded" ] || fail "the recorded library path $recorded is not the install's"
    library_variable=("ARENA_CONTROLLER_LIBRARY=${prefix%/usr}$recorded")
  fi
  (unset ARENA_CONTROLLER_LIBRARY PYTHONPATH && cd "$work" && env "${library_variable[@]}" "$work/venv/bin/python" -c \
    'import arena_controller, os; from arena_controller import Robot; print(os.path.dirname(arena_controller.__file__)); print(arena_controller.random_draw())' \
    >"$work/python.txt" 2>&1) || fail "the package that pip installed does not load the library: $(cat "$work/python.txt")"
  grep -q "^$work/venv/" "$work/python.txt" || fail "the package imported is not the venv's: $(cat "$work/python.txt")"
  (cd "$work" && "$arena" new controller hello_py --lang python >/dev/null) || fail "arena new --lang python failed"
  [ ! -e "$work/hello_py/CMakeLists.txt" ] || fail "a Python project has nothing to build"
  run_new_project hello_py
  ;;
esac
echo "install_and_build: all built and ran from $prefix"
