#!/usr/bin/env bash
# The Windows dependencies: SDL2, SDL2_mixer, SDL2_ttf (with FreeType), SDL2_image and a small FFmpeg, built as
# static x86_64-w64-mingw32 libraries from Debian's own source packages into a cache outside the checkout. The
# cache folder is named by the source versions, the toolchain file and the build steps, so a second run finds it
# and builds nothing. Sourced by tools/windows/build.sh, which calls windows_deps and reads $deps_prefix.
set -euo pipefail

host=x86_64-w64-mingw32
source_packages=(libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image freetype ffmpeg)

# shellcheck source=tools/deb_src.sh
source "$(dirname "${BASH_SOURCE[0]}")/../deb_src.sh"

# The newest version apt would fetch of a source package.
source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
toolchain="$here/mingw-toolchain.cmake"
jobs=$(nproc)

# FFmpeg reduced to what the game plays: the kit's own movies (MPEG program stream, MPEG-1 video, MP2 sound), the
# usual files a player may put in their place (MPEG-1/2, MP4 with H.264 and AAC, AVI with MPEG-4 and MP3, WebM or
# Matroska with VP8 and Vorbis, Ogg Vorbis sound, WAV), and the few encoders and muxers the Windows test programs
# write their sample movies with (FFmpeg names the "mpeg" muxer mpeg1system).
ffmpeg_components=(
  --enable-demuxer=mpegps,mpegvideo,mov,matroska,avi,ogg,wav
  --enable-decoder=mpeg1video,mpeg2video,mpeg4,h264,vp8,mp2,mp3,aac,vorbis,pcm_s16le,pcm_u8
  --enable-parser=mpegvideo,mpegaudio,mpeg4video,h264,aac,vorbis,vp8
  --enable-encoder=mpeg1video,mpeg4,mp2,pcm_s16le
  --enable-muxer=mpeg1system,matroska
  --enable-protocol=file)

cmake_dep() {
  local source="$1" build="$2"
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DTOLVEN2_WINDOWS_PREFIX="$deps_prefix" -DCMAKE_INSTALL_PREFIX="$deps_prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1
}

build_deps_into() {
  local work="$1"
  local src="$work/src"
  mkdir -p "$src"
  for p in "${source_packages[@]}"; do
    echo "  unpacking $p"
    (cd "$src" && apt-get source -qq "$p" >/dev/null 2>&1) || return 1
  done
  # Each library's terms go into the package beside the program (tools/windows/package.sh).
  mkdir -p "$deps_prefix/share/licenses"
  for d in "$src"/*/; do
    [ -f "$d/debian/copyright" ] && cp "$d/debian/copyright" "$deps_prefix/share/licenses/$(basename "$d").txt"
  done
  export PKG_CONFIG_LIBDIR="$deps_prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
  # FFmpeg needs none of the others: it builds alongside them.
  build_ffmpeg "$src" "$work" &
  local ffmpeg=$!
  echo "  building SDL2, FreeType, SDL2_ttf, SDL2_mixer, SDL2_image; FFmpeg alongside"
  cmake_dep "$src"/libsdl2-2* "$work/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF || return 1
  cmake_dep "$src"/freetype-2* "$work/b-freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  cmake_dep "$src"/libsdl2-ttf-2* "$work/b-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF || return 1
  cmake_dep "$src"/libsdl2-mixer-2* "$work/b-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON || return 1
  cmake_dep "$src"/libsdl2-image-2* "$work/b-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_GIF=OFF || return 1
  wait "$ffmpeg" || return 1
}

build_ffmpeg() {
  local src="$1" work="$2"
  mkdir -p "$work/b-ffmpeg" && cd "$work/b-ffmpeg" &&
    "$(ls -d "$src"/ffmpeg-*/)configure" --prefix="$deps_prefix" --enable-cross-compile --target-os=mingw32 \
    --arch=x86_64 --cross-prefix="$host-" --cc="$host-gcc-posix" --cxx="$host-g++-posix" --pkg-config=pkg-config \
    --disable-shared --enable-static --disable-programs --disable-doc --disable-network --disable-autodetect \
    --enable-w32threads --disable-everything --disable-avdevice --disable-avfilter --disable-debug \
    "${ffmpeg_components[@]}" >"$work/b-ffmpeg.log" 2>&1 &&
    make -j"$jobs" >>"$work/b-ffmpeg.log" 2>&1 &&
    make install >>"$work/b-ffmpeg.log" 2>&1
}

# Builds the dependencies unless the cache already holds them; sets deps_prefix to the folder the game builds
# against. A failed build leaves no cache entry, only its logs under <cache>.partial/.
windows_deps() {
  enable_deb_src
  local key versions
  versions=$(for p in "${source_packages[@]}"; do echo "$p $(source_version "$p")"; done)
  key=$( (echo "$versions"; cat "$toolchain"; declare -f cmake_dep build_deps_into build_ffmpeg
    echo "$host ${source_packages[*]} ${ffmpeg_components[*]}") | sha256sum | cut -c1-16)
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/tolven2/windows-$key"
  deps_prefix="$cache/prefix"
  if [ -f "$cache/done" ]; then
    echo "Windows dependencies: cached in $cache"
    return 0
  fi
  echo "Windows dependencies: building into $cache (several minutes)"
  echo "$versions" | sed 's/^/  /'
  local started=$SECONDS
  rm -rf "$cache.partial" "$cache"
  mkdir -p "$cache.partial"
  deps_prefix="$cache.partial/prefix"
  if ! build_deps_into "$cache.partial"; then
    echo "Windows dependencies: the build failed; logs in $cache.partial/*.log" >&2
    return 1
  fi
  # The prefix is written into the libraries' pkg-config files; the finished cache keeps its final name.
  grep -rl "$cache.partial" "$deps_prefix/lib/pkgconfig" "$deps_prefix/lib/cmake" 2>/dev/null |
    xargs -r sed -i "s|$cache.partial|$cache|g"
  rm -rf "$cache.partial/src" "$cache.partial"/b-*/
  mv "$cache.partial" "$cache"
  deps_prefix="$cache/prefix"
  echo "$versions" >"$cache/done"
  echo "Windows dependencies: built in $((SECONDS - started)) s"
}
