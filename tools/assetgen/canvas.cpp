// Drawing primitives and the ALS writer of the generator.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Every pixel starts as colour; the count is multiplied in size_t before the vector is sized.
Canvas NewCanvas(int width, int height, uint32_t colour) {
  Canvas c;
  c.width = width;
  c.height = height;
  c.pixels.assign(static_cast<size_t>(width) * height, colour);
  return c;
}

// Reads outside the canvas report the key colour, so a caller sees off-canvas pixels as
// transparent.
uint32_t GetPixel(const Canvas &c, int x, int y) {
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return keyColour;
  return c.pixels[static_cast<size_t>(y) * c.width + x];
}

// Writes outside the canvas are dropped, which gives every primitive built on SetPixel its
// clipping.
void SetPixel(Canvas &c, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
  c.pixels[static_cast<size_t>(y) * c.width + x] = colour;
}

// Blends each of the three low bytes separately, with t clamped to 0..256; the top byte of the
// result is always zero. Example: black towards 0xFF0000 at t 128 gives (255 * 128) >> 8 = 127, so
// 0x7F0000.
uint32_t Mix(uint32_t a, uint32_t b, int t) {
  t = std::clamp(t, 0, 256);
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    out |= static_cast<uint32_t>((ca * (256 - t) + cb * t) >> 8) << shift;
  }
  // A mixed colour must never land on the key colour by accident.
  return out == keyColour ? 0xFE00FE : out;
}

// Scales each channel and clamps it to 0..255. Example: 0x808080 at 150 gives 128 * 150 / 100 =
// 192, so 0xC0C0C0. A negative percent gives black.
uint32_t Shade(uint32_t colour, int percent) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int v = ((colour >> shift) & 255) * percent / 100;
    out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
  }
  return out == keyColour ? 0xFE00FE : out;
}

// Clips to the canvas first. A zero or negative width or height, or a box wholly off the canvas,
// draws nothing. The x check keeps std::fill from getting a reversed range.
void FillRect(Canvas &c, int x, int y, int w, int h, uint32_t colour) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, c.width), y1 = std::min(y + h, c.height);
  if (x1 <= x0) return;
  for (int yy = y0; yy < y1; ++yy)
    std::fill(c.pixels.begin() + static_cast<size_t>(yy) * c.width + x0,
              c.pixels.begin() + static_cast<size_t>(yy) * c.width + x1, colour);
}

// The four strips lie inside the box and overlap at the corners.
void FrameRect(Canvas &c, int x, int y, int w, int h, int t, uint32_t colour) {
  FillRect(c, x, y, w, t, colour);
  FillRect(c, x, y + h - t, w, t, colour);
  FillRect(c, x, y, t, h, colour);
  FillRect(c, x + w - t, y, t, h, colour);
}

// The radius is capped at half the width and height. For rows in the top or bottom r rows, the
// inset comes from the circle at the row's centre. Example: r 4, top row: fy 3.5, sqrt(16 - 12.25)
// ≈ 1.94, rounded to 2, so inset 2. Middle rows keep dy at -1 and get no inset.
void FillRoundRect(Canvas &c, int x, int y, int w, int h, int r, uint32_t colour) {
  r = std::min({r, w / 2, h / 2});
  for (int yy = 0; yy < h; ++yy) {
    int inset = 0;
    int dy = -1;
    if (yy < r) dy = r - yy;
    if (yy >= h - r) dy = yy - (h - r - 1);
    if (dy > 0) {
      // Pixel-centre test against a circle of radius r.
      double fy = dy - 0.5;
      inset = r - static_cast<int>(std::floor(std::sqrt(std::max(0.0, r * r - fy * fy)) + 0.5));
    }
    FillRect(c, x + inset, y + yy, w - 2 * inset, 1, colour);
  }
}

// t runs from 0 on the first row to exactly 256 on the last, so both end colours appear; a one-row
// box uses top.
void FillGradient(Canvas &c, int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
  for (int yy = 0; yy < h; ++yy) FillRect(c, x, y + yy, w, 1, Mix(top, bottom, h > 1 ? yy * 256 / (h - 1) : 0));
}

void FillHGradient(Canvas &c, int x, int y, int w, int h, uint32_t left, uint32_t right) {
  for (int xx = 0; xx < w; ++xx) FillRect(c, x + xx, y, 1, h, Mix(left, right, w > 1 ? xx * 256 / (w - 1) : 0));
}

// Key pixels are left as they are, so transparent parts of a sprite stay transparent.
void BlendRect(Canvas &c, int x, int y, int w, int h, uint32_t colour, int alpha) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, c.height); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, c.width); ++xx) {
      uint32_t &p = c.pixels[static_cast<size_t>(yy) * c.width + xx];
      if (p != keyColour) p = Mix(p, colour, alpha);
    }
}

// Each row has half-width rx * sqrt(1 - dy² / ry²), rounded. The spans are 2 * half + 1 wide, so
// the shape is centred on cx and 2 * ry + 1 rows tall. A radius of zero or less draws nothing.
void FillEllipse(Canvas &c, int cx, int cy, int rx, int ry, uint32_t colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    double f = 1.0 - (dy * dy) / static_cast<double>(ry * ry);
    if (f < 0) continue;
    int half = static_cast<int>(std::floor(rx * std::sqrt(f) + 0.5));
    FillRect(c, cx - half, cy + dy, 2 * half + 1, 1, colour);
  }
}

void FillCircle(Canvas &c, int cx, int cy, int r, uint32_t colour) { FillEllipse(c, cx, cy, r, r, colour); }

// Takes one stamp per step along the longer axis. Thickness 2 stamps a 2x2 square reaching right
// and down. Thickness 3 or more stamps a circle of radius thickness / 2, so 5 gives a 5-pixel-wide
// stroke.
void DrawLine(Canvas &c, int x0, int y0, int x1, int y1, int thickness, uint32_t colour) {
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  int steps = std::max(dx, dy);
  int r = thickness / 2;
  for (int i = 0; i <= steps; ++i) {
    int x = steps ? x0 + (x1 - x0) * i / steps : x0;
    int y = steps ? y0 + (y1 - y0) * i / steps : y0;
    if (thickness <= 1)
      SetPixel(c, x, y, colour);
    else if (thickness == 2)
      FillRect(c, x, y, 2, 2, colour);
    else
      FillCircle(c, x, y, r, colour);
  }
}

// Scans each row at its pixel centre, y + 0.5. An edge counts when one end is at or below the line
// and the other is above it, so a shared vertex is not counted twice and horizontal edges are
// skipped. Sorted crossings are filled in pairs. A pixel is filled when its centre lies within a
// pair; example: crossings at 10 and 20 fill x 10 through 19.
void FillPolygon(Canvas &c, const std::vector<int> &pts, uint32_t colour) {
  int n = static_cast<int>(pts.size()) / 2;
  if (n < 3) return;
  int minY = pts[1], maxY = pts[1];
  for (int i = 0; i < n; ++i) minY = std::min(minY, pts[2 * i + 1]), maxY = std::max(maxY, pts[2 * i + 1]);
  std::vector<double> xs;
  for (int y = std::max(minY, 0); y <= std::min(maxY, c.height - 1); ++y) {
    double sy = y + 0.5;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      double ax = pts[2 * i], ay = pts[2 * i + 1];
      double bx = pts[2 * ((i + 1) % n)], by = pts[2 * ((i + 1) % n) + 1];
      if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      int a = static_cast<int>(std::ceil(xs[i] - 0.5)), b = static_cast<int>(std::floor(xs[i + 1] - 0.5));
      if (b >= a) FillRect(c, a, y, b - a + 1, 1, colour);
    }
  }
}

// Ten points take turns between the outer and inner radius, 36° apart, starting at -90°. y grows
// downwards, so the first point is straight up.
void FillStar(Canvas &c, int cx, int cy, int outer, int inner, uint32_t colour) {
  std::vector<int> pts;
  for (int i = 0; i < 10; ++i) {
    double r = (i % 2) ? inner : outer;
    double a = -M_PI / 2 + i * M_PI / 5;
    pts.push_back(cx + static_cast<int>(std::lround(r * std::cos(a))));
    pts.push_back(cy + static_cast<int>(std::lround(r * std::sin(a))));
  }
  FillPolygon(c, pts, colour);
}

// Mirroring reads source columns from the right. Clipping comes from SetPixel.
void Blit(Canvas &c, const Canvas &src, int x, int y, bool keyed, bool mirror) {
  for (int yy = 0; yy < src.height; ++yy)
    for (int xx = 0; xx < src.width; ++xx) {
      uint32_t p = src.pixels[static_cast<size_t>(yy) * src.width + (mirror ? src.width - 1 - xx : xx)];
      if (keyed && p == keyColour) continue;
      SetPixel(c, x + xx, y + yy, p);
    }
}

// Each target pixel averages a source block of at least one pixel, so enlarging repeats pixels.
// Example: 640 wide down to 320 averages columns 0 and 1 into column 0.
void BlitScaled(Canvas &c, const Canvas &src, int x, int y, int w, int h) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      int sx0 = xx * src.width / w, sx1 = std::max(sx0 + 1, (xx + 1) * src.width / w);
      int sy0 = yy * src.height / h, sy1 = std::max(sy0 + 1, (yy + 1) * src.height / h);
      long r = 0, g = 0, b = 0, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          uint32_t p = src.pixels[static_cast<size_t>(sy) * src.width + sx];
          r += (p >> 16) & 255, g += (p >> 8) & 255, b += p & 255, ++n;
        }
      SetPixel(c, x + xx, y + yy, static_cast<uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n)));
    }
}

// Takes the source pixel whose index rounds down, with no averaging, so key pixels stay whole and
// are skipped.
void BlitScaledKeyed(Canvas &c, const Canvas &src, int x, int y, int w, int h) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      uint32_t p = src.pixels[static_cast<size_t>(yy * src.height / h) * src.width + xx * src.width / w];
      if (p != keyColour) SetPixel(c, x + xx, y + yy, p);
    }
}

// Rows are padded to four bytes; example: width 29 takes 87 bytes, padded to 88. The header is 14
// file bytes plus a 40-byte info block, with the pixels at offset 54. Fields not written stay
// zero, which leaves compression off.
std::vector<unsigned char> EncodeAls(const Canvas &c) {
  int rowBytes = (c.width * 3 + 3) & ~3;
  int dataSize = rowBytes * c.height;
  std::vector<unsigned char> out(54 + dataSize, 0);
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = ' ';
  out[1] = ' ';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(c.width));
  put32(22, static_cast<uint32_t>(c.height));
  out[26] = 1;
  out[28] = 24;
  put32(34, static_cast<uint32_t>(dataSize));
  put32(38, 2835); // 72 dpi
  put32(42, 2835);
  for (int y = 0; y < c.height; ++y) {
    // A positive height means rows are stored from the bottom up, so canvas row y goes to file row
    // height - 1 - y. Padding bytes keep their zero from the vector's start.
    unsigned char *row = &out[54 + static_cast<size_t>(c.height - 1 - y) * rowBytes];
    for (int x = 0; x < c.width; ++x) {
      uint32_t p = c.pixels[static_cast<size_t>(y) * c.width + x];
      // Stored as blue, green, red.
      row[3 * x] = p & 255;
      row[3 * x + 1] = (p >> 8) & 255;
      row[3 * x + 2] = (p >> 16) & 255;
    }
  }
  return out;
}

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is always reached once the file is open. Its result counts too, since buffered data can
  // fail to write at close.
  return std::fclose(f) == 0 && ok;
}
