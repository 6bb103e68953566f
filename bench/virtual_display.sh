# shellcheck shell=bash
# Sourced by the viewer's benchmarks: when no display is set, starts a virtual one (Xvfb) for the
# script's lifetime and points DISPLAY at it.
if [ -z "${DISPLAY:-}" ]; then
  display_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset >"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n1 "$display_file")"
  export DISPLAY
fi
