# What the scripts that run the real game binary share. Sourced, not run; the
# script sets `log` (the game's output) and `pid` (the game's process).

# Ends the script as failed, with the end of the game's log.
fail() {
  echo "FAIL: $*"
  [ -f "${log:-}" ] && tail -20 "$log"
  exit 1
}

# Waits up to $2 seconds for the log to show $1.
wait_log() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -q "$1" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$1\""
    sleep 0.1
  done
  fail "no \"$1\" in the log"
}

# Waits up to $1 seconds (ten without) for the game to end, which must be with
# status 0.
wait_clean_end() {
  for _ in $(seq 1 $((${1:-10} * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end"
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}
