#!/usr/bin/env bash
# The game's folders include one way only: each may name the folders listed
# after it and nothing above. A board that reached into the menu or a window
# would tie the play rules to screens they must outlive.
set -euo pipefail
cd "$(dirname "$0")/../.."

declare -A allowed=(
  [KEEPING]=""
  [WIDGETS]="KEEPING"
  [PLAYERS]="WIDGETS KEEPING"
  [BOARD]="PLAYERS WIDGETS KEEPING"
  [WINDOWS]="PLAYERS WIDGETS KEEPING"
  [MENU]="BOARD WINDOWS PLAYERS WIDGETS KEEPING"
)

status=0
for folder in "${!allowed[@]}"; do
  [ -d "GAME/$folder" ] || { echo "GAME/$folder is missing"; status=1; continue; }
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's@.*#include "GAME/([A-Z]+)/.*@\1@' <<<"$line")
    [ "$target" = "$folder" ] && continue
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file includes GAME/$target/, which GAME/$folder/ may not name"
      status=1
    fi
  done < <(grep -H '#include "GAME/[A-Z]*/' "GAME/$folder"/* || true)
done
exit $status
