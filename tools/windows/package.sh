#!/usr/bin/env bash
# Packs build-windows/tolven2-windows-x64.zip: one folder, tolven2/, holding tolven2.exe, the game data generated
# on the Linux side (build/game/GDF, SE), the IPA Gothic font with its licence, the libraries' licences and
# README.txt. Called by tools/windows/build.sh once both builds are done; $deps_prefix names the dependencies.
set -euo pipefail
cd "$(dirname "$0")/../.."

stage=build-windows/package/tolven2
rm -rf build-windows/package build-windows/tolven2-windows-x64.zip
mkdir -p "$stage/licenses"
cp build-windows/tolven2.exe "$stage/"
cp -r build/game/GDF build/game/SE "$stage/"
cp /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf "$stage/"
# Text files with Windows' CRLF line ends.
crlf() { sed 's/\r\?$/\r/' "$1" >"$2"; }
crlf tools/windows/README.txt "$stage/README.txt"
crlf /usr/share/doc/fonts-ipafont-gothic/copyright "$stage/licenses/ipafont-gothic.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime.txt"
for f in "$deps_prefix"/share/licenses/*.txt; do crlf "$f" "$stage/licenses/$(basename "$f")"; done
# The Debian source packages and versions the built-in libraries come from (the cache's record of its build).
crlf "$deps_prefix/../done" "$stage/licenses/sources.txt"
# The same bytes for the same inputs: fixed times, sorted names, no extra attributes.
find build-windows/package -exec touch -d 2000-01-01T00:00:00Z {} +
(cd build-windows/package && find tolven2 | LC_ALL=C sort | zip -q -X -9 ../tolven2-windows-x64.zip -@)
echo "build-windows/tolven2-windows-x64.zip: $(stat -c %s build-windows/tolven2-windows-x64.zip) bytes"
