// Pictures of the train car screen: car panels, scenery, crowd, the player figure sheet, passengers, shadows,
// the bottom panel and the status pieces that the car and encounter screens share.
#include "art.h"
#include "pictures.h"
#include "words.h"

void PaintCarPanel1(Canvas &c) { DrawCarPanel(c, 0, true, 0); }
void PaintCarPanel2(Canvas &c) { DrawCarPanel(c, 1, true, 0); }
void PaintCarPanel3(Canvas &c) { DrawCarPanel(c, 2, true, 0); }

void PaintSceneryBand(Canvas &c) {
  Canvas half = NewCanvas(640, 92, 0);
  DrawScenery(half, 0, 0, 92, 1, false);
  Blit(c, half, 0, 0, false);
  Blit(c, half, 640, 0, false);
}

// Standing people of the crowd as pale silhouettes, crowded in the upper row, few in the lower row.
static void Crowd(Canvas &c, int count, int y0, int seed) {
  for (int k = 0; k < count; ++k) {
    Pose p;
    p.strap = (k + seed) % 3 == 0;
    p.bag = (k + seed) % 4 == 1 ? 1 : 0;
    int x = 20 + (k * (c.width - 40)) / std::max(1, count - 1);
    if (count == 1) x = c.width / 2;
    DrawPerson(c, x, y0 + 138, 128 + ((k * 7 + seed) % 3) * 6, p, (k + seed) % 2 ? 0x5A6070 : 0x6A7080, k % 2);
  }
}

void PaintCrowdEnds(Canvas &c) {
  Crowd(c, 3, 0, 1);
  Crowd(c, 1, 140, 2);
}

void PaintCrowdMiddle(Canvas &c) {
  Crowd(c, 6, 0, 3);
  Crowd(c, 2, 140, 4);
}

// One 155 x 192 cell of the player figure, facing right; the sheet mirrors it for the left-facing row.
static void FigureCell(Canvas &cell, const Pose &pose) { DrawPerson(cell, 77, 188, 172, pose, 0x24344E, false); }

void PaintPlayerFigure(Canvas &c) {
  // Rows: 0 faces right (column 0 standing, 1..15 walking), 192 faces left (column 15 standing, 0..14 walking,
  // each the mirror of the right-facing column 15 - c), 384 reaching (0 at chest height, 1 raised, 2..5 bending
  // to the floor; 10..15 their mirrors; 6..9 standing).
  for (int col = 0; col < 16; ++col) {
    Pose walk;
    if (col > 0) walk.walkPhase = (col - 1) / 15.0;
    walk.bag = 1;
    Canvas cell = NewCanvas(155, 192, keyColour);
    FigureCell(cell, walk);
    Blit(c, cell, 155 * col, 0, true);
    Blit(c, cell, 155 * (15 - col), 192, true, true);
  }
  for (int col = 0; col < 6; ++col) {
    Pose reach;
    reach.bag = 1;
    if (col == 0) reach.reach = 1;
    if (col == 1) reach.reach = 2;
    if (col >= 2) reach.reach = 3, reach.crouch = (col - 1) / 4.0;
    Canvas cell = NewCanvas(155, 192, keyColour);
    FigureCell(cell, reach);
    Blit(c, cell, 155 * col, 384, true);
    Blit(c, cell, 155 * (15 - col), 384, true, true);
  }
  for (int col = 6; col < 10; ++col) {
    Pose stand;
    stand.bag = 1;
    Canvas cell = NewCanvas(155, 192, keyColour);
    FigureCell(cell, stand);
    Blit(c, cell, 155 * col, 384, true, col >= 8);
  }
}

void PaintPassengerShadow(Canvas &c) { FillEllipse(c, 41, 7, 38, 6, 0x181818); }
void PaintPlayerShadow(Canvas &c) { FillEllipse(c, 58, 8, 54, 7, 0x181818); }

void PaintPassengers(Canvas &c) {
  // Six kinds of passenger in columns of 80, two poses in rows of 170: 0 standing, 1 holding a strap.
  static const uint32_t colours[6] = {0x5A4A6A, 0x3A4A5A, 0x4A5A4A, 0x6A5A4A, 0x4A4A5A, 0x5A5A5A};
  for (int kind = 0; kind < 6; ++kind)
    for (int pose = 0; pose < 2; ++pose) {
      Pose p;
      p.strap = pose;
      p.bag = kind == 1 || kind == 4 ? 1 : (kind == 2 ? 2 : 0);
      p.coat = kind == 0 || kind == 3;
      p.hair = kind == 0 || kind == 4 ? 1 : (kind == 5 ? 2 : 0);
      p.backpack = kind == 5;
      DrawPerson(c, 80 * kind + 40, 170 * pose + 166, 138 + (kind % 3) * 4, p, colours[kind], kind % 2 == 1);
    }
}

// The car lessons lay the translucent message window (x 70..570, 80 high from y 380) over this panel, so its texts
// keep out of that band: the label left of it, the stations at the route's ends below it.
void PaintBottomPanel(Canvas &c) {
  FillGradient(c, 0, 0, 640, 100, 0x243450, 0x141E30);
  FillRect(c, 0, 0, 640, 2, 0x6A88B0);
  DrawText(c, 12, 20, "乗車中", 14, 0xBFD4EA);
  DrawTextCentred(c, 137, 83, "みなみ台", 12, inkWhite);
  DrawTextCentred(c, 503, 83, "中央", 12, inkWhite);
  FillRoundRect(c, 584, 8, 52, 84, 6, 0x101828);
  SetTextBox(584, 8, 52, 84);
  DrawTextCentred(c, 610, 12, "下車", 12, 0xBFD4EA);
}

void PaintStatusLabels(Canvas &c) {
  // "Lv" at 0..18 (also cut as the 18 x 16 level label), then the experience label and the separator.
  DrawText(c, 1, 1, "Lv", 14, inkYellow, 1, 0x101010);
  DrawText(c, 46, 1, "EXP", 14, inkWhite, 1, 0x101010);
  DrawText(c, 133, 0, "/", 15, inkWhite, 1, 0x101010);
}

void PaintMoneyLabel(Canvas &c) { DrawText(c, 2, 1, "円", 14, inkWhite, 1, 0x101010); }
void PaintExpLabel(Canvas &c) { DrawText(c, 2, 1, "pt", 14, 0xBFD4EA, 1, 0x101010); }

// The route and the ride label lie under the car lessons' message window: in quiet colours, close to the panel's,
// so that they do not show through behind its lines.
void PaintRouteBar(Canvas &c) {
  FillRect(c, 0, 6, 374, 4, 0x56647C);
  for (int k = 0; k < 6; ++k) {
    int x = 4 + k * 73;
    FillCircle(c, x, 7, 5, k == 5 ? 0xA0584A : 0x8290A6);
    FillCircle(c, x, 7, 2, 0x243048);
  }
}

void PaintRideLabels(Canvas &c) {
  static const char *const labels[3] = {"各駅停車", "快速", "急行"};
  static const uint32_t colours[3] = {0x2E4666, 0x2A5042, 0x5A3630};
  for (int k = 0; k < 3; ++k) {
    FillRoundRect(c, 0, 19 * k, 62, 19, 4, colours[k]);
    SetTextBox(0, 19 * k, 62, 19);
    DrawTextCentred(c, 31, 19 * k + 2, labels[k], 13, 0xA8B8CC);
  }
}

void PaintGetOffButton(Canvas &c) {
  FillRoundRect(c, 0, 0, 40, 40, 6, 0xF2CF3A);
  FillRoundRect(c, 2, 2, 36, 36, 5, 0xC04030);
  SetTextBox(0, 0, 40, 40);
  DrawTextCentred(c, 20, 4, "下", 15, inkWhite);
  DrawTextCentred(c, 20, 20, "車", 15, inkWhite);
}

void PaintCarNumbers(Canvas &c) {
  // Car k's label sits at (54k, 34k + 12), 53 x 22.
  for (int k = 0; k < 4; ++k) {
    int x = 54 * k, y = 34 * k + 12;
    FillRoundRect(c, x, y, 53, 22, 5, 0xBFD4EA);
    FillRoundRect(c, x + 1, y + 1, 51, 20, 4, 0x22304A);
    SetTextBox(x, y, 53, 22);
    DrawTextCentred(c, x + 26, y + 3, std::to_string(k + 1) + "号車", 14, inkWhite);
  }
}

void PaintPickupMarker(Canvas &c) {
  FillRoundRect(c, 0, 0, 29, 29, 5, inkWhite);
  FillRoundRect(c, 2, 2, 25, 25, 4, inkOrange);
  DrawTextCentred(c, 14, 3, "？", 20, inkWhite);
}

void PaintDigitStrip(Canvas &c) {
  for (int d = 0; d < 10; ++d) DrawText(c, 8 * d, 0, std::to_string(d), 15, inkWhite, 1, 0x101010);
}

void PaintHpFrame(Canvas &c) {
  // A long frame open to the right; its end cap is the 6 pixels at x 206.
  FillRect(c, 0, 0, 206, 19, 0xBFD4EA);
  FillRect(c, 2, 2, 204, 15, 0x101828);
  DrawText(c, 0, 2, "", 10, 0);
  FillRect(c, 206, 0, 6, 19, 0xBFD4EA);
  FillRect(c, 206, 2, 4, 15, 0x101828);
}

void PaintHpBar(Canvas &c) {
  FillGradient(c, 0, 0, 200, 11, 0x7AE07A, 0x2A9A3A);
  FillRect(c, 0, 0, 200, 1, 0xC0FFC0);
}

void PaintGaugeFrames(Canvas &c) {
  static const char *const labels[2] = {"POWER", "ESCAPE"};
  for (int k = 0; k < 2; ++k) {
    FillRect(c, 0, 19 * k, 112, 19, 0xBFD4EA);
    FillRect(c, 2, 19 * k + 2, 108, 15, 0x101828);
    SetTextBox(2, 19 * k + 2, 108, 15);
    DrawText(c, 70, 19 * k + 5, labels[k], 9, 0x4A5A78);
  }
}

void PaintGaugeBars(Canvas &c) {
  FillGradient(c, 0, 0, 100, 11, 0x7AB8F8, 0x2A68C8);  // power
  FillGradient(c, 0, 11, 100, 11, 0xFFE070, 0xE0A020); // power full
  FillGradient(c, 0, 22, 100, 11, 0xF8A0D0, 0xC04A8A); // escape
}

void PaintStatusFrame(Canvas &c) {
  FillRoundRect(c, 0, 0, 144, 40, 6, 0xBFD4EA);
  FillRoundRect(c, 2, 2, 140, 36, 5, 0x101828);
  // Upper row (x 16..128 is also cut as the car screen's crowding frame): label, indicator at 75, percent.
  SetTextBox(2, 2, 140, 36);
  DrawText(c, 20, 4, "乗車率", 12, inkWhite);
  DrawText(c, 95, 4, "%", 12, inkWhite);
  // Lower row: elapsed turns at 21..37, attention track at 44..144.
  DrawText(c, 4, 24, "T", 12, 0xBFD4EA);
  FillRect(c, 43, 23, 99, 15, 0x303848);
  DrawText(c, 112, 25, "注目", 10, 0x6A7A98);
}

void PaintCrowdIndicator(Canvas &c) {
  for (int k = 0; k < 12; ++k) {
    uint32_t col = k < 5 ? 0x2FA05A : (k < 9 ? 0xE0A020 : 0xD03A30);
    FillRect(c, 0, 14 * k, 18, 14, col);
    DrawTextCentred(c, 9, 14 * k + 1, std::to_string((k + 1) * 10), 10, inkWhite);
  }
}

void PaintPowerButton(Canvas &c) {
  static const uint32_t colours[3] = {0x4A5468, 0xE0A020, 0xD03A30};
  for (int k = 0; k < 3; ++k) {
    FillCircle(c, 30 * k + 15, 15, 14, Shade(colours[k], 60));
    FillCircle(c, 30 * k + 15, 15, 12, colours[k]);
    DrawTextCentred(c, 30 * k + 15, 8, "P", 14, inkWhite);
  }
}

void PaintItemIcons(Canvas &c) {
  auto cell = [&](int x, int y, int item, int grade) {
    FillRect(c, x, y, 40, 40, 0x6A88B0);
    FillRect(c, x + 1, y + 1, 38, 38, 0x101828);
    if (item) DrawItemIcon(c, x, y, 40, item, grade);
  };
  for (int x = 0; x < 200; x += 40)
    for (int y = 0; y < 200; y += 40) cell(x, y, 0, 0);
  for (int id = 1; id <= 3; ++id) cell(40 * id, 0, id, 0);
  for (int id = 4; id <= 8; ++id) cell(40 * (id - 4), 40, id, 0);
  for (int id = 9; id <= 11; ++id)
    for (int g = 0; g < 3; ++g) cell(40 * g, 40 * (id - 7), id, g);
}
