#!/usr/bin/env bash
# Builds the Debian package build/tolven2_<version>_amd64.deb: the game built into build/ as ./test.sh does, then
# CPack over its install tree (tools/linux/install.cmake), with the runtime dependencies computed from the program.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
install_missing "${packages[@]}" "${package_packages[@]}"
build_game build RelWithDebInfo
rm -f build/tolven2_*.deb
(cd build && cpack -G DEB >/dev/null)
ls build/tolven2_*.deb
