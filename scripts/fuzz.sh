#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each for a while,
# starting from seeds made of the project's own files.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 12 s, every target)
# A crash stops the script with the failing input saved as build-fuzz/crash-* (docs/fuzzing.md).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-12}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(link_frames_fuzz scenario_fuzz world_bindings_fuzz motion_file_fuzz trace_fuzz
                                   recording_fuzz)

# clang, and its runtime libraries with libFuzzer and the sanitizers (which clang only recommends,
# so that a machine without them gets a compiler that cannot link a fuzz target).
source scripts/common.sh
arena_install_packages clang libclang-rt-dev

build=build-fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# Seeds: the project's scenarios, motion files and worlds; the link and world targets write
# theirs (encoded frames, the worlds' custom sections) from the same sources.
seeds() {
  local target=$1 folder=$build/seeds/$1
  rm -rf "$folder"
  mkdir -p "$folder"
  case $target in
    scenario_fuzz) cp scenarios/*.json "$folder"/ ;;
    motion_file_fuzz) cp data/mtn/*/* "$folder"/ ;;
    *) ARENA_FUZZ_WRITE_SEEDS=$folder "$build/$target" -runs=0 -artifact_prefix="$build/" \
         "$folder" >"$build/$target.seeds.log" 2>&1 ||
         { echo "arena fuzz: $target could not write its seeds; see $build/$target.seeds.log" >&2
           return 1; } ;;
  esac
  echo "$folder"
}

for target in "${targets[@]}"; do
  seed_folder=$(seeds "$target") || exit 1
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "arena fuzz: $target for ${seconds} s"
  "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/" \
    "$corpus" "$seed_folder" 2>"$build/$target.log" ||
    { tail -n 40 "$build/$target.log"; echo "arena fuzz: $target failed; see $build/$target.log"; exit 1; }
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" |
    tr '\n' ' '
  echo
done
