#!/usr/bin/env bash
# The whole suite (every GoogleTest program and every autoplay script) built into build-sanitize/ with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Any report stops the program that made it with a
# non-zero status, so the run fails on the first report. Called by ./test.sh --sanitize after the packages are in.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

flags="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
# Stacks are unwound fully (not by frame pointers, which the system libraries lack), so that a suppression can
# name the library function a leak comes from. The test programs already run while building (test discovery), so the options hold for the build as well.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/reliability/lsan.supp:print_suppressions=0"

build_game build-sanitize Debug -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

cd build-sanitize
ctest --output-on-failure -j 2 --timeout 1200
