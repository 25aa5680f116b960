#!/usr/bin/env bash
# The Windows checks, run by .ci/run after the Linux suite: builds the Windows edition (tools/windows/build.sh),
# then under Wine
#   1. every autoplay script through autoplay.exe, headless, with its trace (a picture hash every 30 frames) and
#      every saved file byte-identical to the Linux build's run of the same script;
#   2. the GoogleTest programs built for Windows;
#   3. the window: tolven2.exe on a virtual X display shows the same first picture as the Linux window, and a click
#      leads on into the opening; then the same from the zip unpacked into an empty folder;
#   4. no ANSI file call in the build (tools/windows/ansi_calls.sh), and the unzipped game as a Japanese user plays
#      it (tools/windows/player_cases.sh: folders and user names in Japanese and French letters, the message
#      boxes, one copy at a time, stale temporary files, the program's resources).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/windows/build.sh
source tools/setup.sh
install_missing wine wine64 unzip xvfb x11-utils xdotool imagemagick icoutils locales

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work="$PWD/build-windows/ci"
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Wine shows the Unix file system as drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

echo "Starting Wine in $WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
wineserver -p 2>/dev/null || true # one server for every run below (perhaps already running), stopped at the end
# Temporary folders on drive Z: too, so that the tests' Unix paths (/work/...) mean the same folder from there.
mkdir -p "$work/temp"
for variable in TEMP TMP; do
  wine reg add 'HKCU\Environment' /v "$variable" /d "$(windows_path "$work/temp")" /f >/dev/null 2>&1
done

# A fresh game folder: the generated data linked in, no save/.
fresh_folder() {
  mkdir -p "$1"
  ln -s "$PWD/build/game/GDF" "$1/GDF"
  ln -s "$PWD/build/game/SE" "$1/SE"
}

echo "== Autoplay scripts: Linux and Windows runs compared"
linux_seconds=0 windows_seconds=0
for script in tests/scripts/*.play; do
  name=$(basename "$script" .play)
  for side in linux windows; do
    fresh_folder "$work/play/$name/$side"
  done
  linux_status=0 windows_status=0
  start=$(date +%s.%N)
  (cd "$work/play/$name/linux" && "$OLDPWD/build/autoplay" --hash-every 30 --trace trace.txt --shots . \
    "$OLDPWD/$script" 2>errors.txt) || linux_status=$?
  middle=$(date +%s.%N)
  (cd "$work/play/$name/windows" && wine "$OLDPWD/build-windows/autoplay.exe" --hash-every 30 \
    --trace trace.txt --shots . "$(windows_path "$OLDPWD/$script")" 2>errors.txt) || windows_status=$?
  end=$(date +%s.%N)
  linux_seconds=$(awk "BEGIN { print $linux_seconds + $middle - $start }")
  windows_seconds=$(awk "BEGIN { print $windows_seconds + $end - $middle }")
  if [ "$name" = full_trial ]; then
    awk "BEGIN { printf \"  full_trial: Linux %.1f s, Wine %.1f s\\n\", $middle - $start, $end - $middle }"
  fi
  different=""
  [ "$linux_status" = "$windows_status" ] || different="exit status ($linux_status, $windows_status)"
  [ "$windows_status" = 0 ] || different="$different failed script"
  cmp -s "$work/play/$name/linux/trace.txt" "$work/play/$name/windows/trace.txt" || different="trace"
  if ! diff -r "$work/play/$name/linux/save" "$work/play/$name/windows/save" >/dev/null 2>&1; then
    [ -d "$work/play/$name/linux/save" ] || [ -d "$work/play/$name/windows/save" ] && different="$different save/"
  fi
  if [ -n "$different" ]; then
    fail "$name: $different differ (Linux and Windows runs in $work/play/$name)"
  else
    echo "  $name: same trace ($(wc -l <"$work/play/$name/linux/trace.txt") lines) and save files"
  fi
done
awk "BEGIN { printf \"  every script: Linux %.1f s, Wine %.1f s\\n\", $linux_seconds, $windows_seconds }"
# The whole trial in English: the same trace (its English text lines included) on both systems, and the golden
# run's saved files, as in Japanese.
for side in linux windows; do fresh_folder "$work/english/$side"; done
(cd "$work/english/linux" && "$OLDPWD/build/autoplay" --trace trace.txt --language en \
  "$OLDPWD/tests/scripts/full_trial.play" 2>errors.txt) || fail "full_trial in English failed on Linux"
(cd "$work/english/windows" && wine "$OLDPWD/build-windows/autoplay.exe" --trace trace.txt --language en \
  "$(windows_path "$OLDPWD/tests/scripts/full_trial.play")" 2>errors.txt) || fail "full_trial in English failed on Windows"
if cmp -s "$work/english/linux/trace.txt" "$work/english/windows/trace.txt" &&
  diff -r "$work/english/windows/save" tests/golden/save >/dev/null; then
  echo "  full_trial in English: same trace and the golden run's save files"
else
  fail "full_trial in English: the Windows run differs (in $work/english)"
fi

echo "== The monkey: a few seeds played by the Linux and the Windows runner, compared"
# Random input from the opening and two lesson starts; the same seed must give the same run on both systems.
for seed in 11 15 20; do
  for side in linux windows; do
    fresh_folder "$work/monkey/$seed/$side"
  done
  linux_status=0 windows_status=0
  (cd "$work/monkey/$seed/linux" && "$OLDPWD/build/autoplay" --data . --hash-every 30 --trace trace.txt \
    --monkey "$seed" 1500 2>errors.txt) || linux_status=$?
  (cd "$work/monkey/$seed/windows" && wine "$OLDPWD/build-windows/autoplay.exe" --data . --hash-every 30 \
    --trace trace.txt --monkey "$seed" 1500 2>errors.txt) || windows_status=$?
  different=""
  [ "$linux_status$windows_status" = 00 ] || different="exit status ($linux_status, $windows_status)"
  cmp -s "$work/monkey/$seed/linux/trace.txt" "$work/monkey/$seed/windows/trace.txt" || different="$different trace"
  diff -r "$work/monkey/$seed/linux/save" "$work/monkey/$seed/windows/save" >/dev/null 2>&1 ||
    different="$different save/"
  if [ -n "$different" ]; then
    fail "monkey seed $seed: $different (runs in $work/monkey/$seed)"
  else
    echo "  monkey seed $seed: same trace ($(wc -l <"$work/monkey/$seed/linux/trace.txt") lines) and save files"
  fi
done

echo "== GoogleTest programs under Wine"
# Cases that cannot hold on Windows, each with its reason.
echo "  left out: reliability/interrupted_saves_test.cpp (it kills forked copies of itself; Windows has no fork)"
echo "  left out: tutorial/texts_test.cpp (it reads the texts with iconv; they are the same bytes as on Linux)"
echo "  left out: install/install_test.cpp (it stages and checks the Linux install: users, groups, the Linux program)"
echo "  left out: web/shift_jis_test.cpp (it checks the web build's Shift-JIS table against iconv; checked on Linux)"
skipped="Determinism.TheGameLibraryCallsNoClockAndNoRandomNumberGenerator"
echo "  skipped: $skipped (it reads the game library's symbols with Linux's nm; the same library is checked on Linux)"
skipped="$skipped:MissingAssets.ThePlayersProgramEndsWithStatusZeroWhenABootPictureIsMissing"
echo "  skipped: MissingAssets.ThePlayersProgramEndsWithStatusZeroWhenABootPictureIsMissing (it starts the window"
echo "    program through a POSIX shell line with a VAR=value prefix, which Windows' cmd has no form for)"
skipped="$skipped:MissingAssets.MissingOrBrokenSoundsAndMoviesLoseOnlyTheSoundWithOneLineEach"
echo "  skipped: MissingAssets.MissingOrBrokenSoundsAndMoviesLoseOnlyTheSoundWithOneLineEach (the same: a VAR=value"
echo "    prefix on a shell line)"
skipped="$skipped:MissingAssets.WithoutSoundCardsThePlayersProgramSaysOnlyThatThereIsNoSound"
echo "  skipped: MissingAssets.WithoutSoundCardsThePlayersProgramSaysOnlyThatThereIsNoSound (Linux's sound-card probe"
echo "    and a POSIX shell line; Windows makes no such probe)"
skipped="$skipped:MovieTest.DamagedPicturesAreSkippedAndTheMoviePlaysToItsEnd"
echo "  skipped: MovieTest.DamagedPicturesAreSkippedAndTheMoviePlaysToItsEnd (it encodes its damaged movies with"
echo "    libx264 and other encoders the Windows FFmpeg leaves out; the same decoding code is checked on Linux)"
for program in build-windows/test_*.exe; do
  log="$work/$(basename "$program" .exe).log"
  if GAME_DIR=$(windows_path "$PWD/build/game") wine "$program" --gtest_brief=1 --gtest_filter="-$skipped" \
    >"$log" 2>&1; then
    echo "  $(basename "$program"): $(grep -Eo '[0-9]+ tests?.* ran' "$log" | tail -n 1 || true) passed"
  else
    fail "$(basename "$program") (log in $log)"
    grep -E '^\[  FAILED|Failure' "$log" | head -n 20 || true
  fi
  # A case that skips itself says why on the line after "Skipped".
  tr -d '\r' <"$log" | grep -h -A1 ': Skipped$' | grep -v -e ': Skipped$' -e '^--$' | sed 's/^/    skipped: /' || true
done

tools/windows/window_check.sh "$work/window" || fail "window check"
rm -rf "$work/unzipped"
mkdir -p "$work/unzipped"
(cd "$work/unzipped" && unzip -q "$OLDPWD/build-windows/tolven2-windows-x64.zip")
tools/windows/window_check.sh "$work/window-zip" "$work/unzipped/tolven2" || fail "window check of the unzipped package"

wineserver -k || true

# ---- Japanese players (folders and user names in any letters, messages, resources, one copy, stale files) ----
echo "== ANSI file calls in the Windows build"
tools/windows/ansi_calls.sh build-windows || fail "ANSI file calls"
tools/windows/player_cases.sh "$work/player" || fail "player cases"
# ---- end of the Japanese players' block ----

if [ "$failures" -ne 0 ]; then
  echo "Windows checks: $failures failed"
  exit 1
fi
echo "Windows checks: all passed"
