# Shared set-up for scripts/play and scripts/test: packages, configure, build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the game needs to build, make its data, run and test.
PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libx11-dev libepoxy-dev libglm-dev
  libminizip-dev zlib1g-dev libpugixml-dev
  libcairo2-dev libfreetype-dev libvorbis-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-comfortaa
  libgtest-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri zip xdotool x11-xkb-utils
  desktop-file-utils appstream dpkg-dev file
)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# build DIR BUILD_TYPE [extra cmake args...]
# A compiler cache, where the machine has one, is kept outside the clone and
# shared by every clone of the game (paths are taken relative to each clone).
build() {
  local dir="$1" type="$2"
  shift 2
  local launcher=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
