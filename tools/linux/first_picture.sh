#!/usr/bin/env bash
# Run by tools/linux/ci.sh inside a virtual X display larger than the window: starts the installed tolven2 with the
# empty HOME given and waits, up to a minute, until its window (wherever the game placed it in the usable area)
# shows the reference picture (the first picture of a first run waits there for a click). Leaves the screen it saw
# in OUT/screen.png and the game's output in OUT/game.log.
#   first_picture.sh REFERENCE.png HOME OUT
set -euo pipefail
reference=$1 home=$2 out=$3
env -i HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" PATH=/usr/games:/usr/bin:/bin tolven2 >"$out/game.log" 2>&1 &
game=$!
# The absolute position of the game's 640 x 480 client window ("X Y"), or nothing before it is shown.
window_position() {
  xwininfo -root -tree 2>/dev/null | awk '$0 ~ / 640x480\+-?[0-9]+\+-?[0-9]+ +\+[0-9]+\+[0-9]+/ {
    for (i = 1; i <= NF; i++) if ($i ~ /^640x480/) { split($(i + 1), p, "+"); print p[2], p[3]; exit } }'
}
started=$(date +%s%N)
shown=""
differ="no window"
for _ in $(seq 120); do
  sleep 0.5
  kill -0 "$game" 2>/dev/null || { echo "tolven2 ended before its first picture:"; cat "$out/game.log"; exit 1; }
  position=$(window_position)
  [ -n "$position" ] || continue
  read -r x y <<<"$position"
  xwd -root -silent >"$out/screen.xwd"
  # Pixels that differ by more than 2% of the range: the drawing code is the same, the renderer may round apart.
  differ=$(compare -metric AE -fuzz 2% "$reference" "xwd:$out/screen.xwd[640x480+$x+$y]" null: 2>&1 || true)
  if [[ "$differ" =~ ^[0-9]+$ ]] && [ "$differ" -le 64 ]; then
    shown=$((($(date +%s%N) - started) / 1000000))
    break
  fi
done
convert "xwd:$out/screen.xwd" "$out/screen.png"
kill "$game"
wait "$game" || true
[ -n "$shown" ] || { echo "the first picture never showed (last: $differ pixels differ)"; cat "$out/game.log"; exit 1; }
echo "First picture shown within ${shown} ms of the start ($differ pixels differ from the headless frame)"
