# Shared by the README's commands: makes sure the Debian packages a command needs are installed.
# Installs them when run as root; otherwise prints the exact apt-get line and fails.

BUILD_PACKAGES=(build-essential cmake pkg-config libsqlite3-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libstb-dev fonts-dejavu-core
  libgl1-mesa-dri)
# Xvfb gives the window tests a display on machines without one.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)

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
  nproc 2>/dev/null || echo 2
}
