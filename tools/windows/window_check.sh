#!/usr/bin/env bash
# The window check of the Windows edition (called by tools/windows/ci.sh): on a virtual X display, the Linux
# build's window and tolven2.exe under Wine each start in a fresh game folder; the first picture of both must be
# the same, pixel for pixel, and a click on the Windows window must lead on into the opening (the picture
# changes). Usage: window_check.sh WORK [GAME_FOLDER]: WORK gets the captures; GAME_FOLDER holds tolven2.exe with
# its data and font (the unpacked zip), by default build-windows/ with the generated data linked in.
set -euo pipefail
cd "$(dirname "$0")/../.."
work="$1"
package="${2:-}"
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
ln -s "$PWD/build/game/GDF" "$work/linux/GDF"
ln -s "$PWD/build/game/SE" "$work/linux/SE"
if [ -n "$package" ]; then
  windows_folder="$package"
  program="$package/tolven2.exe"
else
  windows_folder="$work/windows"
  ln -s "$PWD/build/game/GDF" "$work/windows/GDF"
  ln -s "$PWD/build/game/SE" "$work/windows/SE"
  program="$PWD/build-windows/tolven2.exe"
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
children=("$xvfb")
cleanup() { kill "${children[@]}" 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break || sleep 0.1; done

# The absolute position of the game's 640 x 480 client window, once it is shown ("X Y"), or nothing.
window_position() {
  xwininfo -root -tree 2>/dev/null | awk '$0 ~ / 640x480\+-?[0-9]+\+-?[0-9]+ +\+[0-9]+\+[0-9]+/ {
    for (i = 1; i <= NF; i++) if ($i ~ /^640x480/) { split($(i + 1), p, "+"); print p[2], p[3]; exit } }'
}
# Waits for the window, lets the first picture settle, and captures the window's 640 x 480 pixels into $1.
capture_first_picture() {
  local position=""
  for _ in $(seq 600); do
    position=$(window_position)
    [ -n "$position" ] && break
    sleep 0.1
  done
  [ -n "$position" ] || return 1
  sleep 3
  capture "$1"
}
capture() {
  local position
  position=$(window_position)
  read -r x y <<<"$position"
  import -window root -crop "640x480+$x+$y" +repage "$1"
}
same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }

# Starts a game in a folder and captures its first picture into $work/SIDE-first.png. On a loaded machine a window
# has once not been seen within the wait (Wine's, and once the Linux one), with the game running behind it: the
# windows then on the display are kept for a look (SIDE-not-shown-N.txt), and the game is started once more.
#   start_and_capture SIDE WHAT FOLDER COMMAND...
start_and_capture() {
  local side="$1" what="$2" folder="$3"
  shift 3
  for attempt in 1 2; do
    (cd "$folder" && exec "$@" 2>"$work/$side.log") &
    children+=("$!")
    started=$SECONDS
    capture_first_picture "$work/$side-first.png" && return 0
    xwininfo -root -tree >"$work/$side-not-shown-$attempt.txt" 2>&1 || true
    kill "${children[-1]}" && wait "${children[-1]}" 2>/dev/null || true
    [ "$attempt" = 1 ] || { echo "  the $what did not appear (twice)"; exit 1; }
    echo "  the $what did not appear within a minute; starting it once more"
  done
}

start_and_capture linux "Linux window" "$work/linux" "$PWD/build/tolven2"
kill "${children[-1]}" && wait "${children[-1]}" 2>/dev/null || true
start_and_capture windows "Windows window under Wine" "$windows_folder" wine "$program"
echo "  Wine window shown after about $((SECONDS - started - 3)) s"
status=0
if same_pixels "$work/linux-first.png" "$work/windows-first.png"; then
  echo "  first picture: the same as the Linux window's"
else
  echo "  first picture differs from the Linux window's: $work/linux-first.png, $work/windows-first.png"
  status=1
fi
read -r x y <<<"$(window_position)"
xdotool mousemove $((x + 320)) $((y + 240)) click 1
sleep 3
capture "$work/windows-after-click.png"
if same_pixels "$work/windows-first.png" "$work/windows-after-click.png"; then
  echo "  a click did not lead on into the opening"
  status=1
else
  echo "  a click leads on into the opening"
fi
exit $status
