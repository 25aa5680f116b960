// Buttons, panels, silhouettes and icons shared by many pictures of the kit.
#include "art.h"

#include <algorithm>
#include <cmath>

#include "words.h"

// Styles 1 and 2 swap the blue default for orange or for grey with dimmed text; any other style
// value keeps the default. The frame colour fills the whole rectangle, the gradient is inset by
// one pixel to leave a one-pixel border, and a lighter line sits on the gradient's top row. The
// label's top is centred and raised by one: h = 32 with textSize = 16 puts it at y + 7.
void DrawButton(Canvas &c, int x, int y, int w, int h, const std::string &label, int style, int textSize) {
  uint32_t top = 0x3C6FA8, bottom = 0x24456E, frame = 0xBFD4EA, text = inkWhite;
  if (style == 1) top = 0xF0A838, bottom = 0xC46A12, frame = 0xFFF2C8;
  if (style == 2) top = 0x6A6E74, bottom = 0x4A4E54, frame = 0x9A9EA4, text = 0xB8BCC2;
  FillRect(c, x, y, w, h, frame);
  FillGradient(c, x + 1, y + 1, w - 2, h - 2, top, bottom);
  FillRect(c, x + 1, y + 1, w - 2, 1, Mix(top, inkWhite, 90));
  int ty = y + (h - textSize) / 2 - 1;
  // The text box is set only for this label and cleared straight after it.
  SetTextBox(x, y, w, h);
  DrawTextCentred(c, x + w / 2, ty, label, textSize, text);
  ClearTextBox();
}

// The fill is inset by two pixels with a radius one smaller, so the frame shows as a two-pixel rim
// around it.
void DrawPanel(Canvas &c, int x, int y, int w, int h, uint32_t fill, uint32_t frame) {
  FillRoundRect(c, x, y, w, h, 8, frame);
  FillRoundRect(c, x + 2, y + 2, w - 4, h - 4, 7, fill);
}

void DrawHeader(Canvas &c, const std::string &title, uint32_t colour) {
  // A 28-pixel gradient bar with a 2-pixel line under it across the full canvas width, and the
  // title at (12, 6).
  FillGradient(c, 0, 0, c.width, 28, Shade(colour, 120), Shade(colour, 80));
  FillRect(c, 0, 28, c.width, 2, Shade(colour, 50));
  DrawText(c, 12, 6, title, 16, inkWhite);
}

// One limb: two segments from a joint, angles in radians from straight down, positive towards the front.
static void Limb(Canvas &c, double x, double y, double a1, double l1, double a2, double l2, int thick, uint32_t col,
                 bool mirror, int cx, double *endX = nullptr, double *endY = nullptr) {
  // Only x is mirrored, about cx: with cx = 100, a point at 130 lands at 70; y is truncated, not
  // rounded.
  auto px = [&](double v) { return static_cast<int>(std::lround(mirror ? 2 * cx - v : v)); };
  // Angles use sin for x and cos for y, so 0 points straight down the canvas; a2 is absolute, not
  // relative to a1, which is why callers pass the thigh angle minus the knee bend.
  double kx = x + l1 * std::sin(a1), ky = y + l1 * std::cos(a1);
  double ex = kx + l2 * std::sin(a2), ey = ky + l2 * std::cos(a2);
  DrawLine(c, px(x), static_cast<int>(y), px(kx), static_cast<int>(ky), thick, col);
  DrawLine(c, px(kx), static_cast<int>(ky), px(ex), static_cast<int>(ey), thick, col);
  // The end point is returned unmirrored, and endY must be given whenever endX is.
  if (endX) *endX = ex, *endY = ey;
}

void DrawPerson(Canvas &c, int feetX, int feetY, int height, const Pose &pose, uint32_t colour, bool mirror) {
  double H = height;
  double thigh = 0.245 * H, shin = 0.235 * H, torso = 0.30 * H, upper = 0.17 * H, fore = 0.16 * H;
  double headR = 0.068 * H;
  // Line widths never drop below 3 pixels; at H = 100 the legs are 8 wide and the arms 6.
  int legW = std::max(3, static_cast<int>(0.085 * H)), armW = std::max(3, static_cast<int>(0.06 * H));
  uint32_t near = colour, far = Shade(colour, 72);
  auto mx = [&](double v) { return static_cast<int>(std::lround(mirror ? 2 * feetX - v : v)); };
  auto my = [](double v) { return static_cast<int>(std::lround(v)); };
  bool walking = pose.walkPhase >= 0;
  double ph = walking ? pose.walkPhase * 2 * M_PI : 0;
  // Legs: thigh angles swing while walking (a small stance apart when standing); the knee bends while a leg
  // moves forward, and crouching bends both.
  double t1 = walking ? 0.42 * std::sin(ph) : 0.07, t2 = walking ? -t1 : -0.07;
  // A knee bends only while its cosine is positive, and the π offset makes the two legs alternate.
  double k1 = walking ? 0.55 * std::max(0.0, std::cos(ph + 0.6)) : 0;
  double k2 = walking ? 0.55 * std::max(0.0, std::cos(ph + M_PI + 0.6)) : 0;
  double cr = pose.crouch;
  t1 += 1.3 * cr, t2 += 1.0 * cr;
  k1 += 2.2 * cr, k2 += 2.0 * cr;
  double drop1 = thigh * std::cos(t1) + shin * std::cos(t1 - k1);
  double drop2 = thigh * std::cos(t2) + shin * std::cos(t2 - k2);
  // The hip is set so the leg reaching lower ends at feetY. Standing at H = 100, the drop is about
  // 0.48 × 100 × cos 0.07 ≈ 47.9, so hipY ≈ feetY − 51.9 after half the leg width.
  double hipY = feetY - std::max(drop1, drop2) - legW / 2.0;
  // The hip sits midway between the two feet's horizontal offsets; standing, the ±0.07 angles
  // cancel and hipX equals feetX.
  double hipX =
      feetX -
      (thigh * std::sin(t1) + shin * std::sin(t1 - k1) + thigh * std::sin(t2) + shin * std::sin(t2 - k2)) / 2;
  if (walking) hipY -= 0.012 * H * std::abs(std::cos(ph)); // a small bob
  // The torso tilts forward from vertical by this angle, with crouching adding most of it.
  double lean = 0.04 + 0.75 * cr + (walking ? 0.04 : 0);
  double shX = hipX + torso * std::sin(lean), shY = hipY - torso * std::cos(lean);
  double ux = std::sin(lean), uy = -std::cos(lean); // along the back, upwards
  double px = std::cos(lean), py = std::sin(lean);  // across the body, towards the front
  double hipHalf = 0.075 * H, shHalf = 0.088 * H;
  // Far limbs first, darker, so that a one-colour figure still reads with depth.
  Limb(c, hipX, hipY, t2, thigh, t2 - k2, shin, legW, far, mirror, feetX);
  double armSwing = walking ? 0.38 * std::sin(ph) : 0;
  double farA1 = -armSwing - 0.05, farA2 = farA1 + 0.2;
  // The strap pose points the far arm up past horizontal, and a line and a 24-point ring of radius
  // 6 are drawn at the hand.
  if (pose.strap) farA1 = M_PI - 0.75, farA2 = M_PI - 0.2;
  double fhx, fhy;
  Limb(c, shX, shY + armW / 2.0, farA1, upper, farA2, fore, armW, far, mirror, feetX, &fhx, &fhy);
  if (pose.strap) {
    DrawLine(c, mx(fhx), my(fhy - 0.1 * H), mx(fhx), my(fhy - 6), 2, 0xD8D8D0);
    for (int a = 0; a < 24; ++a)
      SetPixel(c, mx(fhx + 6 * std::cos(a * M_PI / 12)), my(fhy + 6 * std::sin(a * M_PI / 12)), 0xE8E8E0);
  }
  if (pose.backpack)
    FillRoundRect(c, std::min(mx(shX - shHalf - 0.07 * H), mx(shX - shHalf + 0.02 * H)), my(shY + 0.02 * H),
                  static_cast<int>(0.09 * H), static_cast<int>(0.17 * H), 5, far);
  // Torso: shoulders a little wider than the hips.
  std::vector<int> body = {mx(hipX - hipHalf * px), my(hipY - hipHalf * py), mx(hipX + hipHalf * px),
                           my(hipY + hipHalf * py), mx(shX + shHalf * px),   my(shY + shHalf * py),
                           mx(shX - shHalf * px),   my(shY - shHalf * py)};
  // A quadrilateral from the hip corners to the shoulder corners, rounded off by circles at the
  // shoulders and hips.
  FillPolygon(c, body, near);
  FillCircle(c, mx(shX), my(shY + 0.03 * H), static_cast<int>(shHalf), near);
  FillCircle(c, mx(hipX), my(hipY), static_cast<int>(hipHalf), near);
  if (pose.coat) {
    // A coat flares from the hips to the knees.
    double kneeY = hipY + 0.2 * H * std::cos(0.5 * cr);
    std::vector<int> coat = {mx(hipX - hipHalf * px),
                             my(hipY - 4),
                             mx(hipX + hipHalf * px + 2),
                             my(hipY - 4),
                             mx(hipX + hipHalf + 0.03 * H + 0.12 * H * cr),
                             my(kneeY),
                             mx(hipX - hipHalf - 0.03 * H),
                             my(kneeY)};
    FillPolygon(c, coat, near);
  }
  // The near leg is drawn after the torso and coat so it overlaps them.
  Limb(c, hipX, hipY, t1, thigh, t1 - k1, shin, legW, near, mirror, feetX);
  // Feet, pointing forward.
  double f1x = hipX + thigh * std::sin(t1) + shin * std::sin(t1 - k1);
  double f1y = hipY + thigh * std::cos(t1) + shin * std::cos(t1 - k1);
  double f2x = hipX + thigh * std::sin(t2) + shin * std::sin(t2 - k2);
  double f2y = hipY + thigh * std::cos(t2) + shin * std::cos(t2 - k2);
  // Each foot reaches seven pixels past the leg's width, towards the front.
  int footW = legW + 7;
  FillRoundRect(c, std::min(mx(f2x - legW / 2.0), mx(f2x - legW / 2.0 + footW)), my(f2y) - 3, footW, 6, 2, far);
  FillRoundRect(c, std::min(mx(f1x - legW / 2.0), mx(f1x - legW / 2.0 + footW)), my(f1y) - 3, footW, 6, 2, near);
  // Neck and head, the head a little forward of the shoulders.
  double hx = shX + ux * (0.05 * H + headR) + px * 0.012 * H, hy = shY + uy * (0.05 * H + headR);
  DrawLine(c, mx(shX), my(shY), mx(hx), my(hy), armW + 2, near);
  FillCircle(c, mx(hx), my(hy), static_cast<int>(headR), near);
  if (pose.hair == 1) {
    // Long hair falls behind the head to the shoulders.
    FillRoundRect(c, std::min(mx(hx - headR - 1), mx(hx + 0.2 * headR)), my(hy - headR * 0.6),
                  static_cast<int>(1.2 * headR) + 1, static_cast<int>(1.9 * headR), 4, near);
  } else if (pose.hair == 2) {
    // A cap with a brim to the front.
    FillEllipse(c, mx(hx), my(hy - headR * 0.45), static_cast<int>(headR + 1), static_cast<int>(headR * 0.65),
                near);
    FillRect(c, std::min(mx(hx), mx(hx + headR * 1.7)), my(hy - headR * 0.4), static_cast<int>(headR * 1.7), 3,
             near);
  }
  // Near arm with its reach.
  double a1 = armSwing + 0.05, a2 = a1 + 0.28;
  // Reach 1 holds the near arm out almost level to the front, reach 2 raises it up and forward,
  // and reach 3 follows the crouch.
  if (pose.reach == 1) a1 = 1.35, a2 = 1.55;
  if (pose.reach == 2) a1 = 2.55, a2 = 2.75;
  if (pose.reach == 3) a1 = 0.3 + 0.5 * cr, a2 = 0.2 + 0.3 * cr;
  double hxEnd, hyEnd;
  Limb(c, shX, shY + armW / 2.0, a1, upper, a2, fore, armW, near, mirror, feetX, &hxEnd, &hyEnd);
  FillCircle(c, mx(hxEnd), my(hyEnd), armW / 2 + 1, near);
  if (pose.bag == 1) {
    // A shoulder bag hangs at the hip, its strap across the body.
    DrawLine(c, mx(shX + 0.3 * shHalf), my(shY), mx(hipX - hipHalf * 0.6), my(hipY - 0.05 * H), 2, far);
    FillRoundRect(c, std::min(mx(hipX - hipHalf - 0.05 * H), mx(hipX - hipHalf + 0.05 * H)), my(hipY - 0.1 * H),
                  static_cast<int>(0.1 * H), static_cast<int>(0.1 * H), 3, far);
  }
  // The carried case hangs under the hand, and only when the arm is not reaching.
  if (pose.bag == 2 && pose.reach == 0)
    FillRoundRect(c, mx(hxEnd) - static_cast<int>(0.075 * H), my(hyEnd) + 2, static_cast<int>(0.15 * H),
                  static_cast<int>(0.1 * H), 2, Shade(colour, 55));
}

void DrawDigits(Canvas &c, int x, int y, const std::string &digits, uint32_t colour) {
  // Every character, spaces included, moves x by 9 pixels, so digits line up in fixed columns: in
  // "1 2" the 2 lands at x + 18.
  for (char ch : digits) {
    if (ch != ' ') DrawText(c, x, y - 1, std::string(1, ch), 15, colour);
    x += 9;
  }
}
