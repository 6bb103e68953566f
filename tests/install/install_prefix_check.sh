#!/usr/bin/env bash
# scripts/install.sh refuses a prefix inside the source tree (or the tree itself) before it installs
# a package or builds anything, with exit 2 and a message naming the prefix; a prefix beside the
# tree whose name merely begins like it is accepted. cmake, apt-get and dpkg-query are stand-ins on
# PATH that write down each call, so that nothing is built or installed here.
#   install_prefix_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
work=$(mktemp -d "${TMPDIR:-/tmp}/arena-prefix.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install_prefix_check: $*" >&2
  exit 1
}

mkdir -p "$work/bin"
for tool in cmake apt-get; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls.txt"\n' "$tool" "$work" >"$work/bin/$tool"
done
# Every package is already installed, as far as install.sh can tell.
printf '#!/bin/sh\necho "dpkg-query $*" >>"%s/calls.txt"\nprintf "install ok installed"\n' "$work" \
  >"$work/bin/dpkg-query"
chmod +x "$work/bin"/*
ln -s "$source_dir" "$work/link_to_source"

# Each refused prefix, and the folder it is given from.
refused=(
  "$source_dir|/"
  "$source_dir/|/"
  "$source_dir/prefix|/"
  "$source_dir/build/../prefix|/"
  "$work/link_to_source/prefix|/"
  ".|$source_dir"
  "prefix|$source_dir/docs"
)
for each in "${refused[@]}"; do
  prefix=${each%|*}
  from=${each##*|}
  rm -f "$work/calls.txt"
  status=0
  (cd "$from" && PATH="$work/bin:$PATH" bash "$source_dir/scripts/install.sh" "$prefix") \
    >"$work/out.txt" 2>"$work/errors.txt" || status=$?
  [ "$status" = 2 ] || fail "prefix '$prefix' from $from: exit $status, expected 2: $(cat "$work/errors.txt")"
  grep -qF "the prefix $prefix is inside the source tree $source_dir" "$work/errors.txt" ||
    fail "prefix '$prefix' from $from: the message does not say why: $(cat "$work/errors.txt")"
  [ ! -e "$work/calls.txt" ] ||
    fail "prefix '$prefix' from $from: refused only after running $(cat "$work/calls.txt")"
done

# A folder beside the tree, its name the tree's and more, is outside it.
beside=$source_dir-installed
rm -f "$work/calls.txt"
PATH="$work/bin:$PATH" bash "$source_dir/scripts/install.sh" "$beside" >"$work/out.txt" \
  2>"$work/errors.txt" || fail "prefix $beside was refused: $(cat "$work/errors.txt")"
grep -qxF "cmake --install build --prefix $beside" "$work/calls.txt" ||
  fail "prefix $beside: install.sh did not install there; it ran: $(cat "$work/calls.txt")"
echo "install_prefix_check: ${#refused[@]} prefixes in the source tree refused, one beside it accepted"
