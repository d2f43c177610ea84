# What every end-to-end script shares, sourced first by lib.sh (the tests on
# a private X server) and by wayland.sh: strict mode, the UTF-8 locale, the
# longest wait, the failure report and the helpers for the programs run.
# The sourcing script may set E2E_NAME (the name its messages give; the
# script's by default) and E2E_LOG_DIR (where its programs' logs go: *.out
# and *.err are shown whole on a failure, *.log by their last 40 lines), and
# may define shot NAME, which keeps a screenshot.
set -Eeuo pipefail
export LC_ALL=C.UTF-8
E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}
# No single wait takes longer than this many seconds.
E2E_TIMEOUT=${E2E_TIMEOUT:-15}

fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  if declare -F shot >/dev/null; then
    shot failed
  fi
  local log
  if [ -n "${E2E_LOG_DIR:-}" ]; then
    for log in "$E2E_LOG_DIR"/*.out "$E2E_LOG_DIR"/*.err; do
      [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
    done
    for log in "$E2E_LOG_DIR"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
    done
  fi
  exit 1
}
# A command that fails unexpectedly says where.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

# wait_for DESCRIPTION CMD [ARG...]: runs CMD every 50 ms until it succeeds.
wait_for() {
  local what=$1
  shift
  local deadline=$(($(date +%s%N) + E2E_TIMEOUT * 1000000000))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "timed out after ${E2E_TIMEOUT}s waiting for $what"
    sleep 0.05
  done
}

# running PID: the process exists and has not ended (a zombie has ended).
running() {
  local state
  state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

ended() {
  ! running "$1"
}

# finish PID: waits for the process to end by itself; EXIT_CODE is its exit
# status.
finish() {
  wait_for "process $1 to end" ended "$1"
  EXIT_CODE=0
  wait "$1" || EXIT_CODE=$?
}
