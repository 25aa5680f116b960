// The window back end: an SDL2 window with a 640 x 480 logical screen, drawn by the shared drawing code.
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

// Runs the game in an SDL2 window. StartKit creates the window and a renderer with a 640 x 480
// logical size, and hands the renderer to the shared drawing code; PresentFrame shows what that
// code drew. Mouse and Escape are read from SDL's current state. PumpMessages and WaitMs drain the
// event queue through HandleEvent, which records a close and Alt+Enter presses for PumpMessages
// and TakeWindowModeToggle. Sounds use SDL_mixer only when StartKit opened audio. EndKit undoes
// StartKit and shuts SDL down.
static SDL_Window *window = nullptr;
static std::string caption = "";
// Kept while no window exists, so StartKit opens in the mode last asked for.
static int windowedWanted = 1;
static int started = 0;
static int windowClosed = 0;
// Counted by HandleEvent; each TakeWindowModeToggle call takes one.
static int pendingModeToggles = 0;
static int audioOpen = 0;
// The chunk of the last PlaySoundFileOnce, freed when the next call starts or by DeleteAllSounds.
static Mix_Chunk *oneShot = nullptr;

int SetKitLogEnabled(int flag) { return 0; }

int SetWindowTitle(const char *text) {
  char utf8[512];
  // Game text is Shift JIS, while SDL titles are UTF-8.
  KitShiftJisToUtf8(text, utf8, sizeof utf8);
  caption = utf8;
  if (window != nullptr) SDL_SetWindowTitle(window, caption.c_str());
  return 0;
}

int SetWindowedMode(int windowed) {
  windowedWanted = windowed != 0 ? 1 : 0;
  if (window == nullptr) return 0;
  if (windowedWanted) {
    SDL_SetWindowFullscreen(window, 0);
    // Leaving fullscreen brings the window back to the logical size, scale 1.
    SDL_SetWindowSize(window, kitScreenWidth, kitScreenHeight);
  } else {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  return 0;
}

int StartKit() {
  if (started) return 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  Uint32 flags = windowedWanted ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kitScreenWidth,
                            kitScreenHeight, flags);
  if (window == nullptr) return -1;
  SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Falls back to any renderer when none offers vsync.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    window = nullptr;
    return -1;
  }
  SDL_RenderSetLogicalSize(renderer, kitScreenWidth, kitScreenHeight);
  // Whole-number scaling only: a 1920 x 1080 desktop shows the screen at 2x, 1280 x 960, with
  // borders.
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  KitAttachRenderer(renderer, nullptr);
  KitOpenFont();
  // Seeded from the performance counter, so random sequences differ from run to run.
  KitSeedRandom(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
  // Without audio StartKit still succeeds; loading and one-shot sounds then return -1.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) audioOpen = 1;
  started = 1;
  return 0;
}

int EndKit() {
  if (!started) return 0;
  DeleteAllSounds(0);
  if (audioOpen) Mix_CloseAudio();
  audioOpen = 0;
  SDL_Renderer *renderer = KitRenderer();
  KitDetachRenderer();
  KitCloseFont();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  window = nullptr;
  SDL_Quit();
  started = 0;
  return 0;
}

static void HandleEvent(const SDL_Event &event) {
  if (event.type == SDL_QUIT) windowClosed = 1;
  // Repeats are skipped, so holding Alt+Enter counts once; KMOD_ALT matches either Alt key.
  if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_RETURN &&
      (event.key.keysym.mod & KMOD_ALT)) {
    pendingModeToggles++;
  }
}

int PumpMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  return windowClosed;
}

int PresentFrame() {
  SDL_RenderPresent(KitRenderer());
  return 0;
}

int SetCursorVisible(int visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

int TakeWindowModeToggle() {
  if (pendingModeToggles == 0) return 0;
  pendingModeToggles--;
  return 1;
}

int GetMousePos(int *x, int *y) {
  int windowX = 0, windowY = 0;
  SDL_GetMouseState(&windowX, &windowY);
  float logicalX = 0.0f, logicalY = 0.0f;
  // Undoes the scaling and borders; the casts then truncate toward zero.
  SDL_RenderWindowToLogical(KitRenderer(), windowX, windowY, &logicalX, &logicalY);
  *x = static_cast<int>(logicalX);
  *y = static_cast<int>(logicalY);
  return 0;
}

int GetMouseButtons() {
  Uint32 state = SDL_GetMouseState(nullptr, nullptr);
  return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

int IsKeyDown(int key) {
  if (key != kitKeyEscape) return 0;
  return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}

int WaitMs(int ms) {
  // Negative waits count as zero; a close handled during the wait ends it early.
  Uint64 end = SDL_GetTicks64() + (ms > 0 ? ms : 0);
  for (;;) {
    Uint64 now = SDL_GetTicks64();
    if (now >= end || windowClosed) return 0;
    SDL_Event event;
    // Sleeps until an event or the deadline, then the loop checks the deadline again.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) HandleEvent(event);
  }
}

int WaitAnyInput() { return 0; }

void SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

int PlayMovieFile(const char *path, int scale, int playType) { return 0; }

int LoadSound(const char *path, int buffers, int unused) {
  if (!audioOpen) return -1;
  return KitSoundLoad(KitPath(path).c_str());
}

int PlaySound(int handle, int mode, int fromStart) {
  Mix_Chunk *chunk = KitSoundChunk(handle);
  if (chunk == nullptr) return -1;
  // Mode 3 loops forever; any other mode plays once, on the first free channel.
  Mix_PlayChannel(-1, chunk, mode == 3 ? -1 : 0);
  return 0;
}

int StopSound(int handle) {
  Mix_Chunk *chunk = KitSoundChunk(handle);
  if (chunk == nullptr) return -1;
  // With -1, Mix_AllocateChannels reports the channel count without changing it; every channel
  // playing this chunk is halted.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); channel++) {
    if (Mix_GetChunk(channel) == chunk && Mix_Playing(channel)) Mix_HaltChannel(channel);
  }
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  Mix_Chunk *chunk = KitSoundChunk(handle);
  if (chunk == nullptr) return -1;
  Mix_VolumeChunk(chunk, KitVolumeToMix(volume));
  return 0;
}

int DeleteAllSounds(int flag) {
  KitSoundFreeAll();
  if (oneShot != nullptr) Mix_FreeChunk(oneShot);
  oneShot = nullptr;
  return 0;
}

int PlaySoundFileOnce(const char *path, int mode) {
  if (oneShot != nullptr) Mix_FreeChunk(oneShot);
  oneShot = nullptr;
  if (!audioOpen) return -1;
  oneShot = Mix_LoadWAV(KitPath(path).c_str());
  if (oneShot == nullptr) return -1;
  Mix_PlayChannel(-1, oneShot, 0);
  return 0;
}
