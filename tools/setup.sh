#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs the Debian packages that are missing, then configures and
# builds into build/ (which also generates the game data into build/game/ when it is missing or out of date).
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libfontconfig-dev fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev clang-format python3
  gettext python3-polib)
# Only ./test.sh --fuzz needs these: libFuzzer ships with clang's runtime libraries.
fuzz_packages=(clang libclang-rt-14-dev)
# tools/linux/package.sh: CPack's dependency finder (dpkg-shlibdeps, file); tools/linux/ci.sh also runs the
# validators and the packaged game under a virtual X display, whose first picture it captures and compares.
package_packages=(dpkg-dev file)
linux_ci_packages=(desktop-file-utils appstream lintian xvfb xauth x11-apps x11-utils imagemagick)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_game() {
  local dir="$1" type="${2:-RelWithDebInfo}"
  shift 2 || true
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir"
}
