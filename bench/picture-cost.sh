#!/usr/bin/env bash
# What the game's picture costs the GL driver, frame by frame, in a Level10 run with the autopilot
# at a fixed step (so every run draws the same frames): the primitives drawn, the fragment shader's
# invocations and the samples that passed the depth test, both in screens (one screen: one
# invocation or sample per pixel of the window), the bytes written into instance buffers, and those
# written into buffers of any kind (the text's vertices, a kept wall's buffer written once).
# Then the same level left at its intro, where nothing moves, for the bytes streamed at rest.
# The counts are Mesa's own (bench/bare/PictureCost.cpp, preloaded into the game), read at each
# buffer swap; they do not depend on the machine's speed, so one run says it.
# Uses the display in DISPLAY, or a private Xvfb (Mesa's software renderer) when there is none.
# Usage: bench/picture-cost.sh [BUILD_DIR] [SIZE]   (SIZE as WxH, 540x960 unless given; CORES=0,1)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
source "$root/bench/window-bench.sh"
build=${1:-$root/build}
size=${2:-540x960}
cores=${CORES:-0,1}
binary="$build/slice-runner"
counter="$build/bench/picture_cost.so"
require_built "$binary" "$counter"
start_window_bench
# Plays the level with the options given, writing each frame's counts to the file named first.
counted() {
  local counts=$1
  shift
  played_store "$binary"
  PICTURE_COST_FILE="$counts" LD_PRELOAD="$counter" taskset -c "$cores" \
    "$binary" --store "$scratch/progress.db" --size "$size" --fixed-step "$@" >/dev/null 2>&1
}

# "MEDIAN NINETIETH" of the column given, scaled by the divisor.
percentiles() {
  awk -v column="$1" -v divisor="$2" '{ print $column / divisor }' "$3" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.3g %.3g\n", v[int((NR + 1) / 2)], v[int(NR * 0.9 + 0.5)] }'
}

pixels=$(awk -F x '{ print $1 * $2 }' <<<"$size")
counted "$scratch/run" --autopilot --max-seconds 75
counted "$scratch/rest" --max-seconds 4
frames=$(wc -l <"$scratch/run")
read -r primitives_median primitives_90 < <(percentiles 1 1000 "$scratch/run")
read -r fragments_median fragments_90 < <(percentiles 2 "$pixels" "$scratch/run")
read -r samples_median samples_90 < <(percentiles 3 "$pixels" "$scratch/run")
read -r bytes_median bytes_90 < <(percentiles 4 1024 "$scratch/run")
read -r all_median all_90 < <(percentiles 5 1024 "$scratch/run")
read -r rest_median rest_90 < <(percentiles 4 1024 "$scratch/rest")
read -r rest_all_median rest_all_90 < <(percentiles 5 1024 "$scratch/rest")
echo "Level10 with the autopilot at a fixed step, $size, $frames frames (median, 90th percentile):"
echo "  primitives a frame: $primitives_median, $primitives_90 thousand"
echo "  fragment shader invocations: $fragments_median, $fragments_90 screens"
echo "  samples passing the depth test: $samples_median, $samples_90 screens"
echo "  instance data streamed a frame: $bytes_median, $bytes_90 KB"
echo "  data written into buffers of any kind a frame: $all_median, $all_90 KB"
echo "  at the intro, where nothing moves: instance data $rest_median, $rest_90 KB; any data $rest_all_median, $rest_all_90 KB"
