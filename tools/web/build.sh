#!/usr/bin/env bash
# Builds the web version into build-web/: the page in build-web/page/ and the autoplay runner for node
# (build-web/autoplay.js). The native build comes first: it generates the game data the page carries. Sourced by
# web.sh and tools/web/ci.sh.
source tools/web/deps.sh

web_build() {
  web_deps
  install_missing "${packages[@]}"
  build_game build RelWithDebInfo
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEB_PREFIX="$WEB_PREFIX" \
    -DWEB_GAME_DATA="$PWD/build/game" -DWEB_ASSETGEN="$PWD/build/assetgen" >/dev/null
  cmake --build build-web
}
