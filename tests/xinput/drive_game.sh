#!/usr/bin/env bash
# The real game driven with real X input, as a person plays it first: type his
# name, pick a category and a picture, play, leave the puzzle, quit. Arguments:
# the game binary and the generated game directory. Skips (77) without a
# display or xdotool.
set -u
game_bin="$1"
data="$2"
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v setxkbmap >/dev/null || exit 77

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/home/Уютные игры/Уютные пазлы"
cp "$data"/*.xml "$work/game/"
ln -s "$data/DATA" "$work/game/DATA"
# A window of the logical size, so window coordinates are the game's own.
cat > "$work/home/Уютные игры/Уютные пазлы/game.xml" <<X
<?xml version="1.0"?>
<Config><Main resX="1024" resY="768" support1024="true" FullScreen="false" Log="false" /></Config>
X
log="$work/log.txt"
(cd "$work/game" && XDG_DATA_HOME="$work/home" exec "$game_bin" --verbose) >"$log" 2>&1 &
pid=$!
source "$(dirname "$0")/../support/game_process.sh"

# The first frame applies the player's preferences and lays the menu out.
wait_log "Settings off ok" 60
win=$(timeout 20 xdotool search --sync --pid "$pid" | head -1)
[ -n "$win" ] || fail "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
at() { xdotool mousemove $((X + $1)) $((Y + $2)) "${@:3}"; }

# Nobody has played yet: the game asks her name, the field taking the keys at
# once. She types her Cyrillic name on a Russian layout (as a Russian player's
# keyboard sends it) and presses Enter; the menu then belongs to her.
layout=$(setxkbmap -query | awk '/^layout:/ {print $2}')
trap 'setxkbmap -layout "$layout"; kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
setxkbmap -layout us,ru
at 20 20  # the keys go to the window under the pointer; no click is needed
xdotool type --delay 80 "Маша"
xdotool key Return
wait_log "manager send new name" 10
# Her record is written once her preferences are applied, a frame later.
for _ in $(seq 1 100); do
  [ -f "$work/home/Уютные игры/Уютные пазлы/Маша/set.bin" ] && break
  sleep 0.1
done
[ -f "$work/home/Уютные игры/Уютные пазлы/Маша/set.bin" ] || fail "no folder for the new player"
grep -qx "Маша" "$work/home/Уютные игры/Уютные пазлы/LC.pzl" || fail "the new player is not the last player"
[ ! -e "$work/home/Уютные игры/Уютные пазлы/Игрок" ] || fail "a default player was made beside her"
sleep 1

# The second category's tab, then a double click on its first picture.
at 128 295 click 1
sleep 1
at 270 270 click --repeat 2 --delay 60 1
wait_log "Starting" 10
sleep 4
xdotool key Return # the help on how to move pieces
sleep 1
# The exit button of the play panel asks; yes leaves the puzzle.
at 852 735 click 1
sleep 1
xdotool key Return
wait_log "Puzzle quit -1" 10
sleep 1
# Escape in the menu asks to quit; yes ends the game.
xdotool key Escape
sleep 1
xdotool key Return
wait_clean_end
echo "PASS"
