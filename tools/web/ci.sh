#!/usr/bin/env bash
# The web version's checks, after the Linux suite (.ci/run): builds it (./web.sh --build), then
#  1. plays every tests/scripts/*.play with the autoplay runner built for WebAssembly, in node, and with the native
#     one, each in a fresh game folder: the exit status, the messages, the trace's events with the picture hashes
#     (every 30 frames) and every saved file must be the same;
#     then times the frame benchmark's frames natively and in node (bench/frame_timing.cpp);
#  2. opens the page in headless Chromium served on 127.0.0.1 (tools/web/browser_test.js): every pixel ratio,
#     phones and a tablet by touch (the long press among them), the download, saves, the service worker and
#     offline start, and the link figures beside the page as it was before its packs;
#  3. the checks that matter in each engine, Firefox ESR and WebKit besides Chromium (tools/web/engines_test.js):
#     first visit to the first narration line, the idle title's cost, reload, two tabs, export and import, offline
#     start, ratio 2. Parts 2 and 3 both run even when the other fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/build.sh
started=$(date +%s)
# WEB_CI_BUILT=1 checks the build already in build-web/ (while working on the checks themselves).
[ "${WEB_CI_BUILT:-}" = 1 ] || web_build
echo "web build: $(($(date +%s) - started)) s"

work=build-web/ci
rm -rf "$work" && mkdir -p "$work"
failed=0
native_ns=0 web_ns=0 frames=0 hashes_total=0 hashes_differ=0
for script in tests/scripts/*.play; do
  name=$(basename "$script" .play)
  for side in native web; do
    dir="$work/$name/$side"
    mkdir -p "$dir"
    ln -s "$PWD/build/game/GDF" "$dir/GDF"
    ln -s "$PWD/build/game/SE" "$dir/SE"
  done
  set +e
  t0=$(date +%s%N)
  build/autoplay --data "$work/$name/native" --trace "$work/$name/native.trace" --hash-every 30 "$script" \
    >"$work/$name/native.log" 2>&1
  native=$?
  t1=$(date +%s%N)
  node build-web/autoplay.js --data "$work/$name/web" --trace "$work/$name/web.trace" --hash-every 30 "$script" \
    >"$work/$name/web.log" 2>&1
  web=$?
  t2=$(date +%s%N)
  set -e
  native_ns=$((native_ns + t1 - t0)) web_ns=$((web_ns + t2 - t1))
  frames=$((frames + $(tail -1 "$work/$name/native.trace" | cut -d' ' -f1)))
  verdict="same"
  if [ "$native" != "$web" ]; then
    verdict="exit $native native, $web web"
  elif ! cmp -s "$work/$name/native.log" "$work/$name/web.log"; then
    verdict="messages differ: $(diff "$work/$name/native.log" "$work/$name/web.log" | grep '^>' | head -1 || true)"
  elif ! cmp -s <(grep -v ' hash ' "$work/$name/native.trace") <(grep -v ' hash ' "$work/$name/web.trace"); then
    verdict="traces differ: $(diff "$work/$name/native.trace" "$work/$name/web.trace" | grep -c '^[<>]' || true) lines"
  elif ! diff -r "$work/$name/native/save" "$work/$name/web/save" >/dev/null 2>&1 &&
    [ -e "$work/$name/native/save" -o -e "$work/$name/web/save" ]; then
    verdict="saved files differ"
  fi
  hashes=$(grep -c ' hash ' "$work/$name/web.trace" || true)
  differ=$(diff <(grep ' hash ' "$work/$name/native.trace") <(grep ' hash ' "$work/$name/web.trace") |
    grep -c '^>' || true)
  hashes_total=$((hashes_total + hashes)) hashes_differ=$((hashes_differ + differ))
  [ "$verdict" != "same" ] || cmp -s <(grep ' hash ' "$work/$name/native.trace") \
    <(grep ' hash ' "$work/$name/web.trace") || verdict="pictures differ"
  echo "$name: $verdict (exit $native, $hashes picture hashes, $differ differ)"
  [ "$verdict" = "same" ] || failed=1
done
# The whole trial in English, in node: the trace the native runner gives in English (its text lines included) and
# the golden run's saved files, the same as in Japanese.
dir="$work/full_trial_english"
mkdir -p "$dir"
ln -s "$PWD/build/game/GDF" "$dir/GDF"
ln -s "$PWD/build/game/SE" "$dir/SE"
cp -r "$dir" "$dir-native"
build/autoplay --data "$dir-native" --trace "$dir/native.trace" --language en tests/scripts/full_trial.play
if node build-web/autoplay.js --data "$dir" --trace "$dir/web.trace" --language en tests/scripts/full_trial.play &&
  cmp -s "$dir/native.trace" "$dir/web.trace" && diff -r "$dir/save" tests/golden/save >/dev/null; then
  echo "full_trial in English: same"
else
  echo "full_trial in English: differs (traces $dir/native.trace, $dir/web.trace; saves $dir/save)"
  failed=1
fi
# The monkey: a few seeds of random input (the opening and two lesson starts) played natively and in node; the
# same seed must give the same run.
for seed in 11 15 20; do
  for side in native web; do
    dir="$work/monkey-$seed/$side"
    mkdir -p "$dir"
    ln -s "$PWD/build/game/GDF" "$dir/GDF"
    ln -s "$PWD/build/game/SE" "$dir/SE"
  done
  set +e
  build/autoplay --data "$work/monkey-$seed/native" --trace "$work/monkey-$seed/native.trace" --hash-every 30 \
    --monkey "$seed" 1500 >"$work/monkey-$seed/native.log" 2>&1
  native=$?
  node build-web/autoplay.js --data "$work/monkey-$seed/web" --trace "$work/monkey-$seed/web.trace" \
    --hash-every 30 --monkey "$seed" 1500 >"$work/monkey-$seed/web.log" 2>&1
  web=$?
  set -e
  verdict="same"
  if [ "$native$web" != 00 ]; then
    verdict="exit $native native, $web web"
  elif ! cmp -s "$work/monkey-$seed/native.trace" "$work/monkey-$seed/web.trace"; then
    verdict="traces differ"
  elif ! diff -r "$work/monkey-$seed/native/save" "$work/monkey-$seed/web/save" >/dev/null 2>&1; then
    verdict="saved files differ"
  fi
  echo "monkey seed $seed: $verdict ($(wc -l <"$work/monkey-$seed/web.trace") trace lines)"
  [ "$verdict" = "same" ] || failed=1
done
# The same scripts played both ways, start-up included (node's is about a tenth of a second a script).
echo "script cost over $frames frames: native $((native_ns / frames)) ns, web in node $((web_ns / frames)) ns" \
  "(x$(awk "BEGIN { printf \"%.2f\", $web_ns / $native_ns }"))"
echo "picture hashes differing: $hashes_differ of $hashes_total"
[ "$failed" = 0 ] || { echo "the web runner differs from the native one (folders in $work)"; exit 1; }
# The frame benchmark's frames, timed by the same loop natively and in node (median of one RunFrame each).
build/bench/bench_frame_timing build/game 300 >"$work/frame_timing.native"
node build-web/bench_frame_timing.js build/game 300 >"$work/frame_timing.web"
paste -d' ' "$work/frame_timing.native" "$work/frame_timing.web" |
  awk '{ printf "frame %s native %s ms, web in node %s ms (x%.2f)\n", $1, $2, $5, $5 / $2 }'

npm_dir="${XDG_CACHE_HOME:-$HOME/.cache}/tolven2/web-npm"
[ -d "$npm_dir/node_modules/playwright-core" ] && [ -d "$npm_dir/node_modules/puppeteer-core" ] ||
  npm install --prefix "$npm_dir" --no-audit --no-fund playwright-core@1.56.1 puppeteer-core@24.37.5 >/dev/null
# The picture the page must show at the opening's first narration line, from the native runner. The browsers here
# speak English (LANGUAGE below), so the game plays in English there: the reference is the English line. The
# Japanese pictures are compared frame by frame in node above.
mkdir -p "$work/reference"
ln -s "$PWD/build/game/GDF" "$work/reference/GDF"
ln -s "$PWD/build/game/SE" "$work/reference/SE"
build/autoplay --language en --data "$work/reference" --shots "$work/reference" tools/web/opening_line.play
export LANGUAGE=en
browsers_failed=0
part_started=$(date +%s)
NODE_PATH="$npm_dir/node_modules" node tools/web/browser_test.js build-web/page "$work/browser" \
  "$work/reference/opening_line.png" || browsers_failed=1
echo "Chromium checks: $(($(date +%s) - part_started)) s"
part_started=$(date +%s)
NODE_PATH="$npm_dir/node_modules" node tools/web/engines_test.js build-web/page "$work/engines" \
  "$work/reference/opening_line.png" chromium firefox webkit || browsers_failed=1
echo "engine checks: $(($(date +%s) - part_started)) s"
echo "web checks: $(($(date +%s) - started)) s"
exit $browsers_failed
