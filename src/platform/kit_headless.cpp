// The headless back end: no window and no audio device. Pictures are drawn by the shared drawing code through SDL's
// software renderer onto a 640 x 480 surface, so screenshots show what a player would see; time is a virtual clock,
// input is whatever the test or script set, and every call worth checking is written to the trace.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"

// WaitAnyInput cannot see the script's next press while it blocks (no frame runs), so it returns at once, as if
// the player had pressed the left button after this much time.
const int kInputWaitMs = 100;
const uint32_t kDefaultSeed = 1;

static int started = 0;
static SDL_Surface *screen = nullptr;
static std::vector<unsigned char> presentedPixels; // the last presented frame, in the screen's own format
static std::vector<unsigned char> rgbaPixels;      // the same as RGBA, made on request
static int rgbaStale = 1;                          // a frame was presented since rgbaPixels was made
static int audioOpen = 0;
static Mix_Chunk *oneShot = nullptr;

static int mouseX = 0, mouseY = 0, buttons = 0, escapeDown = 0;
static int windowClosed = 0;
static int windowed = 1, cursorVisible = 1;
static int pendingModeToggles = 0;
static long long framesPresented = 0, extraMs = 0;
static int soundsStarted = 0;
static int movieFrames = 0;
static FILE *traceFile = nullptr;
static std::string closeDuringKind; // HeadlessCloseWindowDuring: the kind of call and how many more to wait for
static int closeDuringCount = 0;

static void TraceWrite(const char *gamePath) { HeadlessTrace("write", gamePath); }
static int VirtualDateTime(KitDateTime *out);

int SetKitLogEnabled(int flag) { return 0; }
int SetWindowTitle(const char *caption) { return 0; }

int SetWindowedMode(int mode) {
  windowed = mode != 0 ? 1 : 0;
  HeadlessTrace("windowed", std::to_string(windowed));
  return 0;
}

int StartKit() {
  if (started) return 0;
  screen = SDL_CreateRGBSurfaceWithFormat(0, kitScreenWidth, kitScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (screen == nullptr) return -1;
  SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(screen);
  if (renderer == nullptr) {
    SDL_FreeSurface(screen);
    screen = nullptr;
    return -1;
  }
  KitAttachRenderer(renderer, screen);
  presentedPixels.assign(static_cast<size_t>(kitScreenWidth) * kitScreenHeight * 4, 0);
  rgbaPixels.assign(presentedPixels.size(), 0);
  rgbaStale = 1;
  KitOpenFont();
  // Sounds are really decoded, so a file that cannot be played is noticed; SDL's dummy driver stands in for the
  // audio device and nothing is heard.
  if (!audioOpen) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) audioOpen = 1;
    // Said as the window back end says it (SDL_AUDIODRIVER naming a driver that cannot open gets here).
    if (!audioOpen) std::fprintf(stderr, "no sound device: the game runs without sound\n");
  }
  kitWriteHook = TraceWrite;
  if (kitDateTimeHook == nullptr) kitDateTimeHook = VirtualDateTime; // unless a test fixed the date
  started = 1;
  return 0;
}

int EndKit() {
  if (!started) return 0;
  DeleteAllSounds(0);
  SDL_Renderer *renderer = KitRenderer();
  KitDetachRenderer();
  KitCloseFont();
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  screen = nullptr;
  started = 0;
  return 0;
}

int PumpMessages() { return windowClosed; }

int PresentFrame() {
  if (screen != nullptr) {
    SDL_RenderPresent(KitRenderer());
    const unsigned char *rows = static_cast<const unsigned char *>(screen->pixels);
    size_t rowBytes = static_cast<size_t>(kitScreenWidth) * 4;
    for (int y = 0; y < kitScreenHeight; y++) {
      std::memcpy(&presentedPixels[y * rowBytes], rows + static_cast<size_t>(y) * screen->pitch, rowBytes);
    }
  }
  framesPresented++;
  rgbaStale = 1;
  return 0;
}

int SetCursorVisible(int visible) {
  cursorVisible = visible != 0 ? 1 : 0;
  return 0;
}

int TakeWindowModeToggle() {
  if (pendingModeToggles == 0) return 0;
  pendingModeToggles--;
  return 1;
}

int GetMousePos(int *x, int *y) {
  *x = mouseX;
  *y = mouseY;
  return 0;
}

int GetMouseButtons() { return buttons; }
int IsKeyDown(int key) { return key == kitKeyEscape ? escapeDown : 0; }

// Closes the window now when this call is the one HeadlessCloseWindowDuring waits for; returns windowClosed.
static int ClosedDuring(const char *kind) {
  if (closeDuringCount > 0 && closeDuringKind == kind && --closeDuringCount == 0) {
    windowClosed = 1;
    HeadlessTrace("close", kind);
  }
  return windowClosed;
}

int WaitMs(int ms) {
  HeadlessTrace("wait", std::to_string(ms));
  if (ClosedDuring("wait")) return 0;
  if (ms > 0) extraMs += ms;
  return 0;
}

int WaitAnyInput() {
  HeadlessTrace("waitinput", "");
  if (ClosedDuring("waitinput")) return 0;
  extraMs += kInputWaitMs;
  return 1;
}

void SleepMs(int ms) {
  if (ms > 0) extraMs += ms;
}

// The movie is decoded to its end, as the window back end would show it, and the clock moves on by its length.
int PlayMovieFile(const char *path, int scale, int playType) {
  HeadlessTrace("movie", path);
  movieFrames = 0;
  if (ClosedDuring("movie")) return 0;
  KitMovie movie;
  if (KitMovieOpen(&movie, KitPath(path).c_str(), 0, 0) != 0) return 0;
  double lastFrame = -1.0, soundEnd = 0.0, seconds;
  int bytes, item;
  while ((item = KitMovieNext(&movie, &seconds, &bytes)) != kitMovieEnd) {
    if (item == kitMovieVideo) {
      movieFrames++;
      if (seconds > lastFrame) lastFrame = seconds;
    } else {
      double end = seconds + bytes / (2.0 * movie.audioChannels * movie.audioRate);
      if (end > soundEnd) soundEnd = end;
    }
  }
  double length = lastFrame >= 0.0 ? lastFrame + movie.frameSeconds : 0.0;
  if (soundEnd > length) length = soundEnd;
  KitMovieClose(&movie);
  extraMs += static_cast<long long>(length * 1000.0 + 0.5);
  return 0;
}

int LoadSound(const char *path, int buffers, int unused) {
  if (!audioOpen) return -1;
  return KitSoundLoad(KitPath(path).c_str());
}

int PlaySound(int handle, int mode, int fromStart) {
  if (KitSoundChunk(handle) == nullptr) return -1;
  HeadlessTrace("music", std::to_string(handle));
  return 0;
}

int StopSound(int handle) {
  if (KitSoundChunk(handle) == nullptr) return -1;
  HeadlessTrace("stop", std::to_string(handle));
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  Mix_Chunk *chunk = KitSoundChunk(handle);
  if (chunk == nullptr) return -1;
  Mix_VolumeChunk(chunk, KitVolumeToMix(volume));
  HeadlessTrace("volume", std::to_string(volume) + " " + std::to_string(handle));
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
  oneShot = KitLoadChunk(KitPath(path).c_str());
  if (oneShot == nullptr) return -1;
  soundsStarted++;
  HeadlessTrace("sound", path);
  return 0;
}

void HeadlessSetMouse(int x, int y) {
  mouseX = x;
  mouseY = y;
}
void HeadlessSetButtons(int bits) { buttons = bits & 3; }
void HeadlessSetKey(int key, int down) {
  if (key == kitKeyEscape) escapeDown = down != 0 ? 1 : 0;
}
void HeadlessCloseWindow() { windowClosed = 1; }
void HeadlessCloseWindowDuring(const char *kind, int n) {
  closeDuringKind = kind;
  closeDuringCount = n;
}
void HeadlessPressWindowModeToggle() { pendingModeToggles++; }
void HeadlessSetSeed(uint32_t seed) { KitSeedRandom(seed); }
void HeadlessScriptRandom(const int *values, int count) { KitScriptRandom(values, count); }
void HeadlessSetTrace(FILE *file) { traceFile = file; }

void HeadlessTrace(const char *event, const std::string &args) {
  if (traceFile == nullptr) return;
  if (args.empty()) {
    std::fprintf(traceFile, "%lld %s\n", framesPresented, event);
  } else {
    std::fprintf(traceFile, "%lld %s %s\n", framesPresented, event, args.c_str());
  }
  std::fflush(traceFile);
}

long long HeadlessFrames() { return framesPresented; }
long long HeadlessClockMs() { return extraMs + framesPresented * 1000 / 60; }
int HeadlessSoundsStarted() { return soundsStarted; }
int HeadlessWindowed() { return windowed; }
int HeadlessCursorVisible() { return cursorVisible; }
int HeadlessMovieFrames() { return movieFrames; }

int HeadlessWriteScreenshot(const char *pngPath) {
  if (presentedPixels.empty()) return -1;
  SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormatFrom(presentedPixels.data(), kitScreenWidth, kitScreenHeight,
                                                          32, kitScreenWidth * 4, SDL_PIXELFORMAT_RGB888);
  if (frame == nullptr) return -1;
  int result = IMG_SavePNG(frame, pngPath) == 0 ? 0 : -1;
  SDL_FreeSurface(frame);
  return result;
}

const unsigned char *HeadlessFramePixels() {
  if (presentedPixels.empty()) {
    presentedPixels.assign(static_cast<size_t>(kitScreenWidth) * kitScreenHeight * 4, 0);
    rgbaPixels.assign(presentedPixels.size(), 0);
    rgbaStale = 1;
  }
  // Tests read pixel after pixel, so the conversion is made once per presented frame.
  if (rgbaStale) {
    SDL_ConvertPixels(kitScreenWidth, kitScreenHeight, SDL_PIXELFORMAT_RGB888, presentedPixels.data(),
                      kitScreenWidth * 4, SDL_PIXELFORMAT_RGBA32, rgbaPixels.data(), kitScreenWidth * 4);
    rgbaStale = 0;
  }
  return rgbaPixels.data();
}

static KitDateTime fixedDateTime;

// Local time follows the virtual clock from 09:00:00 on 3 February 2012, so that runs are the same whenever they
// are made (the save files and the screens that show them hold the date).
// The start is given in seconds since 1970 (UTC) and read back with the standard gmtime, which every system has.
static int VirtualDateTime(KitDateTime *out) {
  const std::time_t start = 1328259600; // 2012-02-03 09:00:00
  std::time_t now = start + static_cast<std::time_t>(HeadlessClockMs() / 1000);
  std::tm local = *std::gmtime(&now);
  *out =
      KitDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  return 0;
}

static int FixedDateTime(KitDateTime *out) {
  *out = fixedDateTime;
  return 0;
}

void HeadlessSetDateTime(int year, int month, int day, int hour, int minute, int second) {
  fixedDateTime = KitDateTime{year, month, day, hour, minute, second};
  kitDateTimeHook = FixedDateTime;
}

void HeadlessReset() {
  kitDateTimeHook = nullptr;
  EndKit();
  presentedPixels.assign(presentedPixels.size(), 0);
  rgbaStale = 1;
  mouseX = mouseY = buttons = escapeDown = 0;
  windowClosed = 0;
  closeDuringKind.clear();
  closeDuringCount = 0;
  windowed = 1;
  cursorVisible = 1;
  pendingModeToggles = 0;
  framesPresented = extraMs = 0;
  soundsStarted = 0;
  movieFrames = 0;
  traceFile = nullptr;
  SetKeyColour(255, 0, 255);
  SetBlend(0, 0);
  KitSeedRandom(kDefaultSeed);
  KitScriptRandom(nullptr, 0);
}
