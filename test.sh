#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and tests, generates the game data, checks the code's
# formatting and runs every test.
#   ./test.sh --sanitize  the same suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
#                         built into build-sanitize/ (tools/reliability/sanitize.sh)
#   ./test.sh --fuzz      a short libFuzzer run of every harness in fuzz/, built with clang into build-fuzz/
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing "${packages[@]}"
case "${1:-}" in
  "") ;;
  --sanitize) exec tools/reliability/sanitize.sh ;;
  --fuzz)
    install_missing "${fuzz_packages[@]}"
    exec tools/reliability/fuzz.sh
    ;;
  *)
    echo "usage: ./test.sh [--sanitize | --fuzz]" >&2
    exit 2
    ;;
esac
build_game build RelWithDebInfo

echo "Checking the floors"
python3 tools/floors/check_floors.py

echo "Checking formatting"
git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  'fuzz/*.cpp' 'fuzz/*.h' \
  | xargs -r clang-format --dry-run --Werror

cd build
ctest --output-on-failure -j 2 --timeout 600
