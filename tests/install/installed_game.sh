#!/usr/bin/env bash
# An installed game, checked as a desktop would find it and started as a new
# player starts it: every installed file in its place, the menu entry and the
# metadata valid, and the game, started from an empty folder, reaching its menu
# and quitting with status 0 on Control+Q, having written nothing but the
# player's own files. Arguments: the install prefix and the generated game
# folder the installed data came from. Skips (77) without a display or xdotool.
set -u
prefix="$1"
game_data="$2"
id=ru.uyutnyeigry.jigsaw
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || exit 77

source "$(dirname "$0")/../support/game_process.sh"

# Width and height of a PNG file, from its header.
png_size() {
  [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 1
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}

share="$prefix/share"
data="$share/jigsaw"
[ -x "$prefix/bin/jigsaw" ] || fail "no binary in $prefix/bin"
diff -r --exclude=screenshots "$game_data" "$data" >/dev/null || fail "$data differs from $game_data"
[ "$(png_size "$data/screenshots/menu.png")" = 1024x768 ] || fail "no screenshot of the menu"
for size in 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
  [ "$(png_size "$icon")" = "${size}x$size" ] || fail "no $size px icon at $icon"
done
desktop-file-validate "$share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null || fail "the metadata is not valid"

work="$(mktemp -d)"
trap 'kill "${pid:-}" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/cwd"
log="$work/log.txt"
# Everything the game could write outside the player's folder: its own files
# and the folder it was started from.
listing() { find "$data" "$prefix/bin" "$work/cwd" -printf '%p %s %T@\n' | sort; }
before="$(listing)"
(cd "$work/cwd" && unset JIGSAW_DATA_DIR && JIGSAW_LOG=debug XDG_DATA_HOME="$work/home" exec "$prefix/bin/jigsaw") >"$log" 2>&1 &
pid=$!

# The first frame applies the player's preferences and lays the menu out.
wait_log "Settings off ok" 120
grep -qx "Game data in $data" "$log" || fail "the game did not find its data beside its binary"
win=$(timeout 20 xdotool search --sync --pid "$pid" | head -1)
[ -n "$win" ] || fail "no window"
# Keys go to the window under the pointer, there being no window manager.
xdotool mousemove --window "$win" 200 200
xdotool windowfocus "$win"
sleep 1
xdotool key ctrl+q
wait_clean_end
[ "$before" = "$(listing)" ] || fail "the game wrote beside its data or in the folder it was started from"
[ -n "$(find "$work/home" -name game.xml)" ] || fail "no player files in XDG_DATA_HOME"
echo "PASS"
