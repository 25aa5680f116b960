#!/usr/bin/env bash
# The web build's libraries: SDL2, SDL2_mixer, SDL2_image, FreeType, SDL2_ttf and a minimal FFmpeg, compiled to
# WebAssembly from Debian's own source packages (with Debian's patches, so fonts render as in the native build).
# Emscripten's ports would download their sources, so they are never used. Everything is built once into
#   ${XDG_CACHE_HOME:-~/.cache}/tolven2/web-<key>/
# where the key covers the compiler, the source package versions and this script; a later run with the same key
# only prints the folder. Sourced by web.sh, which calls web_deps and reads WEB_PREFIX. Emscripten's own
# system libraries come prebuilt with Debian's package (its cache is frozen).
set -euo pipefail

# Debian's emcc runs on Debian's Python (not another python3 that may come first in PATH, behind a slower shim).
export EMSDK_PYTHON=/usr/bin/python3

web_src_packages=(libsdl2 libsdl2-mixer libsdl2-image libsdl2-ttf freetype ffmpeg)
# The page is checked in the three browser engines (tools/web/engines.js): Chromium, Firefox ESR and WebKit (its
# WebDriver and MiniBrowser, on a virtual X display).
web_tool_packages=(emscripten dpkg-dev python3 chromium firefox-esr webkit2gtk-driver xvfb xauth fonttools vorbis-tools)

# shellcheck source=tools/deb_src.sh
source "$(dirname "${BASH_SOURCE[0]}")/../deb_src.sh"

# The version apt would fetch of each source package, for the cache key.
source_versions() {
  local p
  for p in "${web_src_packages[@]}"; do
    echo "$p $(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
  done
}

# The key: the compiler, the source versions and the build steps below (not the rest of this script).
web_deps_key() {
  { emcc --version | sed -n 1p; source_versions; cat "$web_cc"; declare -f compile_into build_sdl2 build_freetype build_sdl2_ttf build_sdl2_mixer \
    build_sdl2_image build_ffmpeg build_web_libraries; echo "${web_cflags[@]}"; } | sha256sum | cut -c1-16
}

jobs=$(nproc)
# A configure check costs an emcc call (a second or more); SDL's CMake makes a couple of hundred of them. SDL and
# its add-ons need none: SDL has a fixed configuration for Emscripten (SDL_config_emscripten.h), the add-ons are
# told their formats by defines. Their files are compiled directly, a batch per emcc call, as Emscripten's own
# SDL port does.
web_cflags=(-O2 -w)
web_cc="$PWD/tools/web/wasm-cc"

compile_into() { # archive, object folder, flags... -- sources...
  local archive="$1" objects="$2"
  shift 2
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  mkdir -p "$objects"
  local here=$PWD
  cd "$objects"
  # Sources are given by full path; objects are named after it, so files of the same name in different folders stay apart.
  printf '%s\n' "$@" | xargs -P "$jobs" -n 1 bash -c 'f="${@: -1}" o=$(echo "${@: -1}" | tr / _).o
    [ -e "$o" ] || "$0" -c "${@:1:$#-1}" -o "$o" "$f"' "$web_cc" "${web_cflags[@]}" "${flags[@]}" ||
    { cd "$here"; return 1; }
  rm -f "$archive"
  emar rcs "$archive" ./*.o
  cd "$here"
}

build_sdl2() {
  local src
  src=$PWD/$(echo libsdl2-[0-9]*)/
  mkdir -p "$WEB_PREFIX/include/SDL2" "$WEB_PREFIX/lib"
  cp "$src"include/*.h "$WEB_PREFIX/include/SDL2/"
  local dirs=(. atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen locale locale/emscripten
    misc misc/emscripten power power/emscripten render render/software render/opengles2 sensor sensor/dummy
    stdlib thread thread/generic timer timer/unix video video/emscripten video/dummy video/yuv2rgb)
  local files=() d
  for d in "${dirs[@]}"; do files+=("$src"src/"$d"/*.c); done
  compile_into "$WEB_PREFIX/lib/libSDL2.a" "$PWD/b-sdl2" -I"$src"include -- "${files[@]}"
}

# FreeType's rasterizer flattens curves one of two ways, by the target: stepping along them (x86-64, ARM64; the
# BEZIER_USE_DDA switch in src/smooth/ftgrays.c, chosen by __SSE2__ among others) or halving them (elsewhere, so
# also on plain WebAssembly). The two give glyph edges a level apart, so the web build's texts differed from the
# native ones. -msse2 (on WebAssembly's SIMD) puts it on the x86-64 path: the same coverage, byte for byte.
build_freetype() {
  emcmake cmake -S freetype-[0-9]*/ -B b-freetype -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="-msimd128 -msse2" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build b-freetype -j "$jobs" && cmake --install b-freetype
}

build_sdl2_ttf() {
  local src
  src=$PWD/$(echo libsdl2-ttf-[0-9]*)/
  cp "$src"SDL_ttf.h "$WEB_PREFIX/include/SDL2/"
  compile_into "$WEB_PREFIX/lib/libSDL2_ttf.a" "$PWD/b-ttf" -I"$WEB_PREFIX/include/SDL2" \
    -I"$WEB_PREFIX/include/freetype2" -- "$src"SDL_ttf.c
}

# Sounds: WAV, and Ogg Vorbis through the bundled stb_vorbis.
build_sdl2_mixer() {
  local src
  src=$PWD/$(echo libsdl2-mixer-[0-9]*)/
  cp "$src"include/SDL_mixer.h "$WEB_PREFIX/include/SDL2/"
  compile_into "$WEB_PREFIX/lib/libSDL2_mixer.a" "$PWD/b-mixer" -I"$WEB_PREFIX/include/SDL2" -I"$src"include \
    -I"$src"src -I"$src"src/codecs -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -- "$src"src/*.c \
    "$src"src/codecs/music_wav.c "$src"src/codecs/music_ogg_stb.c "$src"src/codecs/load_aiff.c \
    "$src"src/codecs/load_voc.c "$src"src/codecs/mp3utils.c
}

# Pictures: BMP, PNG read through the bundled stb_image and written through the bundled miniz (screenshots).
build_sdl2_image() {
  local src
  src=$PWD/$(echo libsdl2-image-[0-9]*)/
  cp "$src"SDL_image.h "$WEB_PREFIX/include/SDL2/"
  compile_into "$WEB_PREFIX/lib/libSDL2_image.a" "$PWD/b-image" -I"$WEB_PREFIX/include/SDL2" -DLOAD_BMP -DLOAD_PNG \
    -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -- "$src"IMG*.c
}

# FFmpeg with what the game's movies need (MPEG program streams of MPEG-1 video and MP2 sound) and nothing more.
# The program stream demuxer tells what its video streams hold by the raw MPEG video demuxer's probe.
build_ffmpeg() {
  mkdir -p b-ffmpeg
  (cd b-ffmpeg && emconfigure ../ffmpeg-[0-9]*/configure --prefix="$WEB_PREFIX" --target-os=none --arch=x86_32 \
    --enable-cross-compile --cc="$web_cc" --cxx=em++ --ar=emar --ranlib=emranlib --nm=llvm-nm \
    --disable-asm --disable-x86asm --disable-inline-asm --disable-stripping --disable-debug \
    --disable-programs --disable-doc --disable-everything --disable-network --disable-pthreads \
    --disable-avdevice --disable-avfilter --disable-postproc --disable-autodetect \
    --enable-protocol=file --enable-demuxer=mpegps,mpegvideo --enable-parser=mpegvideo,mpegaudio \
    --enable-decoder=mpeg1video,mp2,mp2float --enable-swscale --enable-swresample &&
    emmake make -j "$jobs" && emmake make install)
}

# The libraries in the order they depend on each other, each skipped when already installed. The sources are in
# the current folder.
build_web_libraries() {
  [ -e "$WEB_PREFIX/lib/libSDL2.a" ] || build_sdl2
  [ -e "$WEB_PREFIX/lib/libfreetype.a" ] || build_freetype
  [ -e "$WEB_PREFIX/lib/libSDL2_ttf.a" ] || build_sdl2_ttf
  [ -e "$WEB_PREFIX/lib/libSDL2_mixer.a" ] || build_sdl2_mixer
  [ -e "$WEB_PREFIX/lib/libSDL2_image.a" ] || build_sdl2_image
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
