#!/bin/bash
# Every header of the simulator, the link and the library guards itself with a
# macro named for its path: arena/world/loading/world_file.h is ARENA_WORLD_LOADING_WORLD_FILE_H,
# link/wire.h is ARENA_LINK_WIRE_H (the prefix ARENA_ once, for the tree outside arena/ as well).
# Prints each header whose guard names another path; exit status 1 when there is one.
# Usage: tests/support/check_include_guards.sh [SOURCE_DIR]
cd "${1:-$(dirname "$0")/../..}" || exit 2
status=0
for header in $(find arena link controller -name "*.h" | sort); do
  path=${header#arena/}
  expected="ARENA_$(echo "$path" | tr '[:lower:]/.' '[:upper:]__')"
  found=$(grep -m1 -oE '^#ifndef [A-Z0-9_]+' "$header" | cut -d' ' -f2)
  if [ "$found" != "$expected" ]; then
    echo "$header: guard $found, expected $expected"
    status=1
  fi
done
exit $status
