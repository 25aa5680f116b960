#!/usr/bin/env bash
# Builds the Windows edition: installs the cross tools, builds the dependencies from Debian's source packages
# (cached outside the checkout, tools/windows/deps.sh), builds the Linux side for the game data, cross-builds the
# game, the autoplay runner and the test programs into build-windows/, and packs
# build-windows/tolven2-windows-x64.zip.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
source tools/windows/deps.sh

windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nasm dpkg-dev zip googletest icoutils)
install_missing "${packages[@]}" "${windows_packages[@]}"

started=$SECONDS
windows_deps
deps_seconds=$((SECONDS - started))

# The game data is generated on the Linux side: the same files for both editions.
build_game build RelWithDebInfo

echo "Cross-building for Windows into build-windows/"
# The program's icon: the asset kit's icon at 48, 128 and 256 pixels in one .ico file (the largest kept as PNG, as
# Windows takes it), replaced only when it changes, so the program is not linked again for nothing.
mkdir -p build-windows
rm -rf build-windows/icons
build/assetgen --icons build-windows/icons
icotool -c -o build-windows/tolven2.ico.new build-windows/icons/48x48/apps/tolven2.png \
  build-windows/icons/128x128/apps/tolven2.png -r build-windows/icons/256x256/apps/tolven2.png
cmp -s build-windows/tolven2.ico.new build-windows/tolven2.ico || mv build-windows/tolven2.ico.new build-windows/tolven2.ico
rm -f build-windows/tolven2.ico.new
# pkg-config's answers are kept in CMake's cache: a different dependency folder needs them asked again.
grep -qsxF "TOLVEN2_WINDOWS_PREFIX:UNINITIALIZED=$deps_prefix" build-windows/CMakeCache.txt ||
  rm -f build-windows/CMakeCache.txt
PKG_CONFIG_LIBDIR="$deps_prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
  cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-toolchain.cmake" -DTOLVEN2_WINDOWS_PREFIX="$deps_prefix" \
  -DPKG_CONFIG_ARGN=--static -DGAME_DIR="$PWD/build/game" >/dev/null
cmake --build build-windows

deps_prefix="$deps_prefix" tools/windows/package.sh
echo "Windows dependencies took ${deps_seconds} s this run"
