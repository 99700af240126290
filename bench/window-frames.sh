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
build=${1:-$root/build}
runs=${2:-3}
size=${3:-540x960}
binary="$build/slice-runner"
[ -x "$binary" ] || { echo "no $binary: build first (scripts/test builds it)" >&2; exit 1; }
ensure_display
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; kill "${XVFB_PID:-}" 2>/dev/null || true' EXIT
for run in $(seq "$runs"); do
  rm -f "$scratch"/progress.db*
  # A played store: the level label and the saved progress are those of the level played.
  "$binary" store set PREFS_INITED 1 --store "$scratch/progress.db" >/dev/null
  "$binary" store set LEVEL 9 --store "$scratch/progress.db" >/dev/null
  echo "run $run ($size): $("$binary" --store "$scratch/progress.db" --size "$size" --autopilot --max-seconds 75 \
    --frame-stats | tr '\n' ' ')"
done
bare="$build/bench/bare_instanced"
if [ -x "$bare" ]; then
  echo "bare instanced program, ${BOXES:-920} boxes ($size): $("$bare" "${BOXES:-920}" 1200 "$size")"
fi
