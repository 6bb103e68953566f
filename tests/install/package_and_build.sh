#!/usr/bin/env bash
# Makes the Debian package of a built tree with CPack, checks its name and control fields, unpacks
# it with dpkg-deb into a temporary folder and, from there alone, builds controllers against it
# (pkg-config and find_package(Arena)) and runs them and its arena (install_and_build.sh).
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
for file in usr/bin/arena usr/include/arena/controller.h; do
  [ -e "$work/root/$file" ] || fail "the package has no /$file"
done
"$here/install_and_build.sh" --installed="$work/root/usr" "$@"
echo "package_and_build: $(basename "$package") built controllers and ran"
