#!/usr/bin/env bash
# Every robot model of robots/ is a standalone MJCF file that MuJoCo's own compiler loads alone
# (mujoco-compile, of Debian's libmujoco-samples). Skipped (77), saying so, where it is absent.
#   check_robot_models.sh SOURCE_DIR
set -uo pipefail
if ! command -v mujoco-compile >/dev/null; then
  echo "mujoco-compile is not installed (libmujoco-samples; scripts/setup.sh installs it)" >&2
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0 count=0
for model in "$1"/robots/*.xml; do
  count=$((count + 1))
  if ! message=$(mujoco-compile "$model" "$out/model.mjb" </dev/null 2>&1) ||
     [ ! -s "$out/model.mjb" ]; then
    echo "$model: MuJoCo's compiler refuses it: $message" >&2
    status=1
  fi
  rm -f "$out/model.mjb"
done
[ "$count" -gt 0 ] || { echo "$1/robots holds no models" >&2; exit 1; }
echo "$count robot models compile alone"
exit $status
