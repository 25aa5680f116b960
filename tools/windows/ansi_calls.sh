#!/usr/bin/env bash
# Lists every file call of the Windows build's own code that would take its path in the system's ANSI code page
# (which holds only some letters: a folder or user name outside it is lost) and fails when there is one. It reads
# the symbols of the game's and the kit's libraries and of the autoplay runner: C library calls taking narrow
# paths, the ...A forms of Windows' calls, and std::filesystem paths or file streams made from narrow strings
# (std::filesystem::u8path and the wide forms are the ones to use). Usage: ansi_calls.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-windows}"
libraries=()
for name in gamecore kit_common kit_sdl kit_headless autoplaycore; do libraries+=("$build/lib$name.a"); done
c_calls='fopen|freopen|_open|_sopen|_sopen_s|_stat|_stat32|_stat64|_stat64i32|_access|_access_s|_unlink|remove|rename|_mkdir|_rmdir|_chdir|_getcwd|system|_popen|_spawnl|_spawnv|_execl|_execv|opendir|stat|unlink|mkdir|rmdir|chdir|getcwd|access'
windows_calls='[A-Za-z]+A'
found=$(x86_64-w64-mingw32-nm -A -C "${libraries[@]}" 2>/dev/null | awk -v c="^($c_calls)\$" -v w="^__imp_($windows_calls)\$" '
  $(NF - 1) == "U" && ($NF ~ c || $NF ~ w) { print; next }
  # Narrow conversions into paths, narrow paths out, and file streams opened by narrow names.
  /path::_S_convert<char[,>]|path::path<std::__cxx11::basic_string<char|path::path<char const\*|path::path<char\*|path::string<char|path::_S_str_convert<char|basic_filebuf<char, std::char_traits<char> >::open\(char const\*|basic_[io]?fstream<char, std::char_traits<char> >::basic_[io]?fstream\((char const\*|std::__cxx11::basic_string)/ { print }
' | grep -Ev '__imp_(GetProcAddress|.*DataA|lstrlenA|.*W)$' || true)
# Windows calls whose A is part of the name, not the ANSI form (checked by the list above only by pattern).
found=$(grep -Ev '__imp_(GetProcAddress|CreateEventA|VirtualQueryA|TlsAlloc[A-Z]*|.*Data)$' <<<"$found" || true)
if [ -n "$found" ]; then
  echo "ANSI file calls in the Windows build:"
  echo "$found"
  exit 1
fi
echo "  no ANSI file call in ${libraries[*]##*/}"
