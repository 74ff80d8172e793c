#!/usr/bin/env bash
# The game installed by `cmake --install` into a fresh prefix, then checked and
# started there. Arguments: the build folder and its generated game folder.
set -u
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
bash "$(dirname "$0")/installed_game.sh" "$prefix" "$2"
