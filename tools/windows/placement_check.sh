#!/usr/bin/env bash
# Where the window opens (called by tools/windows/ci.sh): on a virtual 1920 x 1080 display whose usable area ends
# at y 1008 (a taskbar 72 pixels high, as Windows 11 has at 150 %), the Linux build's window and tolven2.exe under
# Wine each open at 2 x 640 x 480 centred in the usable area, the picture ending above the taskbar; a second copy
# from another folder (its own saves) runs beside the first and opens a step down and right of it, so both can be
# seen. Usage: placement_check.sh WORK [SIDE...] (SIDE: linux, windows; both by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
work="$1"
shift
sides=(linux windows)
[ $# -eq 0 ] || sides=("$@")
rm -rf "$work"

display=:$((300 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
children=()
cleanup() {
  for child in "${children[@]}"; do kill "$child" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break || sleep 0.1; done
# What a desktop's panel announces: the usable area, which SDL on X11 and Wine's display driver both read (kept
# because of -noreset above: the X server would drop the properties when xprop, its only client, leaves).
xprop -root -f _NET_NUMBER_OF_DESKTOPS 32c -set _NET_NUMBER_OF_DESKTOPS 1
xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 0
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1920, 1008"

# The absolute places ("X Y", one a line) of the shown 1280 x 960 windows: the game's pictures.
pictures() {
  xwininfo -root -tree 2>/dev/null | awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^1280x960\+/ && $(i + 1) ~ /^\+/) {
    split($(i + 1), p, "+"); print p[2], p[3] } }' | sort -u
}
# Waits up to 90 s until $1 pictures are shown.
wait_for_pictures() {
  for _ in $(seq 900); do
    [ "$(pictures | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

status=0
for side in "${sides[@]}"; do
  for copy in first second; do
    mkdir -p "$work/$side/$copy"
    ln -s "$PWD/build/game/GDF" "$work/$side/$copy/GDF"
    ln -s "$PWD/build/game/SE" "$work/$side/$copy/SE"
  done
  if [ "$side" = linux ]; then
    run=("$PWD/build/tolven2")
  else
    export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # The data in the current folder, so each copy keeps its saves in its own folder.
    run=(wine "$PWD/build-windows/tolven2.exe")
  fi
  (cd "$work/$side/first" && exec "${run[@]}" >"$work/$side-first.log" 2>&1) &
  children+=("$!")
  if ! wait_for_pictures 1; then
    echo "  $side: no 1280 x 960 window within 90 s (log $work/$side-first.log)"
    status=1
    kill "${children[-1]}" 2>/dev/null || true
    continue
  fi
  read -r x y <<<"$(pictures)"
  if [ "$y" -ge 0 ] && [ $((y + 960)) -le 1008 ] && [ "$x" -ge 0 ] && [ $((x + 1280)) -le 1920 ]; then
    echo "  $side: the picture at ($x, $y) to ($((x + 1280)), $((y + 960))), inside the usable area (to y 1008)"
  else
    echo "  $side: the picture at ($x, $y) to ($((x + 1280)), $((y + 960))) is not inside the usable area"
    status=1
  fi
  (cd "$work/$side/second" && exec "${run[@]}" >"$work/$side-second.log" 2>&1) &
  children+=("$!")
  if ! wait_for_pictures 2; then
    echo "  $side: the second copy shows no window of its own within 90 s (log $work/$side-second.log)"
    status=1
  else
    read -r x2 y2 <<<"$(pictures | grep -v "^$x $y\$" | head -n 1)"
    if [ $((x2 - x)) -ge 32 ] && [ "$y2" -ge "$y" ] && [ $((y2 + 960)) -le 1008 ] && [ $((x2 + 1280)) -le 1920 ]; then
      echo "  $side: a second copy from another folder runs beside it at ($x2, $y2), $((x2 - x)) pixels to the right"
    else
      echo "  $side: the second copy's picture at ($x2, $y2) does not stand aside from the first's at ($x, $y)"
      status=1
    fi
  fi
  for child in "${children[@]}"; do kill "$child" 2>/dev/null || true; done
  [ "$side" = linux ] || wineserver -k 2>/dev/null || true
  children=()
  sleep 1
done
exit $status
