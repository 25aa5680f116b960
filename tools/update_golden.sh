#!/usr/bin/env bash
# Rewrites the golden run (tests/golden/: the whole trial's trace with picture hashes and its saved files) from
# the current build. Only for a change that is meant to change what the game does or shows; commit the new files
# with it and say why in the commit message.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
build_game build RelWithDebInfo
cmake -DAUTOPLAY="$PWD/build/autoplay" -DGAME_DIR="$PWD/build/game" -DWORK_DIR="$PWD/build/tests/golden-update" \
  -DMODE=UPDATE -P tests/golden/golden.cmake
git status --short tests/golden
