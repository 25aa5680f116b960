// The larger scenes of the kit: the train car, the scenery outside, the station, the home and the city.
#include <algorithm>
#include <cmath>

#include "art.h"

// Deterministic pseudo-random numbers for scenery placement.
static uint32_t Hash(uint32_t v) {
  // Alternating xor-shifts and multiplies spread every input bit across the word, so neighbouring
  // inputs such as 7000 and 7001 give unrelated values; the unsigned multiplies wrap modulo 2^32,
  // which is defined behaviour.
  v ^= v >> 16;
  v *= 0x7FEB352D;
  v ^= v >> 15;
  v *= 0x846CA68B;
  v ^= v >> 16;
  return v;
}

// Draws one 640-wide car section occupying y0 to y0 + 300; with keyedWindows the window and door
// glass is filled with keyColour, the colour the pictures use for the transparent key of their
// canvases, instead of dark glass.
void DrawCarPanel(Canvas &c, int panel, bool keyedWindows, int y0) {
  const int W = 640;
  uint32_t wall = 0xE9E4D6, wallShade = 0xD6D0BF, ceiling = 0xF3F1EA, floorTop = 0x9C9486, floorBottom = 0x7D7568;
  uint32_t glass = keyedWindows ? keyColour : 0x2A3140;
  FillGradient(c, 0, y0, W, 34, ceiling, 0xDCD8CC);
  FillRect(c, 0, y0 + 34, W, 216, wall);
  FillGradient(c, 0, y0 + 250, W, 50, floorTop, floorBottom);
  FillRect(c, 0, y0 + 250, W, 2, 0x6A6357);
  // Ceiling lights.
  for (int x = 20; x < W; x += 160)
    FillRect(c, x, y0 + 8, 120, 7, 0xFFFFF4), FillRect(c, x, y0 + 15, 120, 2, 0xC8C4B8);
  // Door zone in the middle of every panel, seat sections to either side.
  const int doorX = 265, doorW = 110;
  // Seat sections run 17..257 and 392..632 around the door at 265..375; panel 0 starts its left
  // section at 48 to clear the gangway end at 0..42, and panel 2 ends its right one at 592, short
  // of the end wall at 598.
  for (int side = 0; side < 2; ++side) {
    int sx = side == 0 ? 17 : 392, sw = side == 0 ? 240 : 240;
    if (panel == 0 && side == 0) sx = 48, sw = 209;
    if (panel == 2 && side == 1) sw = 200;
    // Windows (two per section) with frames.
    int winW = (sw - 30) / 2;
    for (int k = 0; k < 2; ++k) {
      int wx = sx + 10 + k * (winW + 10);
      FillRoundRect(c, wx - 4, y0 + 72, winW + 8, 96, 6, 0xB9B4A6);
      FillRect(c, wx, y0 + 78, winW, 84, glass);
      FillRect(c, wx, y0 + 116, winW, 4, 0xB9B4A6); // the sash
    }
    // Luggage rack and hand straps.
    FillRect(c, sx, y0 + 44, sw, 5, 0x9AA0A8);
    // Ten hangers spread over sw - 8; for sw 240 the last sits at sx + 4 + 9 * 232 / 10 = sx +
    // 212.
    for (int k = 0; k < 10; ++k)
      DrawLine(c, sx + 4 + k * (sw - 8) / 10, y0 + 49, sx + 4 + k * (sw - 8) / 10, y0 + 56, 1, 0x9AA0A8);
    FillRect(c, sx, y0 + 60, sw, 3, 0xA8AEB6);
    // Six straps from sx + 16 to sx + sw - 16: at k = 5 the step gives exactly sw - 32; the inner
    // circle in wall colour turns each grip into a ring.
    for (int k = 0; k < 6; ++k) {
      int hx = sx + 16 + k * (sw - 32) / 5;
      DrawLine(c, hx, y0 + 63, hx, y0 + 86, 2, 0xE8E8E0);
      FillCircle(c, hx, y0 + 92, 6, 0xF0F0E8);
      FillCircle(c, hx, y0 + 92, 3, wall);
    }
    // Long bench seat.
    FillRoundRect(c, sx, y0 + 172, sw, 44, 6, 0x3E6E9C);
    FillRect(c, sx + 4, y0 + 180, sw - 8, 2, 0x5886B2);
    FillRoundRect(c, sx - 2, y0 + 212, sw + 4, 18, 5, 0x345E88);
    FillRect(c, sx, y0 + 230, sw, 20, 0x5C5C58);
    // Armrests straddle both ends of the seat, 4 pixels outside on the left and 4 past sw on the
    // right.
    FillRect(c, sx - 4, y0 + 168, 6, 62, 0xB0B6BE); // armrests
    FillRect(c, sx + sw - 2, y0 + 168, 6, 62, 0xB0B6BE);
  }
  // Double doors with tall windows.
  FillRect(c, doorX - 6, y0 + 52, doorW + 12, 198, 0xBFC3C8);
  for (int k = 0; k < 2; ++k) {
    // Each leaf is doorW / 2 = 55 wide (at 265 and 320) but filled one pixel narrower; the seam on
    // the next line covers 319..320 between them.
    int dx = doorX + k * (doorW / 2);
    FillRect(c, dx, y0 + 58, doorW / 2 - 1, 192, 0xD4D8DC);
    FillRoundRect(c, dx + 10, y0 + 78, doorW / 2 - 21, 84, 4, glass);
  }
  FillRect(c, doorX + doorW / 2 - 1, y0 + 58, 2, 192, 0x8E939A);
  FillRect(c, doorX - 6, y0 + 246, doorW + 12, 6, 0xE2C44C); // the yellow sill line
  // Car ends: a gangway door at the outer end of the first and last panel.
  if (panel == 0 || panel == 2) {
    int ex = panel == 0 ? 0 : 600;
    FillRect(c, ex, y0 + 34, 40, 216, wallShade);
    FillRect(c, ex + 6, y0 + 60, 28, 190, 0xC6C2B4);
    FillRect(c, ex + 11, y0 + 80, 18, 60, glass);
    FillRect(c, panel == 0 ? 40 : 598, y0 + 34, 2, 216, 0xA9A496);
  }
  // Floor joints give a sense of motion when the panels scroll.
  for (int x = 0; x < W; x += 80) DrawLine(c, x, y0 + 262, x + 10, y0 + 298, 1, 0x8A8274);
}

// Sky fills 640 x h at (x0, y); everything else goes onto a keyed strip blitted on top, so the
// pixels left in keyColour show the sky.
void DrawScenery(Canvas &c, int x0, int y, int h, int seed, bool dusk) {
  uint32_t skyTop = dusk ? 0xF0A070 : 0x9FD0F2, skyBottom = dusk ? 0xF8D8A0 : 0xDCEEF8;
  FillGradient(c, x0, y, 640, h, skyTop, skyBottom);
  // Distant hills, then houses and trees, then poles; each element is drawn at x, x - 640 and x + 640 so that
  // the strip wraps seamlessly at 640.
  Canvas strip = NewCanvas(640, h, keyColour);
  for (int x = 0; x < 640; ++x) {
    // The two sines complete 2 and 5 whole periods across 640 pixels, so x 0 and x 640 give the
    // same height; for h 250 the base line is 112 and the ridge moves at most 13 pixels above or
    // below.
    int hill =
        static_cast<int>(h * 0.45 + 8 * std::sin(x * 2 * M_PI / 640 * 2) + 5 * std::sin(x * 2 * M_PI / 640 * 5));
    FillRect(strip, x, hill, 1, h - hill, dusk ? 0x8A7A8E : 0x9DB8A8);
  }
  for (int i = 0; i < 14; ++i) {
    // Fourteen houses per seed, bx in 0..639, width 26..65 and height 18..47 taken from different
    // bit ranges of one hash.
    uint32_t r = Hash(static_cast<uint32_t>(seed * 131 + i));
    int bx = static_cast<int>(r % 640), bw = 26 + static_cast<int>(r >> 8) % 40,
        bh = 18 + static_cast<int>(r >> 16) % 30;
    uint32_t col = (r >> 4) % 3 == 0 ? 0xD8D0C0 : ((r >> 4) % 3 == 1 ? 0xC0C8D0 : 0xE4DCCC);
    if (dusk) col = Shade(col, 70);
    // A house at bx 620 and width 40 reaches 660; its copy at -20 supplies the part past the right
    // edge at the strip's left.
    for (int wrap = -640; wrap <= 640; wrap += 640) {
      int x = bx + wrap;
      FillRect(strip, x, h - 10 - bh, bw, bh, col);
      std::vector<int> roof = {x - 3, h - 10 - bh, x + bw / 2, h - 22 - bh, x + bw + 3, h - 10 - bh};
      FillPolygon(strip, roof, (r >> 6) % 2 ? 0x7A4A3A : 0x4A5A6A);
      // Windows every 11 pixels while one 6 wide still fits: a 26-wide house gets two, at x + 5
      // and x + 16.
      for (int wx = x + 5; wx + 6 < x + bw; wx += 11)
        FillRect(strip, wx, h - 4 - bh, 6, 6, dusk ? 0xF8D070 : 0x7090B0);
    }
  }
  for (int i = 0; i < 9; ++i) {
    // A different multiplier and offset give the trees their own hash inputs; for seed 3 houses
    // use 393..406 and trees 2981..2989. Crowns have radius 9..16.
    uint32_t r = Hash(static_cast<uint32_t>(seed * 977 + 50 + i));
    int tx = static_cast<int>(r % 640), tr = 9 + static_cast<int>(r >> 10) % 8;
    for (int wrap = -640; wrap <= 640; wrap += 640) {
      FillRect(strip, tx + wrap - 2, h - 14, 4, 10, 0x6A5038);
      FillCircle(strip, tx + wrap, h - 14 - tr, tr, dusk ? 0x4A6048 : 0x4F8A4A);
    }
  }
  FillRect(strip, 0, h - 6, 640, 6, dusk ? 0x605850 : 0x7F7A70);
  // Poles every 160 pixels (40, 200, 360, 520), a stride that divides 640 so the spacing holds
  // across the wrap.
  for (int px = 40; px < 640; px += 160) {
    FillRect(strip, px, 4, 4, h - 6, 0x505458);
    FillRect(strip, px - 10, 10, 24, 3, 0x505458);
  }
  DrawLine(strip, 0, 14, 639, 16, 1, 0x404448);
  Blit(c, strip, x0, y, true);
}

void DrawCitySkyline(Canvas &c, int horizonY, uint32_t skyTop, uint32_t skyBottom, bool lights) {
  FillGradient(c, 0, 0, c.width, horizonY, skyTop, skyBottom);
  // Fixed inputs 7000 + i give the same 26 buildings on every call; only the colours and the
  // window lights change.
  for (int i = 0; i < 26; ++i) {
    uint32_t r = Hash(static_cast<uint32_t>(7000 + i));
    int bw = 30 + static_cast<int>(r % 50), bh = 40 + static_cast<int>((r >> 8) % 130);
    // For a 640-wide canvas bx lands in -20..659, so buildings can overhang both edges and leave
    // no gap at either side.
    int bx = static_cast<int>((i * 37 + (r >> 16) % 30) % (c.width + 40)) - 20;
    uint32_t col = lights ? Mix(0x1A2234, 0x2A3448, static_cast<int>((r >> 4) % 200))
                          : Mix(0x8A96A8, 0xA8B2C0, static_cast<int>((r >> 4) % 200));
    FillRect(c, bx, horizonY - bh, bw, bh, col);
    for (int wy = horizonY - bh + 6; wy < horizonY - 6; wy += 10)
      for (int wx = bx + 4; wx + 5 < bx + bw; wx += 9)
        if (Hash(static_cast<uint32_t>(wx * 31 + wy * 17 + i)) % 3 != 0)
          FillRect(c, wx, wy, 4, 5, lights ? 0xF2D27A : Shade(col, 120));
  }
}

void DrawTrainSide(Canvas &c, int x, int railY, int cars, uint32_t body, uint32_t stripe, bool lit) {
  const int carW = 300, carH = 92;
  // The rail runs from x - 20 to 40 pixels past the last car, each car taking 300 plus a 6-pixel
  // gap.
  FillRect(c, x - 20, railY, cars * (carW + 6) + 60, 4, 0x6A6A6A);
  for (int k = 0; k < cars; ++k) {
    int cx = x + k * (carW + 6);
    // Cars sit 14 pixels above the rail for the bogies; with railY 306 the body spans y 200..292.
    int top = railY - carH - 14;
    FillRoundRect(c, cx, top, carW, carH, 10, body);
    FillRect(c, cx, top + carH - 30, carW, 10, stripe);
    for (int w = 0; w < 6; ++w) FillRoundRect(c, cx + 18 + w * 46, top + 16, 32, 26, 3, lit ? 0xF2D27A : 0x30405A);
    for (int d = 0; d < 2; ++d) FillRect(c, cx + 70 + d * 140, top + 12, 26, carH - 14, Shade(body, 88));
    FillRect(c, cx + 30, railY - 14, 40, 12, 0x303030);
    FillRect(c, cx + carW - 70, railY - 14, 40, 12, 0x303030);
    FillCircle(c, cx + 40, railY - 6, 6, 0x202020);
    FillCircle(c, cx + 60, railY - 6, 6, 0x202020);
    FillCircle(c, cx + carW - 60, railY - 6, 6, 0x202020);
    FillCircle(c, cx + carW - 40, railY - 6, 6, 0x202020);
  }
  // Pantograph on the first car.
  DrawLine(c, x + 120, railY - 106, x + 150, railY - 126, 2, 0x404040);
  DrawLine(c, x + 180, railY - 106, x + 150, railY - 126, 2, 0x404040);
  FillRect(c, x + 130, railY - 128, 40, 3, 0x404040);
}

void DrawStation(Canvas &c, bool evening) {
  uint32_t skyTop = evening ? 0xE8885A : 0x86BDE8, skyBottom = evening ? 0xF6CE8E : 0xD8ECF8;
  // The skyline fills the sky down to 250, where the track bed begins; the evening tint on the
  // next line covers only that sky.
  DrawCitySkyline(c, 250, skyTop, skyBottom, false);
  if (evening) BlendRect(c, 0, 0, c.width, 250, 0xFFB070, 40);
  // Platform roof with pillars.
  FillRect(c, 0, 40, c.width, 22, 0x5A5E66);
  FillRect(c, 0, 62, c.width, 6, 0x44484E);
  for (int x = 60; x < c.width; x += 180) FillRect(c, x, 68, 12, 250, 0x6A6E76);
  // Track and a waiting train.
  FillRect(c, 0, 250, c.width, 70, 0x8A8478);
  // Three cars span x 10 to 928, so the waiting train runs off the right edge of a 640-wide
  // canvas.
  DrawTrainSide(c, 10, 306, 3, 0xE2E6EA, evening ? 0xD07030 : 0x2F8A4F);
  // Platform edge with the yellow tactile line.
  FillRect(c, 0, 318, c.width, 162, 0xB4ADA0);
  FillRect(c, 0, 318, c.width, 6, 0xE8E4DC);
  FillRect(c, 0, 330, c.width, 8, 0xE2C44C);
  // Station sign.
  FillRoundRect(c, 250, 84, 140, 40, 4, inkWhite);
  FillRect(c, 250, 114, 140, 10, 0x2F8A4F);
  DrawTextCentred(c, 320, 90, "みなみ台", 18, inkBlack);
}

void DrawHomeRoom(Canvas &c, bool evening) {
  // Layers go back to front: wall, floor with boards every 22 pixels, window, furniture, clock.
  FillRect(c, 0, 0, c.width, c.height, 0xE8DCC4);
  FillRect(c, 0, 330, c.width, 150, 0xA67C52); // wooden floor
  for (int y = 340; y < 480; y += 22) FillRect(c, 0, y, c.width, 1, 0x8E6842);
  FillRect(c, 0, 322, c.width, 8, 0xF4EEE0);
  // Window with sky.
  FillRect(c, 300, 70, 220, 160, 0xF8F4EA);
  FillGradient(c, 308, 78, 204, 144, evening ? 0xE07A4A : 0x8CC4EE, evening ? 0xF6C080 : 0xD8ECF8);
  // The mullion at 408..411 halves the 204-wide glass that starts at 308.
  FillRect(c, 408, 78, 4, 144, 0xF8F4EA);
  FillRect(c, 290, 230, 240, 8, 0xD8CCB4);
  // Curtains, a bed, a desk with a lamp and a clock.
  FillRect(c, 286, 62, 18, 176, 0x6A9AC0);
  FillRect(c, 516, 62, 18, 176, 0x6A9AC0);
  FillRoundRect(c, 40, 300, 220, 60, 8, 0x7A9AC8);
  FillRoundRect(c, 40, 286, 60, 30, 8, inkWhite);
  FillRect(c, 40, 352, 220, 30, 0x8A6A48);
  FillRect(c, 520, 250, 110, 10, 0x8A6A48);
  FillRect(c, 530, 260, 8, 80, 0x7A5A38);
  FillRect(c, 612, 260, 8, 80, 0x7A5A38);
  FillRect(c, 590, 214, 4, 36, 0x404040);
  FillEllipse(c, 592, 210, 16, 9, 0xF2CF3A);
  FillCircle(c, 200, 120, 26, 0x404850);
  FillCircle(c, 200, 120, 22, inkWhite);
  DrawLine(c, 200, 120, 200, 104, 2, inkBlack);
  DrawLine(c, 200, 120, 212, 124, 2, inkBlack);
  // The evening tint comes last so it darkens the whole room, window sky included.
  if (evening) BlendRect(c, 0, 0, c.width, c.height, 0x402040, 50);
}
