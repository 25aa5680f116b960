// Pictures of the tutorial screens and lessons: the menu background, pointer marks, the diagram, the home and
// station screens with their buttons, the walk band and the help pictures.
#include "art.h"
#include "pictures.h"
#include "words.h"

void PaintTutorialBackground(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x14283A, 0x0E1A28);
  for (int y = 0; y < 480; y += 24) FillRect(c, 0, y, 640, 1, 0x1A3246);
  // The panel under the menus and the continue prompt, its heading band closed by a divider.
  const PanelBox &panel = *FindPanel("GDF/bg02.als", 0), &heading = *FindPanel("GDF/bg02.als", 1);
  DrawPanel(c, panel.x, panel.y, panel.width, panel.height, 0x102030, 0x4A7A9A);
  FillRoundRect(c, heading.x + 2, heading.y + 2, heading.width - 4, heading.height - 2, 7, 0x163048);
  FillRect(c, heading.x + 2, heading.y + heading.height - 8, heading.width - 4, 8, 0x163048);
  FillRect(c, heading.x + 2, heading.y + heading.height - 2, heading.width - 4, 2, 0x4A7A9A);
  // Small train icons in the corners keep the theme.
  Canvas marker = NewCanvas(29, 21, keyColour);
  PaintTrainMarker(marker);
  Blit(c, marker, 30, 430, true);
  Blit(c, marker, 581, 430, true);
}

void PaintPointerMarks(Canvas &c) {
  // Frames: pointing up, down, left, right. The arrow's tip sits at the frame's edge in its direction.
  Canvas up = NewCanvas(34, 34, keyColour);
  FillPolygon(up, {17, 0, 33, 16, 23, 16, 23, 33, 11, 33, 11, 16, 1, 16}, 0x9A1A10);
  FillPolygon(up, {17, 3, 29, 15, 21, 15, 21, 31, 13, 31, 13, 15, 5, 15}, 0xF2CF3A);
  FillRect(up, 15, 8, 2, 20, 0xFFF4B0);
  for (int k = 0; k < 4; ++k) {
    for (int y = 0; y < 34; ++y)
      for (int x = 0; x < 34; ++x) {
        int sx = x, sy = y;
        if (k == 1) sx = x, sy = 33 - y; // down
        if (k == 2) sx = y, sy = x;      // left
        if (k == 3) sx = y, sy = 33 - x; // right
        SetPixel(c, 34 * k + x, y, GetPixel(up, sx, sy));
      }
  }
}

void PaintFlowDiagram(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0xF4F0E6, 0xE4DED0);
  DrawHeader(c, "ゲームの流れ", 0x2F6F5A);
  struct Box {
    int x, y;
    const char *label, *sub;
    uint32_t colour;
  };
  const Box boxes[6] = {{250, 50, "自宅", "朝", 0xE08A2A},         {440, 120, "駅", "出勤", 0x2F7FD0},
                        {440, 240, "車内", "通勤電車", 0x2FA05A},  {250, 300, "昼", "午前→午後", 0xC0A030},
                        {60, 240, "車内", "帰りの電車", 0x2FA05A}, {60, 120, "駅", "帰宅", 0x2F7FD0}};
  const int arrows[6][4] = {{390, 80, 470, 118},  {510, 178, 510, 238}, {470, 298, 390, 320},
                            {250, 330, 200, 300}, {130, 238, 130, 178}, {160, 118, 250, 80}};
  for (const auto &a : arrows) {
    DrawLine(c, a[0], a[1], a[2], a[3], 4, 0x7A746A);
    FillCircle(c, a[2], a[3], 6, 0x7A746A);
  }
  for (const Box &b : boxes) {
    FillRoundRect(c, b.x, b.y, 140, 56, 10, Shade(b.colour, 70));
    FillRoundRect(c, b.x + 2, b.y + 2, 136, 52, 9, b.colour);
    SetTextBox(b.x + 2, b.y + 2, 136, 52);
    DrawTextCentred(c, b.x + 70, b.y + 6, b.label, 20, inkWhite);
    DrawTextCentred(c, b.x + 70, b.y + 32, b.sub, 14, inkWhite);
  }
  ClearTextBox();
  DrawTextCentred(c, 320, 186, "くり返し", 22, 0x5A544A);
  DrawTextCentred(c, 320, 218, "目標を達成すると先へ進みます", 14, 0x5A544A);
  DrawTextCentred(c, 320, 372, "＊イベントが入ることもあります", 14, 0x8A4A2A);
}

// The top bar shared by the home and station pictures, with the status button at x 200..258. It shows no level or
// HP: the lessons change them, and the game shows the real ones on its own screens.
static void StatusBar(Canvas &c, const char *place, const char *time) {
  FillGradient(c, 0, 0, 640, 26, 0x2A3A58, 0x1A2640);
  FillRect(c, 0, 26, 640, 2, 0x0E1626);
  DrawText(c, 10, 5, place, 14, inkWhite);
  DrawButton(c, 200, 2, 58, 22, "ステータス", 0, 12);
  DrawText(c, 520, 5, time, 14, inkWhite);
}

// The goal and its bonus: along the bottom of the morning home screen (the first home lesson points there), in a
// strip under the top bar in the evening, where the second home lesson's message window covers the bottom.
static void GoalBox(Canvas &c, bool evening) {
  static const char *const goal = "目標：車内で１回勝負に勝つ", *const bonus =
                                                                    "ボーナス：３日以内に達成で おこづかい＋10";
  if (evening) {
    DrawPanel(c, 8, 34, 274, 52, 0x1A2438, 0x6A88B0);
    SetTextBox(8, 34, 274, 52);
    DrawText(c, 18, 41, goal, 12, inkWhite);
    DrawText(c, 18, 61, bonus, 12, 0xF2CF3A);
    return;
  }
  DrawPanel(c, 20, 396, 500, 70, 0x1A2438, 0x6A88B0);
  SetTextBox(20, 396, 500, 70);
  DrawText(c, 34, 406, goal, 14, inkWhite);
  DrawText(c, 34, 428, bonus, 14, 0xF2CF3A);
}

static void HomeScreen(Canvas &c, bool evening) {
  DrawHomeRoom(c, evening);
  StatusBar(c, "自宅", evening ? "１日目  夜" : "１日目  朝");
  // Menu entries on the left, 21 pixels apart; a pointer mark at x 157 points at them.
  static const char *const entries[6] = {"ステータス", "買い物", "アルバム", "セーブ", "オプション", "タイトルへ"};
  DrawPanel(c, 14, 100, 142, 142, 0x1A2438, 0x6A88B0);
  for (int k = 0; k < 6; ++k) {
    FillRect(c, 22, 113 + 21 * k + 19, 126, 1, 0x34486A);
    SetTextBox(22, 113 + 21 * k, 126, 20);
    DrawText(c, 30, 113 + 21 * k + 2, entries[k], 14, k == 2 ? 0x8A96A8 : inkWhite);
  }
  GoalBox(c, evening);
  ClearTextBox();
  FillRoundRect(c, 536, 356, 88, 29, 6, 0x101828); // the seat of the commute / sleep button
}

void PaintHomeMorning(Canvas &c) {
  HomeScreen(c, false);
  DrawButton(c, 540, 360, 80, 21, "出勤", 0, 14);
}

void PaintHomeEvening(Canvas &c) {
  HomeScreen(c, true);
  DrawButton(c, 540, 360, 80, 21, "就寝", 2, 14);
}

// The time table: five rows of 21 pixels from y 156, x 30..110; the 7:00 row is the fifth (y 240).
static const char *const morningTimes[5] = {"６：００～", "６：１５～", "６：３０～", "６：４５～", "７：００～"};
static const char *const eveningTimes[5] = {"１７：００～", "１７：３０～", "１８：００～", "１８：３０～",
                                            "１９：００～"};

static void TimeTable(Canvas &c, const char *const times[5], const char *heading) {
  DrawPanel(c, 20, 120, 100, 150, 0x1A2438, 0x6A88B0);
  SetTextBox(20, 120, 100, 36);
  DrawTextCentred(c, 70, 130, heading, 14, 0xF2CF3A);
  for (int k = 0; k < 5; ++k) {
    FillRect(c, 30, 156 + 21 * k, 80, 20, 0x2A3A58);
    SetTextBox(30, 156 + 21 * k, 80, 20);
    DrawTextCentred(c, 70, 158 + 21 * k, times[k], 14, inkWhite);
  }
  ClearTextBox();
}

// The boarding position: the cars of the train as boxes; a pointer mark at (303, 280) points down at them.
static void BoardingCars(Canvas &c) {
  DrawPanel(c, 190, 312, 260, 56, 0x1A2438, 0x6A88B0);
  SetTextBox(190, 312, 260, 20);
  DrawTextCentred(c, 320, 315, "乗車位置", 12, 0xF2CF3A);
  for (int k = 0; k < 2; ++k) {
    FillRoundRect(c, 240 + 84 * k, 332, 76, 28, 5, k == 0 ? 0x2FA05A : 0x3A4A68);
    SetTextBox(240 + 84 * k, 332, 76, 28);
    DrawTextCentred(c, 278 + 84 * k, 338, k == 0 ? "１号車" : "２号車", 14, inkWhite);
  }
  ClearTextBox();
}

void PaintStationMorning(Canvas &c) {
  DrawStation(c, false);
  StatusBar(c, "駅", "１日目  朝");
  TimeTable(c, morningTimes, "発車時刻");
  BoardingCars(c);
  FillRoundRect(c, 536, 356, 88, 29, 6, 0x101828);
  DrawButton(c, 540, 360, 80, 21, "買い物", 0, 14);
}

void PaintStationEvening(Canvas &c) {
  DrawStation(c, true);
  StatusBar(c, "駅", "１日目  夕方");
  TimeTable(c, eveningTimes, "発車時刻");
  BoardingCars(c);
  FillRoundRect(c, 16, 356, 88, 28, 6, 0x101828);
  DrawButton(c, 20, 360, 80, 20, "帰宅", 0, 14);
  FillRoundRect(c, 536, 356, 88, 29, 6, 0x101828);
  DrawButton(c, 540, 360, 80, 21, "買い物", 0, 14);
}

void PaintCommuteButtons(Canvas &c) {
  DrawButton(c, 0, 0, 80, 21, "出勤", 0, 14);
  DrawButton(c, 80, 0, 80, 21, "出勤", 1, 14);
  DrawButton(c, 0, 21, 80, 21, "就寝", 0, 14);
  DrawButton(c, 80, 21, 80, 21, "就寝", 1, 14);
}

void PaintHomeButtons(Canvas &c) {
  DrawButton(c, 0, 0, 80, 20, "出発", 0, 14);
  DrawButton(c, 80, 0, 80, 20, "出発", 1, 14);
  DrawButton(c, 0, 20, 80, 20, "帰宅", 0, 14);
  DrawButton(c, 80, 20, 80, 20, "帰宅", 1, 14);
}

void PaintTimeHighlights(Canvas &c) {
  for (int k = 0; k < 5; ++k) {
    FillRect(c, 0, 21 * k, 80, 21, 0xFFF2C8);
    FillGradient(c, 1, 21 * k + 1, 78, 19, 0xF0A838, 0xC46A12);
    DrawTextCentred(c, 40, 21 * k + 2, morningTimes[k], 14, inkWhite);
  }
}

void PaintWalkBand(Canvas &c) {
  // Left and right zones where the pointer walks the figure; the middle stays clear.
  FillRect(c, 0, 0, 140, 180, 0x2F7FD0);
  FillRect(c, 501, 0, 139, 180, 0x2F7FD0);
  FillPolygon(c, {20, 90, 60, 50, 60, 74, 120, 74, 120, 106, 60, 106, 60, 130}, inkWhite);
  FillPolygon(c, {620, 90, 580, 50, 580, 74, 520, 74, 520, 106, 580, 106, 580, 130}, inkWhite);
  SetTextBox(0, 0, 140, 180);
  DrawTextCentred(c, 70, 146, "左へ歩く", 16, inkWhite);
  SetTextBox(501, 0, 139, 180);
  DrawTextCentred(c, 570, 146, "右へ歩く", 16, inkWhite);
  SetTextBox(142, 0, 357, 180);
  FillRect(c, 140, 0, 2, 180, inkWhite);
  FillRect(c, 499, 0, 2, 180, inkWhite);
  DrawTextCentred(c, 320, 150, "止まる", 16, inkWhite, 1, 0x202020);
}

// A small rule diagram: the player's action on the left, the opponent's on the right, the result between.
static void RuleRow(Canvas &c, int x, int y, int mine, int theirs, bool win) {
  Canvas icons = NewCanvas(40, 40, 0);
  DrawActionIcon(icons, 0, 0, mine);
  BlitScaled(c, icons, x + 6, y, 30, 30);
  DrawActionIcon(icons, 0, 0, theirs);
  BlitScaled(c, icons, x + 114, y, 30, 30);
  DrawTextCentred(c, x + 75, y + 4, win ? "○" : "×", 20, win ? 0xF06050 : 0x70A0F0);
}

void PaintRulePictures(Canvas &c) {
  for (int f = 0; f < 4; ++f) {
    int x = 150 * f;
    FillRect(c, x, 0, 150, 156, 0x0E1A2C);
    FrameRect(c, x, 0, 150, 156, 2, 0x6A88B0);
    static const char *const titles[4] = {"エリア１の場合", "エリア２・３も同じ", "声が勝つ相手", "声が負ける相手"};
    SetTextBox(x, 0, 150, 156);
    DrawTextCentred(c, x + 75, 4, titles[f], 12, 0xF2CF3A);
    if (f == 0) {
      RuleRow(c, x, 24, 1, 1, false);
      RuleRow(c, x, 68, 1, 2, true);
      RuleRow(c, x, 112, 1, 3, true);
    } else if (f == 1) {
      RuleRow(c, x, 24, 2, 2, false);
      RuleRow(c, x, 68, 3, 3, false);
      RuleRow(c, x, 112, 2, 1, true);
    } else if (f == 2) {
      RuleRow(c, x, 24, 4, 8, true);
      RuleRow(c, x, 68, 4, 5, true);
      RuleRow(c, x, 112, 4, 6, true);
    } else {
      RuleRow(c, x, 24, 4, 1, false);
      RuleRow(c, x, 68, 4, 2, false);
      RuleRow(c, x, 112, 4, 3, false);
    }
  }
}

// A help card of 582 x 266 with a heading and lines of text.
static void HelpCard(Canvas &c, const char *heading, const std::vector<std::string> &lines) {
  FillRoundRect(c, 0, 0, 582, 266, 12, 0xBFD4EA);
  FillRoundRect(c, 3, 3, 576, 260, 10, 0x14203A);
  FillRect(c, 16, 36, 550, 2, 0x6A88B0);
  SetTextBox(3, 3, 576, 260);
  DrawText(c, 20, 10, heading, 18, 0xF2CF3A);
  for (size_t k = 0; k < lines.size(); ++k) DrawText(c, 28, 52 + 24 * static_cast<int>(k), lines[k], 16, inkWhite);
}

void PaintSimpleModeHelp(Canvas &c) {
  HelpCard(
      c, "簡易モードで勝負するには",
      {"車内で相手の後ろに立ち止まり、", "右クリックで相手を選びます。", "", "左クリックなら通常モードです。"});
  Canvas mouse = NewCanvas(60, 90, 0x14203A);
  FillRoundRect(mouse, 5, 5, 50, 80, 22, 0xE0E4EA);
  FillRect(mouse, 29, 5, 2, 34, 0x14203A);
  FillRect(mouse, 5, 38, 50, 2, 0x14203A);
  FillRoundRect(mouse, 31, 7, 22, 30, 8, inkOrange);
  Blit(c, mouse, 470, 120, false);
  DrawTextCentred(c, 500, 216, "右クリック", 14, inkOrange);
}

void PaintQuickItemHelp(Canvas &c) {
  HelpCard(c, "持ち物をすばやく使う",
           {"駅や車内では、右上の持ち物をクリックします。", "枠が赤くなったら、もう一度クリックで使用。",
            "ポインタを離すと選択は取り消されます。"});
  for (int k = 0; k < 3; ++k) {
    FillRect(c, 200 + 46 * k, 160, 42, 42, k == 0 ? inkRed : 0x6A88B0);
    FillRect(c, 202 + 46 * k, 162, 38, 38, 0x22304A);
  }
  DrawItemIcon(c, 201, 161, 40, 1, 0);
}

void PaintMovieStages(Canvas &c) {
  HelpCard(c, "成功ムービーは三段階", {});
  static const char *const labels[3] = {"相手HP 多い", "相手HP 半分", "相手HP 少ない"};
  for (int k = 0; k < 3; ++k) {
    int x = 24 + 186 * k;
    FillRect(c, x, 56, 166, 124, 0x0A1020);
    FrameRect(c, x, 56, 166, 124, 2, 0x6A88B0);
    // Each stage: a gauge that is emptier, and a brighter burst.
    FillRoundRect(c, x + 16, 70, 134, 12, 4, 0x404858);
    FillRoundRect(c, x + 16, 70, 134 - 45 * k, 12, 4, inkRed);
    FillStar(c, x + 83, 130, 18 + 10 * k, 8 + 4 * k, Mix(inkYellow, inkWhite, 80 * k));
    SetTextBox(x, 56, 166, 152);
    DrawTextCentred(c, x + 83, 190, labels[k], 14, inkWhite);
  }
  SetTextBox(3, 3, 576, 260);
  DrawTextCentred(c, 291, 226, "レベルによっても変わります", 14, 0xF2CF3A);
}
