#!/usr/bin/env bash
# The web version: installs what is missing, builds the game for the browser into build-web/ and serves it at
# http://127.0.0.1:8000/ (this machine only). ./web.sh --build only builds.
set -euo pipefail
cd "$(dirname "$0")"
source tools/web/build.sh
web_build
[ "${1:-}" = "--build" ] && exit 0
echo "Serving the game at http://127.0.0.1:8000/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/page 8000
