#!/usr/bin/env bash
# same_trace.sh RUNNER GENERATOR MODE SEED MINUTES: the game is the same on
# every run: a long random script in one game mode gives byte for byte the
# same trace twice, and the trace shows fights of that mode.
set -euo pipefail

runner=$1
generator=$2
mode=$3
seed=$4
minutes=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$generator" "$seed" "$mode" "$minutes" >"$work/script"
"$runner" "$work/script" >"$work/first"
"$runner" "$work/script" >"$work/second"

if ! cmp "$work/first" "$work/second"; then
  diff "$work/first" "$work/second" | head -n 20
  exit 1
fi
frames=$(grep -c '^frame ' "$work/first" || true)
rounds=$(grep -c "^round [a-z]* $mode " "$work/first" || true)
echo "$frames fight frames in $rounds $mode rounds, the same on both runs"
[ "$frames" -ge 10000 ] && [ "$rounds" -ge 2 ] || { echo "too little fighting to compare"; exit 1; }
