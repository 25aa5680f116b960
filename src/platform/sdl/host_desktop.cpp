// The desktop's side of the window back end (Linux and Windows): a window the player may resize, in the display's
// own pixels, that goes full screen by itself; the browser's is os/host_web.cpp.
#include <cstdio>

#include "platform/sdl/sdl_shared.h"

Uint32 KitSdlWindowFlags() { return SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE; }

int KitSdlHostSetsMode(int windowed) { return 0; }

void KitSdlFollowHost() {}

void KitSdlSoundOpened() {}

void KitSdlSoundInUse(int inUse) {}

void KitSdlScreenshotSaved(const std::string &path) { std::fprintf(stderr, "screenshot %s\n", path.c_str()); }
