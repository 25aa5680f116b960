// Pictures of the encounter screen: the arena, the centre panel, icons, stars, prompts and marks.
#include "art.h"
#include "pictures.h"
#include "words.h"

void PaintEncounterBackground(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x0E1424, 0x1E1A34);
  // A faint car interior behind the contest: windows and straps.
  for (int x = 40; x < 640; x += 150) FillRoundRect(c, x, 90, 110, 60, 6, 0x1A2238);
  for (int x = 30; x < 640; x += 40) DrawLine(c, x, 80, x, 92, 1, 0x2A3450), FillCircle(c, x, 96, 4, 0x2A3450);
  // The two sides: player on the left, opponent on the right.
  DrawPanel(c, 8, 90, 180, 240, 0x121C34, 0x34507A);
  DrawPanel(c, 452, 90, 180, 280, 0x241428, 0x7A3450);
  DrawText(c, 20, 72, "あなた", 14, 0x8AB0E0);
  DrawText(c, 572, 72, "相手", 14, 0xE08AA0);
  // The two sides as small silhouettes facing each other under the centre panel.
  FillRect(c, 0, 420, 640, 60, 0x0A0E18);
  FillEllipse(c, 320, 424, 110, 8, 0x161C2C);
  Pose p;
  DrawPerson(c, 272, 424, 78, p, 0x2A3A60, false);
  DrawPerson(c, 368, 424, 76, p, 0x4A2A48, true);
  DrawTextCentred(c, 320, 360, "ＶＳ", 14, 0x3A4460);
  DrawText(c, 54, 440, "終了", 12, 0x6A7A98);
}

void PaintAttentionBar(Canvas &c) { FillHGradient(c, 0, 0, 100, 13, 0xF2CF3A, 0xD03A30); }

void PaintCentrePanel(Canvas &c) {
  FillRoundRect(c, 0, 0, 150, 307, 8, 0x6A88B0);
  FillRoundRect(c, 2, 2, 146, 303, 7, 0x101828);
  for (int k = 0; k < 6; ++k) {
    int y = 1 + 53 * k;
    FrameRect(c, 0, y - 1, 42, 42, 1, 0x34507A);
    FrameRect(c, 108, y - 1, 42, 42, 1, 0x7A3450);
    DrawTextCentred(c, 75, y + 12, "VS", 14, 0x4A5A78);
  }
}

void PaintStartCancel(Canvas &c) {
  DrawButton(c, 0, 0, 40, 21, "開始", 1, 13);
  DrawButton(c, 0, 21, 40, 21, "取消", 0, 13);
}

void PaintComboLabel(Canvas &c) { DrawText(c, 1, 1, "COMBO", 13, 0xF2CF3A, 1, 0x401000); }

void PaintActionIcons(Canvas &c) {
  for (int cell = 0; cell < 9; ++cell) DrawActionIcon(c, 40 * cell, 0, cell);
}

// A row of star cells, 18 pixels apart, each star 17 pixels; dark stars have been used this turn.
static void StarRow(Canvas &c, int y, int firstX, int count, int usedFrom, int usedTo) {
  for (int k = 0; k < count; ++k) {
    int x = firstX + 18 * k;
    bool used = k >= usedFrom && k < usedTo;
    FillStar(c, x + 8, y + 9, 8, 4, used ? 0x3A3A40 : 0x101010);
    FillStar(c, x + 8, y + 9, 7, 3, used ? 0x5A5A64 : inkYellow);
  }
}

void PaintPlayerStars(Canvas &c) {
  // Stars from the right end: star k (k = 0 rightmost) at x 90 - 18k. Row u darkens the u rightmost stars, which
  // every bar cut from the right end shows.
  for (int u = 0; u < 7; ++u) StarRow(c, 17 * u, 90 - 18 * 5, 6, 6 - u, 6);
}

void PaintOpponentStars(Canvas &c) {
  // Stars from the left end; row u darkens the u leftmost stars.
  for (int u = 0; u < 7; ++u) StarRow(c, 17 * u, 0, 6, 0, u);
}

void PaintPrompts(Canvas &c) {
  static const char *const labels[3] = {"行動を選んでください", "クリックで次へ", "レベルアップ！"};
  static const uint32_t colours[3] = {0x2F5F9A, 0x2F6F5A, 0xC08A20};
  for (int k = 0; k < 3; ++k) {
    FillRoundRect(c, 0, 17 * k, 146, 17, 4, colours[k]);
    SetTextBox(0, 17 * k, 146, 17);
    DrawTextCentred(c, 73, 17 * k + 2, labels[k], 12, inkWhite);
  }
}

void PaintStartBanner(Canvas &c) {
  FillPolygon(c, {12, 0, 254, 0, 242, 61, 0, 61}, 0xF2CF3A);
  FillPolygon(c, {16, 3, 249, 3, 238, 58, 5, 58}, 0xC03030);
  DrawTextCentred(c, 127, 6, "勝負開始", 36, inkWhite, 1, 0x401010);
}

void PaintResultMarks(Canvas &c) {
  for (int r = 20; r >= 14; --r) FillCircle(c, 25, 25, r, r > 16 ? 0xF06050 : keyColour);
  DrawLine(c, 62, 12, 88, 38, 7, 0x5A90F0);
  DrawLine(c, 88, 12, 62, 38, 7, 0x5A90F0);
}

void PaintMovieModeButton(Canvas &c) {
  static const char *const labels[3] = {"なし", "動画", "静止画"};
  for (int k = 0; k < 3; ++k) DrawButton(c, 0, 24 * k, 38, 24, labels[k], k == 0 ? 2 : 0, 11);
}
