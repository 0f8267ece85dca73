#!/usr/bin/env bash
# drive.sh RUNNER GENERATOR FRAMES FIRST_SEED FOLDER: plays random scripts,
# seeds FIRST_SEED, FIRST_SEED+1, ..., one per core at a time, until they
# have played FRAMES fight frames between them, each checked by check_run.sh.
# Stops at the first failing script, keeps it in FOLDER and prints its seed
# and the command that replays it. Scripts are "any" mode, MINUTES virtual
# minutes long (5 by default, from the environment).
set -uo pipefail

runner=$1
generator=$2
target=$3
first_seed=$4
folder=$5
minutes=${MINUTES:-5}
jobs=$(nproc)
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$folder"
mkdir -p "$folder/frames"

played() { cat "$folder"/frames/* 2>/dev/null | awk '{ n += $1 } END { print n + 0 }'; }

# Worker w plays the seeds first_seed + w, + w + jobs, ... while the frames
# played so far fall short and no script has failed.
worker() {
  local seed=$((first_seed + $1))
  while [ ! -e "$folder/failed" ] && [ "$(played)" -lt "$target" ]; do
    local script="$folder/$seed.txt"
    "$generator" "$seed" any "$minutes" >"$script"
    if ! "$here/check_run.sh" "$runner" "$script" >"$folder/$seed.out"; then
      echo "$seed" >>"$folder/failed"
      return
    fi
    cp "$folder/$seed.out" "$folder/frames/$seed"
    rm -f "$script" "$folder/$seed.out"
    seed=$((seed + jobs))
  done
}

echo "random input: $target fight frames from seed $first_seed on, $jobs at a time"
started=$SECONDS
for w in $(seq 0 $((jobs - 1))); do worker "$w" & done
wait

scripts=$(ls "$folder/frames" | wc -l)
echo "random input: $scripts scripts, $(played) fight frames in $((SECONDS - started)) s"
if [ -e "$folder/failed" ]; then
  for seed in $(cat "$folder/failed"); do
    cat "$folder/$seed.out"
    echo "random input: seed $seed failed; its script is $folder/$seed.txt;" \
         "replay it with: MINUTES=$minutes scripts/random-input --replay $seed"
  done
  exit 1
fi
