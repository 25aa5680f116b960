// The window back end under SDL's dummy video and audio drivers: the picture in the window equals the headless
// one, full screen keeps the picture and the pointer mapping, frames are paced without busy waiting, waits end on
// a close, movies play in real time, and fingers and a game controller reach the game through the event queue.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/common/input.h"
#include "platform/kit.h"
#include "platform/kit_sdl.h"
#include "support/test_movie.h"
#include "window/reference_frame.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<unsigned char> WindowFrame() {
  std::vector<unsigned char> rgba(640 * 480 * 4);
  EXPECT_EQ(KitSdlReadFrame(rgba.data()), 0);
  return rgba;
}

// The number of pixels whose colour differs, and the first of them in the message.
int Differences(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b, std::string *first) {
  int count = 0;
  for (int i = 0; i < 640 * 480; i++) {
    bool same = a[i * 4] == b[i * 4] && a[i * 4 + 1] == b[i * 4 + 1] && a[i * 4 + 2] == b[i * 4 + 2];
    if (!same && count++ == 0) {
      *first = "(" + std::to_string(i % 640) + ", " + std::to_string(i / 640) + "): " + std::to_string(a[i * 4]) +
               " " + std::to_string(a[i * 4 + 1]) + " " + std::to_string(a[i * 4 + 2]) + " against " +
               std::to_string(b[i * 4]) + " " + std::to_string(b[i * 4 + 1]) + " " + std::to_string(b[i * 4 + 2]);
    }
  }
  return count;
}

// The reference frame as the headless kit draws it, from a program of its own.
std::vector<unsigned char> HeadlessReference() {
  std::string command = std::string(HEADLESS_FRAME_PATH) + " headless.rgba";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in("headless.rgba", std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PushF12() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_F12;
  SDL_PushEvent(&event);
}

// The one PNG in screenshots/, as RGBA bytes, or nothing when there is not exactly one or it is not 640 x 480.
std::vector<unsigned char> OnlyScreenshot() {
  std::vector<std::filesystem::path> shots;
  for (auto &entry : std::filesystem::directory_iterator("screenshots")) shots.push_back(entry.path());
  EXPECT_EQ(shots.size(), 1u);
  if (shots.size() != 1) return {};
  EXPECT_EQ(shots[0].extension(), ".png");
  SDL_Surface *loaded = IMG_Load(shots[0].string().c_str());
  if (loaded == nullptr) return {};
  SDL_Surface *rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return {};
  std::vector<unsigned char> saved;
  EXPECT_EQ(rgba->w, 640);
  EXPECT_EQ(rgba->h, 480);
  if (rgba->w == 640 && rgba->h == 480) {
    saved.resize(640 * 480 * 4);
    for (int y = 0; y < 480; y++) {
      std::memcpy(&saved[y * 640 * 4], static_cast<unsigned char *>(rgba->pixels) + y * rgba->pitch, 640 * 4);
    }
  }
  SDL_FreeSurface(rgba);
  return saved;
}

// F12 during the reference frame: the one PNG it saved into screenshots/ (emptied first).
std::vector<unsigned char> ScreenshotOfReference() {
  std::filesystem::remove_all("screenshots");
  PushF12();
  PumpMessages();
  DrawReferenceFrame();
  PresentFrame();
  return OnlyScreenshot();
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kit-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "GDF");
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    SetWindowTitle("\x82\x73\x82\x6e\x82\x6b\x82\x75\x82\x64\x82\x6d\x82\x51\x20\x91\xcc\x8c\xb1\x94\xc5");
    SetWindowedMode(1);
    ASSERT_EQ(StartKit(), 0);
  }
  void TearDown() override {
    EndKit();
    std::filesystem::path dir = std::filesystem::current_path();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path previous;
};

TEST_F(WindowTest, TheWindowShowsExactlyTheHeadlessFrame) {
  EXPECT_STREQ(SDL_GetWindowTitle(KitSdlWindow()), "ＴＯＬＶＥＮ２ 体験版");
  DrawReferenceFrame();
  PresentFrame();
  std::vector<unsigned char> window = WindowFrame();
  std::vector<unsigned char> headless = HeadlessReference();
  ASSERT_EQ(headless.size(), window.size());
  std::string first;
  EXPECT_EQ(Differences(window, headless, &first), 0) << "first difference at " << first;
  // Not two empty frames: the text left ink where the background is dark.
  int lit = 0;
  for (int x = 300; x < 460; x++) lit += window[(410 * 640 + x) * 4] > 200 ? 1 : 0;
  EXPECT_GT(lit, 5);
}

TEST_F(WindowTest, FullScreenAndBackKeepThePictureAndThePointerMapping) {
  DrawReferenceFrame();
  PresentFrame();
  std::vector<unsigned char> reference = WindowFrame();
  for (int windowed : {0, 1, 0, 1}) {
    SetWindowedMode(windowed);
    PumpMessages();
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(KitSdlWindow(), &width, &height);
    if (windowed) {
      EXPECT_EQ(width, 640);
      EXPECT_EQ(height, 480);
    } else {
      SDL_DisplayMode desktop;
      ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
      EXPECT_EQ(width, desktop.w);
      EXPECT_EQ(height, desktop.h);
    }
    int factor = std::min(width / 640, height / 480);
    ASSERT_GE(factor, 1);
    int left = (width - 640 * factor) / 2, top = (height - 480 * factor) / 2;
    struct Point {
      int windowX, windowY, x, y;
    } points[] = {{left + 100 * factor, top + 50 * factor, 100, 50},
                  {left, top, 0, 0},
                  {left + 639 * factor, top + 479 * factor, 639, 479}};
    for (const Point &p : points) {
      SDL_WarpMouseInWindow(KitSdlWindow(), p.windowX, p.windowY);
      PumpMessages();
      int x = -5, y = -5;
      GetMousePos(&x, &y);
      EXPECT_EQ(x, p.x) << "windowed " << windowed;
      EXPECT_EQ(y, p.y) << "windowed " << windowed;
    }
    if (left > 0) {
      SDL_WarpMouseInWindow(KitSdlWindow(), left - 1, top);
      PumpMessages();
      int x = 0, y = 0;
      GetMousePos(&x, &y);
      EXPECT_LT(x, 0); // on the black border, outside the picture
    }
    DrawReferenceFrame();
    PresentFrame();
    std::string first;
    EXPECT_EQ(Differences(WindowFrame(), reference, &first), 0) << "windowed " << windowed << " at " << first;
  }
}

TEST_F(WindowTest, AltEnterCountsOncePerPress) {
  auto press = [](SDL_Keycode key, Uint16 modifiers, Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
  };
  press(SDLK_RETURN, KMOD_LALT, 0);
  press(SDLK_RETURN, KMOD_LALT, 1); // held down: repeats do not count
  press(SDLK_RETURN, KMOD_NONE, 0); // Enter alone does nothing
  PumpMessages();
  EXPECT_EQ(TakeWindowModeToggle(), 1);
  EXPECT_EQ(TakeWindowModeToggle(), 0);
}

TEST_F(WindowTest, F12SavesTheFrameIntoScreenshots) {
  DrawReferenceFrame();
  PresentFrame();
  std::vector<unsigned char> shown = WindowFrame();
  std::vector<unsigned char> saved = ScreenshotOfReference();
  ASSERT_EQ(saved.size(), shown.size());
  std::string first;
  EXPECT_EQ(Differences(saved, shown, &first), 0) << first;
}

// F12 during a wait (and a movie, which waits the same way between its pictures) saves the picture on the screen,
// not the next frame's start; a sign at the top right says so for a moment, in the window only, never in the file.
TEST_F(WindowTest, F12DuringAWaitSavesTheShownPictureAndSignsItInTheWindowOnly) {
  std::filesystem::remove_all("screenshots");
  DrawReferenceFrame();
  PresentFrame();
  std::vector<unsigned char> shown = WindowFrame();
  ClearScreen(); // the next frame has begun (black) when its scene waits
  PushF12();
  WaitMs(300);
  std::vector<unsigned char> saved = OnlyScreenshot();
  ASSERT_EQ(saved.size(), shown.size());
  std::string first;
  EXPECT_EQ(Differences(saved, shown, &first), 0) << first;
  // The sign: pixels changed in the window, all of them in the top right corner.
  std::vector<unsigned char> withSign = WindowFrame();
  int inCorner = 0, elsewhere = 0;
  for (int i = 0; i < 640 * 480; i++) {
    if (std::memcmp(&withSign[i * 4], &shown[i * 4], 3) == 0) continue;
    (i % 640 >= 596 && i / 640 < 40 ? inCorner : elsewhere)++;
  }
  EXPECT_GT(inCorner, 100);
  EXPECT_EQ(elsewhere, 0);
  // It leaves by itself while the wait goes on, and the frame begun before the wait is drawn on.
  WaitMs(1500);
  EXPECT_EQ(Differences(WindowFrame(), shown, &first), 0) << first;
  PresentFrame();
  EXPECT_GT(Differences(WindowFrame(), shown, &first), 640 * 480 / 2);
}

// The window the kit opens is placed by that rule from the display's usable area.
TEST_F(WindowTest, TheWindowOpensWhereThePlacementRulePutsIt) {
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int width = 0, height = 0, x = 0, y = 0, expectedX = 0, expectedY = 0;
  SDL_GetWindowSize(KitSdlWindow(), &width, &height);
  SDL_GetWindowPosition(KitSdlWindow(), &x, &y);
  KitSdlWindowPlace(usable.x, usable.y, usable.w, usable.h, width, height, 0, &expectedX, &expectedY);
  EXPECT_EQ(x, expectedX);
  EXPECT_EQ(y, expectedY);
}

TEST(WindowFactorTest, TheLargestWholeMultipleThatFitsTheUsableDesktopWithTheFrame) {
  struct Case {
    int width, height, factor;
  } cases[] = {{1920, 1080, 2}, {1920, 1040, 2}, {3840, 2160, 4}, {3840, 2112, 4}, {2560, 1440, 2},
               {1366, 768, 1},  {1280, 1024, 1}, {1280, 1000, 1}, {800, 600, 1},   {640, 480, 1}};
  for (const Case &c : cases)
    EXPECT_EQ(KitSdlWindowFactor(c.width, c.height), c.factor) << c.width << " x " << c.height;
}

// The window with its frame inside the usable area, centred there, whatever part of the display a taskbar takes:
// on a 1920 x 1080 display at 150 % with a taskbar 72 pixels high the picture ends above the taskbar, not at
// y 1020 as when centred on the whole display. A copy running beside another opens a step down and right.
TEST(WindowFactorTest, TheWindowOpensInsideTheUsableAreaAndACopyBesideAnotherStepsAside) {
  struct Case {
    const char *name;
    int usableX, usableY, usableWidth, usableHeight, factor, cascade, x, y;
  } cases[] = {
      {"taskbar below", 0, 0, 1920, 1008, 2, 0, 320, 40},
      {"taskbar below, a second copy", 0, 0, 1920, 1008, 2, 1, 368, 40},
      {"no taskbar", 0, 0, 1920, 1080, 2, 0, 320, 76},
      {"no taskbar, a second copy", 0, 0, 1920, 1080, 2, 1, 368, 112},
      {"taskbar on the left", 60, 0, 1860, 1080, 2, 0, 350, 76},
      {"taskbar on top", 0, 48, 1920, 1032, 2, 0, 320, 100},
      {"second display to the right", 1920, 0, 1366, 728, 1, 0, 2283, 140},
      {"larger than the area (--window-scale 3)", 0, 0, 1920, 1008, 3, 0, 8, 40},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int width = 640 * c.factor, height = 480 * c.factor, x = 0, y = 0;
    KitSdlWindowPlace(c.usableX, c.usableY, c.usableWidth, c.usableHeight, width, height, c.cascade, &x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    // The title bar is never above the area, and a picture that fits ends inside it.
    EXPECT_GE(y - 40, c.usableY);
    EXPECT_GE(x - 8, c.usableX);
    if (height + 48 <= c.usableHeight) {
      EXPECT_LE(y + height + 8, c.usableY + c.usableHeight);
    }
    if (width + 16 <= c.usableWidth) {
      EXPECT_LE(x + width + 8, c.usableX + c.usableWidth);
    }
  }
}

// Opened at 1x and 2x, and resized by the player to odd sizes: the picture is the headless frame enlarged by the
// largest whole factor that fits, every window pixel of it a copy of one game pixel, centred on black; the pointer
// maps to the game's pixels; F12 still saves the 640 x 480 frame.
TEST_F(WindowTest, WholeFactorsAndResizedWindowsKeepThePictureSharpAndThePointerRight) {
  std::vector<unsigned char> headless = HeadlessReference();
  ASSERT_EQ(headless.size(), 640u * 480 * 4);
  struct Case {
    int scale, resizeWidth, resizeHeight; // the resize: 0 for none
    int width, height, factor;
  } cases[] = {{1, 0, 0, 640, 480, 1},       {2, 0, 0, 1280, 960, 2},        {2, 1501, 1111, 1501, 1111, 2},
               {1, 1000, 700, 1000, 700, 1}, {2, 1300, 1000, 1300, 1000, 2}, {3, 500, 300, 640, 480, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + ", resized to " + std::to_string(c.resizeWidth) + " x " +
                 std::to_string(c.resizeHeight));
    EndKit();
    SetWindowScale(c.scale);
    ASSERT_EQ(StartKit(), 0);
    if (c.resizeWidth > 0) SDL_SetWindowSize(KitSdlWindow(), c.resizeWidth, c.resizeHeight);
    PumpMessages();
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(KitSdlWindow(), &width, &height);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    const int f = c.factor, left = (width - 640 * f) / 2, top = (height - 480 * f) / 2;

    DrawReferenceFrame();
    PresentFrame();
    SDL_Surface *surface = SDL_GetWindowSurface(KitSdlWindow());
    ASSERT_NE(surface, nullptr);
    std::vector<unsigned char> shown(static_cast<size_t>(surface->w) * surface->h * 4);
    ASSERT_EQ(SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                SDL_PIXELFORMAT_RGBA32, shown.data(), surface->w * 4),
              0);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < surface->h; y++) {
      for (int x = 0; x < surface->w; x++) {
        const unsigned char *p = &shown[(static_cast<size_t>(y) * surface->w + x) * 4];
        int gx = x - left, gy = y - top;
        bool inside = gx >= 0 && gy >= 0 && gx < 640 * f && gy < 480 * f;
        unsigned char black[4] = {0, 0, 0, 0};
        const unsigned char *want = inside ? &headless[((gy / f) * 640 + gx / f) * 4] : black;
        if (p[0] != want[0] || p[1] != want[1] || p[2] != want[2]) {
          if (wrong++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "first wrong window pixel at " << first;

    struct Point {
      int windowX, windowY, x, y;
    } points[] = {{left + 100 * f + f - 1, top + 50 * f, 100, 50},
                  {left, top, 0, 0},
                  {left + 640 * f - 1, top + 480 * f - 1, 639, 479},
                  {left - 1, top + 10 * f, -1, 10},
                  {left + 10 * f, top - 1, 10, -1}};
    for (const Point &p : points) {
      if (p.windowX < 0 || p.windowY < 0) continue; // no border on that side
      SDL_WarpMouseInWindow(KitSdlWindow(), p.windowX, p.windowY);
      PumpMessages();
      int x = -5, y = -5;
      GetMousePos(&x, &y);
      EXPECT_EQ(x, p.x) << "at window pixel " << p.windowX << ", " << p.windowY;
      EXPECT_EQ(y, p.y) << "at window pixel " << p.windowX << ", " << p.windowY;
    }

    std::vector<unsigned char> saved = ScreenshotOfReference();
    ASSERT_EQ(saved.size(), headless.size());
    EXPECT_EQ(Differences(saved, headless, &first), 0) << "screenshot, first difference at " << first;
  }
  SetWindowScale(0);
}

TEST(WindowFontTest, WithoutAFontTheGameRunsOnAndNamesThePackage) {
  // A fontconfig set-up that knows no fonts at all.
  std::string config = (std::filesystem::temp_directory_path() / "kit-no-fonts.conf").string();
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  std::string out = (std::filesystem::temp_directory_path() / "kit-no-fonts.rgba").string();
  std::string err = (std::filesystem::temp_directory_path() / "kit-no-fonts.err").string();
  std::string command = "FONTCONFIG_FILE=" + config + " " + HEADLESS_FRAME_PATH + " " + out + " 2>" + err;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(err);
  std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("fonts-ipafont-gothic"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  std::filesystem::remove(config);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
}

TEST_F(WindowTest, FramesArePacedBySleepingAndWaitsEndOnAClose) {
  auto start = std::chrono::steady_clock::now();
  std::clock_t cpuStart = std::clock();
  for (int i = 0; i < 30; i++) {
    PumpMessages();
    ClearScreen();
    PresentFrame();
  }
  double wall = Seconds(start), cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  EXPECT_GT(wall, 29 / 60.0 - 0.02);
  EXPECT_LT(wall, 1.0);
  EXPECT_LT(cpu, wall / 2) << "frames are paced by sleeping, not spinning";

  start = std::chrono::steady_clock::now();
  WaitMs(120);
  EXPECT_GE(Seconds(start), 0.119);
  EXPECT_LT(Seconds(start), 0.5);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  start = std::chrono::steady_clock::now();
  WaitMs(3000);
  EXPECT_EQ(WaitAnyInput(), 0);
  EXPECT_LT(Seconds(start), 0.5);
  EXPECT_NE(PumpMessages(), 0);
}

TEST_F(WindowTest, MoviesPlayInRealTimeAndBrokenOnesEndAtOnce) {
  ASSERT_TRUE(MakeTestMovie("GDF/op1", 12, 24, 160, 120, 500));
  std::ifstream in("GDF/op1", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream("GDF/half", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\op1", 1, 1), 0);
  EXPECT_GT(Seconds(start), 0.45);
  EXPECT_LT(Seconds(start), 1.2);

  start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\missing", 1, 1), 0);
  EXPECT_LT(Seconds(start), 0.1);

  start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\half", 1, 1), 0);
  EXPECT_LT(Seconds(start), 0.5);
  EXPECT_EQ(PumpMessages(), 0); // the game goes on
}

// F12 during a movie saves the movie's picture on the screen (a flat grey, centred on black), not the frame the
// game draws after the movie.
TEST_F(WindowTest, F12DuringAMovieSavesTheMoviesPicture) {
  ASSERT_TRUE(MakeTestMovie("GDF/op1", 12, 24, 160, 120, 0));
  std::filesystem::remove_all("screenshots");
  PushF12();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\op1", 1, kitMovieWhole), 0);
  DrawReferenceFrame();
  PresentFrame();
  std::vector<unsigned char> saved = OnlyScreenshot();
  ASSERT_EQ(saved.size(), 640u * 480 * 4);
  const unsigned char *centre = &saved[(240 * 640 + 320) * 4], *corner = &saved[0];
  EXPECT_GT(centre[0], 0);
  EXPECT_EQ(centre[0], centre[1]);
  EXPECT_EQ(centre[1], centre[2]);
  EXPECT_EQ(corner[0] | corner[1] | corner[2], 0);
}

// The mixer's device, opened by the kit (SDL gives opened devices the numbers from 2 up): pauses or resumes it.
void PauseMixerDevice(int pause) {
  for (SDL_AudioDeviceID id = 2; id < 32; id++) {
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(id, pause);
  }
}

// The sound device stops taking the movie's sound mid-movie: paused for good, paused and going on again, or lost
// (SDL's device-removed event, after which the sound goes to the default device). The movie keeps to its own
// time either way and ends on time, its sound (three seconds, more than the sound the kit queues ahead) never
// holding the pictures; sound that comes back comes back in step, or the movie would end late. A close after
// eight seconds ends a movie that waits for its sound.
TEST_F(WindowTest, AMovieKeepsItsTimeWhenTheSoundDeviceStopsOrIsLost) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the mixer has a device (SDL's dummy one)";
  ASSERT_TRUE(MakeTestMovie("GDF/op1", 72, 24, 160, 120, 3000));
  struct Case {
    const char *what;
    void (*atHalfASecond)();
    void (*atOneAndAHalf)();
  } cases[] = {
      {"paused", [] { PauseMixerDevice(1); }, [] {}},
      {"paused and going on again", [] { PauseMixerDevice(1); }, [] { PauseMixerDevice(0); }},
      {"lost",
       [] {
         SDL_Event lost{};
         lost.adevice.type = SDL_AUDIODEVICEREMOVED;
         lost.adevice.which = 2;
         SDL_PushEvent(&lost);
       },
       [] {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // An SDL thread, so that SDL frees what it keeps for the thread (the error its device probes set) at its end.
    SDL_Thread *device = SDL_CreateThread(
        [](void *data) {
          const Case *steps = static_cast<const Case *>(data);
          SDL_Delay(500);
          steps->atHalfASecond();
          SDL_Delay(1000);
          steps->atOneAndAHalf();
          return 0;
        },
        "device", const_cast<Case *>(&c));
    ASSERT_NE(device, nullptr);
    std::atomic<bool> over{false};
    std::thread watchdog([&over] {
      for (int i = 0; i < 160 && !over; i++) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (over) return;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile(".\\GDF\\op1", 1, kitMovieWhole), 0);
    double took = Seconds(start);
    over = true;
    SDL_WaitThread(device, nullptr);
    watchdog.join();
    EXPECT_GT(took, 2.9);
    EXPECT_LT(took, 3.5);
    PauseMixerDevice(0);
    EXPECT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the sound goes on through a device";
    ASSERT_EQ(PumpMessages(), 0) << "the movie did not end by itself";
  }
}

void PushButton(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.windowID = SDL_GetWindowID(KitSdlWindow());
  SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Presses from the event queue are latched: a click or an Escape tap that begins and ends between two samples
// reads as down for exactly one sample.
TEST_F(WindowTest, PressesLetGoBetweenTwoSamplesReadAsDownOnce) {
  struct Case {
    Uint8 button;
    int bits;
  } cases[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    PushButton(SDL_MOUSEBUTTONDOWN, c.button);
    PushButton(SDL_MOUSEBUTTONUP, c.button);
    PumpMessages();
    EXPECT_EQ(GetMouseButtons(), c.bits);
    EXPECT_EQ(GetMouseButtons(), 0);
  }
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  PumpMessages();
  EXPECT_EQ(IsKeyDown(kitKeyEscape), 1);
  EXPECT_EQ(IsKeyDown(kitKeyEscape), 0);
}

void PushMotion(Uint32 state) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = state;
  event.motion.x = event.motion.y = 100;
  event.motion.windowID = SDL_GetWindowID(KitSdlWindow());
  SDL_PushEvent(&event);
}

// A press whose release never comes, or comes for the other button, holds its button until the pointer reports it
// up: then the game reads it let go, and the next click is one again.
TEST_F(WindowTest, APressWhoseReleaseIsLostEndsWhenThePointerHoldsNoButton) {
  struct Case {
    const char *what;
    Uint8 released; // the button whose release comes, 0 for none
  } cases[] = {{"no release", 0}, {"the other button's release", SDL_BUTTON_LEFT}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    if (c.released != 0) PushButton(SDL_MOUSEBUTTONUP, c.released);
    PumpMessages();
    EXPECT_EQ(GetMouseButtons(), 2);
    PushMotion(SDL_BUTTON_RMASK); // a pointer that still holds it
    PumpMessages();
    EXPECT_EQ(GetMouseButtons(), 2);
    PushMotion(0);
    PumpMessages();
    EXPECT_EQ(GetMouseButtons(), 0);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PumpMessages();
    EXPECT_EQ(GetMouseButtons(), 1);
    EXPECT_EQ(GetMouseButtons(), 0);
  }
}

// A click ends a skippable movie and leaves no click behind; a movie that is not skippable plays on. Escape ends
// a pause and every movie and pause after it, at once.
TEST_F(WindowTest, AClickEndsASkippableMovieAndEscapeEndsEveryWait) {
  ASSERT_TRUE(MakeTestMovie("GDF/demo", 12, 24, 160, 120, 500));
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\demo", 1, kitMovieSkippable), 0);
  EXPECT_LT(Seconds(start), 0.2);
  EXPECT_EQ(GetMouseButtons(), 0);

  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile(".\\GDF\\demo", 1, kitMovieWhole), 0);
  EXPECT_GT(Seconds(start), 0.45);
  EXPECT_EQ(GetMouseButtons(), 0); // the click was the movie's own

  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  start = std::chrono::steady_clock::now();
  WaitMs(3000);
  EXPECT_EQ(PlayMovieFile(".\\GDF\\demo", 1, kitMovieWhole), 0);
  EXPECT_EQ(WaitAnyInput(), 0);
  EXPECT_LT(Seconds(start), 0.3);
  EXPECT_EQ(IsKeyDown(kitKeyEscape), 1);
  EXPECT_EQ(PumpMessages(), 0); // the window stays open: the game quits by itself
}

} // namespace

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.windowID = SDL_GetWindowID(KitSdlWindow());
  SDL_PushEvent(&event);
}

// One frame as the game reads its input: the pointer, then the buttons.
std::string Sample() {
  PumpMessages();
  int x = 0, y = 0;
  GetMousePos(&x, &y);
  int buttons = GetMouseButtons();
  return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(buttons);
}

// Fingers through the event queue: a tap moves the pointer first and clicks a frame later, two fingers give the
// right click; the window's place of the finger goes through the picture's mapping.
TEST_F(WindowTest, TouchEventsBecomeThePointerAndItsClicks) {
  int width = 0, height = 0;
  SDL_GetWindowSize(KitSdlWindow(), &width, &height);
  ASSERT_EQ(width, 640); // the dummy display's desktop fits the window at its own size
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  PushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  EXPECT_EQ(Sample(), "160,240,0");
  EXPECT_EQ(Sample(), "160,240,1");
  EXPECT_EQ(Sample(), "160,240,0");
  PushFinger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
  PushFinger(SDL_FINGERDOWN, 9, 0.55f, 0.5f);
  PushFinger(SDL_FINGERUP, 8, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 9, 0.55f, 0.5f);
  EXPECT_EQ(Sample(), "320,240,0");
  EXPECT_EQ(Sample(), "320,240,2");
  EXPECT_EQ(Sample(), "320,240,0");
}

// A virtual game controller plugged in while the game runs: its d-pad jumps between the boxes the hit test
// reported, A clicks left, B right and Back is Escape; the pointer it moved is drawn over the shown frame only.
TEST_F(WindowTest, AGameControllerPluggedInDrivesThePointer) {
  // SDL passes a pad's events on only to a window with the focus, which the dummy driver's window never gets.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick *pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  auto press = [&](int button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    PumpMessages();
    SDL_JoystickSetVirtualButton(pad, button, 0);
  };
  PumpMessages(); // the controller arrives and the kit opens it
  AddClickTarget(100, 100, 40, 20);
  AddClickTarget(300, 100, 40, 20);
  EXPECT_EQ(Sample(), "0,0,0");
  AddClickTarget(100, 100, 40, 20);
  AddClickTarget(300, 100, 40, 20);
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Sample(), "120,110,0");
  EXPECT_EQ(Sample(), "120,110,0"); // the frame that shows it there before any click
  SetDrawTargetBack();
  ClearScreen();
  PresentFrame();
  std::vector<unsigned char> shown = WindowFrame();
  EXPECT_EQ(shown[(112 * 640 + 121) * 4], 255); // the drawn pointer's white inside, over the black frame
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Sample(), "120,110,1");
  EXPECT_EQ(Sample(), "120,110,0");
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(Sample(), "120,110,2");
  press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(IsKeyDown(kitKeyEscape), 1);
  // The d-pad held past the glide delay moves the pointer on like the stick, until the button is let go.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  EXPECT_EQ(Sample(), "120,110,0"); // no place below: the press itself jumps nowhere
  SDL_Delay(kitGlideDelayMs + 20);
  Sample();
  EXPECT_EQ(Sample(), "120,113,0");
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  EXPECT_EQ(Sample(), "120,113,0");
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

// An arrow key held past the glide delay moves the pointer on like the stick, and stops when it is let go; a
// short press only jumps.
TEST_F(WindowTest, AnArrowKeyHeldGlidesThePointer) {
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  EXPECT_EQ(Sample(), "0,0,0");
  SDL_Delay(kitGlideDelayMs + 20);
  EXPECT_EQ(Sample(), "1,0,0");
  EXPECT_EQ(Sample(), "3,0,0");
  PushKey(SDL_KEYUP, SDLK_RIGHT);
  EXPECT_EQ(Sample(), "3,0,0");
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYUP, SDLK_RIGHT);
  Sample();
  SDL_Delay(kitGlideDelayMs + 20);
  EXPECT_EQ(Sample(), "3,0,0");
}

// F12 saves the game's frame without the drawn pointer, which the window shows over it.
TEST_F(WindowTest, TheDrawnPointerStaysOutOfScreenshots) {
  PushKey(SDL_KEYDOWN, SDLK_TAB);
  AddClickTarget(200, 200, 40, 40);
  Sample();
  AddClickTarget(200, 200, 40, 40);
  EXPECT_EQ(Sample(), "220,220,0");
  std::vector<unsigned char> shot = ScreenshotOfReference();
  std::vector<unsigned char> shown = WindowFrame();
  ASSERT_EQ(shot.size(), shown.size());
  std::string first;
  EXPECT_GT(Differences(shot, shown, &first), 0);
  for (int y = 0; y < 480; y++) {
    for (int x = 0; x < 640; x++) {
      bool underPointer = x >= 220 && x < 232 && y >= 220 && y < 232;
      bool underSign = x >= 596 && y < 40; // the sign that the screenshot was saved
      if (underPointer || underSign) continue;
      size_t i = (static_cast<size_t>(y) * 640 + x) * 4;
      ASSERT_EQ(shot[i], shown[i]) << x << "," << y;
    }
  }
  PushKey(SDL_KEYUP, SDLK_TAB);
}
