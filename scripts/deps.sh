# Shared by the README's commands: makes sure the Debian packages a command needs are installed.
# Installs them when run as root; otherwise prints the exact apt-get line and fails.

BUILD_PACKAGES=(build-essential cmake pkg-config libsqlite3-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libstb-dev fonts-dejavu-core
  libgl1-mesa-dri)
# Xvfb gives the window tests a display on machines without one; xdotool moves its mouse.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)
# apitrace records the game's GL stream and replays it, to time the frame against its own picture.
BENCH_PACKAGES=(apitrace)

missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing missing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y --no-install-recommends "${missing[@]}" </dev/null; then
    apt-get update </dev/null
    apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
  fi
}

build_jobs() {
  [ -n "${SLICE_RUNNER_JOBS:-}" ] && { echo "$SLICE_RUNNER_JOBS"; return; }
  nproc 2>/dev/null || echo 2
}

# Gives the window tests a display: the one in use, or a private Xvfb for as long as the calling
# script runs. Mesa draws in software there, as on any machine without a GPU.
ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$number_file" 2>/dev/null &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  local tries
  for tries in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$number_file" ]; then
    echo "Xvfb did not start; the window tests need a display" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
  echo "Started Xvfb on $DISPLAY for the window tests"
}
