// The kit reads the usual 24-bit BMP straight into the picture's texture: rows padded to four bytes, stored bottom
// row first or (with a negative height) top row first, the key colour transparent. Drawn opaque and translucent,
// every pixel must come out where the file puts it. Pictures whose channels are given by bit masks load too.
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

// A 3 x 2 BMP of 16 or 32 bits a pixel whose channels are given by masks (red, green, blue, alpha), in a header of
// 40 bytes followed by the masks or in a longer header that holds them. Each pixel is the colour of PlainColour.
int PlainColour(int x, int y) {
  const int colours[6] = {0x1188ff, 0xff0044, 0x000000, 0xffffff, 0x33cc66, 0xff00ff};
  return colours[y * 3 + x];
}

std::vector<unsigned char> BitFieldsBmp(int bits, const unsigned (&masks)[4], int header) {
  const int width = 3, height = 2, rowBytes = (width * bits / 8 + 3) & ~3;
  int maskBytes = header == 40 ? (masks[3] != 0 ? 16 : 12) : 0;
  int offset = 14 + header + maskBytes;
  std::vector<unsigned char> bmp(offset + rowBytes * height, 0);
  auto put = [&](int at, unsigned value, int count) {
    for (int i = 0; i < count; i++) bmp[at + i] = static_cast<unsigned char>(value >> (8 * i) & 255);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, static_cast<unsigned>(bmp.size()), 4);
  put(10, offset, 4);
  put(14, header, 4);
  put(18, width, 4);
  put(22, height, 4);
  put(26, 1, 2);
  put(28, bits, 2);
  put(30, 3, 4); // BI_BITFIELDS
  for (int i = 0; i < 4; i++) {
    if (header > 40 || i < 3 || masks[3] != 0) put(54 + 4 * i, masks[i], 4);
  }
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      int colour = PlainColour(x, y);
      unsigned pixel = 0;
      for (int c = 0; c < 3; c++) {
        unsigned mask = masks[c], shift = 0;
        while ((mask >> shift & 1) == 0) shift++;
        unsigned top = mask >> shift, level = colour >> (16 - 8 * c) & 255;
        pixel |= (level * top + 127) / 255 << shift;
      }
      put(offset + (height - 1 - y) * rowBytes + x * bits / 8, pixel, bits / 8); // bottom row first
    }
  }
  return bmp;
}

// Valid pictures that SDL's own decoder refuses: 32 bits with the channels in any order (with an alpha mask or
// without: alpha is ignored, the picture stays opaque) and 16 bits of 4-4-4. Each must draw its colours, the key
// colour transparent.
TEST(BmpRowsTest, BitFieldPicturesInAnyChannelOrderLoadWithTheirColours) {
  TempGameFolder folder;
  struct Case {
    const char *name;
    int bits;
    unsigned masks[4];
    int header;
  } cases[] = {
      {"32-bit green, blue, red", 32, {0x000000ff, 0xff000000, 0x00ff0000, 0}, 40},
      {"32-bit with alpha in an odd place", 32, {0x0000ff00, 0x000000ff, 0xff000000, 0x00ff0000}, 40},
      {"32-bit in a version 5 header", 32, {0x00ff0000, 0x000000ff, 0x0000ff00, 0xff000000}, 124},
      {"16-bit 4-4-4", 16, {0x0f00, 0x00f0, 0x000f, 0}, 40},
      {"16-bit 4-4-4 in a version 5 header", 16, {0x0f00, 0x00f0, 0x000f, 0}, 124},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessReset();
    ASSERT_EQ(StartKit(), 0);
    std::vector<unsigned char> bmp = BitFieldsBmp(c.bits, c.masks, c.header);
    int handle = LoadImageBytes(bmp.data(), static_cast<int>(bmp.size()));
    ASSERT_GE(handle, 0);
    ClearScreen();
    DrawImageRect(0, 0, 0, 0, 3, 2, handle, 0, 0);
    PresentFrame();
    for (int y = 0; y < 2; y++) {
      for (int x = 0; x < 3; x++) {
        Pixel p = PixelAt(x, y);
        int want = PlainColour(x, y) == kKey ? 0 : PlainColour(x, y); // the key colour shows the black screen
        EXPECT_EQ(p.r << 16 | p.g << 8 | p.b, want) << x << "," << y;
      }
    }
  }
  HeadlessReset();
}

} // namespace
