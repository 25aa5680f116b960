#!/usr/bin/env bash
# The long reliability runs, made by hand (about four minutes on two cores, builds included):
#   1. every picture of the game folder missing in turn, each through the whole trial;
#   2. a thousand saves of the slot file and of the system file killed at random moments;
#   3. the whole trial three times in each of a Debug, a Release and the sanitizer build (autoplay only, on the
#      same game data): every run must give the same trace, picture hashes (one every 600 frames), shots and files.
# The ordinary suite runs short forms of 1 and 2 and three runs of 3 in its own build.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
source tools/reliability/sanitize_flags.sh
install_missing "${packages[@]}"
build_game build RelWithDebInfo
export GAME_DIR="$PWD/build/game"

echo "== every picture missing, a thousand killed saves"
build/tests/test_reliability --gtest_also_run_disabled_tests \
  --gtest_filter='MissingAssets.DISABLED_*:InterruptedSaves.DISABLED_*'

echo "== the whole trial three times in each build"
cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-debug --target autoplay
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target autoplay
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitize_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize_link_flags" >/dev/null
cmake --build build-sanitize --target autoplay
runs="$PWD/build/determinism"
rm -rf "$runs"
reference=""
status=0
for build in build-debug build-release build-sanitize; do
  for run in 1 2 3; do
    dir="$runs/$build-$run"
    mkdir -p "$dir"
    ln -s "$GAME_DIR/GDF" "$dir/GDF"
    ln -s "$GAME_DIR/SE" "$dir/SE"
    "$build/autoplay" --hash-every 600 --data "$dir" --trace "$dir/trace.txt" --shots "$dir" \
      tests/scripts/full_trial.play
    digest=$(cd "$dir" && sha256sum trace.txt ./*.png save/* | sha256sum | cut -c1-16)
    echo "$build run $run: $(grep -c ' hash ' "$dir/trace.txt") picture hashes, $(ls "$dir"/*.png | wc -l) shots," \
      "outputs $digest"
    [ -z "$reference" ] && reference="$digest"
    [ "$digest" = "$reference" ] || status=1
  done
done
[ $status -eq 0 ] && echo "all nine runs the same" || echo "RUNS DIFFER (see $runs)"
exit $status
