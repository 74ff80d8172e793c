#!/usr/bin/env bash
# The game's folders include one way only: each may name the folders listed
# after it and nothing above. A board that reached into the menu or a window
# would tie the play rules to screens they must outlive.
set -euo pipefail
cd "$(dirname "$0")/../.."

allowed='
KEEPING:
WIDGETS: KEEPING
PLAYERS: WIDGETS KEEPING
BOARD: PLAYERS WIDGETS KEEPING
WINDOWS: PLAYERS WIDGETS KEEPING
MENU: BOARD WINDOWS PLAYERS WIDGETS KEEPING
'
status=0
for folder in $(awk -F: 'NF {print $1}' <<<"$allowed"); do
  [ -d "GAME/$folder" ] || { echo "GAME/$folder is missing"; status=1; }
done
# Every include of a game folder, as "file folder-of-file included-folder".
grep -rHo '#include "GAME/[A-Z]*/' GAME --include='*.h' --include='*.cpp' |
  awk -F'[:/"]' -v rules="$allowed" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) if (split(lines[i], kv, ":") == 2) may[kv[1]] = " " kv[2] " "
    }
    $2 in may {
      from = $2; to = $(NF - 1)
      if (to != from && index(may[from], " " to " ") == 0) {
        print $1 "/" $2 "/" $3 " includes GAME/" to "/, which GAME/" from "/ may not name"
        bad = 1
      }
    }
    END { exit bad }' || status=1
exit $status
