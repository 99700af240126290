#!/usr/bin/env bash
# Memory of a long headless run: the autopilot plays 50 levels in one process and LEVELS (1000
# unless given) in another, each on a fresh store, and the peak resident memory of both is
# printed. A run that keeps nothing per level peaks at the same size however long it plays.
# Usage: bench/headless-memory.sh [BUILD_DIR] [LEVELS]
set -euo pipefail
build=${1:-build}
levels=${2:-1000}
binary="$build/slice-runner"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints the peak resident memory in KiB (the kernel's high-water mark, VmHWM) of one run of the
# given number of levels, read until the run ends.
peak_of() {
  local count=$1 peak=0 now
  "$binary" --headless --store "$scratch/store-$count.db" --autopilot --levels "$count" \
    --max-seconds 100000000 --summary >"$scratch/summary-$count" &
  local run=$!
  while now=$(awk '/^VmHWM:/ {print $2}' "/proc/$run/status" 2>/dev/null) && [ -n "$now" ]; do
    peak=$now
    sleep 0.2
  done
  wait "$run"
  echo "$peak"
}

peak_of 50 >"$scratch/short" &
peak_of "$levels" >"$scratch/long"
wait
short=$(cat "$scratch/short")
long=$(cat "$scratch/long")
echo "peak resident memory, 50 levels: $short KiB"
echo "peak resident memory, $levels levels: $long KiB"
echo "growth after the first 50 levels: $((long - short)) KiB"
