// Movies on Windows: FFmpeg is linked into the program (a static build of only the formats the game plays), so
// the table points straight at its functions.
#include "platform/common/ffmpeg_functions.h"

bool KitLoadFfmpeg(KitFfmpeg *ff) {
#define KIT_FFMPEG_DIRECT(library, name) ff->name = &::name;
  KIT_FFMPEG_FUNCTIONS(KIT_FFMPEG_DIRECT)
#undef KIT_FFMPEG_DIRECT
  return true;
}
