#!/usr/bin/env bash
# The whole suite (every GoogleTest program and every autoplay script) built into build-sanitize/ with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Any report stops the program that made it with a
# non-zero status, so the run fails on the first report. Called by ./test.sh --sanitize after the packages are in.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

source tools/reliability/sanitize_flags.sh

build_game build-sanitize Debug -DCMAKE_CXX_FLAGS="$sanitize_flags" -DCMAKE_EXE_LINKER_FLAGS="$sanitize_link_flags"

cd build-sanitize
ctest --output-on-failure -j 2 --timeout 1200
