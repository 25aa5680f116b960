// The headless kit on its own: drawing details the renderer tests do not reach, text, sounds, files, random
// numbers and the trace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "support/game_folder.h"
#include "tutorial/system_file.h"

namespace {

// A 24-bit BMP whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
template <typename Colour>
std::vector<unsigned char> PatternBmp(int width, int height, Colour colour) {
  std::vector<unsigned char> bmp = SolidBmp(width, height, 0, 0, 0, false);
  int rowBytes = (width * 3 + 3) & ~3;
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      int c = colour(x, y);
      unsigned char *p = &bmp[54 + (height - 1 - y) * rowBytes + x * 3];
      p[0] = c & 255, p[1] = c >> 8 & 255, p[2] = c >> 16 & 255;
    }
  }
  return bmp;
}

int Load(const std::vector<unsigned char> &bmp) { return LoadImageBytes(bmp.data(), static_cast<int>(bmp.size())); }

// A 16-bit mono WAV of the given number of samples (a short tone).
std::vector<unsigned char> ToneWav(int samples) {
  std::vector<unsigned char> wav(44 + samples * 2, 0);
  auto put = [&](int at, int value, int bytes) {
    for (int i = 0; i < bytes; i++) wav[at + i] = static_cast<unsigned char>(value >> (8 * i) & 255);
  };
  std::memcpy(&wav[0], "RIFF", 4);
  put(4, 36 + samples * 2, 4);
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, 1, 2);
  put(24, 22050, 4);
  put(28, 44100, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  std::memcpy(&wav[36], "data", 4);
  put(40, samples * 2, 4);
  for (int i = 0; i < samples; i++) put(44 + 2 * i, static_cast<int>(8000 * std::sin(i * 0.1)), 2);
  return wav;
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ASSERT_EQ(StartKit(), 0);
  }
  void TearDown() override { HeadlessReset(); }
  TempGameFolder folder;
};

TEST_F(KitTest, TranslucentDrawsAreWithinOneLevelOfTheExactBlend) {
  // Every source level against every background level at several opacities; keyed pixels stay untouched.
  int ramp = Load(PatternBmp(256, 1, [](int x, int) { return x == 255 ? 0xff00ff : x * 0x010101; }));
  int worst = 0;
  for (int alpha : {1, 100, 150, 155, 254}) {
    for (int background = 0; background < 256; background += 5) {
      ClearScreen();
      int fill = Load(SolidBmp(256, 1, background, background, background, false));
      DrawImageRect(0, 0, 0, 0, 256, 1, fill, 1, 0);
      SetBlend(1, alpha);
      DrawImageRect(0, 0, 0, 0, 256, 1, ramp, 1, 0);
      SetBlend(0, 0);
      PresentFrame();
      const unsigned char *pixels = HeadlessFramePixels();
      for (int x = 0; x < 255; x++) {
        double exact = (x * alpha + background * (255 - alpha)) / 255.0;
        int error = static_cast<int>(std::ceil(std::fabs(pixels[x * 4] - exact) - 1e-9));
        if (error > worst) worst = error;
        ASSERT_LE(std::fabs(pixels[x * 4 + 1] - exact), 1.0) << "alpha " << alpha << " x " << x;
      }
      EXPECT_EQ(pixels[255 * 4], background) << "keyed pixel, alpha " << alpha;
      DeleteImage(fill, 0);
    }
  }
  EXPECT_LE(worst, 1);
}

TEST_F(KitTest, TranslucentDrawsRoundEveryPixelAlikeOnEveryPath) {
  // Each channel is (s * a + d * (255 - a) + 127) / 255 at every opacity, whichever way the kit blends the row: a
  // ramp 253 pixels wide from column 3 (eight, four and single pixels at a time), the same ramp mirrored, and a
  // picture of one colour (blended without reading it).
  int ramp = Load(PatternBmp(253, 1, [](int x, int) { return x * 0x010101; }));
  int grey = Load(SolidBmp(253, 1, 77, 77, 77, false));
  int background = Load(PatternBmp(256, 1, [](int x, int) { return (255 - x) * 0x010101; }));
  for (int alpha = 0; alpha < 256; alpha++) {
    for (int mirror : {0, 1}) {
      for (int picture : {ramp, grey}) {
        ClearScreen();
        DrawImageRect(0, 0, 0, 0, 256, 1, background, 1, 0);
        SetBlend(1, alpha);
        DrawImageRect(3, 0, 0, 0, 253, 1, picture, 1, mirror);
        SetBlend(0, 0);
        PresentFrame();
        const unsigned char *pixels = HeadlessFramePixels();
        for (int x = 3; x < 256; x++) {
          int s = picture == grey ? 77 : mirror ? 255 - x : x - 3, d = 255 - x;
          ASSERT_EQ(pixels[x * 4 + 1], (s * alpha + d * (255 - alpha) + 127) / 255)
              << "alpha " << alpha << " x " << x << (mirror ? " mirrored" : "") << (picture == grey ? " grey" : "");
        }
      }
    }
  }
}

TEST_F(KitTest, BlendParameterIsClampedAndModeZeroDrawsOpaque) {
  int white = Load(SolidBmp(4, 4, 255, 255, 255, false));
  struct Case {
    int mode, parameter, expected;
  } cases[] = {{1, 300, 255}, {1, -20, 0}, {0, 10, 255}, {1, 128, 128}};
  for (const Case &c : cases) {
    ClearScreen();
    SetBlend(c.mode, c.parameter);
    DrawImageRect(0, 0, 0, 0, 4, 4, white, 1, 0);
    SetBlend(0, 0);
    PresentFrame();
    EXPECT_EQ(PixelAt(1, 1).r, c.expected) << "mode " << c.mode << " parameter " << c.parameter;
  }
}

TEST_F(KitTest, SourceRectanglesAreCutAtTheImageEdgeAndMirrored) {
  // Columns 0..3 red, green, blue, white.
  const int colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
  int strip = Load(PatternBmp(4, 2, [&](int x, int) { return colours[x]; }));
  ClearScreen();
  // A rectangle reaching two columns past the image's right edge draws the two real columns at their own place,
  // unstretched.
  DrawImageRect(100, 100, 2, 0, 4, 2, strip, 1, 0);
  // Mirrored: the first column lands last.
  DrawImageRect(200, 100, 0, 0, 4, 2, strip, 1, 1);
  // Partly off every edge of the screen: no crash, the visible part drawn.
  DrawImageRect(-2, -1, 0, 0, 4, 2, strip, 1, 0);
  DrawImageRect(638, 479, 0, 0, 4, 2, strip, 1, 0);
  PresentFrame();
  EXPECT_EQ(PixelAt(100, 100).b, 255);
  EXPECT_EQ(PixelAt(101, 100).g, 255);
  EXPECT_EQ(PixelAt(101, 100).r, 255);
  EXPECT_EQ(PixelAt(102, 100).r + PixelAt(102, 100).g + PixelAt(102, 100).b, 0);
  EXPECT_EQ(PixelAt(200, 100).r, 255);
  EXPECT_EQ(PixelAt(200, 100).g, 255); // white first
  EXPECT_EQ(PixelAt(203, 100).r, 255);
  EXPECT_EQ(PixelAt(203, 100).g, 0); // red last
  EXPECT_EQ(PixelAt(0, 0).b, 255);   // column 2 of the image at x 0
  EXPECT_EQ(PixelAt(639, 479).g, 255);
}

TEST_F(KitTest, ImageHandlesCountUpAndInvalidOnesDrawNothing) {
  std::vector<unsigned char> red = SolidBmp(4, 4, 255, 0, 0, false);
  int first = Load(red), second = Load(red);
  EXPECT_GT(second, first);
  EXPECT_EQ(DeleteImage(first, 0), 0);
  EXPECT_EQ(DeleteImage(first, 0), -1);
  DeleteAllImages(0);
  int third = Load(red);
  EXPECT_GT(third, second);
  ClearScreen();
  for (int handle : {first, second, -1, third + 1, 1 << 30}) {
    EXPECT_EQ(DrawImageRect(0, 0, 0, 0, 4, 4, handle, 1, 0), -1) << handle;
  }
  PresentFrame();
  EXPECT_EQ(PixelAt(1, 1).r, 0);
  // Not a BMP, truncated, empty.
  std::vector<unsigned char> truncated(red.begin(), red.begin() + 60);
  EXPECT_EQ(Load(truncated), -1);
  EXPECT_EQ(LoadImageBytes(reinterpret_cast<const unsigned char *>("GIF89a"), 6), -1);
  EXPECT_EQ(LoadImageBytes(nullptr, 0), -1);
}

TEST_F(KitTest, ShiftJisTextIsDrawnInTheMonospacedFont) {
  char utf8[64];
  KitShiftJisToUtf8(
      "\x82\xa0\x8a\xbf"
      "A",
      utf8, sizeof utf8); // "あ漢A" in Shift-JIS
  EXPECT_STREQ(utf8,
               "\xe3\x81\x82\xe6\xbc\xa2"
               "A");
  // Two full-width characters take 32 pixels, four half-width ones the same.
  auto inkWidth = [](const char *text) {
    ClearScreen();
    DrawText(100, 100, text, MakeColour(255, 255, 255), 0);
    PresentFrame();
    int first = -1, last = -1;
    for (int x = 90; x < 200; x++) {
      for (int y = 96; y < 124; y++) {
        if (PixelAt(x, y).r > 100) {
          if (first < 0) first = x;
          last = x;
        }
      }
    }
    return std::make_pair(first, last);
  };
  auto fullWidth = inkWidth("\x82\x6d\x82\x6d"); // "ＮＮ"
  auto halfWidth = inkWidth("NNNNN");
  ASSERT_GE(fullWidth.first, 100);
  EXPECT_LT(fullWidth.second, 132);
  EXPECT_GT(fullWidth.second, 116); // the second character starts 16 pixels on
  EXPECT_GT(halfWidth.second, 132); // five half-width characters reach past 32 + 8
  EXPECT_LT(halfWidth.second, 140);
  // A text drawn yellow is yellow.
  ClearScreen();
  DrawText(10, 10, "\x8e\x9a", MakeColour(255, 255, 0), 0); // "字"
  PresentFrame();
  bool yellow = false;
  for (int y = 10; y < 26; y++)
    for (int x = 10; x < 26; x++)
      yellow = yellow || (PixelAt(x, y).r > 200 && PixelAt(x, y).g > 200 && PixelAt(x, y).b < 50);
  EXPECT_TRUE(yellow);
}

TEST(KitPathTest, GamePathsMapToHostPaths) {
  struct Case {
    const char *game, *host;
  } cases[] = {{".\\GDF\\bg01.als", "GDF/bg01.als"},
               {".\\SE\\s14", "SE/s14"},
               {"save\\save0", "save/save0"},
               {"./GDF/op1", "GDF/op1"},
               {"", ""}};
  for (const Case &c : cases) EXPECT_EQ(KitPath(c.game), c.host) << c.game;
}

TEST_F(KitTest, FilesAreReplacedWholeOrNotAtAll) {
  FILE *trace = std::tmpfile();
  HeadlessSetTrace(trace);
  EXPECT_EQ(MakeSaveDirectory(), 0);
  EXPECT_EQ(MakeSaveDirectory(), 0); // already there
  const unsigned char first[] = {1, 2, 3}, second[] = {9, 8};
  EXPECT_EQ(WriteFileAtomically(".\\save\\save0", first, 3), 0);
  EXPECT_EQ(WriteFileAtomically(".\\save\\save0", second, 2), 0);
  EXPECT_EQ(ReadBytes("save/save0"), std::vector<unsigned char>({9, 8}));
  // A folder that cannot be written: the call fails and the old file stays as it was.
  chmod("save", 0555);
  bool writable = access("save", W_OK) == 0; // root ignores the mode
  if (!writable) {
    EXPECT_EQ(WriteFileAtomically(".\\save\\save0", first, 3), -1);
    EXPECT_EQ(ReadBytes("save/save0"), std::vector<unsigned char>({9, 8}));
  }
  chmod("save", 0755);
  EXPECT_EQ(WriteFileAtomically(".\\nofolder\\save1", first, 3), -1);
  // A folder standing where the file should go cannot be replaced.
  std::filesystem::create_directory("save/save2");
  EXPECT_EQ(WriteFileAtomically(".\\save\\save2", first, 3), -1);
  EXPECT_TRUE(std::filesystem::is_directory("save/save2"));
  // No temporary file is left behind.
  int entries = 0;
  for (auto it = std::filesystem::directory_iterator("save"); it != std::filesystem::directory_iterator(); ++it) {
    entries++;
  }
  EXPECT_EQ(entries, 2); // save0 and the folder save2
  std::rewind(trace);
  char text[256] = {0};
  std::fread(text, 1, sizeof text - 1, trace);
  EXPECT_EQ(std::string(text), "0 write .\\save\\save0\n0 write .\\save\\save0\n");
  std::fclose(trace);
}

TEST(KitRandomTest, SeededAndUniformOverTheWholeRange) {
  HeadlessSetSeed(7);
  std::vector<int> first;
  for (int i = 0; i < 50; i++) first.push_back(RandomUpTo(1000));
  HeadlessSetSeed(7);
  for (int i = 0; i < 50; i++) EXPECT_EQ(RandomUpTo(1000), first[i]);
  int counts[4] = {0, 0, 0, 0};
  for (int i = 0; i < 40000; i++) {
    int value = RandomUpTo(3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    counts[value]++;
  }
  for (int count : counts) EXPECT_NEAR(count, 10000, 400);
  EXPECT_EQ(RandomUpTo(0), 0);
}

TEST_F(KitTest, SoundsAreReallyLoadedAndTraced) {
  WriteBytes("SE/s14", ToneWav(2000));
  WriteBytes("SE/s00", ToneWav(20000));
  WriteBytes("SE/bad", std::vector<unsigned char>(100, 7));
  FILE *trace = std::tmpfile();
  HeadlessSetTrace(trace);
  EXPECT_EQ(PlaySoundFileOnce(".\\SE\\s14", 1), 0);
  EXPECT_EQ(PlaySoundFileOnce(".\\SE\\missing", 1), -1);
  EXPECT_EQ(PlaySoundFileOnce(".\\SE\\bad", 1), -1);
  EXPECT_EQ(HeadlessSoundsStarted(), 1);
  int music = LoadSound(".\\SE\\s00", 3, -1);
  ASSERT_GE(music, 0);
  EXPECT_EQ(LoadSound(".\\SE\\bad", 3, -1), -1);
  PresentFrame();
  EXPECT_EQ(SetSoundVolume(6000, music), 0);
  EXPECT_EQ(PlaySound(music, 3, 1), 0);
  EXPECT_EQ(StopSound(music), 0);
  WaitMs(200);
  WaitAnyInput();
  SetWindowedMode(0);
  DeleteAllSounds(0);
  // Freed and never-issued handles do nothing.
  EXPECT_EQ(PlaySound(music, 3, 1), -1);
  EXPECT_EQ(SetSoundVolume(10000, music), -1);
  EXPECT_EQ(StopSound(-1), -1);
  EXPECT_EQ(LoadSound(".\\SE\\s00", 3, -1), music + 1); // never the freed number again
  std::rewind(trace);
  char text[512] = {0};
  std::fread(text, 1, sizeof text - 1, trace);
  std::string m = std::to_string(music);
  EXPECT_EQ(std::string(text), "0 sound .\\SE\\s14\n1 volume 6000 " + m + "\n1 music " + m + "\n1 stop " + m +
                                   "\n1 wait 200\n1 waitinput\n1 windowed 0\n");
  EXPECT_EQ(HeadlessClockMs(), 16 + 200 + 100);
  std::fclose(trace);
}

// A sound effect is decoded on its first play and kept: a long one played many times costs one decoding (a file
// that cannot be loaded, one failed attempt). The music is streamed from its file and costs none at all.
TEST_F(KitTest, EachSoundFileIsDecodedOnceAndTheMusicIsStreamed) {
  WriteBytes("SE/s07", ToneWav(22050 * 60)); // a minute
  WriteBytes("SE/bad", std::vector<unsigned char>(100, 7));
  int before = HeadlessSoundDecodes();
  for (int i = 0; i < 20; i++) {
    EXPECT_EQ(PlaySoundFileOnce(".\\SE\\s07", 1), 0);
    EXPECT_EQ(PlaySoundFileOnce(".\\SE\\bad", 1), -1);
  }
  EXPECT_EQ(HeadlessSoundDecodes() - before, 2);
  EXPECT_EQ(HeadlessSoundsStarted(), 20);
  WriteBytes("SE/s00", ToneWav(22050 * 120)); // two minutes of music
  int music = LoadSound(".\\SE\\s00", 3, -1);
  EXPECT_GE(music, 0);
  EXPECT_EQ(PlaySound(music, 3, 1), 0);
  EXPECT_EQ(HeadlessSoundDecodes() - before, 2);
}

// The message boxes speak the game's language once it is chosen, whatever the system's: Japanese asked for on a
// system that names no Japanese (the tests run under C or English locales), and English after it.
TEST(KitLanguageTest, MessageBoxesFollowTheChosenLanguage) {
  int before = KitLanguage();
  KitSetLanguage(kitLanguageJapanese);
  EXPECT_EQ(KitMessageLanguage(), kitLanguageJapanese);
  KitSetLanguage(kitLanguageEnglish);
  EXPECT_EQ(KitMessageLanguage(), kitLanguageEnglish);
  KitSetLanguage(before);
}

TEST(KitVolumeTest, HundredthsOfADecibelMapToMixerLevels) {
  struct Case {
    int volume, level;
  } cases[] = {{10000, 128}, {12000, 128}, {9000, 40}, {8000, 13}, {6000, 1}, {0, 0}, {-5, 0}};
  for (const Case &c : cases) EXPECT_EQ(KitVolumeToMix(c.volume), c.level) << c.volume;
}

TEST(WindowModeToggleTest, AltEnterSwitchesTheModeBetweenFramesAndBack) {
  TempGameFolder folder;
  FreshGame();
  fullScreen = 0;
  currentScene = 1000; // a scene with no cases: only the toggle acts
  HeadlessPressWindowModeToggle();
  EXPECT_EQ(RunLoopPass(), 1);
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(HeadlessWindowed(), 0);
  EXPECT_EQ(HeadlessCursorVisible(), 1);
  EXPECT_EQ(TakeWindowModeToggle(), 0); // taken once
  EXPECT_EQ(RunLoopPass(), 1);
  EXPECT_EQ(fullScreen, 1);
  HeadlessPressWindowModeToggle();
  EXPECT_EQ(RunLoopPass(), 1);
  EXPECT_EQ(fullScreen, 0);
  EXPECT_EQ(HeadlessWindowed(), 1);
  HeadlessReset();
}

} // namespace
