// Item icons and the encounter's action icons.
#include <cmath>

#include "art.h"
#include "words.h"

// s is the icon's side in pixels and every shape is measured in u = s / 10 around the centre,
// reaching about 4u each way; with s = 32, u = 3 and the shapes span about 24 pixels. gradeCol is
// grey for grade 0, gold for 1 and red for any other value, and only items 9 to 11 use it. An item
// outside 1 to 12 draws nothing.
void DrawItemIcon(Canvas &c, int x, int y, int s, int item, int grade) {
  int cx = x + s / 2, cy = y + s / 2;
  int u = s / 10; // a unit of the icon grid
  uint32_t gradeCol = grade == 0 ? 0xB0B8C0 : (grade == 1 ? 0xE0B040 : 0xE06060);
  switch (item) {
    case 1: // bottle of tea
      // The body comes first, then neck, cap and label, each later shape painting over the earlier
      // ones.
      FillRoundRect(c, cx - 2 * u, cy - 2 * u, 4 * u, 6 * u, u, 0x6AAA5A);
      FillRect(c, cx - u, cy - 4 * u, 2 * u, 2 * u, 0x6AAA5A);
      FillRect(c, cx - u, cy - 4 * u - u / 2, 2 * u, u, 0x2A6A2A);
      FillRect(c, cx - 2 * u, cy, 4 * u, u + 1, inkWhite);
      break;
    case 2: // rice ball
      FillPolygon(c, {cx, cy - 4 * u, cx + 4 * u, cy + 3 * u, cx - 4 * u, cy + 3 * u}, inkWhite);
      FillRect(c, cx - 2 * u, cy + u, 4 * u, 2 * u, 0x203020);
      break;
    case 3: // small energy drink
      FillRoundRect(c, cx - 2 * u, cy - 3 * u, 4 * u, 7 * u, u / 2 + 1, 0xA05A20);
      FillRect(c, cx - 2 * u, cy - u, 4 * u, 2 * u, inkYellow);
      FillRect(c, cx - u, cy - 4 * u, 2 * u, u + 1, 0xD0D0D0);
      break;
    case 4: // newspaper
      FillRect(c, cx - 4 * u, cy - 3 * u, 8 * u, 6 * u, 0xF0F0E8);
      FillRect(c, cx - 3 * u, cy - 2 * u, 3 * u, 2 * u, 0x606060);
      for (int k = 0; k < 4; ++k) FillRect(c, cx + u / 2, cy - 2 * u + k * u, 2 * u, 1, 0x606060);
      for (int k = 0; k < 2; ++k) FillRect(c, cx - 3 * u, cy + u + k * u, 6 * u, 1, 0x606060);
      break;
    case 5: // umbrella
      FillPolygon(c, {cx - 4 * u, cy - u, cx, cy - 4 * u, cx + 4 * u, cy - u}, 0x3A6AC0);
      DrawLine(c, cx, cy - u, cx, cy + 3 * u, 2, 0x404040);
      DrawLine(c, cx, cy + 3 * u, cx - u, cy + 4 * u, 2, 0x404040);
      break;
    case 6: // book of tickets
      // The paler rectangle, 2 pixels down and right, is drawn first so it shows as a shadow
      // behind the card.
      FillRect(c, cx - 4 * u + 2, cy - 2 * u + 2, 8 * u, 5 * u, 0xA0C0E0);
      FillRect(c, cx - 4 * u, cy - 2 * u, 8 * u, 5 * u, 0xD8E8F8);
      FrameRect(c, cx - 4 * u, cy - 2 * u, 8 * u, 5 * u, 1, 0x4070A0);
      for (int k = 0; k < 3; ++k) FillRect(c, cx - 3 * u + k * 2 * u, cy - u, u, 3 * u, 0x4070A0);
      break;
    case 7: // charm bag
      FillRoundRect(c, cx - 3 * u, cy - 2 * u, 6 * u, 6 * u, u, 0xC03030);
      FillRect(c, cx - 3 * u, cy - u, 6 * u, u / 2 + 1, inkYellow);
      DrawLine(c, cx, cy - 2 * u, cx, cy - 4 * u, 2, inkYellow);
      break;
    case 8: // headphones
      // Angles from pi to 2 pi have a sine of zero or less, so the 21 dots, 3.2u from the centre,
      // form the upper half circle of the headband.
      for (int a = 0; a <= 20; ++a) {
        double t = M_PI + a * M_PI / 20;
        FillCircle(c, cx + static_cast<int>(3.2 * u * std::cos(t)), cy + static_cast<int>(3.2 * u * std::sin(t)), 1,
                   0x303840);
      }
      FillRoundRect(c, cx - 4 * u, cy - u / 2, 2 * u, 3 * u, u / 2, 0x303840);
      FillRoundRect(c, cx + 2 * u, cy - u / 2, 2 * u, 3 * u, u / 2, 0x303840);
      break;
    case 9: // sneakers
      FillRoundRect(c, cx - 4 * u, cy, 8 * u, 2 * u, u, gradeCol);
      FillRoundRect(c, cx - 4 * u, cy - 2 * u, 4 * u, 3 * u, u, gradeCol);
      FillRect(c, cx - 4 * u, cy + 2 * u - 2, 8 * u, 2, 0x404040);
      break;
    case 10: // wristwatch
      FillRect(c, cx - u, cy - 4 * u, 2 * u, 8 * u, 0x604030);
      // Circles of radius 2u + 1 and 2u - 1 leave a ring two pixels wide in the grade's colour
      // around the white face.
      FillCircle(c, cx, cy, 2 * u + 1, gradeCol);
      FillCircle(c, cx, cy, 2 * u - 1, inkWhite);
      DrawLine(c, cx, cy, cx, cy - u, 1, inkBlack);
      DrawLine(c, cx, cy, cx + u, cy, 1, inkBlack);
      break;
    case 11: // bag
      FillRoundRect(c, cx - 4 * u, cy - u, 8 * u, 5 * u, u, gradeCol);
      FrameRect(c, cx - 2 * u, cy - 3 * u, 4 * u, 2 * u + 1, 2, Shade(gradeCol, 60));
      break;
    case 12: // crumpled paper: worthless
      FillPolygon(c,
                  {cx - 3 * u, cy - u, cx - u, cy - 3 * u, cx + 2 * u, cy - 2 * u, cx + 3 * u, cy + u, cx + u,
                   cy + 3 * u, cx - 2 * u, cy + 2 * u},
                  0xD8D4C8);
      DrawLine(c, cx - 2 * u, cy - u, cx + u, cy + u, 1, 0x908C80);
      DrawLine(c, cx, cy - 2 * u, cx - u, cy + 2 * u, 1, 0x908C80);
      break;
    default: break;
  }
  // grade + 1 stars in the top-left corner, 7 pixels apart: grade 2 gives three, a negative grade
  // gives none.
  if (item >= 9 && item <= 11)
    for (int k = 0; k <= grade; ++k) FillStar(c, x + 5 + k * 7, y + 5, 3, 1, inkYellow);
}

// The icon is always 40 x 40 at (x, y) whatever the canvas size. Cells 1 to 3 take the same area
// colours as the success movies' table; a cell outside 0 to 8 keeps the grey default and gets no
// symbol.
void DrawActionIcon(Canvas &c, int x, int y, int cell) {
  static const uint32_t areaCol[3] = {0x2F7FD0, 0x2FA05A, 0xE08A2A};
  uint32_t base = 0x505860;
  if (cell >= 1 && cell <= 3) base = areaCol[cell - 1];
  if (cell == 4) base = 0x8A4FC0;
  if (cell == 5) base = 0x707880;
  if (cell == 6) base = 0xB08A30;
  if (cell == 8) base = 0xC03A5A;
  if (cell == 0) base = 0x34405A;
  if (cell == 7) base = 0x404448;
  // A dark rim, the face inset by 2 pixels, and a light strip near the top.
  FillRoundRect(c, x, y, 40, 40, 6, Shade(base, 55));
  FillRoundRect(c, x + 2, y + 2, 36, 36, 5, base);
  FillRect(c, x + 4, y + 3, 32, 2, Shade(base, 130));
  switch (cell) {
    case 0: DrawTextCentred(c, x + 20, y + 8, "？", 24, inkWhite); break;
    case 1:
    case 2:
    // Zone k is lit when k equals cell - 1: for cell 2 the middle zone, at y + 16, is lit and the
    // digit beside it reads 2.
    case 3:
      // Three stacked zones; the acting one is lit and numbered.
      for (int k = 0; k < 3; ++k)
        FillRect(c, x + 8, y + 7 + k * 9, 10, 7, k == cell - 1 ? inkWhite : Shade(base, 70));
      DrawText(c, x + 22, y + 8, std::to_string(cell), 22, inkWhite);
      break;
    case 4:
    case 8: {
      // A speech balloon with sound waves: the voice.
      FillRoundRect(c, x + 6, y + 7, 24, 18, 7, inkWhite);
      FillPolygon(c, {x + 10, y + 23, x + 18, y + 23, x + 8, y + 31}, inkWhite);
      // English has no one-glyph word for the voice: the balloon holds a shout.
      DrawTextCentred(c, x + 18, y + 9, CurrentPictureLanguage() == pictureEnglish ? "!" : "声", 14, base);
      DrawLine(c, x + 32, y + 12, x + 35, y + 10, 1, inkWhite);
      DrawLine(c, x + 32, y + 17, x + 36, y + 17, 1, inkWhite);
      DrawLine(c, x + 32, y + 22, x + 35, y + 24, 1, inkWhite);
      break;
    }
    case 5: // flight: an arrow out through a door
      FillRect(c, x + 24, y + 7, 10, 26, Shade(base, 60));
      FillRect(c, x + 26, y + 9, 6, 22, 0xD8DCE0);
      // One seven-point outline: the shaft from x + 5 to x + 17 and the head reaching x + 28,
      // pointing into the door.
      FillPolygon(c,
                  {x + 5, y + 17, x + 17, y + 17, x + 17, y + 11, x + 28, y + 20, x + 17, y + 29, x + 17, y + 23,
                   x + 5, y + 23},
                  inkWhite);
      break;
    // The bag item at grade 1, gold with two stars, drawn into a 32-pixel area, so u = 3.
    case 6: DrawItemIcon(c, x + 4, y + 4, 32, 11, 1); break;
    default: break;
  }
}
