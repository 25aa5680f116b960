#!/usr/bin/env bash
# The monkey over the whole game: the autoplay runner's --monkey for seeds FIRST..LAST, FRAMES frames each, every
# run in a fresh game folder (the generated data linked in, no save/). A seed's start is SEED % 11: the opening
# of a first run, or the start of one of the ten lessons. A run fails on a crash or a sanitizer report (its exit
# status), a hang (the runner's time limit) or a save file the game could not read back. Every seed runs; the
# failed ones are listed at the end with the command that replays them, and the status is 1 if any failed.
#   tools/reliability/monkey.sh AUTOPLAY GAME_DIR FIRST LAST FRAMES [TIME_LIMIT_SECONDS]
set -uo pipefail
if [ $# -lt 5 ]; then
  echo "usage: $0 AUTOPLAY GAME_DIR FIRST LAST FRAMES [TIME_LIMIT_SECONDS]" >&2
  exit 2
fi
autoplay=$(realpath "$1") game=$(realpath "$2") first=$3 last=$4 frames=$5 limit=${6:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/tolven2-monkey-XXXXXX")
failed=()
start=$(date +%s.%N)
for ((seed = first; seed <= last; seed++)); do
  folder="$work/$seed"
  mkdir -p "$folder"
  ln -s "$game/GDF" "$folder/GDF"
  ln -s "$game/SE" "$folder/SE"
  status=0
  # The runner's watchdog ends a run stuck in one action; timeout bounds the whole run should it fail to.
  timeout $((limit * 10 + frames / 10)) "$autoplay" --data "$folder" --trace "$folder/trace.txt" --time-limit "$limit" \
    --monkey "$seed" "$frames" 2>"$folder/errors.txt" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "  seed $seed: FAILED with status $status"
    sed 's/^/    /' "$folder/errors.txt" | tail -n 20
    failed+=("$seed")
  else
    rm -rf "$folder"
  fi
done
seconds=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $start }")
count=$((last - first + 1))
echo "monkey: seeds $first to $last ($count runs of $frames frames) in $seconds s: ${#failed[@]} failed"
if [ "${#failed[@]}" -ne 0 ]; then
  echo "  replay one with: $autoplay --data DIR --trace trace.txt --monkey SEED $frames (runs kept in $work)"
  exit 1
fi
rm -rf "$work"
