#!/usr/bin/env bash
# Frame times and memory of the game in its window, playing Level10 from the intro through a run
# into its score walls with the autopilot, on the real frame clock. Uses the display in DISPLAY,
# or a private Xvfb (Mesa's software renderer) when there is none.
# Then, as the baseline, a bare program drawing BOXES lit, fogged boxes with one instanced call a
# frame (BOXES=920 unless set: about the instances the game draws a frame on that level).
# LP_NUM_THREADS=2 in the environment gives Mesa's software renderer two threads for both.
# Usage: bench/window-frames.sh [BUILD_DIR] [RUNS] [SIZE]   (SIZE as WxH, 540x960 unless given)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
source "$root/bench/window-bench.sh"
build=${1:-$root/build}
runs=${2:-3}
size=${3:-540x960}
binary="$build/slice-runner"
require_built "$binary"
start_window_bench
for run in $(seq "$runs"); do
  played_store "$binary"
  echo "run $run ($size): $("$binary" --store "$scratch/progress.db" --size "$size" --autopilot --max-seconds 75 \
    --frame-stats | tr '\n' ' ')"
done
bare="$build/bench/bare_instanced"
if [ -x "$bare" ]; then
  echo "bare instanced program, ${BOXES:-920} boxes ($size): $("$bare" "${BOXES:-920}" 1200 "$size")"
fi
