// The reference frame: a bit of everything the shared drawing code does.
#include "window/reference_frame.h"

#include <vector>

#include "platform/kit.h"

namespace {

// A 24-bit BMP with a diagonal magenta band (keyed out) over a gradient.
std::vector<unsigned char> GradientBmp(int width, int height, int tint) {
  // BMP rows pad to a multiple of 4 bytes: a width of 120 gives 360 bytes, and a width of 125
  // gives 375, rounded up to 376.
  int rowBytes = (width * 3 + 3) & ~3;
  std::vector<unsigned char> bmp(54 + rowBytes * height, 0);
  auto put = [&](int at, int value) {
    for (int i = 0; i < 4; i++) bmp[at + i] = static_cast<unsigned char>(value >> (8 * i) & 255);
  };
  // These are the header fields, written little-endian by put: the file size, the pixel offset 54,
  // the info size 40, the width, the height, 1 plane and 24 bits; the zero left after them means
  // no compression.
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, static_cast<int>(bmp.size()));
  put(10, 54);
  put(14, 40);
  put(18, width);
  put(22, height);
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      unsigned char *p = &bmp[54 + y * rowBytes + x * 3];
      // Pixels with (x + y) % 17 below 4 get 255, 0, 255 in BMP's blue-green-red order, which is
      // the key colour. For example, x 3, y 0 is keyed, and x 4, y 0 is not.
      bool keyed = (x + y) % 17 < 4;
      p[0] = keyed ? 255 : static_cast<unsigned char>((x * 255 / width + tint) & 255);
      p[1] = keyed ? 0 : static_cast<unsigned char>(y * 255 / height);
      p[2] = keyed ? 255 : static_cast<unsigned char>((tint * 3 + x) & 255);
    }
  }
  return bmp;
}

int Load(const std::vector<unsigned char> &bmp) { return LoadImageBytes(bmp.data(), static_cast<int>(bmp.size())); }

} // namespace

void DrawReferenceFrame() {
  SetKeyColour(255, 0, 255);
  int back = Load(GradientBmp(640, 480, 30));
  int sprite = Load(GradientBmp(120, 90, 200));
  ClearScreen();
  DrawImageRect(0, 0, 0, 0, 640, 480, back, 1, 0);
  DrawImageRect(40, 40, 10, 5, 100, 80, sprite, 1, 0);
  DrawImageRect(200, 60, 0, 0, 120, 90, sprite, 1, 1);
  // Each translucent copy sits at x = 2 × alpha, which gives 2, 210, 300, 310 and 508, so every
  // alpha shows side by side.
  for (int alpha : {1, 105, 150, 155, 254}) {
    SetBlend(1, alpha);
    DrawImageRect(alpha * 2, 220, 0, 0, 120, 90, sprite, 1, 0);
  }
  // This turns the blend off, so the sprites cut at the edges are drawn opaque.
  SetBlend(0, 0);
  // The sprite runs past the left and bottom edges (430 + 90 = 520), then past the right (590 +
  // 120 = 710) and the top.
  DrawImageRect(-30, 430, 0, 0, 120, 90, sprite, 1, 0);
  DrawImageRect(590, -20, 0, 0, 120, 90, sprite, 1, 0);
  // "ＴＯＬＶＥＮ２ 体験版" in Shift-JIS, white, and a yellow half-width line.
  DrawText(300, 400, "\x82\x73\x82\x6e\x82\x6b\x82\x75\x82\x64\x82\x6d\x82\x51\x20\x91\xcc\x8c\xb1\x94\xc5",
           MakeColour(255, 255, 255), 0);
  DrawText(300, 420, "Score 12345", MakeColour(255, 255, 0), 0);
}
