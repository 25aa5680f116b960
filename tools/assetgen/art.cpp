// Buttons, panels, silhouettes and icons shared by many pictures of the kit.
#include "art.h"

#include <algorithm>
#include <cmath>

void DrawButton(Canvas &c, int x, int y, int w, int h, const std::string &label, int style, int textSize) {
  uint32_t top = 0x3C6FA8, bottom = 0x24456E, frame = 0xBFD4EA, text = inkWhite;
  if (style == 1) top = 0xF0A838, bottom = 0xC46A12, frame = 0xFFF2C8;
  if (style == 2) top = 0x6A6E74, bottom = 0x4A4E54, frame = 0x9A9EA4, text = 0xB8BCC2;
  FillRect(c, x, y, w, h, frame);
  FillGradient(c, x + 1, y + 1, w - 2, h - 2, top, bottom);
  FillRect(c, x + 1, y + 1, w - 2, 1, Mix(top, inkWhite, 90));
  int ty = y + (h - textSize) / 2 - 1;
  DrawTextCentred(c, x + w / 2, ty, label, textSize, text);
}

void DrawPanel(Canvas &c, int x, int y, int w, int h, uint32_t fill, uint32_t frame) {
  FillRoundRect(c, x, y, w, h, 8, frame);
  FillRoundRect(c, x + 2, y + 2, w - 4, h - 4, 7, fill);
}

void DrawHeader(Canvas &c, const std::string &title, uint32_t colour) {
  FillGradient(c, 0, 0, c.width, 28, Shade(colour, 120), Shade(colour, 80));
  FillRect(c, 0, 28, c.width, 2, Shade(colour, 50));
  DrawText(c, 12, 6, title, 16, inkWhite);
}

// One limb: two segments from a joint, angles in radians from straight down, positive towards the front.
static void Limb(Canvas &c, double x, double y, double a1, double l1, double a2, double l2, int thick, uint32_t col,
                 bool mirror, int cx, double *endX = nullptr, double *endY = nullptr) {
  auto px = [&](double v) { return static_cast<int>(std::lround(mirror ? 2 * cx - v : v)); };
  double kx = x + l1 * std::sin(a1), ky = y + l1 * std::cos(a1);
  double ex = kx + l2 * std::sin(a2), ey = ky + l2 * std::cos(a2);
  DrawLine(c, px(x), static_cast<int>(y), px(kx), static_cast<int>(ky), thick, col);
  DrawLine(c, px(kx), static_cast<int>(ky), px(ex), static_cast<int>(ey), thick, col);
  if (endX) *endX = ex, *endY = ey;
}

void DrawPerson(Canvas &c, int feetX, int feetY, int height, const Pose &pose, uint32_t colour, bool mirror) {
  double H = height;
  double thigh = 0.245 * H, shin = 0.235 * H, torso = 0.30 * H, upper = 0.17 * H, fore = 0.17 * H;
  double headR = 0.068 * H;
  int legW = std::max(3, static_cast<int>(0.085 * H)), armW = std::max(3, static_cast<int>(0.062 * H));
  uint32_t near = colour, far = Shade(colour, 72);
  double ph = pose.walkPhase >= 0 ? pose.walkPhase * 2 * M_PI : 0;
  double swing = pose.walkPhase >= 0 ? 0.42 : 0;
  // Legs: thigh angle swings; the knee bends while a leg moves forward.
  double t1 = swing * std::sin(ph), t2 = -t1;
  double k1 = pose.walkPhase >= 0 ? 0.55 * std::max(0.0, std::cos(ph + 0.6)) : 0;
  double k2 = pose.walkPhase >= 0 ? 0.55 * std::max(0.0, std::cos(ph + M_PI + 0.6)) : 0;
  double cr = pose.crouch;
  t1 += 1.05 * cr, t2 += 0.85 * cr;
  k1 += 2.0 * cr, k2 += 1.8 * cr;
  double drop1 = thigh * std::cos(t1) + shin * std::cos(t1 - k1);
  double drop2 = thigh * std::cos(t2) + shin * std::cos(t2 - k2);
  double hipY = feetY - std::max(drop1, drop2) - legW / 2.0;
  double hipX =
      feetX -
      (thigh * std::sin(t1) + shin * std::sin(t1 - k1) + thigh * std::sin(t2) + shin * std::sin(t2 - k2)) / 2;
  if (pose.walkPhase >= 0) hipY -= 0.012 * H * std::abs(std::cos(ph));  // a small bob
  double lean = 0.05 + 0.95 * cr;
  double shX = hipX + torso * std::sin(lean), shY = hipY - torso * std::cos(lean);
  // Far limbs first, slightly darker, so the figure reads with depth though it is one colour.
  Limb(c, hipX, hipY, t2, thigh, t2 - k2, shin, legW, far, mirror, feetX);
  double armSwing = pose.walkPhase >= 0 ? 0.38 * std::sin(ph) : 0;
  double farArm = -armSwing + 0.05, nearArm = armSwing + 0.05;
  if (pose.strap) farArm = M_PI - 0.25;
  Limb(c, shX, shY + armW / 2.0, farArm, upper, farArm + 0.25, fore, armW, far, mirror, feetX);
  // Torso as a rounded quadrilateral between hips and shoulders.
  auto mx = [&](double v) { return static_cast<int>(std::lround(mirror ? 2 * feetX - v : v)); };
  double tw = 0.085 * H;
  std::vector<int> body = {mx(hipX - tw * std::cos(lean)),      static_cast<int>(hipY - tw * std::sin(lean)),
                           mx(hipX + tw * std::cos(lean)),      static_cast<int>(hipY + tw * std::sin(lean)),
                           mx(shX + (tw + 2) * std::cos(lean)), static_cast<int>(shY + (tw + 2) * std::sin(lean)),
                           mx(shX - (tw + 1) * std::cos(lean)), static_cast<int>(shY - (tw + 1) * std::sin(lean))};
  FillPolygon(c, body, near);
  FillCircle(c, mx(shX), static_cast<int>(shY + 2), static_cast<int>(tw + 1), near);
  FillCircle(c, mx(hipX), static_cast<int>(hipY), static_cast<int>(tw), near);
  Limb(c, hipX, hipY, t1, thigh, t1 - k1, shin, legW, near, mirror, feetX);
  // Feet.
  double f1x = hipX + thigh * std::sin(t1) + shin * std::sin(t1 - k1);
  double f1y = hipY + thigh * std::cos(t1) + shin * std::cos(t1 - k1);
  double f2x = hipX + thigh * std::sin(t2) + shin * std::sin(t2 - k2);
  double f2y = hipY + thigh * std::cos(t2) + shin * std::cos(t2 - k2);
  FillRect(c, std::min(mx(f2x - 2), mx(f2x + legW + 4)), static_cast<int>(f2y) - 2, legW + 6, 5, far);
  FillRect(c, std::min(mx(f1x - 2), mx(f1x + legW + 4)), static_cast<int>(f1y) - 2, legW + 6, 5, near);
  // Neck and head.
  double hx = shX + (0.06 * H + headR) * std::sin(lean * 0.8),
         hy = shY - (0.045 * H + headR) * std::cos(lean * 0.8);
  FillRect(c, mx(shX) - armW / 2, static_cast<int>(hy), armW, static_cast<int>(shY - hy), near);
  FillCircle(c, mx(hx), static_cast<int>(hy), static_cast<int>(headR), near);
  // Near arm with its reach.
  double a1 = nearArm, a2 = nearArm + 0.3;
  if (pose.reach == 1) a1 = 1.35, a2 = 1.55;
  if (pose.reach == 2) a1 = 2.55, a2 = 2.75;
  if (pose.reach == 3) a1 = 0.25 + 0.9 * cr, a2 = 0.15 + 0.7 * cr;
  double hxEnd, hyEnd;
  Limb(c, shX, shY + armW / 2.0, a1, upper, a2, fore, armW, near, mirror, feetX, &hxEnd, &hyEnd);
  FillCircle(c, mx(hxEnd), static_cast<int>(hyEnd), armW / 2 + 1, near);
  if (pose.bag == 1)
    FillRoundRect(c, mx(hipX) - static_cast<int>(tw) - 4, static_cast<int>(hipY) - 22, 14, 20, 3, far);
  if (pose.bag == 2 && pose.reach == 0)
    FillRoundRect(c, mx(hxEnd) - 12, static_cast<int>(hyEnd) + 2, 24, 17, 2, Shade(colour, 55));
}

void DrawDigits(Canvas &c, int x, int y, const std::string &digits, uint32_t colour) {
  for (char ch : digits) {
    if (ch != ' ') DrawText(c, x, y - 1, std::string(1, ch), 15, colour);
    x += 9;
  }
}
