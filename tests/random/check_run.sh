#!/usr/bin/env bash
# check_run.sh RUNNER SCRIPT [SECONDS]: plays SCRIPT on the headless runner and
# checks that the game ended as a game may: the runner's status 0, nothing on
# standard error (a sanitizer's report, the game's failure), no crash, no hang
# (SECONDS of real time, 600 by default), and the trace's last line "exit 0",
# or "exit 1" after an error box (one the player answered No). Prints the
# number of fight frames played; on a failure, why, and the tail of the
# trace and the errors, and exits 1.
set -uo pipefail

runner=$1
script=$2
seconds=${3:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timeout -k 10 "$seconds" "$runner" "$script" >"$work/trace" 2>"$work/errors"
status=$?
last=$(tail -n 1 "$work/trace")

problem=""
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  problem="no end after $seconds seconds (a hang?)"
elif [ "$status" -ne 0 ]; then
  problem="the runner's status is $status"
elif [ -s "$work/errors" ]; then
  problem="the runner wrote to standard error"
elif [ "$last" = "exit 1" ]; then
  grep -q '^error ' "$work/trace" || problem="exit 1 with no error box before it"
elif [ "$last" != "exit 0" ]; then
  problem="the trace ends in '$last', not in an exit line"
fi

if [ -n "$problem" ]; then
  echo "FAIL $script: $problem"
  echo "--- the trace's last lines"
  tail -n 5 "$work/trace"
  echo "--- standard error"
  head -n 80 "$work/errors"
  exit 1
fi
grep -c '^frame ' "$work/trace"
exit 0
