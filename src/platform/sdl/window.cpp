// The window back end's window, input and pacing: an SDL2 window showing the 640 x 480 screen, windowed (opened
// at a whole multiple of it and resizable) or on the whole desktop, always scaled by the largest whole factor that
// fits and centred on black. Sound (sdl/sound.cpp) and movies (sdl/movie.cpp) are the back end's other services.
//
// Drawing goes through the shared drawing code. With a graphics card the renderer draws straight into the window
// with a logical size of 640 x 480; without one (a machine with no OpenGL, SDL's dummy driver in tests) the frame
// is drawn by the software renderer onto a 640 x 480 surface, exactly as in the headless back end, and copied to
// the window when it is presented.
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/common/input.h"
#include "platform/common/kit_common.h"
#include "platform/common/record.h"
#include "platform/kit.h"
#include "platform/kit_sdl.h"
#include "platform/sdl/sdl_shared.h"

const double kFrameSeconds = 1.0 / 60.0;
// Room left for the window manager's frame (title bar and edges) when the window's factor is chosen: its real size
// is known only once the window is shown.
const int kWindowFrameWidth = 16;
const int kWindowFrameHeight = 48;

SDL_Window *window = nullptr;
SDL_Renderer *renderer = nullptr;
SDL_Surface *softwareScreen = nullptr;     // only without a graphics card
static SDL_Surface *lastSurface = nullptr; // the window surface the border was last painted on, and its size
static int lastSurfaceWidth = 0, lastSurfaceHeight = 0;
// The picture last sent to that surface, with the drawn pointer's place (-1 when none is drawn): an unchanged
// frame (a still screen) is not sent again.
static std::vector<unsigned char> shownPicture;
static int shownPointer = -1;
static int shownSign = 0; // whether the screenshot's sign went over it
static std::string caption;
static int windowedWanted = 1;
static int windowScaleWanted = 0; // the player's factor (--window-scale), 0 for the desktop's largest that fits
static int windowFactor = 1;      // the factor the window opens at, and returns to from full screen
int started = 0;
int windowClosed = 0;
static int pendingModeToggles = 0;
static int screenshotWanted = 0;
// Until when the sign that a screenshot was saved stays on the screen (SDL ticks; 0 when it is not shown).
const Uint64 kScreenshotSignMs = 1500;
static Uint64 screenshotSignUntil = 0;
static int inputPressed = 0; // bits of the last press seen while waiting for input
static int cursorShown = 1;  // as the game last set it: the drawn pointer is never shown while it hides the cursor
static int pointerX = 0, pointerY = 0; // the pointer as the game last read it
// Presses latched from the event queue since the game last sampled them (bit 0 left, bit 1 right), so that a
// click whose press and release both fall between two frames still reads as down once.
int buttonsLatched = 0;
// The buttons held (SDL_BUTTON masks): pressed and not let go, by the events. A release can be lost (let go
// outside the window or the page, a context menu, a system gesture, or a release reported for another button), so a
// pointer that reports a button up ends that button's press too.
static Uint32 buttonsHeld = 0;
static int escapeLatched = 0;
// Escape asks the game to quit: from its press on, waits and movies end at once, so the quit comes within a frame.
int escapePressed = 0;
Uint64 nextFrameTicks = 0;
Uint64 pausedTicks = 0;

// Where the 640 x 480 picture sits in the window, in the window's pixels.
struct Placement {
  int x, y, width, height;
  int whole; // the whole scale factor, or 0 when the window is smaller than the picture and it is scaled down
};

static Placement CurrentPlacement() {
  int outputWidth = kitScreenWidth, outputHeight = kitScreenHeight;
  SDL_GetWindowSizeInPixels(window, &outputWidth, &outputHeight);
  Placement place;
  int factor = outputWidth / kitScreenWidth < outputHeight / kitScreenHeight ? outputWidth / kitScreenWidth
                                                                             : outputHeight / kitScreenHeight;
  place.whole = factor;
  if (factor >= 1) {
    place.width = kitScreenWidth * factor;
    place.height = kitScreenHeight * factor;
  } else if (outputWidth * kitScreenHeight < outputHeight * kitScreenWidth) {
    place.width = outputWidth;
    place.height = outputWidth * kitScreenHeight / kitScreenWidth;
  } else {
    place.height = outputHeight;
    place.width = outputHeight * kitScreenWidth / kitScreenHeight;
  }
  place.x = (outputWidth - place.width) / 2;
  place.y = (outputHeight - place.height) / 2;
  return place;
}

// Nearest-neighbour at a whole factor; smooth only when the window is too small for the picture at all.
static void ApplyScaling() {
  Placement place = CurrentPlacement();
  if (softwareScreen == nullptr) {
    SDL_RenderSetIntegerScale(renderer, place.whole >= 1 ? SDL_TRUE : SDL_FALSE);
    SDL_RenderSetLogicalSize(renderer, kitScreenWidth, kitScreenHeight);
  }
}

int SetKitLogEnabled(int flag) { return 0; }

int SetWindowTitle(const char *text) {
  char utf8[512];
  KitShiftJisToUtf8(text, utf8, sizeof utf8);
  caption = utf8;
  if (window != nullptr) SDL_SetWindowTitle(window, caption.c_str());
  return 0;
}

int SetWindowScale(int factor) {
  windowScaleWanted = factor > 0 ? factor : 0;
  return 0;
}

int KitSdlWindowFactor(int usableWidth, int usableHeight) {
  int byWidth = (usableWidth - kWindowFrameWidth) / kitScreenWidth;
  int byHeight = (usableHeight - kWindowFrameHeight) / kitScreenHeight;
  int factor = byWidth < byHeight ? byWidth : byHeight;
  return factor > 1 ? factor : 1;
}

void KitSdlWindowPlace(int usableX, int usableY, int usableWidth, int usableHeight, int width, int height,
                       int cascade, int *x, int *y) {
  // The frame as the factor reserves it: the edges share its width, the title bar takes the rest of its height.
  const int edge = kWindowFrameWidth / 2, titleBar = kWindowFrameHeight - edge;
  int outerWidth = width + kWindowFrameWidth, outerHeight = height + kWindowFrameHeight;
  int step = cascade * kWindowFrameHeight;
  int left = usableX + (usableWidth - outerWidth) / 2 + step;
  int top = usableY + (usableHeight - outerHeight) / 2 + step;
  // Inside the usable area where it fits; a window larger than the area keeps its title bar on the screen.
  if (left > usableX + usableWidth - outerWidth) left = usableX + usableWidth - outerWidth;
  if (top > usableY + usableHeight - outerHeight) top = usableY + usableHeight - outerHeight;
  if (left < usableX) left = usableX;
  if (top < usableY) top = usableY;
  *x = left + edge;
  *y = top + titleBar;
}

// The usable area (without taskbars and docks) of the display the window is on, or of the first one.
static int UsableArea(SDL_Rect *usable) {
  int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  return SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, usable);
}

// The player's factor, or the largest whole one for the usable area.
static int ChooseWindowFactor() {
  if (windowScaleWanted > 0) return windowScaleWanted;
  SDL_Rect usable;
  if (UsableArea(&usable) != 0) return 1;
  return KitSdlWindowFactor(usable.w, usable.h);
}

// Where the window at its factor opens: centred in the usable area, so that no taskbar covers it, and moved on by
// this copy's place among copies running beside each other.
static void WindowPosition(int *x, int *y) {
  SDL_Rect usable;
  *x = *y = SDL_WINDOWPOS_CENTERED;
  if (UsableArea(&usable) != 0) return;
  KitSdlWindowPlace(usable.x, usable.y, usable.w, usable.h, kitScreenWidth * windowFactor,
                    kitScreenHeight * windowFactor, kitWindowCascade, x, y);
}

int SetWindowedMode(int windowed) {
  windowedWanted = windowed != 0 ? 1 : 0;
  if (window == nullptr || KitSdlHostSetsMode(windowedWanted)) return 0;
  if (windowedWanted) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, kitScreenWidth * windowFactor, kitScreenHeight * windowFactor);
    int x, y;
    WindowPosition(&x, &y);
    SDL_SetWindowPosition(window, x, y);
  } else {
    // The window first covers the desktop by itself: without a window manager (a bare X server such as Xvfb) the
    // full-screen request below changes nothing on the screen, while SDL already takes the desktop's size.
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, desktop.x, desktop.y);
      SDL_SetWindowSize(window, desktop.w, desktop.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  ApplyScaling();
  return 0;
}

// An OpenGL that draws on the processor (Mesa's llvmpipe or softpipe, as on a virtual display) costs several times
// what the plain software path does for the same picture, so the kit takes the software path there.
static int IsSoftwareOpenGl() {
  typedef const unsigned char *(*GetString)(unsigned int name);
  GetString getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return 0;
  const unsigned char *name = getString(0x1F01); // GL_RENDERER
  if (name == nullptr) return 0;
  const char *text = reinterpret_cast<const char *>(name);
  return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
         std::strstr(text, "Software Rasterizer") != nullptr || std::strstr(text, "swrast") != nullptr;
}

int StartKit() {
  if (started) return 0;
  // Without a font the game would show pictures with no word on them: the player is told how to get one instead.
  if (KitOpenFont() != 0) {
    ShowErrorMessage(kitErrorNoFont, "", 0);
    return -1;
  }
  // Only what the game uses: other subsystems (haptics, sensors) cost start-up time. Touch is read as fingers, so
  // SDL's own mouse events made from touches are switched off: a tap would otherwise click twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  // Game controllers plugged in now or later arrive as device events; without the subsystem the game still runs.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Always made as a window; a full screen asked for beforehand is applied below, the same way as at run time.
  // The player may resize it, down to the picture's own size: the picture then keeps the largest whole factor
  // that fits, centred on black.
  windowFactor = ChooseWindowFactor();
  int x, y;
  WindowPosition(&x, &y);
  window = SDL_CreateWindow(caption.c_str(), x, y, kitScreenWidth * windowFactor, kitScreenHeight * windowFactor,
                            KitSdlWindowFlags());
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return -1;
  }
  SDL_SetWindowMinimumSize(window, kitScreenWidth, kitScreenHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (KitHasGraphicsDevice()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  SDL_RendererInfo info;
  if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
      ((info.flags & SDL_RENDERER_SOFTWARE) || IsSoftwareOpenGl())) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer == nullptr) {
    // The window's own pixels are then shown without OpenGL (shared memory under X11).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    softwareScreen = SDL_CreateRGBSurfaceWithFormat(0, kitScreenWidth, kitScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (softwareScreen != nullptr) renderer = SDL_CreateSoftwareRenderer(softwareScreen);
  }
  if (renderer == nullptr) {
    if (softwareScreen != nullptr) SDL_FreeSurface(softwareScreen);
    softwareScreen = nullptr;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return -1;
  }
  if (!windowedWanted) SetWindowedMode(0);
  ApplyScaling();
  KitAttachRenderer(renderer, softwareScreen);
  KitSeedRandom(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
  KitSdlStartSound();
  windowClosed = 0;
  screenshotSignUntil = 0;
  buttonsLatched = escapeLatched = escapePressed = 0;
  buttonsHeld = 0;
  KitInputReset();
  nextFrameTicks = 0;
  started = 1;
  return 0;
}

int EndKit() {
  KitRecordEnd();
  if (!started) return 0;
  KitSdlEndSound();
  KitDetachRenderer();
  KitCloseFont();
  SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  if (softwareScreen != nullptr) SDL_FreeSurface(softwareScreen);
  softwareScreen = nullptr;
  SDL_DestroyWindow(window);
  window = nullptr;
  lastSurface = nullptr;
  shownPicture.clear();
  SDL_Quit();
  started = 0;
  return 0;
}

// A point in the window's own coordinates to the 640 x 480 picture's pixels, also in full screen where the picture
// is scaled and centred; outside the picture the numbers run past its edges (-1 just left of it).
static void WindowToPicture(int pointX, int pointY, int *x, int *y) {
  int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  Placement place = CurrentPlacement();
  long long pixelX = static_cast<long long>(pointX) * pixelWidth / (windowWidth > 0 ? windowWidth : 1);
  long long pixelY = static_cast<long long>(pointY) * pixelHeight / (windowHeight > 0 ? windowHeight : 1);
  long long offsetX = pixelX - place.x, offsetY = pixelY - place.y;
  auto floorDiv = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  *x = static_cast<int>(floorDiv(offsetX * kitScreenWidth, place.width));
  *y = static_cast<int>(floorDiv(offsetY * kitScreenHeight, place.height));
}

// A finger's place (SDL gives it as a fraction of the window) in the picture's pixels.
static void FingerToPicture(const SDL_TouchFingerEvent &finger, int *x, int *y) {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  WindowToPicture(static_cast<int>(finger.x * windowWidth), static_cast<int>(finger.y * windowHeight), x, y);
}

// An arrow key's direction (kitJump*), or -1.
static int ArrowDirection(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return kitJumpUp;
    case SDLK_DOWN: return kitJumpDown;
    case SDLK_LEFT: return kitJumpLeft;
    case SDLK_RIGHT: return kitJumpRight;
    default: return -1;
  }
}

// A d-pad button's direction (kitJump*), or -1.
static int DpadDirection(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kitJumpUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kitJumpDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kitJumpLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kitJumpRight;
    default: return -1;
  }
}

// The pointer keys: arrows jump like the d-pad (and glide while held), Tab and Shift+Tab go through the places in
// reading order, Return and Space click left, Backspace right.
static void PointerKey(const SDL_Keysym &key) {
  KitInputHand(kitHandKeys);
  if (ArrowDirection(key.sym) >= 0) {
    KitInputDirection(ArrowDirection(key.sym), 1, static_cast<long long>(SDL_GetTicks64()));
    return;
  }
  switch (key.sym) {
    case SDLK_TAB: KitInputJump((key.mod & KMOD_SHIFT) ? kitJumpPrevious : kitJumpNext); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!(key.mod & KMOD_ALT)) KitInputClick(1);
      break;
    case SDLK_SPACE: KitInputClick(1); break;
    case SDLK_BACKSPACE: KitInputClick(2); break;
    default: break;
  }
}

// A game controller's buttons: A (south) clicks left, B (east) right, Back is Escape, the d-pad jumps (and glides
// while held).
static void PadButton(int button) {
  KitInputHand(kitHandPad);
  if (DpadDirection(button) >= 0) {
    KitInputDirection(DpadDirection(button), 1, static_cast<long long>(SDL_GetTicks64()));
    return;
  }
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: KitInputClick(1); break;
    case SDL_CONTROLLER_BUTTON_B: KitInputClick(2); break;
    case SDL_CONTROLLER_BUTTON_BACK: escapeLatched = escapePressed = 1; break;
    default: break;
  }
}

void KitSdlHandleEvent(const SDL_Event &event) {
  int x, y;
  switch (event.type) {
    case SDL_QUIT: windowClosed = 1; break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      // A screenshot taken during a wait for input leaves the wait waiting.
      if (event.key.keysym.sym != SDLK_F12) inputPressed |= 8;
      if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
          (event.key.keysym.mod & KMOD_ALT)) {
        pendingModeToggles++;
      }
      if (event.key.keysym.sym == SDLK_F12) screenshotWanted = 1;
      if (event.key.keysym.sym == SDLK_ESCAPE) escapeLatched = escapePressed = 1;
      PointerKey(event.key.keysym);
      break;
    case SDL_KEYUP:
      if (ArrowDirection(event.key.keysym.sym) >= 0)
        KitInputDirection(ArrowDirection(event.key.keysym.sym), 0, static_cast<long long>(SDL_GetTicks64()));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      KitInputMouseMoved();
      buttonsHeld &= event.motion.state; // what the pointer holds as it moves
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      KitInputMouseMoved();
      inputPressed |= event.button.button == SDL_BUTTON_LEFT ? 1 : event.button.button == SDL_BUTTON_RIGHT ? 2 : 4;
      if (event.button.button == SDL_BUTTON_LEFT) buttonsLatched |= 1;
      if (event.button.button == SDL_BUTTON_RIGHT) buttonsLatched |= 2;
      buttonsHeld |= SDL_BUTTON(event.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) buttonsHeld &= ~SDL_BUTTON(event.button.button);
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!event.adevice.iscapture && event.adevice.which != 0) KitSdlSoundDeviceLost();
      break;
    case SDL_FINGERDOWN:
      inputPressed |= 1;
      FingerToPicture(event.tfinger, &x, &y);
      KitInputFingerDown(event.tfinger.fingerId, x, y, SDL_GetTicks64());
      break;
    case SDL_FINGERMOTION:
      FingerToPicture(event.tfinger, &x, &y);
      KitInputFingerMotion(event.tfinger.fingerId, x, y);
      break;
    case SDL_FINGERUP: KitInputFingerUp(event.tfinger.fingerId); break;
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController *pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
      if (pad != nullptr) SDL_GameControllerClose(pad);
      KitInputStick(0, 0);
      KitInputStick(1, 0);
      for (int direction = kitJumpUp; direction <= kitJumpRight; direction++) KitInputDirection(direction, 0, 0);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      inputPressed |= 16;
      PadButton(event.cbutton.button);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (DpadDirection(event.cbutton.button) >= 0)
        KitInputDirection(DpadDirection(event.cbutton.button), 0, static_cast<long long>(SDL_GetTicks64()));
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (std::abs(event.caxis.value) > kitStickDeadZone) KitInputHand(kitHandPad);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) KitInputStick(0, event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) KitInputStick(1, event.caxis.value);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplyScaling();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) lastSurface = nullptr; // the border is sent again
      break;
    default: break;
  }
}

int PumpMessages() {
  KitSdlFollowHost();
  SDL_Event event;
  while (SDL_PollEvent(&event)) KitSdlHandleEvent(event);
  return windowClosed;
}

// Samples the picture at its place in a larger or smaller image (nearest pixel) into 640 x 480 RGBA bytes.
static void SamplePicture(const unsigned char *image, int pitch, int left, int top, int width, int height,
                          unsigned char *rgba) {
  for (int y = 0; y < kitScreenHeight; y++) {
    const unsigned char *row = image + static_cast<size_t>(top + y * height / kitScreenHeight) * pitch;
    for (int x = 0; x < kitScreenWidth; x++) {
      std::memcpy(rgba + (y * kitScreenWidth + x) * 4, row + (left + x * width / kitScreenWidth) * 4, 4);
    }
  }
}

// The picture as the player sees it, at 640 x 480, as RGBA bytes. window: read the window's own pixels (after
// the software screen was copied there) rather than the drawing.
static int ReadFrame(unsigned char *rgba, int fromWindow) {
  if (softwareScreen != nullptr) {
    SDL_RenderFlush(renderer);
    SDL_Surface *source = softwareScreen;
    Placement place{0, 0, kitScreenWidth, kitScreenHeight, 1};
    if (fromWindow) {
      source = SDL_GetWindowSurface(window);
      if (source == nullptr) return -1;
      place = CurrentPlacement();
    }
    size_t bytes = static_cast<size_t>(source->w) * source->h * 4;
    unsigned char *converted = static_cast<unsigned char *>(SDL_malloc(bytes));
    if (converted == nullptr) return -1;
    int result = SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                                   SDL_PIXELFORMAT_RGBA32, converted, source->w * 4);
    if (result == 0) SamplePicture(converted, source->w * 4, place.x, place.y, place.width, place.height, rgba);
    SDL_free(converted);
    return result;
  }
  // The back buffer holds the picture at the window's scale, inside the renderer's viewport.
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  int width = static_cast<int>(kitScreenWidth * scaleX), height = static_cast<int>(kitScreenHeight * scaleY);
  if (width <= 0 || height <= 0) return -1;
  unsigned char *full = static_cast<unsigned char *>(SDL_malloc(static_cast<size_t>(width) * height * 4));
  if (full == nullptr) return -1;
  int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, full, width * 4);
  if (result == 0) SamplePicture(full, width * 4, 0, 0, width, height, rgba);
  SDL_free(full);
  return result;
}

// The picture last sent to the window (without the drawn pointer or the screenshot's sign), as RGBA bytes: only the
// software screen keeps it; a graphics card's back buffer holds nothing once it has been shown.
static int ReadShownPicture(unsigned char *rgba) {
  if (softwareScreen == nullptr ||
      shownPicture.size() != static_cast<size_t>(softwareScreen->pitch) * kitScreenHeight)
    return -1;
  return SDL_ConvertPixels(kitScreenWidth, kitScreenHeight, softwareScreen->format->format, shownPicture.data(),
                           softwareScreen->pitch, SDL_PIXELFORMAT_RGBA32, rgba, kitScreenWidth * 4);
}

// F12: the frame into screenshots/ beside the saves, under the date and time. shown: the frame already on the
// screen (during a wait), else the frame about to be shown.
static void SaveScreenshot(int shown) {
  std::string folder = KitScreenshotFolder();
  if (folder.empty()) return;
  unsigned char *rgba = static_cast<unsigned char *>(SDL_malloc(kitScreenWidth * kitScreenHeight * 4));
  if (rgba == nullptr) return;
  if ((shown ? ReadShownPicture(rgba) : ReadFrame(rgba, 0)) == 0) {
    std::error_code error;
    std::filesystem::create_directory(std::filesystem::u8path(folder), error); // UTF-8 on every system
    char name[64];
    std::tm local{};
    KitLocalTime(std::time(nullptr), &local);
    std::strftime(name, sizeof name, "/%Y%m%d-%H%M%S", &local);
    std::string stem = folder + name, path = stem + ".png";
    for (int n = 2; std::filesystem::exists(std::filesystem::u8path(path), error); n++)
      path = stem + "-" + std::to_string(n) + ".png";
    SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormatFrom(rgba, kitScreenWidth, kitScreenHeight, 32,
                                                            kitScreenWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (frame != nullptr && IMG_SavePNG(frame, path.c_str()) == 0) {
      KitSdlScreenshotSaved(path);
      screenshotSignUntil = SDL_GetTicks64() + kScreenshotSignMs;
    }
    if (frame != nullptr) SDL_FreeSurface(frame);
  }
  SDL_free(rgba);
}

// The pointer a pad or the keys move, where the system's cursor cannot be moved (the browser, Wayland): an arrow
// of rows, black edged, in the picture's pixels. It goes over the shown frame only, so screenshots and the game's
// own picture never hold it.
const int kPointerRows = 12;
static int ShowsDrawnPointer() { return cursorShown && KitInputShowsPointer(); }

static void PointerRow(int row, int inner, SDL_Rect *rect) {
  int width = row < kPointerRows - 1 ? row + 1 : kPointerRows / 2;
  *rect = SDL_Rect{pointerX, pointerY + row, width, 1};
  if (inner)
    *rect = row == 0 || row >= kPointerRows - 2 ? SDL_Rect{0, 0, 0, 0}
                                                : SDL_Rect{pointerX + 1, pointerY + row, width - 2, 1};
}

static void DrawPointerWithRenderer() {
  Uint8 r, g, b, a;
  SDL_BlendMode mode;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (int inner = 0; inner < 2; inner++) {
    SDL_SetRenderDrawColor(renderer, inner ? 255 : 0, inner ? 255 : 0, inner ? 255 : 0, 255);
    for (int row = 0; row < kPointerRows; row++) {
      SDL_Rect rect;
      PointerRow(row, inner, &rect);
      if (rect.w > 0) SDL_RenderFillRect(renderer, &rect);
    }
  }
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  SDL_SetRenderDrawBlendMode(renderer, mode);
}

// A rectangle of the picture's pixels filled on the window's surface, where the picture sits at its scale.
static void FillPictureRect(SDL_Surface *surface, const Placement &place, const SDL_Rect &rect, Uint32 colour) {
  SDL_Rect scaled{place.x + rect.x * place.width / kitScreenWidth,
                  place.y + rect.y * place.height / kitScreenHeight,
                  (rect.w * place.width + kitScreenWidth - 1) / kitScreenWidth,
                  (rect.h * place.height + kitScreenHeight - 1) / kitScreenHeight};
  SDL_FillRect(surface, &scaled, colour);
}

static void DrawPointerOnSurface(SDL_Surface *surface, const Placement &place) {
  SDL_Rect clip{place.x, place.y, place.width, place.height};
  SDL_SetClipRect(surface, &clip);
  for (int inner = 0; inner < 2; inner++) {
    Uint32 colour = SDL_MapRGB(surface->format, inner ? 255 : 0, inner ? 255 : 0, inner ? 255 : 0);
    for (int row = 0; row < kPointerRows; row++) {
      SDL_Rect rect;
      PointerRow(row, inner, &rect);
      if (rect.w > 0) FillPictureRect(surface, place, rect, colour);
    }
  }
  SDL_SetClipRect(surface, nullptr);
}

// The sign that a screenshot was saved: a small camera, black edged, at the picture's top right corner, in the
// picture's pixels (each rectangle over the ones before). Like the drawn pointer it goes over the shown frame only.
static const SDL_Rect screenshotSignRects[] = {{606, 5, 10, 5},  {602, 8, 32, 24},  {607, 6, 8, 4},
                                               {603, 9, 30, 22}, {611, 12, 14, 14}, {614, 15, 8, 8}};
static const int screenshotSignWhite[] = {0, 0, 1, 1, 0, 1};
const int kScreenshotSignRects = 6;
static int ShowsScreenshotSign() { return screenshotSignUntil != 0 && SDL_GetTicks64() < screenshotSignUntil; }

static void DrawSignWithRenderer() {
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  for (int i = 0; i < kScreenshotSignRects; i++) {
    Uint8 level = screenshotSignWhite[i] ? 255 : 0;
    SDL_SetRenderDrawColor(renderer, level, level, level, 255);
    SDL_RenderFillRect(renderer, &screenshotSignRects[i]);
  }
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

static void DrawSignOnSurface(SDL_Surface *surface, const Placement &place) {
  for (int i = 0; i < kScreenshotSignRects; i++) {
    Uint8 level = screenshotSignWhite[i] ? 255 : 0;
    FillPictureRect(surface, place, screenshotSignRects[i], SDL_MapRGB(surface->format, level, level, level));
  }
}

// Shows what has been drawn: the software screen is copied into the window at its place, on black. A screenshot
// asked for meanwhile is taken of this frame (a movie's too), before the pointer and the sign go over it.
void KitSdlShowFrame() {
  if (screenshotWanted) {
    screenshotWanted = 0;
    SaveScreenshot(0);
  }
  int sign = ShowsScreenshotSign();
  if (!sign) screenshotSignUntil = 0;
  if (softwareScreen == nullptr) {
    if (ShowsDrawnPointer()) DrawPointerWithRenderer();
    if (sign) DrawSignWithRenderer();
    SDL_RenderPresent(renderer);
    return;
  }
  SDL_RenderFlush(renderer);
  SDL_Surface *surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  Placement place = CurrentPlacement();
  SDL_Rect dest{place.x, place.y, place.width, place.height};
  // The black border is painted when the window changes size; after that only the picture is copied and sent.
  int bordered = surface->w != place.width || surface->h != place.height;
  int fresh = surface != lastSurface || surface->w != lastSurfaceWidth || surface->h != lastSurfaceHeight;
  size_t pictureBytes = static_cast<size_t>(softwareScreen->pitch) * softwareScreen->h;
  const unsigned char *picture = static_cast<const unsigned char *>(softwareScreen->pixels);
  int pointer = ShowsDrawnPointer() ? pointerY * 65536 + pointerX : -1;
  if (!fresh && pointer == shownPointer && sign == shownSign && shownPicture.size() == pictureBytes &&
      std::memcmp(shownPicture.data(), picture, pictureBytes) == 0)
    return;
  shownPicture.assign(picture, picture + pictureBytes);
  shownPointer = pointer;
  shownSign = sign;
  int whole = bordered && fresh;
  if (whole) SDL_FillRect(surface, nullptr, 0);
  lastSurface = surface;
  lastSurfaceWidth = surface->w;
  lastSurfaceHeight = surface->h;
  SDL_SetSurfaceBlendMode(softwareScreen, SDL_BLENDMODE_NONE);
  if (place.whole == 1) {
    SDL_BlitSurface(softwareScreen, nullptr, surface, &dest);
  } else if (place.whole > 1 || SDL_SoftStretchLinear(softwareScreen, nullptr, surface, &dest) != 0) {
    SDL_BlitScaled(softwareScreen, nullptr, surface, &dest); // nearest neighbour
  }
  if (ShowsDrawnPointer()) DrawPointerOnSurface(surface, place);
  if (sign) DrawSignOnSurface(surface, place);
  if (whole) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, &dest, 1);
  }
}

// Sixty frames a second at most. With working vsync the present itself waits for the display and this sleeps
// not at all; where vsync is missing or ignored (virtual displays, some drivers) the present returns at once and
// the rest of the frame is slept away. Never a busy wait.
static void PaceFrame() {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 frame = static_cast<Uint64>(frequency * kFrameSeconds);
  Uint64 now = SDL_GetPerformanceCounter();
  if (nextFrameTicks == 0 || now > nextFrameTicks + frame) nextFrameTicks = now; // first frame, or fell behind
  // Woken by vsync within a few milliseconds of the schedule: keep its rhythm rather than sleep past a blank.
  if (nextFrameTicks > now + frequency * 4 / 1000) {
    // Slept to the tick rather than to the whole millisecond, which would make the periods jitter by up to one.
    std::this_thread::sleep_for(std::chrono::nanoseconds((nextFrameTicks - now) * 1000000000ULL / frequency));
    now = SDL_GetPerformanceCounter();
  }
  nextFrameTicks += frame;
  if (nextFrameTicks < now) nextFrameTicks = now;
}

int PresentFrame() {
  if (!started) return 0;
  KitSdlShowFrame();
  PaceFrame();
  return 0;
}

int SetCursorVisible(int visible) {
  cursorShown = visible != 0;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

// The box is a child of the window once there is one, and stands alone before (no game data, no font). SDL's dummy
// and offscreen video drivers show nothing, so neither is a box asked for under them: the line on stderr stays.
static void ShowErrorBox(int error, const std::string &path, int detail) {
  const char *driver = started ? SDL_GetCurrentVideoDriver() : SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return;
  bool japanese = KitMessageLanguage() == kitLanguageJapanese;
  std::string text = KitErrorText(error, path, detail, japanese);
  if (!japanese && text.compare(0, 9, "tolven2: ") == 0) text.erase(0, 9);
  // The English line's first letter is lower case, as stderr's lines are; the box starts a sentence.
  if (!japanese && !text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.empty() ? kitGameTitle : caption.c_str(), text.c_str(),
                           started ? window : nullptr);
}

// Set when the program starts, so that the reasons found before the window opens (no game data, no folder for
// saves) are shown in a box too; only programs with the window back end link this file.
static const int errorBoxSet = (kitErrorBox = ShowErrorBox, 1);

int TakeWindowModeToggle() {
  if (pendingModeToggles == 0) return 0;
  pendingModeToggles--;
  KitRecordWindowModeToggle();
  return 1;
}

// The pointer in the 640 x 480 picture's pixels: the mouse's, or where a finger, the pad or the keys put it last
// (the device translation, sampled once a frame here).
int GetMousePos(int *x, int *y) {
  int pointX = 0, pointY = 0;
  SDL_GetMouseState(&pointX, &pointY);
  if (window == nullptr) {
    *x = pointX;
    *y = pointY;
  } else {
    WindowToPicture(pointX, pointY, x, y);
  }
  KitInputSample(static_cast<long long>(SDL_GetTicks64()), x, y);
  pointerX = *x;
  pointerY = *y;
  KitRecordFrameStart(*x, *y);
  return 0;
}

// What is held now, and what went down since the last call even if it has been let go since.
int GetMouseButtons() {
  int held = ((buttonsHeld & SDL_BUTTON_LMASK) ? 1 : 0) | ((buttonsHeld & SDL_BUTTON_RMASK) ? 2 : 0);
  int bits = held | buttonsLatched | KitInputTakeButtons();
  buttonsLatched = 0;
  KitRecordButtons(bits);
  return bits;
}

int IsKeyDown(int key) {
  if (key != kitKeyEscape) return 0;
  int down = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] || escapeLatched;
  escapeLatched = 0;
  KitRecordEscape(down ? 1 : 0);
  return down ? 1 : 0;
}

// During a wait nothing new is drawn: F12 saves the picture on the screen at once and the sign goes over it, and
// the sign leaves again when its time is up. The software screen keeps that picture; with a graphics card the
// screenshot waits for the next frame shown.
static void FollowScreenshotInWait() {
  if (softwareScreen == nullptr) return;
  if (screenshotWanted) {
    screenshotWanted = 0;
    SaveScreenshot(1);
  }
  if (ShowsScreenshotSign() != shownSign && !shownPicture.empty()) {
    // The picture shown is sent again with or without the sign; the software screen holds the next frame's start.
    SDL_RenderFlush(renderer);
    std::vector<unsigned char> drawn(shownPicture.size());
    std::memcpy(drawn.data(), softwareScreen->pixels, drawn.size());
    std::memcpy(softwareScreen->pixels, shownPicture.data(), drawn.size());
    KitSdlShowFrame();
    std::memcpy(softwareScreen->pixels, drawn.data(), drawn.size());
  }
}

// Blocks for the full time while the window stays responsive; a close ends the wait early and is reported by the
// next PumpMessages, and Escape ends it early too (the game reads the latched key and quits).
int WaitMs(int ms) {
  Uint64 end = SDL_GetTicks64() + (ms > 0 ? ms : 0);
  for (;;) {
    Uint64 now = SDL_GetTicks64();
    if (now >= end || windowClosed || escapePressed) return 0;
    SDL_Event event;
    // Woken at least every 100 ms, so that the screenshot's sign leaves in its time.
    if (SDL_WaitEventTimeout(&event, end - now < 100 ? static_cast<int>(end - now) : 100)) KitSdlHandleEvent(event);
    FollowScreenshotInWait();
  }
}

static int AnythingHeld() {
  if (buttonsHeld != 0 || KitInputFingersDown() > 0) return 1;
  int keys = 0;
  const Uint8 *state = SDL_GetKeyboardState(&keys);
  for (int i = 0; i < keys; i++) {
    if (state[i]) return 1;
  }
  return 0;
}

// First everything must be let go, then a key or button pressed; returns the press (bit 0 left or a finger, bit 1
// right, bit 2 another button, bit 3 a key, bit 4 a pad's button), or 0 when the window was closed or Escape
// pressed meanwhile. The press that answers the wait is spent on it: it gives no click in the next frame.
int WaitAnyInput() {
  SDL_Event event;
  PumpMessages();
  while (!windowClosed && !escapePressed && AnythingHeld()) {
    if (SDL_WaitEventTimeout(&event, 100)) KitSdlHandleEvent(event);
    FollowScreenshotInWait();
  }
  inputPressed = 0;
  while (!windowClosed && !escapePressed && inputPressed == 0) {
    if (SDL_WaitEventTimeout(&event, 100)) KitSdlHandleEvent(event);
    FollowScreenshotInWait();
    KitSdlFollowHost(); // the wait for a click may be long: a hidden page pauses it too
  }
  buttonsLatched = 0;
  KitInputSpendPress();
  return windowClosed || escapePressed ? 0 : inputPressed;
}

void SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

int KitSdlReadFrame(unsigned char *rgba) {
  if (!started) return -1;
  return ReadFrame(rgba, 1);
}

SDL_Window *KitSdlWindow() { return window; }
