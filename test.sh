#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and tests, generates the game data, checks the code's
# formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing "${packages[@]}"
build_game build RelWithDebInfo

echo "Checking formatting"
git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  | xargs -r clang-format --dry-run --Werror

cd build
ctest --output-on-failure -j 2 --timeout 600
