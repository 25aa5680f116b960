// The kit reads the usual 24-bit BMP straight into the picture's texture: rows padded to four bytes, stored bottom
// row first or (with a negative height) top row first, the key colour transparent. Drawn opaque and translucent,
// every pixel must come out where the file puts it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "support/game_folder.h"

namespace {

const int kKey = 0xff00ff;

// Pixel (x, y): magenta at (1, 0), else a colour that names its place.
int ColourAt(int x, int y) { return x == 1 && y == 0 ? kKey : (40 * x + 1) << 16 | (50 * y + 2) << 8 | 99; }

std::vector<unsigned char> Bmp24(int width, int height, bool topDown) {
  int rowBytes = (width * 3 + 3) & ~3;
  std::vector<unsigned char> bmp(54 + rowBytes * height, 0);
  auto put32 = [&](int at, int value) {
    for (int i = 0; i < 4; i++) bmp[at + i] = static_cast<unsigned char>(value >> (8 * i) & 255);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<int>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, topDown ? -height : height);
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < height; y++) {
    unsigned char *row = &bmp[54 + (topDown ? y : height - 1 - y) * rowBytes];
    for (int x = 0; x < width; x++) {
      int c = ColourAt(x, y);
      row[3 * x] = c & 255, row[3 * x + 1] = c >> 8 & 255, row[3 * x + 2] = c >> 16 & 255;
    }
    for (int pad = width * 3; pad < rowBytes; pad++) row[pad] = 0xee; // padding never shows
  }
  return bmp;
}

int Channel(int colour, int shift) { return colour >> shift & 255; }

TEST(BmpRowsTest, PaddedRowsInEitherOrderDrawWhereTheFilePutsThem) {
  TempGameFolder folder;
  const int background = 0x204060; // under the picture: the keyed pixel shows it
  for (int width : {1, 2, 3, 5}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (topDown ? " top down" : " bottom up"));
      HeadlessReset();
      ASSERT_EQ(StartKit(), 0);
      std::vector<unsigned char> fill =
          SolidBmp(16, 4, background >> 16, background >> 8 & 255, background & 255, false);
      std::vector<unsigned char> picture = Bmp24(width, 3, topDown);
      int under = LoadImageBytes(fill.data(), static_cast<int>(fill.size()));
      int handle = LoadImageBytes(picture.data(), static_cast<int>(picture.size()));
      ASSERT_GE(handle, 0);
      ClearScreen();
      DrawImageRect(0, 0, 0, 0, 16, 4, under, 1, 0);
      DrawImageRect(0, 0, 0, 0, width, 3, handle, 1, 0);
      DrawImageRect(100, 0, 0, 0, 16, 4, under, 1, 0);
      SetBlend(1, 128);
      DrawImageRect(100, 0, 0, 0, width, 3, handle, 1, 0);
      SetBlend(0, 0);
      PresentFrame();
      for (int y = 0; y < 3; y++) {
        for (int x = 0; x < width; x++) {
          int c = ColourAt(x, y) == kKey ? background : ColourAt(x, y);
          Pixel opaque = PixelAt(x, y), blended = PixelAt(100 + x, y);
          EXPECT_EQ(opaque.r, Channel(c, 16)) << x << "," << y;
          EXPECT_EQ(opaque.g, Channel(c, 8)) << x << "," << y;
          EXPECT_EQ(opaque.b, Channel(c, 0)) << x << "," << y;
          int wantRed = (Channel(c, 16) * 128 + Channel(background, 16) * 127 + 127) / 255;
          EXPECT_EQ(blended.r, wantRed) << x << "," << y;
        }
      }
      // Nothing of the picture beyond its width.
      EXPECT_EQ(PixelAt(width, 0).r, Channel(background, 16));
    }
  }
  HeadlessReset();
}

} // namespace
