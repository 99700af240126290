#!/usr/bin/env bash
# The game's frame against its own picture: records the GL stream of a Level10 run with the
# autopilot at a fixed step (so every run draws the same frames) with apitrace, then times the live
# game and the stream's replay (glretrace -b) swap to swap, in interleaved runs on the same pinned
# cores, both timed at their buffer swaps by bench/bare/SwapTimes.cpp. What the game takes beyond
# the replay is its own work: game logic, physics, building what it draws.
# Prints game ÷ replay for the median frame and for the worst frame after the first second.
# Uses the display in DISPLAY, or a private Xvfb (Mesa's software renderer) when there is none.
# LP_NUM_THREADS=2 in the environment gives Mesa's software renderer two threads for both.
# Usage: bench/same-picture.sh [BUILD_DIR] [RUNS] [SIZE]   (CORES=0,1 unless set)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
source "$root/bench/window-bench.sh"
build=${1:-$root/build}
runs=${2:-3}
size=${3:-540x960}
cores=${CORES:-0,1}
binary="$build/slice-runner"
require_built "$binary"
ensure_packages "${BENCH_PACKAGES[@]}"

swap_times="$build/bench/swap_times.so"
require_built "$swap_times"
start_window_bench

play() {
  played_store "$binary"
  "$@" "$binary" --store "$scratch/progress.db" --size "$size" --autopilot --max-seconds 75 --fixed-step
}

# Runs the command pinned, writing the time of each of its buffer swaps.
swap_timed() {
  SWAP_TIMES_FILE="$scratch/swaps" LD_PRELOAD="$swap_times" taskset -c "$cores" "$@" >/dev/null 2>&1
}

# "MEDIAN WORST" in ms from the swaps written: the median swap-to-swap time and the worst of the
# frames begun a second or more after the first swap.
swap_figures() {
  awk 'NR > 1 { ms = ($1 - last) / 1e6; print ms, (began >= 1000); began += ms } { last = $1 }' "$scratch/swaps" |
    sort -n | awk '{ v[NR] = $1; if ($2 && $1 > worst) worst = $1 }
                   END { printf "%.2f %.2f\n", v[int((NR + 1) / 2)], worst }'
}

echo "recording the game's GL stream ($size, cores $cores)"
play taskset -c "$cores" apitrace trace --api gl --output "$scratch/game.trace" >/dev/null 2>&1
: >"$scratch/ratios"
for run in $(seq "$runs"); do
  play swap_timed
  read -r game_median game_worst < <(swap_figures)
  swap_timed glretrace -b "$scratch/game.trace"
  read -r replay_median replay_worst < <(swap_figures)
  echo "run $run: game median $game_median ms, worst after 1 s $game_worst ms;" \
    "replay median $replay_median ms, worst after 1 s $replay_worst ms"
  awk -v gm="$game_median" -v rm="$replay_median" -v gw="$game_worst" -v rw="$replay_worst" \
    'BEGIN { printf "%.3f %.3f %.2f\n", gm / rm, gw / rw, gw - rw }' >>"$scratch/ratios"
done
median_of() { cut -d' ' -f"$1" "$scratch/ratios" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "game ÷ replay, median of $runs runs: median frame $(median_of 1) ×, worst frame after 1 s $(median_of 2) ×" \
  "($(median_of 3) ms over the replay's)"
