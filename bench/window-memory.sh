#!/usr/bin/env bash
# The window's own memory: its heap and anonymous memory (RssAnon: what neither a library's code
# nor a mapped file explains) SECONDS into Level10 with the autopilot (30 unless given), against
# the bare instanced program's while it draws, in interleaved runs. Uses the display in DISPLAY, or
# a private Xvfb (Mesa's software renderer) when there is none.
# Usage: bench/window-memory.sh [BUILD_DIR] [RUNS] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
source "$root/bench/window-bench.sh"
build=${1:-$root/build}
runs=${2:-3}
seconds=${3:-30}
game="$build/slice-runner"
bare="$build/bench/bare_instanced"
require_built "$game" "$bare"
start_window_bench

# Starts the command, and prints its RssAnon in MB once it has run for the given seconds.
anonymous_mb_after() {
  local after=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$after"
  awk '/^RssAnon:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$pid/status"
  wait "$pid" || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$scratch/game" && : >"$scratch/bare"
for run in $(seq "$runs"); do
  played_store "$game"
  anonymous_mb_after "$seconds" "$game" --store "$scratch/progress.db" --autopilot \
    --max-seconds "$((seconds + 2))" >>"$scratch/game"
  # Long enough a run to be read in the middle of its drawing.
  anonymous_mb_after 2 "$bare" 920 1200 >>"$scratch/bare"
done
echo "heap and anonymous memory, median of $runs: game $(median <"$scratch/game") MB at ${seconds} s of Level10," \
  "bare program $(median <"$scratch/bare") MB"
