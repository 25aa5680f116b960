// Movies on Linux: FFmpeg's libraries are loaded when the first movie is opened, not when the program starts: with
// the hundred and more libraries they depend on they cost a tenth of a second of start-up (and their memory) in a
// program that may never play a movie. Each function the decoder calls is looked up once, by name, in its library.
#include <dlfcn.h>

#include "platform/common/ffmpeg_functions.h"

// The libraries by the names of the versions the kit was built against ("libavformat.so.59").
#define KIT_FFMPEG_LIBRARY(name, major) "lib" #name ".so." AV_STRINGIFY(major)

bool KitLoadFfmpeg(KitFfmpeg *ff) {
  void *avformat = dlopen(KIT_FFMPEG_LIBRARY(avformat, LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW);
  void *avcodec = dlopen(KIT_FFMPEG_LIBRARY(avcodec, LIBAVCODEC_VERSION_MAJOR), RTLD_NOW);
  void *avutil = dlopen(KIT_FFMPEG_LIBRARY(avutil, LIBAVUTIL_VERSION_MAJOR), RTLD_NOW);
  void *swresample = dlopen(KIT_FFMPEG_LIBRARY(swresample, LIBSWRESAMPLE_VERSION_MAJOR), RTLD_NOW);
  void *swscale = dlopen(KIT_FFMPEG_LIBRARY(swscale, LIBSWSCALE_VERSION_MAJOR), RTLD_NOW);
  bool found = true;
#define KIT_FFMPEG_LOOKUP(library, name)                                                                 \
  ff->name = library != nullptr ? reinterpret_cast<decltype(ff->name)>(dlsym(library, #name)) : nullptr; \
  found = found && ff->name != nullptr;
  KIT_FFMPEG_FUNCTIONS(KIT_FFMPEG_LOOKUP)
#undef KIT_FFMPEG_LOOKUP
  return found;
}
