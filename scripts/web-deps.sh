# Shared by scripts/web and scripts/test: the browser build's toolchain and third-party libraries.
# Debian's emscripten cannot download its ports, so SDL2, SDL2_mixer, SDL2_ttf with FreeType and
# Bullet are built from Debian's source packages, once, into a cache folder keyed by their
# versions and flags; a second build only compiles the game. The cache is the user's
# (~/.cache/slice-runner/web, or $SLICE_RUNNER_WEB_CACHE), so fresh clones share it too.
# Needs deps.sh sourced first.

# Node.js runs the browser tests (puppeteer-core from npm) and python3 serves the page; fonttools
# cuts its fonts down, brotli (with gzip) compresses its files and librsvg draws its icons.
WEB_PACKAGES=(emscripten chromium dpkg-dev xz-utils nodejs python3 fonttools brotli librsvg2-bin)
WEB_SOURCE_PACKAGES=(libsdl2 libsdl2-mixer freetype libsdl2-ttf bullet)

web_cache() {
  echo "${SLICE_RUNNER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/slice-runner/web}"
}

# Debian's emscripten freezes its cache in /usr; an own config in the build folder keeps the
# system libraries it builds in our cache, one folder per emscripten version.
# Its JavaScript optimiser finds Debian's acorn through NODE_PATH.
emscripten_environment() {
  local web_build=$1
  local system_cache
  system_cache="$(web_cache)/emscripten-$(em++ --version | head -n 1 | sha256sum | cut -c1-12)"
  mkdir -p "$web_build" "$system_cache"
  local config="$web_build/emscripten-config.py"
  sed -e '/^FROZEN_CACHE/d' /usr/share/emscripten/.emscripten >"$config.new"
  printf "\nFROZEN_CACHE = False\nCACHE = '%s'\n" "$system_cache" >>"$config.new"
  mv "$config.new" "$config"
  export EM_CONFIG="$config"
  export NODE_PATH=/usr/share/nodejs
}

# The Debian version of a source package, as a cache key.
source_version() {
  apt_private source --print-uris "$1" 2>/dev/null | sed -n "s/.*${1}_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

# apt-get with a private sources list and lists folder holding the deb-src entry, so the system's
# apt set-up stays as it is.
apt_private() {
  apt-get -o Dir::Etc::SourceList="$APT_PRIVATE/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$APT_PRIVATE/lists" -o Dir::Cache="$APT_PRIVATE/cache" "$@"
}

prepare_private_apt() {
  APT_PRIVATE="$1/apt"
  mkdir -p "$APT_PRIVATE/lists/partial" "$APT_PRIVATE/cache/archives/partial"
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src http://deb.debian.org/debian $suite main" >"$APT_PRIVATE/sources.list"
  if ! compgen -G "$APT_PRIVATE/lists/*Sources*" >/dev/null; then
    apt_private update -qq </dev/null
  fi
}

# Unpacks a source package into $2 (patched as Debian ships it) and prints its folder.
fetch_source() {
  local package=$1 into=$2
  mkdir -p "$into"
  (cd "$into" && apt_private source -qq "$package" </dev/null >/dev/null 2>&1) ||
    { echo "apt-get source $package failed" >&2; return 1; }
  find "$into" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Configures, builds and installs one CMake project with emcmake into the prefix; its output
# goes to build.log beside the build, which is shown when a step fails.
emcmake_install() {
  local source=$1 build=$2 prefix=$3
  shift 3
  mkdir -p "$build"
  local log="$build.log"
  if ! { emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$build" -j"$(build_jobs)" && cmake --install "$build"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    return 1
  fi
}

# The flags each library is built with; part of the cache key.
sdl2_flags() { echo -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
mixer_flags() {
  echo -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
}
freetype_flags() {
  echo -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}
ttf_flags() { echo -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF; }
bullet_flags() {
  echo -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON
}

flags_of() {
  case $1 in
    libsdl2) sdl2_flags ;;
    libsdl2-mixer) mixer_flags ;;
    freetype) freetype_flags ;;
    libsdl2-ttf) ttf_flags ;;
    bullet) bullet_flags ;;
  esac
}

# The cache folder for this set of libraries: their versions, their flags and the compiler's.
third_party_key() {
  local package
  {
    em++ --version | head -n 1
    for package in "${WEB_SOURCE_PACKAGES[@]}"; do
      echo "$package $(source_version "$package") $(flags_of "$package")"
    done
  } | sha256sum | cut -c1-16
}

# Builds the libraries into the cache's third-party/KEY/prefix unless that exact set is there
# already, and prints the prefix. One build at a time fills the cache.
ensure_third_party() {
  local root
  root=$(web_cache)
  mkdir -p "$root"
  exec 8>"$root/lock"
  flock 8
  prepare_private_apt "$root"
  local cache
  cache="$root/third-party/$(third_party_key)"
  if [ -f "$cache/complete" ]; then
    echo "$cache/prefix"
    return 0
  fi
  echo "Building the browser's third-party libraries into $cache (once)" >&2
  rm -rf "$cache"
  local package source
  for package in "${WEB_SOURCE_PACKAGES[@]}"; do
    echo "  $package $(source_version "$package")" >&2
    source=$(fetch_source "$package" "$cache/src/$package")
    # shellcheck disable=SC2046 # the flags are words
    emcmake_install "$source" "$cache/build/$package" "$cache/prefix" $(flags_of "$package") ||
      { echo "building $package for the browser failed" >&2; return 1; }
  done
  rm -rf "$cache/src" "$cache/build"
  touch "$cache/complete"
  echo "$cache/prefix"
}
