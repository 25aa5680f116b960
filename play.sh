#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Without a display it plays the scripted demo instead
# and leaves its screenshots and a contact sheet in build/demo/.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing "${packages[@]}"
build_game build RelWithDebInfo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the scripted demo instead."
  rm -rf build/demo && mkdir -p build/demo
  ln -s ../game/GDF build/demo/GDF
  ln -s ../game/SE build/demo/SE
  build/autoplay --data build/demo --shots build/demo --trace build/demo/trace.txt tests/scripts/full_trial.play
  build/assetgen --contact-sheet build/demo/contact-sheet.png --from build/demo
  echo "Screenshots and contact sheet: build/demo/"
  exit 0
fi

cd build/game
exec ../tolven2
