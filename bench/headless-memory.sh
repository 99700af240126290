#!/usr/bin/env bash
# Memory of a long headless run: the autopilot plays LEVELS levels (1000 unless given) in one
# process on a fresh store, while its resident memory (VmRSS) is read every half second. Prints
# the memory after about 50, 100, 250, 500 and 750 levels (by the share of the run's time) and at
# its end, and how much the run grew after its first 50 levels, at the most. A run that keeps
# nothing per level stays flat after the first levels have warmed its heap.
# Usage: bench/headless-memory.sh [BUILD_DIR] [LEVELS]
set -euo pipefail
build=${1:-build}
levels=${2:-1000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/slice-runner" --headless --store "$scratch/progress.db" --autopilot --levels "$levels" \
  --max-seconds 100000000 --summary >"$scratch/summary" &
run=$!
while rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$run/status" 2>/dev/null) && [ -n "$rss" ]; do
  echo "$rss" >>"$scratch/samples"
  sleep 0.5
done
wait "$run"
head -n 1 "$scratch/summary"
awk -v levels="$levels" '
  { rss[NR] = $1 }
  END {
    split("50 100 250 500 750", marks, " ")
    for (i = 1; i <= 5; ++i) {
      if (marks[i] >= levels) continue
      at = int(NR * marks[i] / levels); if (at < 1) at = 1
      printf "resident memory after about %d levels: %d KiB\n", marks[i], rss[at]
    }
    printf "resident memory at the end (%d levels): %d KiB\n", levels, rss[NR]
    first = int(NR * 50 / levels); if (first < 1) first = 1
    top = 0
    for (i = first; i <= NR; ++i) if (rss[i] > top) top = rss[i]
    printf "growth after the first 50 levels, at the most: %d KiB\n", top - rss[first]
  }' "$scratch/samples"
