# What the window benchmarks share; sourced after scripts/deps.sh.

# Exits with a message naming the first of the given files that is not built.
require_built() {
  local file
  for file in "$@"; do
    [ -f "$file" ] || { echo "no $file: build first (scripts/test builds it)" >&2; exit 1; }
  done
}

# A display (the one in DISPLAY, or a private Xvfb where Mesa draws in software), silent sound
# unless SDL_AUDIODRIVER says otherwise, and a scratch folder in $scratch; the folder and the
# private Xvfb go when the script ends.
start_window_bench() {
  ensure_display
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"; kill "${XVFB_PID:-}" 2>/dev/null || true' EXIT
}

# A fresh played store at Level10 in the scratch folder, made with the given game: the level label
# and the saved progress are those of the level played.
played_store() {
  local game=$1
  rm -f "$scratch"/progress.db*
  "$game" store set PREFS_INITED 1 --store "$scratch/progress.db" >/dev/null
  "$game" store set LEVEL 9 --store "$scratch/progress.db" >/dev/null
}
