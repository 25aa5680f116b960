// The headless back end: no window and no audio device. Pictures are drawn by the shared drawing code through SDL's
// software renderer onto a 640 x 480 surface, so screenshots show what a player would see; time is a virtual clock,
// input is whatever the test or script set, and every call worth checking is written to the trace.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/common/input.h"
#include "platform/common/kit_common.h"
#include "platform/common/record.h"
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

static int mouseX = 0, mouseY = 0, buttons = 0, escapeDown = 0;
// Presses since the game last sampled them, as the window back end latches them from its event queue: a script
// may press and release within one frame. escapePressed stays set: waits and movies then end at once.
static int buttonsLatched = 0, escapeLatched = 0, escapePressed = 0;
static int windowClosed = 0;
static int windowed = 1, cursorVisible = 1;
static int pendingModeToggles = 0;
static long long framesPresented = 0, extraMs = 0;
static int soundsStarted = 0;
static int movieFrames = 0;
static FILE *traceFile = nullptr;
// HeadlessInputDuring: the kind of call, how many more to wait for, and what happens inside it.
static std::string duringKind, duringInput;
static int duringCount = 0;

static void TraceWrite(const char *gamePath) { HeadlessTrace("write", gamePath); }
static int VirtualDateTime(KitDateTime *out);

int SetKitLogEnabled(int flag) { return 0; }
int SetWindowTitle(const char *caption) { return 0; }

int SetWindowedMode(int mode) {
  windowed = mode != 0 ? 1 : 0;
  HeadlessTrace("windowed", std::to_string(windowed));
  return 0;
}

// Headless frames are always 640 x 480: the factor is only the window's.
int SetWindowScale(int factor) { return 0; }

// The text lines drawn this frame and the frame before: a line drawn now that was not drawn then has just appeared
// and is traced as "text LINE" in UTF-8. Blank lines are not.
static std::vector<std::string> textsNow, textsBefore;
static void NoteTextDrawn(const char *text);

int StartKit() {
  kitTextDrawn = NoteTextDrawn;
  textsNow.clear();
  textsBefore.clear();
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
  // Runs without a font draw no texts; the window back end refuses to start without one instead.
  static int fontMissingReported = 0;
  if (KitOpenFont() != 0 && !fontMissingReported) {
    std::fprintf(stderr, "no Japanese font found: texts are not shown (%s)\n", kitFontAdvice);
    fontMissingReported = 1;
  }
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
  KitRecordEnd();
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

static void NoteTextDrawn(const char *text) {
  if (text[std::strspn(text, " ")] == '\0') return;
  for (const std::string &seen : textsNow)
    if (seen == text) return;
  textsNow.emplace_back(text);
}

static void TraceNewTexts() {
  for (const std::string &text : textsNow) {
    if (traceFile == nullptr) break;
    int before = 0;
    for (const std::string &seen : textsBefore) before |= seen == text;
    if (before) continue;
    std::vector<char> utf8(text.size() * 3 + 4);
    KitShiftJisToUtf8(text.c_str(), utf8.data(), static_cast<int>(utf8.size()));
    HeadlessTrace("text", utf8.data());
  }
  textsBefore.swap(textsNow);
  textsNow.clear();
}

int PresentFrame() {
  TraceNewTexts();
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
  KitRecordWindowModeToggle();
  return 1;
}

// The script's mouse, unless a finger, the pad or a key moved the pointer since (the device translation).
int GetMousePos(int *x, int *y) {
  *x = mouseX;
  *y = mouseY;
  KitInputSample(HeadlessClockMs(), x, y);
  KitRecordFrameStart(*x, *y);
  return 0;
}

int GetMouseButtons() {
  int bits = buttons | buttonsLatched | KitInputTakeButtons();
  buttonsLatched = 0;
  KitRecordButtons(bits);
  return bits;
}

int IsKeyDown(int key) {
  if (key != kitKeyEscape) return 0;
  int down = escapeDown | escapeLatched;
  escapeLatched = 0;
  KitRecordEscape(down);
  return down;
}

// Applies the input HeadlessInputDuring set for this call when it is the one it waits for. Returns 1 when the
// call ends at once: the window is closed or Escape was pressed.
static int EndedDuring(const char *kind) {
  if (duringCount > 0 && duringKind == kind && --duringCount == 0) {
    HeadlessTrace(duringInput.c_str(), kind);
    if (duringInput == "close") windowClosed = 1;
    if (duringInput == "escape") escapeLatched = escapePressed = 1;
    if (duringInput == "left") buttonsLatched |= 1;
    if (duringInput == "right") buttonsLatched |= 2;
  }
  return windowClosed || escapePressed;
}

int WaitMs(int ms) {
  HeadlessTrace("wait", std::to_string(ms));
  if (EndedDuring("wait")) return 0;
  if (ms > 0) extraMs += ms;
  return 0;
}

// The press that answers the wait is spent on it, as in the window back end.
int WaitAnyInput() {
  HeadlessTrace("waitinput", "");
  if (EndedDuring("waitinput")) return 0;
  extraMs += kInputWaitMs;
  buttonsLatched = 0;
  return 1;
}

void SleepMs(int ms) {
  if (ms > 0) extraMs += ms;
}

// The movie is decoded to its end, as the window back end would show it, and the clock moves on by its length.
// A click given with HeadlessInputDuring comes at its start: a skippable movie then ends at once, and either way
// the click is the movie's own and gives none in the next frame.
int PlayMovieFile(const char *path, int scale, int playType) {
  HeadlessTrace("movie", path);
  movieFrames = 0;
  buttonsLatched |= KitInputTakeClicks();
  int ended = EndedDuring("movie") || (playType == kitMovieSkippable && buttonsLatched != 0);
  buttonsLatched = 0;
  if (ended) return 0;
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
  if (KitSoundMusic(handle) == nullptr) return -1;
  HeadlessTrace("music", std::to_string(handle));
  return 0;
}

int StopSound(int handle) {
  if (KitSoundMusic(handle) == nullptr) return -1;
  HeadlessTrace("stop", std::to_string(handle));
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  if (KitSoundMusic(handle) == nullptr) return -1;
  HeadlessTrace("volume", std::to_string(volume) + " " + std::to_string(handle));
  return 0;
}

int DeleteAllSounds(int flag) {
  KitSoundFreeAll();
  return 0;
}

int PlaySoundFileOnce(const char *path, int mode) {
  if (!audioOpen || KitEffectChunk(KitPath(path).c_str()) == nullptr) return -1;
  soundsStarted++;
  HeadlessTrace("sound", path);
  return 0;
}

void HeadlessSetMouse(int x, int y) {
  mouseX = x;
  mouseY = y;
  KitInputMouseMoved();
}
void HeadlessSetButtons(int bits) {
  buttonsLatched |= bits & ~buttons & 3;
  buttons = bits & 3;
}
void HeadlessSetKey(int key, int down) {
  if (key != kitKeyEscape) return;
  if (down && !escapeDown) escapeLatched = escapePressed = 1;
  escapeDown = down != 0 ? 1 : 0;
}
void HeadlessCloseWindow() { windowClosed = 1; }
void HeadlessInputDuring(const char *kind, int n, const char *input) {
  duringKind = kind;
  duringCount = n;
  duringInput = input;
}
void HeadlessCloseWindowDuring(const char *kind, int n) { HeadlessInputDuring(kind, n, "close"); }
void HeadlessPressWindowModeToggle() { pendingModeToggles++; }
void HeadlessSetSeed(uint32_t seed) { KitSeedRandom(seed); }
void HeadlessScriptRandom(const int *values, int count) { KitScriptRandom(values, count); }
void HeadlessSetTrace(FILE *file) { traceFile = file; }

std::vector<std::string> HeadlessShownTexts() {
  std::vector<std::string> lines;
  for (const std::string &text : textsBefore) {
    std::vector<char> utf8(text.size() * 3 + 4);
    KitShiftJisToUtf8(text.c_str(), utf8.data(), static_cast<int>(utf8.size()));
    lines.emplace_back(utf8.data());
  }
  return lines;
}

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
int HeadlessSoundDecodes() { return KitSoundDecodes(); }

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
  KitInputReset();
  buttonsLatched = escapeLatched = escapePressed = 0;
  windowClosed = 0;
  duringKind.clear();
  duringInput.clear();
  duringCount = 0;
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
