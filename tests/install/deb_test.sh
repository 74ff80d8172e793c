#!/usr/bin/env bash
# The Debian package of a build: made by cpack, installed on this machine with
# apt-get (as root), checked and started like any installed game, then removed.
# Arguments: the build folder and its generated game folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
game_data="$2"
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "deb_test: installing the package needs root" >&2
  exit 1
fi

rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
deb="$(ls "$build"/package/jigsaw_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$(basename "$deb"): Depends: $depends"
# Run-time libraries only: no development packages, no build or test tools.
if grep -qE -- '-dev\b|cmake|gtest|xvfb|xdotool|cairo' <<<"$depends"; then
  echo "FAIL: the package depends on more than run-time libraries"
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --reinstall "$deb" >/dev/null
trap 'apt-get purge -y -qq jigsaw >/dev/null' EXIT
run=(bash "$here/installed_game.sh" /usr "$game_data")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "${run[@]}"
else
  "${run[@]}"
fi
