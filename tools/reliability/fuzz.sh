#!/usr/bin/env bash
# Short libFuzzer runs of the harnesses in fuzz/ (FUZZ_SECONDS each, 60 by default), built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/. Each harness keeps its corpus in
# build-fuzz/corpus/NAME, so later runs go on from where earlier ones stopped; it is seeded from fuzz/seeds/NAME, from
# the inputs kept in fuzz/regressions/NAME and, for pictures, from the generated game's own small pictures
# (build/game/GDF). A crash, a sanitizer report or a broken rule stops that harness with its input saved in
# build-fuzz/crashes/; once the fault is fixed, the input is kept in fuzz/regressions/NAME, where the ordinary tests
# replay it.
#   ./test.sh --fuzz                                        every harness, 60 s each
#   FUZZ_SECONDS=3600 tools/reliability/fuzz.sh picture     a longer run of one harness, by hand
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(picture system_file slot_list script)

# The plain build makes the game data that seeds the picture harness.
build_game build RelWithDebInfo
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFUZZ=ON -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

root="$PWD/build-fuzz"
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/reliability/lsan.supp:print_suppressions=0"
mkdir -p "$root/crashes" "$root/logs" "$root/game-seeds"
find build/game/GDF -name '*.als' -size -64k -exec cp -f {} "$root/game-seeds/" \;

status=0
printf '%-12s %8s %12s %8s %s\n' harness seconds executions corpus result
for t in "${targets[@]}"; do
  mkdir -p "$root/corpus/$t"
  # Every folder is given as an absolute path: the fuzz program works in a scratch folder of its own.
  dirs=("$root/corpus/$t" "$PWD/fuzz/seeds/$t")
  [ -d "fuzz/regressions/$t" ] && dirs+=("$PWD/fuzz/regressions/$t")
  [ "$t" = picture ] && dirs+=("$root/game-seeds")
  result=ok
  "$root/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$root/crashes/$t-" "${dirs[@]}" >"$root/logs/$t.log" 2>&1 || result="FAILED (see build-fuzz/logs/$t.log)"
  [ "$result" = ok ] || status=1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$root/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
  printf '%-12s %8s %12s %8s %s\n' "$t" "$seconds" "$runs" "$(ls "$root/corpus/$t" | wc -l)" "$result"
done
exit $status
