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

# The monkey over the whole game under the sanitizers: 33 seeds (each start three times), 2000 frames each, a few
# minutes on the build machine; more seeds by hand with tools/reliability/monkey.sh.
cd ..
tools/reliability/monkey.sh build-sanitize/autoplay build-sanitize/game 1 33 2000
