#!/usr/bin/env bash
# The web build's libraries: SDL2, SDL2_mixer, SDL2_image, FreeType, SDL2_ttf and a minimal FFmpeg, compiled to
# WebAssembly from Debian's own source packages (with Debian's patches, so fonts render as in the native build).
# Emscripten's ports would download their sources, so they are never used. Everything is built once into
#   ${XDG_CACHE_HOME:-~/.cache}/tolven2/web-<key>/
# where the key covers the compiler, the source package versions and this script; a later run with the same key
# only prints the folder. Sourced by web.sh, which calls web_deps and reads WEB_PREFIX. Emscripten's own
# system libraries come prebuilt with Debian's package (its cache is frozen).
set -euo pipefail

web_src_packages=(libsdl2 libsdl2-mixer libsdl2-image libsdl2-ttf freetype ffmpeg)
web_tool_packages=(emscripten dpkg-dev python3 chromium)

# apt-get source needs deb-src entries: they are added beside the binary ones the machine already uses, for the
# same archives, suites and components.
enable_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding source entries for apt (tolven2-deb-src)"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -n '/^Types:/,$p' "$f" | sed 's/^Types:.*/Types: deb-src/'
    echo
  done | $sudo tee /etc/apt/sources.list.d/tolven2-deb-src.sources >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/tolven2-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
}

# The version apt would fetch of each source package, for the cache key.
source_versions() {
  local p
  for p in "${web_src_packages[@]}"; do
    echo "$p $(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
  done
}

# The key: the compiler, the source versions and the build steps below (not the rest of this script).
web_deps_key() {
  { emcc --version | head -1; source_versions; declare -f build_sdl2 build_freetype build_sdl2_addon build_ffmpeg \
    build_web_libraries; } | sha256sum | cut -c1-16
}

jobs=$(nproc)
# Every configure check would otherwise link a whole JavaScript program (several seconds each, hundreds of them);
# compiling is enough to tell which headers and declarations exist.
web_cmake_try="-DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY"

build_sdl2() {
  emcmake cmake -S libsdl2-[0-9]*/ -B b-sdl2 -G Ninja -DCMAKE_BUILD_TYPE=Release $web_cmake_try -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  cmake --build b-sdl2 -j "$jobs" && cmake --install b-sdl2
}

build_freetype() {
  emcmake cmake -S freetype-[0-9]*/ -B b-freetype -G Ninja -DCMAKE_BUILD_TYPE=Release $web_cmake_try -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build b-freetype -j "$jobs" && cmake --install b-freetype
}

build_sdl2_addon() { # source folder, build folder, cmake options...
  local src="$1" dir="$2"
  shift 2
  emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release $web_cmake_try -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" \
    -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2_DIR="$WEB_PREFIX/lib/cmake/SDL2" "$@"
  cmake --build "$dir" -j "$jobs" && cmake --install "$dir"
}

# FFmpeg with what the game's movies need (MPEG program streams of MPEG-1 video and MP2 sound) and nothing more.
build_ffmpeg() {
  mkdir -p b-ffmpeg
  (cd b-ffmpeg && emconfigure ../ffmpeg-[0-9]*/configure --prefix="$WEB_PREFIX" --target-os=none --arch=x86_32 \
    --enable-cross-compile --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib --nm=llvm-nm \
    --disable-asm --disable-x86asm --disable-inline-asm --disable-stripping --disable-debug \
    --disable-programs --disable-doc --disable-everything --disable-network --disable-pthreads \
    --disable-avdevice --disable-avfilter --disable-postproc --disable-autodetect \
    --enable-protocol=file --enable-demuxer=mpegps --enable-parser=mpegvideo,mpegaudio \
    --enable-decoder=mpeg1video,mp2,mp2float --enable-swscale --enable-swresample &&
    emmake make -j "$jobs" && emmake make install)
}

# The libraries in the order they depend on each other, each skipped when already installed. The sources are in
# the current folder.
build_web_libraries() {
  [ -e "$WEB_PREFIX/lib/libSDL2.a" ] || build_sdl2
  [ -e "$WEB_PREFIX/lib/libfreetype.a" ] || build_freetype
  [ -e "$WEB_PREFIX/lib/libSDL2_mixer.a" ] || build_sdl2_addon libsdl2-mixer-[0-9]*/ b-mixer \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
  [ -e "$WEB_PREFIX/lib/libSDL2_image.a" ] || build_sdl2_addon libsdl2-image-[0-9]*/ b-image \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON
  [ -e "$WEB_PREFIX/lib/libSDL2_ttf.a" ] || build_sdl2_addon libsdl2-ttf-[0-9]*/ b-ttf \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$WEB_PREFIX/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$WEB_PREFIX/include/freetype2"
  [ -e "$WEB_PREFIX/lib/libavformat.a" ] || build_ffmpeg
}

web_deps() {
  # shellcheck source=tools/setup.sh
  source tools/setup.sh
  install_missing "${web_tool_packages[@]}"
  enable_deb_src
  local key cache="${XDG_CACHE_HOME:-$HOME/.cache}/tolven2"
  key=$(web_deps_key)
  local root="$cache/web-$key"
  export WEB_PREFIX="$root/prefix"
  export NODE_PATH=/usr/share/nodejs
  [ -f "$root/done" ] && return 0
  echo "Building the web libraries into $root (once; several minutes)"
  # The unpacked sources (named by version) are kept apart from the builds, for the next key.
  mkdir -p "$cache/web-sources" "$root" "$WEB_PREFIX"
  (
    cd "$cache/web-sources"
    for p in "${web_src_packages[@]}"; do
      ls -d "$p"-[0-9]*/ >/dev/null 2>&1 || apt-get source -qq "$p" >/dev/null
    done
    cd "$root"
    for d in "$cache"/web-sources/*/; do ln -sfn "$d" .; done
    build_web_libraries
  )
  touch "$root/done"
}
