#!/usr/bin/env bash
# Makes the Debian package of a built tree with CPack, checks its name, control fields and folders
# (the library, its CMake package and pkg-config file in /usr/lib/<multiarch>, the pkg-config file
# without a run path), unpacks it with dpkg-deb into a temporary folder and, from there alone,
# builds controllers against it (pkg-config and find_package(Arena)) and runs them and its arena
# (install_and_build.sh). A tree configured for another prefix than /usr is refused by cpack (that
# is checked too); the package is then made from a tree of the same sources and build options
# configured for /usr, built here (scripts/test.sh configures its trees for /usr, which saves that).
#   package_and_build.sh BUILD_DIR VERSION [extra compiler flags, e.g. the sanitizers of the build]
# Exits 77 (skipped) when cpack or dpkg-deb is absent.
set -euo pipefail
build_dir=$1
version=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "package_and_build: $*" >&2
  exit 1
}

for tool in cpack dpkg-deb dpkg; do
  command -v "$tool" >/dev/null || { echo "package_and_build: no $tool; skipped" >&2; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/arena-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
configured_prefix=$(cached CMAKE_INSTALL_PREFIX)
if [ "$configured_prefix" != /usr ]; then
  if (cd "$build_dir" && cpack -G DEB -B "$work/refused" >"$work/cpack.txt" 2>&1); then
    fail "cpack packaged $build_dir, which is configured for $configured_prefix, not /usr"
  fi
  # CMake folds a long message over lines: its words are read as one line.
  tr -s ' \n' '  ' <"$work/cpack.txt" |
    grep -qF "is configured for $configured_prefix: configure it with -DCMAKE_INSTALL_PREFIX=/usr" || fail "cpack refused $build_dir without saying why: $(cat "$work/cpack.txt")"
  build_type=$(cached CMAKE_BUILD_TYPE)
  options=("-DCMAKE_INSTALL_PREFIX=/usr" -DARENA_TESTS=OFF -DARENA_BENCHMARKS=OFF
           "-DCMAKE_BUILD_TYPE=$build_type" "-DARENA_SANITIZE=$(cached ARENA_SANITIZE)"
           "-DCMAKE_CXX_COMPILER=$(cached CMAKE_CXX_COMPILER)" "-DCMAKE_C_COMPILER=$(cached CMAKE_C_COMPILER)")
  for flags in CMAKE_CXX_FLAGS CMAKE_C_FLAGS "CMAKE_CXX_FLAGS_${build_type^^}" "CMAKE_C_FLAGS_${build_type^^}" \
               CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER; do
    if grep -q "^$flags:" "$build_dir/CMakeCache.txt"; then options+=("-D$flags=$(cached "$flags")"); fi
  done
  echo "package_and_build: $build_dir is configured for $configured_prefix; packaging $work/tree," \
    "configured for /usr"
  source_dir=$(cached CMAKE_HOME_DIRECTORY)
  { cmake -S "$source_dir" -B "$work/tree" "${options[@]}" &&
    cmake --build "$work/tree" -j "$(nproc)" --target arena arena_programs Controller Controller_shared
  } >"$work/build.txt" 2>&1 || fail "the tree for /usr does not build: $(tail -n 30 "$work/build.txt")"
  build_dir=$work/tree
fi
(cd "$build_dir" && cpack -G DEB -B "$work/packages" >"$work/cpack.txt" 2>&1) ||
  fail "cpack failed: $(cat "$work/cpack.txt")"
architecture=$(dpkg --print-architecture)
package=$work/packages/arena_${version}_${architecture}.deb
[ -f "$package" ] || fail "no $(basename "$package"); cpack made: $(ls "$work/packages")"

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = arena ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
for needed in libmujoco libfmt libglfw libosmesa zlib1g libstdc++6; do
  field Depends | grep -q "$needed" || fail "Depends lacks $needed: $(field Depends)"
done

dpkg-deb -x "$package" "$work/root"
# Debian's folders: the library and what finds it in the multiarch one.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
libdir=usr/lib/$multiarch
for file in usr/bin/arena usr/include/arena/controller.h "$libdir/libController.so.1" \
            "$libdir/libController.a" "$libdir/pkgconfig/arena-controller.pc" \
            "$libdir/cmake/Arena/ArenaConfig.cmake" usr/lib/arena/programs/proximity_stop/proximity_stop; do
  [ -e "$work/root/$file" ] || fail "the package has no /$file: $(cd "$work/root" && find usr/lib -maxdepth 2)"
done
stray=$(cd "$work/root" && find usr/lib -maxdepth 1 \( -name 'libController*' -o -name pkgconfig -o -name cmake \))
[ -z "$stray" ] || fail "the package has the library's files outside /$libdir: $stray"
! grep -q rpath "$work/root/$libdir/pkgconfig/arena-controller.pc" ||
  fail "the package's pkg-config file sets a run path: $(grep Libs "$work/root/$libdir/pkgconfig/arena-controller.pc")"
"$here/install_and_build.sh" --installed="$work/root/usr" "$@"
echo "package_and_build: $(basename "$package") built controllers and ran"
