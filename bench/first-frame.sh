#!/usr/bin/env bash
# Launch to the first frame on screen: the game (a played store at Level10) against a bare SDL +
# OpenGL window, in interleaved runs, timed from the launch to the line each prints once its first
# frame is shown. Uses the display in DISPLAY, or a private Xvfb when there is none.
# Usage: bench/first-frame.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
source "$root/bench/window-bench.sh"
build=${1:-$root/build}
runs=${2:-15}
game="$build/slice-runner"
bare="$build/bench/bare_window"
require_built "$game" "$bare"
start_window_bench
played_store "$game"

# Milliseconds from the launch to the "first frame shown" line; the program then runs to its end.
first_frame_ms() {
  local start line
  start=$(date +%s%N)
  while IFS= read -r line; do
    if [ "$line" = "first frame shown" ]; then
      echo $(( ($(date +%s%N) - start) / 1000000 ))
      cat >/dev/null
      return
    fi
  done < <("$@" 2>/dev/null)
  echo "no first frame from $1" >&2
  exit 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$scratch/game" && : >"$scratch/bare"
for run in $(seq "$runs"); do
  first_frame_ms "$game" --store "$scratch/progress.db" --max-seconds 0.001 --frame-stats >>"$scratch/game"
  first_frame_ms "$bare" >>"$scratch/bare"
done
game_ms=$(median <"$scratch/game")
bare_ms=$(median <"$scratch/bare")
echo "launch to first frame, median of $runs: game $game_ms ms, bare window $bare_ms ms," \
  "ratio $(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", g / b }')"
