// The browser's side of the window back end. The page (tools/web/shell.html) fits the picture to the screen: it
// sizes the canvas on the page and chooses how many pixels the canvas itself holds (Module.canvasStore, a whole
// multiple of 640 x 480 in the screen's own pixels). SDL's window is the canvas at exactly that many pixels, made
// without SDL's high-density mode, which would give the canvas more pixels than the surface SDL sends to it and
// leave the picture in its top-left corner; and not resizable, so SDL never sizes the canvas from the page itself.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl_shared.h"

Uint32 KitSdlWindowFlags() { return 0; }

// The game's own full-screen switch asks the page, which shows the whole page full screen and fits the picture.
int KitSdlHostSetsMode(int windowed) {
  emscripten_run_script(windowed ? "Module.setFullscreen(false)" : "Module.setFullscreen(true)");
  return 1;
}

static int PageHidden() { return emscripten_run_script_int("document.hidden ? 1 : 0"); }

void KitSdlFollowHost() {
  if (window == nullptr) return;
  int wantedWidth = emscripten_run_script_int("Module.canvasStore ? Module.canvasStore[0] : 0");
  int wantedHeight = emscripten_run_script_int("Module.canvasStore ? Module.canvasStore[1] : 0");
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (wantedWidth > 0 && wantedHeight > 0 && (wantedWidth != width || wantedHeight != height))
    SDL_SetWindowSize(window, wantedWidth, wantedHeight);
  if (audioOpen) KitSdlSoundInUse(Mix_Playing(-1) > 0 || Mix_PlayingMusic());
  if (!PageHidden()) return;
  // Hidden: the sound stops where it is and the game waits, so music and a movie go on from there when the page
  // is shown again; the movie's clock leaves the pause out.
  Uint64 begun = SDL_GetPerformanceCounter();
  emscripten_run_script("Module.pauseSound(true)");
  while (PageHidden()) emscripten_sleep(200);
  emscripten_run_script("Module.pauseSound(false)");
  pausedTicks += SDL_GetPerformanceCounter() - begun;
  nextFrameTicks = 0;
}

void KitSdlSoundOpened() { emscripten_run_script("if (Module.applySound) Module.applySound()"); }

// Told to the page only when it changes: the page's script runs once per change, not once per frame.
static int soundInUse = -1;

void KitSdlSoundInUse(int inUse) {
  if (inUse == soundInUse) return;
  soundInUse = inUse;
  emscripten_run_script(inUse ? "if (Module.soundInUse) Module.soundInUse(true)"
                              : "if (Module.soundInUse) Module.soundInUse(false)");
}

// The page hands the file to the browser as a download; the game's memory does not keep it.
void KitSdlScreenshotSaved(const std::string &path) {
  emscripten_run_script(("Module.offerFile('" + path + "')").c_str());
  std::remove(path.c_str());
}
