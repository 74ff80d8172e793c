#!/usr/bin/env bash
# The real game loses its X server in the middle of a puzzle, as when the session
# ends or the server is killed: it must end by itself, promptly and with status 0,
# keeping the puzzle the way closing its window keeps it; started again, it finds
# the player's settings and that save whole. The game runs on X servers of its
# own, which the test kills. Arguments: the game binary and the generated game
# directory. Skips (77) without Xvfb or xdotool.
set -u
game_bin="$1"
data="$2"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work="$(mktemp -d)"
trap 'kill -9 "${pid:-}" "${xvfb:-}" 2>/dev/null; rm -rf "$work"' EXIT
profiles="$work/home/Уютные игры/Уютные пазлы"
mkdir -p "$work/game" "$profiles/Маша"
cp "$data"/*.xml "$work/game/"
ln -s "$data/DATA" "$work/game/DATA"
# Маша has played before, so the game opens in the menu; a window of the
# logical size, so window coordinates are the game's own.
printf 'Маша' >"$profiles/LC.pzl"
cat >"$profiles/game.xml" <<X
<?xml version="1.0"?>
<Config><Main resX="1024" resY="768" support1024="true" FullScreen="false" Log="false" /></Config>
X
source "$(dirname "$0")/../support/game_process.sh"

# A new X server on a free display, and the game on it, writing to log $1.
start_game() {
  log="$work/$1"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "no X server"
  export DISPLAY=":$(cat "$work/display")"
  rm "$work/display"
  (cd "$work/game" && JIGSAW_LOG=debug XDG_DATA_HOME="$work/home" exec "$game_bin") >"$log" 2>&1 &
  pid=$!
  wait_log "Settings off ok" 120
}

start_game first.log
win=$(timeout 20 xdotool search --sync --pid "$pid" | head -1)
[ -n "$win" ] || fail "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
at() { xdotool mousemove $((X + $1)) $((Y + $2)) "${@:3}"; }
# The second category's tab, a double click on its first picture; the help on
# how to move pieces put away.
at 128 295 click 1
sleep 1
at 270 270 click --repeat 2 --delay 60 1
wait_log "Starting" 10
sleep 4
xdotool key Return
sleep 1

kill "$xvfb"
wait "$xvfb" 2>/dev/null
wait_clean_end 20
grep -q "The connection to the X server is lost" "$log" || fail "no word of the lost display"
[ -s "$profiles/Маша/1.pzl" ] || fail "the puzzle in play was not kept"

# Started again, the game reads her settings and her save as they were left.
start_game second.log
for gone in "Loading default settings" "Save not usable" "unreadable"; do
  grep -q "$gone" "$log" && fail "the second start says \"$gone\""
done
grep -qx "Readed last character is Маша" "$log" || fail "Маша is not the last player"
grep -qx "detected save 1.pzl" "$log" || fail "the kept puzzle is not among the saves"
kill -TERM "$pid"
wait_clean_end
kill "$xvfb"
wait "$xvfb" 2>/dev/null
echo "PASS"
