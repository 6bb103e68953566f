#!/usr/bin/env bash
# Writes what a build of arena makes of everything shipped: each world's recording, picture, console,
# controller traces and replay page (5 simulated seconds), each scenario's trace, a replay page made
# later and a sweep's summary. Two builds' folders compared with `diff -r` show what a change did to
# behaviour; wall-clock figures (status.json, the closing line, the summary's wall_seconds and
# speed_factor columns) differ from run to run and are no part of it.
#   scripts/shipped_outputs.sh ARENA OUTPUT_DIR
set -uo pipefail
arena=$(realpath "$1")
out=$(realpath -m "$2")
cd "$(dirname "$0")/.." || exit 1
rm -rf "$out"
mkdir -p "$out/scenarios"
for world in worlds/*.xml; do
  name=$(basename "$world" .xml)
  mkdir -p "$out/$name"
  "$arena" run "$world" --duration 5 --record "$out/$name/rec.jsonl" --picture "$out/$name/pic.png" \
    --trace "$out/$name/trace" --replay "$out/$name/replay.html" --status "$out/$name/status.json" \
    >"$out/$name/console.txt" 2>"$out/$name/stderr.txt"
  echo "$name exit $?" >>"$out/exits.txt"
done
for scenario in scenarios/*.json; do
  name=$(basename "$scenario" .json)
  "$arena" script "$scenario" -o "$out/scenarios/$name.trace" >"$out/scenarios/$name.out" 2>&1
  echo "script $name exit $?" >>"$out/exits.txt"
done
"$arena" replay "$out/soccer/rec.jsonl" worlds/soccer.xml -o "$out/soccer/later.html" >/dev/null 2>&1
echo "replay exit $?" >>"$out/exits.txt"
"$arena" sweep sweeps/bumper_escape_speeds.json -o "$out/sweep" >"$out/sweep.out" 2>&1
echo "sweep exit $?" >>"$out/exits.txt"
