// Pictures of the opening, the title, the settings screens and the dialogs.
#include "art.h"
#include "pictures.h"
#include "words.h"

static const char *const gameTitle = "ＴＯＬＶＥＮ２";

void PaintBlack(Canvas &c) { FillRect(c, 0, 0, c.width, c.height, 0x000000); }
void PaintWhite(Canvas &c) { FillRect(c, 0, 0, c.width, c.height, 0xFFFFFF); }

void PaintSplash(Canvas &c) {
  FillRect(c, 0, 0, c.width, c.height, 0x000000);
  DrawTextCentred(c, 320, 170, gameTitle, 32, inkWhite);
  DrawTextCentred(c, 320, 214, "体験版", 20, 0xC8CCD2);
  DrawTextCentred(c, 320, 300, "この物語はフィクションです。", 16, 0x9AA0A8);
  DrawTextCentred(c, 320, 400, "クリックしてください", 16, 0x7A8088);
}

void PaintSunrise(Canvas &c) {
  FillGradient(c, 0, 0, 640, 360, 0x26305A, 0xF2A66A);
  FillCircle(c, 470, 330, 46, 0xFFE2A0);
  FillRect(c, 0, 360, 640, 120, 0x2A2E3A);
  DrawTrainSide(c, 60, 420, 2, 0xD8DCE0, 0x2F8A4F);
  DrawTextCentred(c, 320, 60, "朝", 28, inkWhite);
}

void PaintStoryStreet(Canvas &c) {
  FillGradient(c, 0, 0, 640, 300, 0x8CC4EE, 0xE4F2FA);
  for (int k = 0; k < 5; ++k) {
    int x = k * 140 - 20;
    FillRect(c, x, 150 + (k % 2) * 20, 120, 160, k % 2 ? 0xE4DCCC : 0xD0C8B8);
    std::vector<int> roof = {x - 8, 150 + (k % 2) * 20, x + 60, 110 + (k % 2) * 20, x + 128, 150 + (k % 2) * 20};
    FillPolygon(c, roof, k % 2 ? 0x7A4A3A : 0x4A5A6A);
    FillRect(c, x + 20, 200 + (k % 2) * 20, 30, 30, 0x7090B0);
    FillRect(c, x + 70, 200 + (k % 2) * 20, 30, 30, 0x7090B0);
  }
  FillRect(c, 0, 310, 640, 170, 0x9A968C);
  FillRect(c, 0, 300, 640, 12, 0xC8C4B8);
  for (int x = 0; x < 640; x += 80) FillRect(c, x + 20, 390, 40, 6, inkWhite);
  Pose walk;
  walk.walkPhase = 0.25;
  walk.bag = 2;
  DrawPerson(c, 260, 440, 150, walk, inkSilhouette, false);
  walk.walkPhase = 0.7;
  walk.bag = 1;
  DrawPerson(c, 420, 420, 120, walk, 0x505868, false);
}

void PaintStoryPlatform(Canvas &c) {
  DrawStation(c, false);
  Pose stand;
  for (int k = 0; k < 6; ++k) {
    stand.bag = k % 3 == 0 ? 2 : (k % 3 == 1 ? 1 : 0);
    DrawPerson(c, 90 + k * 95, 450 + (k % 2) * 12, 150 + (k % 3) * 8, stand, k % 2 ? inkSilhouette : 0x485060,
               k % 2);
  }
}

void PaintStoryCrowdedCar(Canvas &c) {
  FillRect(c, 0, 0, 640, 480, 0xE9E4D6);
  DrawCarPanel(c, 1, false, 90);
  FillGradient(c, 0, 0, 640, 90, 0xF3F1EA, 0xDCD8CC);
  FillRect(c, 0, 390, 640, 90, 0x8A8274);
  Pose p;
  for (int k = 0; k < 9; ++k) {
    p.strap = k % 2;
    p.bag = k % 3 == 0 ? 1 : 0;
    DrawPerson(c, 30 + k * 72, 420 + (k % 3) * 10, 190 + (k % 2) * 10, p, k % 2 ? inkSilhouette : 0x4A5262,
               k % 4 == 0);
  }
}

void PaintStoryWindow(Canvas &c) {
  FillRect(c, 0, 0, 640, 480, 0xE0DACA);
  DrawScenery(c, 60, 90, 250, 3, false);
  FillRect(c, 0, 0, 640, 90, 0xE0DACA);
  FillRect(c, 0, 340, 640, 140, 0xE0DACA);
  FillRect(c, 0, 0, 60, 480, 0xE0DACA);
  FillRect(c, 580, 0, 60, 480, 0xE0DACA);
  FrameRect(c, 52, 82, 536, 266, 8, 0xB9B4A6);
  FillRect(c, 52, 206, 536, 8, 0xB9B4A6);
  Pose p;
  p.strap = 1;
  DrawPerson(c, 170, 520, 260, p, 0x2A3040, false);
}

void PaintStoryCity(Canvas &c) {
  DrawCitySkyline(c, 380, 0x6AAEE6, 0xD8ECF8, false);
  FillRect(c, 0, 380, 640, 100, 0x8A8680);
  // An elevated track crossing the city with a train on it.
  FillRect(c, 0, 300, 640, 14, 0x6A6E76);
  for (int x = 30; x < 640; x += 120) FillRect(c, x, 314, 16, 66, 0x6A6E76);
  DrawTrainSide(c, 120, 298, 2, 0xE2E6EA, 0x2F8A4F);
}

void PaintStoryEvening(Canvas &c) {
  DrawStation(c, true);
  Pose walk;
  walk.walkPhase = 0.4;
  walk.bag = 2;
  DrawPerson(c, 420, 455, 160, walk, 0x303848, true);
}

void PaintStoryEmblem(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x10182A, 0x2A1838);
  for (int r = 220; r > 0; r -= 20) FillCircle(c, 320, 240, r, Mix(0x10182A, 0x5A70C0, (220 - r) * 256 / 260));
  // Two gauges meeting in the middle: the contest of the game.
  FillRoundRect(c, 120, 220, 170, 22, 6, inkBlue);
  FillRoundRect(c, 350, 220, 170, 22, 6, inkRed);
  FillStar(c, 320, 231, 44, 18, inkYellow);
  DrawTextCentred(c, 320, 300, "ＶＳ", 28, inkWhite);
}

void PaintStoryNightTrain(Canvas &c) {
  DrawCitySkyline(c, 330, 0x080C1C, 0x1C2440, true);
  FillRect(c, 0, 330, 640, 150, 0x101420);
  // A bridge over a river with a lit train.
  FillRect(c, 0, 300, 640, 12, 0x404858);
  for (int x = 0; x < 640; x += 64)
    DrawLine(c, x, 312, x + 32, 340, 3, 0x404858), DrawLine(c, x + 64, 312, x + 32, 340, 3, 0x404858);
  DrawTrainSide(c, 80, 298, 2, 0x8A90A0, 0x2F6FB5, true);
  for (int x = 0; x < 640; x += 23) FillRect(c, x, 380 + (x * 7) % 60, 12, 2, 0x3A4A70);
}

void PaintTitleLogoScreen(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x0A1020, 0x1C2A48);
  Canvas logo = NewCanvas(332, 142, keyColour);
  PaintTitleLogo(logo);
  Blit(c, logo, 154, 150, true);
}

void PaintTitleLogo(Canvas &c) {
  // A stylised train front and the title.
  FillRoundRect(c, 8, 18, 96, 106, 18, 0xE2E6EA);
  FillRoundRect(c, 20, 30, 72, 40, 8, 0x30405A);
  FillRect(c, 8, 80, 96, 12, 0x2F8A4F);
  FillCircle(c, 28, 104, 7, inkYellow);
  FillCircle(c, 84, 104, 7, inkYellow);
  DrawText(c, 114, 36, gameTitle, 30, inkWhite, 1, 0x1A3A6A);
  DrawText(c, 118, 84, "通勤電車の駆け引き", 18, 0xBFD4EA, 1, 0x1A3A6A);
}

void PaintMessageWindow(Canvas &c) {
  FillRoundRect(c, 0, 0, 500, 80, 10, 0x8CA0C0);
  FillRoundRect(c, 3, 3, 494, 74, 8, 0x101C34);
  FillRect(c, 12, 6, 476, 1, 0x3A4C70);
}

void PaintTutorialWindow(Canvas &c) {
  FillRoundRect(c, 0, 0, 500, 80, 10, 0x9CC8A0);
  FillRoundRect(c, 3, 3, 494, 74, 8, 0x0E2A20);
  FillRect(c, 12, 6, 476, 1, 0x2E5A44);
  FillCircle(c, 486, 66, 4, 0x9CC8A0);
}

void PaintTitleBackground(Canvas &c) {
  // Dawn over the city; a train crosses a viaduct, small against the skyline, under the title.
  DrawCitySkyline(c, 286, 0x141E44, 0xE89A68, true);
  BlendRect(c, 0, 0, 640, 286, 0x101830, 60);
  for (int k = 0; k < 40; ++k) SetPixel(c, (k * 97) % 640, (k * 53) % 120, 0xE8ECF8); // the last stars
  FillRect(c, 0, 286, 640, 194, 0x161A28);
  FillRect(c, 0, 272, 640, 10, 0x2A3042);
  for (int x = 20; x < 640; x += 110) FillRect(c, x, 282, 12, 60, 0x222838);
  Canvas train = NewCanvas(940, 140, keyColour);
  DrawTrainSide(train, 20, 130, 3, 0xD8DCE0, 0x2F8A4F, true);
  BlitScaledKeyed(c, train, 130, 212, 470, 70);
  Canvas logo = NewCanvas(332, 142, keyColour);
  PaintTitleLogo(logo);
  Blit(c, logo, 154, 40, true);
  // A soft plate behind the menu.
  FillRoundRect(c, 222, 306, 196, 136, 10, 0x0C101C);
  FillRoundRect(c, 224, 308, 192, 132, 9, 0x1A2236);
  DrawTextCentred(c, 320, 456, "体験版", 12, 0x8A909A);
}

// One variant of the title menu: rows at y 0, 30, 60 and 90, 20 pixels high, all in the one size in which the
// longest row (seven full-width characters) fits the menu's 100 pixels.
static void MenuVariant(Canvas &c, int x0, bool cleared) {
  const uint32_t lit = inkWhite, dim = 0x7A808A, outline = 0x101828;
  const int size = 14;
  SetTextBox(x0, 0, 100, 110);
  DrawTextCentred(c, x0 + 50, 3, "ゲーム開始", size, dim, 1, outline);
  DrawTextCentred(c, x0 + 50, 33, "チュートリアル", size, lit, 1, outline);
  DrawTextCentred(c, x0 + 50, 63, "設定", size, lit, 1, outline);
  DrawTextCentred(c, x0 + 50, 93, cleared ? "ムービー" : "？？？", size, cleared ? lit : dim, 1, outline);
}

void PaintTitleMenu(Canvas &c) {
  MenuVariant(c, 0, false);
  MenuVariant(c, 100, true);
}

void PaintMenuCursor(Canvas &c) {
  // A small arrow pointing right at the row.
  FillPolygon(c, {4, 3, 30, 12, 4, 22, 10, 12}, 0xF2CF3A);
  FillPolygon(c, {7, 7, 24, 12, 7, 17, 11, 12}, 0xFFF0A0);
}

void PaintSettingsBackground(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x1A2438, 0x2C3A58);
  DrawHeader(c, "画面設定", 0x2F5F9A);
  // The panel holds the two buttons and the game's note on the redrawn screen (at y 330).
  const PanelBox &panel = *FindPanel("GDF/bg09.als", 0);
  DrawPanel(c, panel.x, panel.y, panel.width, panel.height, 0x1C2840, 0x6A88B0);
  DrawTextCentred(c, 320, 150, "ゲームスピード", 16, 0xBFD4EA);
  DrawTextCentred(c, 320, 250, "画面モード", 16, 0xBFD4EA);
  DrawTextCentred(c, 320, panel.y + panel.height + 12, "右クリックで戻る", 14, 0x8A9AB0);
}

void PaintSettingsButtons(Canvas &c) {
  static const char *const labels[3] = {"スピード設定", "ウィンドウ", "フルスクリーン"};
  for (int k = 0; k < 3; ++k)
    for (int lit = 0; lit < 2; ++lit) DrawButton(c, 135 * k, 19 * lit, 135, 19, labels[k], lit, 14);
}

void PaintSliderTrack(Canvas &c) {
  FillRoundRect(c, 0, 0, 155, 10, 5, 0x8A96A8);
  FillRoundRect(c, 1, 2, 153, 6, 3, 0x2A3448);
  for (int k = 0; k <= 6; ++k) FillRect(c, 12 + k * 25, 3, 1, 4, 0x8A96A8);
}

void PaintTrainMarker(Canvas &c) {
  // A small train front: body, window, headlights. A mid-grey body: on the car screen the marker lies under the
  // first car lesson's message window, where a white one would show through behind the lines.
  FillRoundRect(c, 3, 1, 23, 18, 5, 0x9AA4B4);
  FillRoundRect(c, 6, 3, 17, 7, 2, 0x30405A);
  FillRect(c, 3, 12, 23, 3, 0x2F8A4F);
  FillRect(c, 7, 16, 3, 2, inkYellow);
  FillRect(c, 19, 16, 3, 2, inkYellow);
  FillRect(c, 5, 19, 19, 2, 0x404040);
}

// A bright arrow in a dark outline with a light rim: it reads on the light car walls and on the dark figures alike,
// also while the game shows it translucent (the next-car arrow before it is pointed at, a speed arrow at its
// limit).
void PaintArrows(Canvas &c) {
  for (int k = 0; k < 2; ++k) {
    Canvas a = NewCanvas(34, 39, keyColour);
    FillPolygon(a, {0, 9, 14, 9, 14, 0, 33, 19, 14, 38, 14, 29, 0, 29}, 0x100604);
    FillPolygon(a, {3, 12, 17, 12, 17, 6, 29, 19, 17, 32, 17, 26, 3, 26}, 0xFFF4E0);
    FillPolygon(a, {5, 14, 19, 14, 19, 10, 26, 19, 19, 28, 19, 24, 5, 24}, 0xFF6A1A);
    FillRect(a, 6, 15, 13, 2, 0xFFC080);
    Blit(c, a, 34 * k, 0, true, k == 1);
  }
}

void PaintDialogStrip(Canvas &c) {
  // One message a row; the game uses rows 2, 3, 9 and 10, and row 11 says that saving failed.
  static const char *const rows[12] = {"タイトルに戻りますか？", "セーブしますか？",     "この駅で下車しますか？",
                                       "勝負を始めますか？",     "ロードしますか？",     "購入しますか？",
                                       "使用しますか？",         "お金が足りません",     "持ち物がいっぱいです",
                                       "セーブしました",         "がらくたを拾いました", "セーブできませんでした"};
  for (int r = 0; r < 12; ++r) {
    int y = 19 * r;
    int w = r == 3 ? 155 : 206; // row 3 is shown 155 pixels wide
    FillRect(c, 0, y, 206, 19, 0x0C1424);
    FillRect(c, 0, y, w, 19, 0x8CA0C0);
    FillRect(c, 1, y + 1, w - 2, 17, 0x18243C);
    SetTextBox(0, y, w, 19);
    DrawTextCentred(c, w / 2, y + 2, rows[r], 14, r == 11 ? 0xFFB0A0 : inkWhite);
  }
}

void PaintDialogButtons(Canvas &c) {
  DrawButton(c, 0, 0, 49, 18, "はい", 1, 13);
  DrawButton(c, 0, 18, 49, 18, "いいえ", 0, 13);
}
