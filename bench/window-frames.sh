#!/usr/bin/env bash
# Frame times and memory of the game in its window, playing Level10 from the intro through a run
# into its score walls with the autopilot, on the real frame clock. Uses the display in DISPLAY,
# or a private Xvfb (Mesa's software renderer) when there is none.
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
  "$binary" store set LEVEL 9 --store "$scratch/progress.db" >/dev/null
  echo "run $run ($size): $("$binary" --store "$scratch/progress.db" --size "$size" --autopilot --max-seconds 75 \
    --frame-stats | tr '\n' ' ')"
done
