#!/usr/bin/env bash
# The Windows edition as a Japanese player meets it (called by tools/windows/ci.sh after the build): under Wine, as
# the unprivileged user 田中 with a Japanese locale (so Windows' ANSI code page is 932 and %APPDATA% holds Japanese
# letters), from the unpacked zip, on a virtual X display:
#   1. C:\ゲーム\tolven2 (started from another folder) and C:\Jeux\Séance\tolven2: the game starts, is clicked
#      through its first opening and stores save\save0, and F12 stores a screenshot in screenshots\ beside it;
#      a second copy started meanwhile ends (status 0) while the first runs on;
#   2. a read-only game folder: the same files go to %APPDATA%\tolven2 (C:\users\田中\AppData\Roaming\tolven2);
#   3. a temporary file a killed save left in save\ is gone after the next start;
#   4. no game data beside the program, no font, a mistyped option and a recording into a folder that does not
#      exist: each shows its message box and ends with a non-zero status;
# and, with the cross tools, the program's resources: icon, version information, manifest with DPI awareness.
# Usage: player_cases.sh WORK (the zip is build-windows/tolven2-windows-x64.zip). Run as root (it makes the user).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
work="$1"
zip="$PWD/build-windows/tolven2-windows-x64.zip"
exe="$PWD/build-windows/tolven2.exe"
player=田中
failures=0
begun=$SECONDS
fail() {
  echo "  FAILED: $*"
  failures=$((failures + 1))
}

echo "== The program's resources (wrestool)"
resources=$(wrestool -l "$exe" 2>&1 || true)
for type in "--type=14" "--type=16" "--type=24"; do
  grep -q -- "$type" <<<"$resources" || fail "no resource of $type in tolven2.exe: $resources"
done
manifest=$(wrestool -x --raw --type=24 "$exe" 2>/dev/null | tr -d '\0' || true)
for needed in "PerMonitorV2" "true/pm" ">UTF-8<" "Microsoft.Windows.Common-Controls"; do
  grep -qF "$needed" <<<"$manifest" || fail "the manifest lacks $needed"
done
version=$(wrestool -x --raw --type=16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 -c | tr -c '[:print:]' ' ' || true)
project_version=$(sed -n 's/^project(tolven2 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -q "ProductVersion *$project_version" <<<"$version" || fail "the version information lacks $project_version"
icons=$(wrestool -x --raw --type=14 "$exe" 2>/dev/null | wc -c)
[ "$icons" -gt 0 ] || fail "no icon group"
echo "  icon group, version $project_version, manifest (per-monitor DPI aware, UTF-8 code page, common controls 6)"

echo "== As the user $player with a Japanese locale"
install_missing locales
locale -a | grep -qx "ja_JP.utf8" || localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
id "$player" >/dev/null 2>&1 || useradd --badname -m -s /bin/bash "$player"
home=$(getent passwd "$player" | cut -d: -f6)
prefix="$home/wine"
# The user's own copies of everything it runs from: it may not read root's build folders.
rm -rf "$work"
mkdir -p "$work"
chmod 755 "$work"
cp "$zip" "$work/package.zip"
chmod 644 "$work/package.zip"
as_player() {
  runuser -u "$player" -- env HOME="$home" USER="$player" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 DISPLAY="$DISPLAY" \
    WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@"
}

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
trap 'as_player wineserver -k >/dev/null 2>&1 || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break || sleep 0.1; done
started=$SECONDS
as_player wineboot -i >/dev/null 2>&1 || true
echo "  Wine prefix made in $((SECONDS - started)) s"
drive_c="$prefix/drive_c"
appdata="$drive_c/users/$player/AppData/Roaming"
# An earlier run's game folders and saves go first, so that its save0 or screenshot cannot pass for this run's.
rm -rf "$drive_c/ゲーム" "$drive_c/Jeux" "$drive_c/Program Files (x86)/tolven2" "$drive_c/データなし" \
  "$drive_c/フォントなし" "$appdata/tolven2"
[ -d "$drive_c/users/$player" ] || fail "Wine's profile folder is not C:\\users\\$player: $(ls "$drive_c/users")"

title="ＴＯＬＶＥＮ２ 体験版"
# The id of the first window with the game's title (the game's window, or its message box), waiting up to $1 s.
find_window() {
  local id=""
  for _ in $(seq $(($1 * 5))); do
    id=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}
# Input as a player gives it (XTEST, which Wine takes like a real mouse and keyboard): $1 the window, then a
# click at its centre, or keys.
click_centre() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 0
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 2>/dev/null || true
}
press() {
  local window="$1"
  shift
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$@" 2>/dev/null || true
}
# Unzips the package into the Windows folder $1 (a path under drive_c, holding tolven2\ afterwards).
unpack() { as_player bash -c "mkdir -p '$1' && cd '$1' && unzip -q -o '$work/package.zip'"; }

# Starts the game in the folder $1 (Windows path) from C:\, clicks until save\save0 is in $2 (Unix folder), takes
# a screenshot with F12, checks a second copy, and quits with Escape. $3: the case's name.
play_case() {
  local windows_folder="$1" saves="$2" name="$3"
  (as_player bash -c "cd '$drive_c' && exec timeout 420 wine '$windows_folder\\tolven2.exe'" >"$work/$name.log" 2>&1) &
  local game=$!
  local window
  window=$(find_window 60)
  if [ -z "$window" ]; then
    fail "$name: no window"
    kill $game 2>/dev/null || true
    return
  fi
  # A second copy on the same saves ends at once; the first one's window stays.
  local second=0
  as_player timeout 60 wine "$windows_folder\\tolven2.exe" >"$work/$name-second.log" 2>&1 || second=$?
  if [ "$second" = 0 ] && kill -0 $game 2>/dev/null && xdotool search --name "^$title\$" >/dev/null; then
    echo "  $name: a second copy ended with status 0 while the first ran on"
  else
    fail "$name: the second copy ended with status $second; the first runs: $(kill -0 $game 2>/dev/null && echo yes || echo no)"
  fi
  # The first opening takes 27 s of game time with a click on every line; under Wine on a busy machine without a
  # graphics card the frames run several times slower.
  local deadline=$((SECONDS + 300))
  while [ ! -f "$saves/save/save0" ] && [ $SECONDS -lt $deadline ]; do
    click_centre "$window"
    sleep 0.3
  done
  press "$window" F12
  sleep 2
  press "$window" Escape
  local status=0
  wait $game || status=$?
  local shot
  shot=$(ls "$saves/screenshots/"*.png 2>/dev/null | head -n 1 || true)
  if [ "$status" = 0 ] && [ "$(od -An -tx1 "$saves/save/save0" 2>/dev/null | tr -d ' \n')" = 00000000000000 ] &&
    [ -n "$shot" ] && [ "$(identify -format %wx%h "$shot" 2>/dev/null)" = 640x480 ]; then
    echo "  $name: started, clicked through the opening, save\\save0 and screenshots\\$(basename "$shot") in $saves"
  else
    fail "$name: status $status, save0 $(od -An -tx1 "$saves/save/save0" 2>/dev/null), screenshot '$shot' (log $work/$name.log)"
  fi
}

unpack "$drive_c/ゲーム"
play_case 'C:\ゲーム\tolven2' "$drive_c/ゲーム/tolven2" "C:\\ゲーム"

unpack "$drive_c/Jeux/Séance"
play_case 'C:\Jeux\Séance\tolven2' "$drive_c/Jeux/Séance/tolven2" "C:\\Jeux\\Séance"
# A save killed between its temporary file and the rename leaves the temporary file; the next start removes it.
as_player bash -c "printf 'x' >'$drive_c/Jeux/Séance/tolven2/save/save0.4711-0.tmp'"
(as_player bash -c "cd '$drive_c' && exec timeout 120 wine 'C:\\Jeux\\Séance\\tolven2\\tolven2.exe'" >/dev/null 2>&1) &
game=$!
window=$(find_window 60)
[ -n "$window" ] && press "$window" Escape
wait $game || true
if [ -n "$window" ] && [ ! -e "$drive_c/Jeux/Séance/tolven2/save/save0.4711-0.tmp" ]; then
  echo "  a killed save's temporary file is gone after the next start"
else
  fail "the temporary file of a killed save is still there after the next start"
fi

# A read-only game folder (as Program Files is): the saves go to the user's %APPDATA%.
mkdir -p "$drive_c/Program Files (x86)"
(cd "$drive_c/Program Files (x86)" && unzip -q -o "$work/package.zip")
chmod -R a-w "$drive_c/Program Files (x86)/tolven2"
chmod a+rx "$drive_c/Program Files (x86)"
play_case 'C:\Program Files (x86)\tolven2' "$appdata/tolven2" "read-only folder, user $player"
[ ! -e "$drive_c/Program Files (x86)/tolven2/save" ] || fail "the read-only folder got a save folder"

# No data, no font, a wrong command line: the message box (the only window with the game's title then), then a
# non-zero status. $3: the exit status expected once the box is closed (1 without data; 255, main's -1, without a
# font; 2 for an option the game does not know); $4: the command line's options.
box_case() {
  local folder="$1" name="$2" expected="$3" options="${4:-}"
  (as_player bash -c "cd '$drive_c' && exec timeout 120 wine '$folder\\tolven2.exe' $options" >"$work/$name.log" 2>&1) &
  local game=$!
  local box
  box=$(find_window 60)
  [ -n "$box" ] && import -window root "$work/$name-box.png" 2>/dev/null || true
  [ -n "$box" ] && press "$box" Return
  local status=0
  wait $game || status=$?
  if [ -n "$box" ] && [ "$status" = "$expected" ]; then
    echo "  $name: a message box (picture in $work/$name-box.png), then status $status"
  else
    fail "$name: box '$box', status $status (log $work/$name.log)"
  fi
}
as_player bash -c "mkdir -p '$drive_c/データなし' && unzip -q -o -j '$work/package.zip' tolven2/tolven2.exe tolven2/ipag.ttf -d '$drive_c/データなし'"
box_case 'C:\データなし' "no data" 1
unpack "$drive_c/フォントなし"
as_player rm "$drive_c/フォントなし/tolven2/ipag.ttf"
box_case 'C:\フォントなし\tolven2' "no font" 255
box_case 'C:\ゲーム\tolven2' "mistyped option" 2 "-record"
box_case 'C:\ゲーム\tolven2' "recording into a missing folder" 1 "--record 'C:\ない\記録.play'"
grep -q 'C:\\ない\\記録.play (the folder does not exist)' "$work/recording into a missing folder.log" ||
  fail "the recording's message does not name C:\\ない\\記録.play and its missing folder: $(cat "$work/recording into a missing folder.log")"

echo "  player cases took $((SECONDS - begun)) s"
if [ "$failures" -ne 0 ]; then
  echo "Player cases: $failures failed"
  exit 1
fi
echo "Player cases: all passed"
