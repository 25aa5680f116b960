#!/usr/bin/env bash
# Runs every benchmark (after ./test.sh has built the game and its data) and prints one table: each figure with
# its baseline, the measured value, their ratio and the goal. The table is also written, with the machine, the
# date and the load average, to bench/RESULTS.md. Timing goals are reported here and never fail a test.
#   bench/run.sh                 the full run (several minutes; the pacing figure alone takes a minute)
#   BENCH_QUICK=1 bench/run.sh   fewer repetitions, for a quick look
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
install_missing "${packages[@]}" xvfb xauth
build_game build RelWithDebInfo

rows=$(mktemp)
log=build/bench/log.txt
trap 'rm -f "$rows"' EXIT
export BENCH_ROWS="$rows" GAME_DIR="$PWD/build/game"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
: >"$log"

run() {
  echo "running ${*: -1}" >&2
  "$@" >>"$log" 2>&1 || echo "${*: -1} failed (see $log)" >&2
}
run build/bench/bench_frames
run build/bench/bench_loads
run build/bench/bench_movies
run build/bench/bench_trial
# Start-up and pacing need a display: a virtual one, the same for both.
run xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'build/bench/bench_startup && build/bench/bench_pacing'

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
commit="$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . ':!bench/RESULTS.md' || echo ' (with local changes)')"
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
memory=$(awk '/MemTotal/ {printf "%.1f GB", $2 / 1048576}' /proc/meminfo)
table=$(awk -F'\t' 'BEGIN {
    print "| figure | baseline | measured | ratio | goal | met |"
    print "|---|---|---|---|---|---|"
  }
  { printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }' "$rows")

{
  echo "# Benchmark results"
  echo
  echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- machine: $cpu, $(nproc) cores, $memory; $(uname -sr)"
  echo "- load average (1, 5, 15 min): $load_before at the start, $load_after at the end"
  echo "- commit: $commit"
  [ -n "${BENCH_QUICK:-}" ] && echo "- a quick run (BENCH_QUICK): a twentieth of the repetitions, for a look only"
  echo
  echo "Times are medians of CPU time (of the measuring thread for frames and loads, of the whole process for"
  echo "movies and the trial), so that other work on the machine changes them little; start-up and pacing are wall"
  echo "time on a virtual display. Each figure and its baseline were measured alternately in the same run."
  echo
  echo "$table"
} >bench/RESULTS.md

echo
echo "$table"
echo
echo "written to bench/RESULTS.md (benchmark output in $log)"
