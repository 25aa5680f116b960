// Movies in the browser: FFmpeg is linked into the program (there are no shared libraries to load), so the table
// simply holds its functions.
#include "platform/common/ffmpeg_functions.h"

bool KitLoadFfmpeg(KitFfmpeg *ff) {
#define KIT_FFMPEG_LINKED(library, name) ff->name = &::name;
  KIT_FFMPEG_FUNCTIONS(KIT_FFMPEG_LINKED)
#undef KIT_FFMPEG_LINKED
  return true;
}
