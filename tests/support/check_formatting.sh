#!/usr/bin/env bash
# Fails when a C or C++ source that git tracks in the tree is not as clang-format writes it with
# the tree's .clang-format, naming each such file and the command that mends it. Skips (exit 77)
# where clang-format is not installed or the tree is no git checkout, saying which.
#   check_formatting.sh SOURCE_DIR
set -uo pipefail
root=${1:?usage: check_formatting.sh SOURCE_DIR}
skip=77

if ! command -v clang-format >/dev/null; then
  echo "check_formatting: SKIPPED: clang-format is not installed (apt-get install clang-format," \
    "which scripts/test.sh does); the sources' formatting is unchecked" >&2
  exit $skip
fi
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check_formatting: SKIPPED: $root is not a git checkout, so there is no list of its" \
    "sources; their formatting is unchecked" >&2
  exit $skip
fi

cd "$root" || exit 1
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")  # a file deleted but not yet committed is not there to read
done < <(git ls-files -z -- '*.c' '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check_formatting: git lists no C or C++ source in $root" >&2
  exit 1
fi

# One clang-format for every file; each violation is a line "FILE:LINE:COLUMN: error: ...".
report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1)
status=$?
if [ $status -eq 0 ]; then
  echo "check_formatting: ${#files[@]} sources are as clang-format $(clang-format --version |
    grep -o '[0-9][0-9.]*' | head -n 1) writes them"
  exit 0
fi
mapfile -t off < <(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u)
if [ ${#off[@]} -eq 0 ]; then
  echo "check_formatting: clang-format failed (exit $status):" >&2
  echo "$report" | head -n 20 >&2
  exit 1
fi
echo "check_formatting: ${#off[@]} of ${#files[@]} sources are not as clang-format writes them:" >&2
printf '  %s\n' "${off[@]}" >&2
echo "the first differences:" >&2
echo "$report" | head -n 12 >&2
echo "mend them with: clang-format -i ${off[*]}" >&2
exit 1
