// Damaged files as tables of cases: every truncation and every single-byte change of a system file and of a slot
// file, and ALS pictures that are empty, cut short, of no size, of absurd size, with a bad palette or bit depth.
// Each case must leave the game running with every value in its range, read what is still readable, and change
// no file by reading it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "fuzz/targets.h"
#include "game/save_file.h"
#include "platform/kit.h"
#include "render/images.h"
#include "render/renderer.h"
#include "scenes/scenes.h"
#include "support/game_folder.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Full screen, delay 25, cleared, progress 12, spare 9.
const Bytes goodSystemFile = {1, 2, 5, 1, 1, 2, 9};

// The tutorial-end slot record with an item 10 in the first stock place, so that the file on disk holds one
// 13, 10 pair (90 bytes) and some truncation cuts the pair in half.
Bytes GoodSlotFile() {
  Bytes logical = {0, 0, 1,  0, 2, 0, 0, 1, 0, 0, 1, 2, 0,  2,  0, 3, 0, 9, 0, 5, 0, 1, 3, 1, 3, 0, 0,  0, 0,
                   2, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 31, 0, 3, 2, 1, 2, 1, 1, 1, 0, 0, 0, 0, 10, 1, 2};
  logical.resize(kSlotRecordBytes, 0);
  logical[74 + 2] = 1; // junk pick-ups 001
  logical[82] = logical[83] = 1;
  Bytes disk(2 * logical.size());
  disk.resize(EncodeSlotBytes(logical.data(), static_cast<int>(logical.size()), disk.data()));
  return disk;
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    FuzzMakeGameFolder();
    FreshGame();
  }
  TempGameFolder folder;
};

TEST_F(DamagedFiles, SystemFileCutAtEveryLengthKeepsTheFieldsItStillHolds) {
  // Settings read from the first n bytes: a field whose bytes are all there is kept, the others take defaults.
  struct Expected {
    int fullScreen, delay, cleared, progress, spare;
  };
  const Expected byLength[8] = {{0, 0, 0, 0, 0},  {1, 0, 0, 0, 0},  {1, 0, 0, 0, 0},   {1, 25, 0, 0, 0},
                                {1, 25, 1, 0, 0}, {1, 25, 1, 0, 0}, {1, 25, 1, 12, 0}, {1, 25, 1, 12, 9}};
  for (size_t n = 0; n <= goodSystemFile.size(); n++) {
    SCOPED_TRACE("length " + std::to_string(n));
    Bytes cut(goodSystemFile.begin(), goodSystemFile.begin() + n);
    WriteBytes("save/save0", cut);
    ReadSystemFile();
    EXPECT_EQ(fullScreen, byLength[n].fullScreen);
    EXPECT_EQ(frameDelayMs, byLength[n].delay);
    EXPECT_EQ(tutorialCleared, byLength[n].cleared);
    EXPECT_EQ(tutorialProgress, byLength[n].progress);
    EXPECT_EQ(systemSpare, byLength[n].spare);
    // In range, read back whole after a write, no temporary file left behind.
    EXPECT_EQ(FuzzSystemFile(cut.data(), cut.size()), "");
  }
}

TEST_F(DamagedFiles, SystemFileWithAnyOneByteChangedStaysInRangeAndKeepsTheOtherFields) {
  int cases = 0;
  for (size_t at = 0; at < goodSystemFile.size(); at++) {
    for (int value = 0; value < 256; value++) {
      if (value == goodSystemFile[at]) continue;
      Bytes damaged = goodSystemFile;
      damaged[at] = static_cast<unsigned char>(value);
      ASSERT_EQ(FuzzSystemFile(damaged.data(), damaged.size()), "") << "byte " << at << " = " << value;
      cases++;
    }
  }
  EXPECT_EQ(cases, 7 * 255);
}

// The save-slot screen over a damaged slot 1: loaded with the game's pictures, drawn, and saved into slot 1 again,
// which must give back a whole record.
class DamagedSlotScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    MakeSaveDirectory();
  }
  TempGameFolder folder{true};
};

TEST_F(DamagedSlotScreen, SlotFileCutAtEveryLengthShowsWhatIsLeftAndSavesOverIt) {
  const Bytes good = GoodSlotFile();
  ASSERT_EQ(good.size(), 90u);
  for (size_t n = 0; n <= good.size(); n++) {
    SCOPED_TRACE("length " + std::to_string(n));
    Bytes cut(good.begin(), good.begin() + n);
    ASSERT_EQ(FuzzSlotList(cut.data(), cut.size()), "");
    WriteBytes("save/save1", cut);
    currentScene = kSceneSaveSlots;
    ASSERT_EQ(LoadScene(kSceneSaveSlots), 0);
    // The panel shows only the first 21 bytes; a file shorter than that shows an empty panel.
    EXPECT_EQ(sceneTable[0].srcY, n >= kSlotListBytes ? 0 : 87);
    RenderFrame();
    PresentFrame();
    selectedSlot = 0;
    ASSERT_EQ(SaveSlot(), 0);
    Bytes saved = ReadBytes("save/save1");
    unsigned char logical[2 * kSlotRecordBytes];
    EXPECT_EQ(DecodeSlotBytes(saved.data(), static_cast<int>(saved.size()), logical), kSlotRecordBytes);
  }
}

TEST_F(DamagedFiles, SlotFileWithAnyOneByteChangedShowsEveryReadableDigitAndChangesNoFile) {
  const Bytes good = GoodSlotFile();
  int cases = 0;
  for (size_t at = 0; at < good.size(); at++) {
    for (int value = 0; value < 256; value++) {
      if (value == good[at]) continue;
      Bytes damaged = good;
      damaged[at] = static_cast<unsigned char>(value);
      ASSERT_EQ(FuzzSlotList(damaged.data(), damaged.size()), "") << "byte " << at << " = " << value;
      cases++;
    }
  }
  EXPECT_EQ(cases, 90 * 255);
}

// A BMP of 4 x 3 pixels whose rows are stored first to last as red, green and blue (24-bit) or as palette indices
// 1, 2, 3 of the same colours (8-bit); the fields a case damages are set after the pixels are made.
struct Bmp {
  int width = 4, height = 3, bitsPerPixel = 24, compression = 0, paletteCount = 0;
  uint32_t headerSize = 40, pixelOffset = 0; // 0: right after the header and palette
};

Bytes MakeAls(const Bmp &b) {
  Bytes palette, pixels;
  const unsigned char rowColour[3][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}; // blue, green, red bytes
  if (b.bitsPerPixel == 8) {
    palette = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    for (int y = 0; y < 3; y++) {
      for (int x = 0; x < 4; x++) pixels.push_back(static_cast<unsigned char>(y + 1));
    }
  } else {
    for (int y = 0; y < 3; y++) {
      for (int x = 0; x < 4; x++) pixels.insert(pixels.end(), rowColour[y], rowColour[y] + 3);
    }
  }
  Bytes out(54, 0);
  auto put = [&](int at, uint32_t value, int count) {
    for (int i = 0; i < count; i++) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  uint32_t offset = b.pixelOffset != 0 ? b.pixelOffset : static_cast<uint32_t>(54 + palette.size());
  out[0] = out[1] = ' ';
  put(2, static_cast<uint32_t>(54 + palette.size() + pixels.size()), 4);
  put(10, offset, 4);
  put(14, b.headerSize, 4);
  put(18, static_cast<uint32_t>(b.width), 4);
  put(22, static_cast<uint32_t>(b.height), 4);
  put(26, 1, 2);
  put(28, static_cast<uint32_t>(b.bitsPerPixel), 2);
  put(30, static_cast<uint32_t>(b.compression), 4);
  put(34, static_cast<uint32_t>(pixels.size()), 4);
  // A picture with a palette names its four colours unless the case says otherwise.
  put(46, static_cast<uint32_t>(b.paletteCount == 0 && b.bitsPerPixel == 8 ? 4 : b.paletteCount), 4);
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

Bmp With(void (*change)(Bmp &)) {
  Bmp b;
  change(b);
  return b;
}

// Loads GDF/damaged.als into background slot 0 at the top-left corner, draws a frame and checks that a failed
// load asks for the quit and that the file is unchanged. Returns the handle.
int LoadAndDraw(const Bytes &als) {
  WriteBytes("GDF/damaged.als", als);
  quitRequested = 0;
  backgroundTable[0] = SpriteSlot{};
  int handle = LoadSlotImage(backgroundTable[0], ".\\GDF\\damaged.als", 0, 0, 640, 480, 1);
  EXPECT_EQ(quitRequested, handle == -1 ? 1 : 0);
  ClearScreen();
  RenderFrame();
  PresentFrame();
  EXPECT_EQ(ReadBytes("GDF/damaged.als"), als);
  quitRequested = 0;
  return handle;
}

TEST_F(DamagedFiles, PicturesThatCannotBeShownAreRefusedWithoutHarm) {
  struct Case {
    const char *name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"0 x 0", MakeAls(With([](Bmp &b) { b.width = b.height = 0; }))},
      {"no width", MakeAls(With([](Bmp &b) { b.width = 0; }))},
      {"no height", MakeAls(With([](Bmp &b) { b.height = 0; }))},
      {"negative width", MakeAls(With([](Bmp &b) { b.width = -4; }))},
      {"100000 x 100000", MakeAls(With([](Bmp &b) { b.width = b.height = 100000; }))},
      // A header of a few bytes that would have the decoder clear 8 GB before it finds the rows missing.
      {"1 x 2147483647", MakeAls(With([](Bmp &b) {
         b.width = 1;
         b.height = 2147483647;
       }))},
      {"4 x -2147483648", MakeAls(With([](Bmp &b) { b.height = -2147483647 - 1; }))},
      {"0 bits per pixel", MakeAls(With([](Bmp &b) { b.bitsPerPixel = 0; }))},
      {"7 bits per pixel", MakeAls(With([](Bmp &b) { b.bitsPerPixel = 7; }))},
      {"33 bits per pixel", MakeAls(With([](Bmp &b) { b.bitsPerPixel = 33; }))},
      {"64 bits per pixel", MakeAls(With([](Bmp &b) { b.bitsPerPixel = 64; }))},
      {"pixel index past a palette of 2", MakeAls(With([](Bmp &b) {
         b.bitsPerPixel = 8;
         b.paletteCount = 2;
       }))},
      {"pixels past the end", MakeAls(With([](Bmp &b) { b.pixelOffset = 5000; }))},
      {"header size 0", MakeAls(With([](Bmp &b) { b.headerSize = 0; }))},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(LoadAndDraw(c.bytes), -1) << c.name;
  }
  // Every length short of the whole file, for a 24-bit picture and for one with a palette.
  for (const Bytes &whole : {MakeAls(Bmp{}), MakeAls(With([](Bmp &b) { b.bitsPerPixel = 8; }))}) {
    ASSERT_GE(LoadAndDraw(whole), 0);
    for (size_t n = 0; n < whole.size(); n++) {
      EXPECT_EQ(LoadAndDraw(Bytes(whole.begin(), whole.begin() + n)), -1) << "cut to " << n << " bytes";
    }
  }
}

TEST_F(DamagedFiles, PicturesWithOddButReadableHeadersAreDrawnWithinThemselves) {
  // A palette count above what the depth allows is taken as the full palette by the decoder: the picture shows
  // (colours aside), and drawing it touches nothing outside it (the sanitizer build checks that).
  for (uint32_t count : {300u, 0xffffffffu}) {
    Bmp b;
    b.bitsPerPixel = 8;
    b.paletteCount = static_cast<int>(count);
    EXPECT_GE(LoadAndDraw(MakeAls(b)), 0) << "palette count " << count;
    EXPECT_EQ(FuzzPicture(MakeAls(b).data(), MakeAls(b).size()), "");
  }
  // A negative height is a picture stored top row first: the first stored row (red) is then at the top.
  EXPECT_GE(LoadAndDraw(MakeAls(With([](Bmp &b) { b.height = -3; }))), 0);
  EXPECT_EQ(PixelAt(0, 0).r, 255);
  EXPECT_EQ(PixelAt(0, 2).b, 255);
  EXPECT_GE(LoadAndDraw(MakeAls(Bmp{})), 0);
  EXPECT_EQ(PixelAt(0, 0).b, 255);
  EXPECT_EQ(PixelAt(0, 2).r, 255);
}

} // namespace
