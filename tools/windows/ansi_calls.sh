#!/usr/bin/env bash
# Lists every file call of the Windows build's own code that would take its path in the system's ANSI code page
# (which holds only some letters: a folder or user name outside it is lost) and fails when there is one. It reads
# the symbols of the game's and the kit's libraries and of the autoplay runner: C library calls taking narrow
# paths, the ...A forms of Windows' calls, and std::filesystem paths or file streams made from narrow strings
# (std::filesystem::u8path, u8string() and the wide calls are the ones to use).
# Usage: ansi_calls.sh [BUILD_DIR] [LIBRARY...] (by default the build's game, kit and runner libraries)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-windows}"
shift || true
libraries=("$@")
if [ ${#libraries[@]} -eq 0 ]; then
  for name in gamecore kit_common kit_sdl kit_headless autoplaycore; do libraries+=("$build/lib$name.a"); done
fi
c_calls='fopen|fopen_s|freopen|_open|_sopen|_sopen_s|_stat|_stat32|_stat64|_stat64i32|_access|_access_s|_unlink|unlink|remove|rename|_mkdir|mkdir|_rmdir|rmdir|_chdir|chdir|_getcwd|getcwd|system|_popen|_spawnl|_spawnv|_execl|_execv|opendir|stat|access'
# Undefined C and Windows calls (imported ones carry __imp_); Windows' ANSI forms end in A after a lower-case
# letter (CreateFileA, MoveFileExA, GetModuleFileNameA, FindWindowA).
calls=$(x86_64-w64-mingw32-nm -A "${libraries[@]}" 2>/dev/null | awk 'NF >= 2 && $(NF - 1) == "U" { print $1, $NF }' |
  grep -E " (__imp_)?(($c_calls)|[A-Za-z]*[a-z]A)$" || true)
# Narrow strings made into paths, paths made into narrow strings, file streams opened by narrow names.
conversions=$(x86_64-w64-mingw32-nm -A -C "${libraries[@]}" 2>/dev/null |
  grep -E 'path::_S_convert<char[,>]|path::path<(std::__cxx11::basic_string<char|char const\*|char\*)|path::string<char|path::_S_str_convert<char|basic_filebuf<char, std::char_traits<char> >::open\(char const\*|basic_[io]?fstream<char, std::char_traits<char> >::basic_[io]?fstream\((char const\*|std::__cxx11::basic_string)' |
  sort -u || true)
if [ -n "$calls$conversions" ]; then
  echo "ANSI file calls in the Windows build:"
  [ -z "$calls" ] || echo "$calls"
  [ -z "$conversions" ] || echo "$conversions"
  exit 1
fi
echo "  no ANSI file call in ${libraries[*]##*/}"
