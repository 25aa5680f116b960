// Pictures of the game's other screens as the lessons show them (simple and bonus mode, status, shop, options),
// the midday picture, the save-slot screen, the result panel and the item pieces.
#include "art.h"
#include "pictures.h"
#include "words.h"

// Indexed by item id: slot 0 is empty so ids 1..12 index directly.
static const char *const itemNames[13] = {"",       "お茶",   "おにぎり", "栄養ドリンク", "新聞",
                                          "傘",     "回数券", "お守り",   "ヘッドホン",   "スニーカー",
                                          "腕時計", "かばん", "がらくた"};
// Parallel to itemNames: itemTexts[id] is the description of itemNames[id].
static const char *const itemTexts[13] = {"",
                                          "HPが少し回復する。",
                                          "HPが回復する。",
                                          "パワーゲージが増える。",
                                          "勝負中、相手の行動を一つ見る。",
                                          "勝負中、逃走ゲージを下げる。",
                                          "乗車時間が少しのびる。残り回数あり。",
                                          "注目ゲージの上昇をおさえる。",
                                          "声の失敗を一回防ぐ。",
                                          "歩く速さが上がる。",
                                          "経過時間が増えにくくなる。",
                                          "持ち物の枠が増える。",
                                          "使い道のないもの。"};

// The encounter screen seen from afar, with a label: the base of the simple and bonus mode pictures.
static void ContestBackdrop(Canvas &c, const char *title, uint32_t colour) {
  // The backdrop fades from dark blue at the top toward a shade of the mode's colour, under the
  // header in that colour.
  FillGradient(c, 0, 0, 640, 480, 0x101828, Shade(colour, 40));
  DrawHeader(c, title, colour);
  DrawPanel(c, 20, 50, 180, 20, 0x1A2438, 0x6A88B0);
  DrawPanel(c, 440, 50, 180, 20, 0x1A2438, 0x6A88B0);
  // Two bars of different lengths sit in the two top panels: green, 120 wide, on the left and red,
  // 100 wide, on the right.
  FillRect(c, 26, 56, 120, 8, inkGreen);
  FillRect(c, 446, 56, 100, 8, inkRed);
}

void PaintSimpleModeScreen(Canvas &c) {
  ContestBackdrop(c, "簡易モード", 0x2F7FD0);
  // Icon k is drawn at x 180 + 100k and shows action cell k + 1. Its label is centred 20 pixels
  // further right, at the middle of a 40-wide icon cell. For example, k = 0 places the icon at 180
  // and the label centre at 200.
  for (int k = 0; k < 3; ++k) {
    DrawActionIcon(c, 180 + 100 * k, 170, k + 1);
    DrawTextCentred(c, 200 + 100 * k, 216, "エリア" + std::to_string(k + 1), 14, inkWhite);
  }
  DrawTextCentred(c, 320, 110, "三つのエリアから一つを選ぶだけ", 18, inkWhite);
  DrawTextCentred(c, 320, 270, "失敗すると HP・注目・逃走 がまとめて変化", 14, 0xF2CF3A);
  Pose p;
  DrawPerson(c, 110, 380, 110, p, 0x4A5A80, false);
  DrawPerson(c, 530, 380, 104, p, 0x6A5A70, true);
}

void PaintBonusModeScreen(Canvas &c) {
  ContestBackdrop(c, "ボーナスモード", 0xC08A20);
  DrawTextCentred(c, 320, 120, "ＣＯＭＢＯ", 28, 0xF2CF3A, 1, 0x402000);
  DrawTextCentred(c, 320, 160, "１２", 64, inkWhite, 1, 0x402000);
  // Three marks at x 260, 320 and 380. The first two are dark and the third is red.
  for (int k = 0; k < 3; ++k) {
    FillCircle(c, 260 + 60 * k, 280, 18, k < 2 ? 0x3A4A68 : inkRed);
    DrawTextCentred(c, 260 + 60 * k, 270, "×", 18, inkWhite);
  }
  DrawTextCentred(c, 320, 310, "失敗３回で終了", 14, inkWhite);
  DrawTextCentred(c, 320, 340, "獲得経験値はコンボ数で決まる", 16, 0xF2CF3A);
}

void PaintStatusScreen(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x18243A, 0x22324E);
  DrawHeader(c, "ステータス", 0x2F5F9A);
  // Left column: rows that the pointer mark walks down from y 42 (its centre 17 pixels lower).
  const int rowY[7] = {59, 78, 97, 116, 145, 175, 207};
  const char *const rowLabels[6] = {"レベル", "勝負", "HP", "パワー", "攻撃/防御", "おこづかい"};
  const char *const rowValues[6] = {"02   経験値 20/60", "0勝 / 0回", "", "", "攻撃 2   防御 1", "32 円 / 日"};
  // Each label and value is drawn 8 pixels above its rowY. For example, row 0 (rowY 59) puts its
  // text top at 51.
  for (int k = 0; k < 6; ++k) {
    DrawText(c, 44, rowY[k] - 8, rowLabels[k], 14, 0xBFD4EA);
    DrawText(c, 140, rowY[k] - 8, rowValues[k], 14, inkWhite);
  }
  // Each pair draws a dark track and then the fill over it. The HP fill is the full 150 pixels;
  // the power fill is 30, a fifth of the track. Both sit 6 pixels above their rowY (97 → 91, 116 →
  // 110).
  FillRect(c, 140, 91, 150, 12, 0x303848), FillRect(c, 140, 91, 150, 12, inkGreen);
  FillRect(c, 140, 110, 150, 12, 0x303848), FillRect(c, 140, 110, 30, 12, inkOrange);
  // The free star and the four actions with their star bars (the game draws them over this picture).
  DrawText(c, 94, 200, "残りの★", 14, 0xF2CF3A);
  static const char *const actions[4] = {"エリア１", "エリア２", "エリア３", "声"};
  // The four panels are 48 high but step by 43, so each overlaps the next by 5 pixels.
  for (int k = 0; k < 4; ++k) {
    FillRect(c, 56, 236 + 43 * k, 230, 48, 0x1A2438);
    DrawText(c, 150, 244 + 43 * k, actions[k], 14, inkWhite);
  }
  // Money, carried items and stock on the right.
  DrawText(c, 440, 49, "所持金  100 円", 16, inkWhite);
  DrawText(c, 300, 98, "持ち物", 14, 0xBFD4EA);
  for (int k = 0; k < 3; ++k) FrameRect(c, 370 + 41 * k, 90, 40, 40, 1, 0x6A88B0);
  DrawText(c, 300, 150, "ストック", 14, 0xBFD4EA);
  // Each stock slot is a 42-wide light square with a 40-wide dark square inset by 1. Slots step by
  // 41, so neighbours share a 1-pixel border.
  for (int k = 0; k < 5; ++k)
    FillRect(c, 369 + 41 * k, 140, 42, 42, 0x6A88B0), FillRect(c, 370 + 41 * k, 141, 40, 40, 0x101828);
  DrawPanel(c, 347, 230, 250, 76, 0x101828, 0x4A5A78);
  // Encounter-mode setting at the bottom left.
  DrawText(c, 50, 420, "勝負モード：", 14, 0xBFD4EA);
  DrawButton(c, 140, 416, 60, 22, "通常", 1, 14);
  DrawButton(c, 206, 416, 60, 22, "簡易", 0, 14);
  DrawTextCentred(c, 480, 450, "右クリックで戻る", 12, 0x8A9AB0);
}

void PaintShopScreen(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x3A2A1A, 0x24180E);
  DrawHeader(c, "買い物", 0xA06A2A);
  DrawPanel(c, 30, 50, 330, 320, 0x2A1E12, 0xC09060);
  SetTextBox(40, 50, 310, 320);
  static const int prices[6] = {120, 150, 300, 130, 500, 800};
  // Rows show items 1..6 with prices[k]. Row k == 1 (item 2) gets the lighter fill, and the detail
  // panel on the right describes that same item.
  for (int k = 0; k < 6; ++k) {
    int y = 64 + 48 * k;
    FillRect(c, 40, y, 310, 44, k == 1 ? 0x5A3A1A : 0x34261A);
    DrawItemIcon(c, 44, y + 2, 40, k + 1, 0);
    DrawText(c, 96, y + 13, itemNames[k + 1], 16, inkWhite);
    DrawText(c, 270, y + 13, std::to_string(prices[k]) + " 円", 16, 0xF2CF3A);
  }
  DrawPanel(c, 380, 50, 230, 150, 0x2A1E12, 0xC09060);
  SetTextBox(380, 50, 230, 150);
  DrawText(c, 394, 62, itemNames[2], 16, 0xF2CF3A);
  DrawText(c, 394, 90, itemTexts[2], 14, inkWhite);
  // The box is cleared so the money line and the button below are not held to the detail panel's
  // box.
  ClearTextBox();
  DrawText(c, 394, 230, "所持金  100 円", 16, inkWhite);
  DrawButton(c, 420, 300, 120, 28, "購入", 0, 16);
  DrawTextCentred(c, 320, 450, "右クリックで戻る", 12, 0xC0A080);
}

void PaintOptionScreen(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x1A2438, 0x2C3A58);
  DrawHeader(c, "オプション", 0x2F5F9A);
  DrawPanel(c, 160, 60, 320, 100, 0x1C2840, 0x6A88B0);
  DrawTextCentred(c, 320, 72, "音量", 16, 0xBFD4EA);
  DrawText(c, 200, 104, "ＢＧＭ", 14, inkWhite);
  FillRoundRect(c, 260, 108, 180, 8, 4, 0x8A96A8);
  DrawText(c, 200, 128, "効果音", 14, inkWhite);
  FillRoundRect(c, 260, 132, 180, 8, 4, 0x8A96A8);
  // Game speed (a pointer mark at (303, 170) points down at it) and the skip-to-ending button below.
  DrawPanel(c, 170, 204, 300, 70, 0x1C2840, 0x6A88B0);
  DrawTextCentred(c, 320, 212, "ゲームスピード設定", 16, inkWhite);
  DrawText(c, 186, 244, "遅", 14, inkWhite);
  FillRoundRect(c, 212, 248, 216, 8, 4, 0x8A96A8);
  // The yellow knob sits at x 400..418 on the 212..428 track, near the fast end.
  FillRoundRect(c, 400, 243, 18, 18, 4, inkYellow);
  DrawText(c, 440, 244, "速", 14, inkWhite);
  DrawButton(c, 240, 330, 160, 26, "飽きましたボタン", 0, 14);
  DrawTextCentred(c, 320, 366, "エンディングへ進みます", 12, 0x8A9AB0);
}

void PaintMiddayBand(Canvas &c) {
  DrawCitySkyline(c, 250, 0x5AA8E8, 0xCFE8F8, false);
  FillCircle(c, 540, 60, 30, 0xFFF2B0);
  FillRect(c, 0, 250, 640, 70, 0x8A8478);
  DrawTrainSide(c, 200, 300, 2, 0xE2E6EA, 0x2F8A4F);
}

void PaintMiddaySign(Canvas &c) {
  static const char *const labels[2] = {"午前", "午後"};
  // Two signs stacked 46 apart: blue for k = 0 and orange for k = 1. The second clock hand points
  // right (to x 32) on the first sign and left (to x 16) on the second.
  for (int k = 0; k < 2; ++k) {
    int y = 46 * k;
    FillRoundRect(c, 0, y, 134, 46, 8, 0xBFD4EA);
    FillRoundRect(c, 2, y + 2, 130, 42, 7, k == 0 ? 0x2F7FD0 : 0xE08A2A);
    FillCircle(c, 24, y + 23, 15, inkWhite);
    DrawLine(c, 24, y + 23, 24, y + 12, 2, inkBlack);
    DrawLine(c, 24, y + 23, k == 0 ? 32 : 16, y + 27, 2, inkBlack);
    SetTextBox(2, y + 2, 130, 42);
    DrawText(c, 48, y + 11, labels[k], 24, inkWhite);
  }
}

void PaintSaveBackground(Canvas &c) {
  FillGradient(c, 0, 0, 640, 480, 0x1A2A3A, 0x0E1822);
  DrawHeader(c, "セーブ", 0x2F6F5A);
  DrawTextCentred(c, 320, 60, "セーブする場所を選んでください", 16, inkWhite);
  DrawTextCentred(c, 320, 440, "右クリックで戻る", 12, 0x8A9AB0);
}

void PaintSlotPanels(Canvas &c) {
  for (int k = 0; k < 2; ++k) {
    int y = 87 * k;
    FillRoundRect(c, 0, y, 482, 87, 10, 0x6A88B0);
    FillRoundRect(c, 2, y + 2, 478, 83, 9, k == 0 ? 0x1C2C48 : 0x202630);
    SetTextBox(2, y + 2, 478, 83);
    DrawText(c, 12, y + 12, "No.", 14, 0xBFD4EA);
    // The empty slot draws only its frame, "No." and the no-data text; continue skips the labels
    // and the rule.
    if (k == 1) {
      DrawTextCentred(c, 260, y + 34, "－ データなし －", 16, 0x8A96A8);
      continue;
    }
    // Labels around the digits the game places at y + 51: day 51.., level 146.., money 187.., date 327...
    // English writes "Day" before the digits, ending where they begin.
    DrawText(c, CurrentPictureLanguage() == pictureEnglish ? 49 - TextWidth("第", 14) : 30, y + 50, "第", 14,
             inkWhite);
    // Each label is placed beside the digit columns named in the comment above. For example, "日"
    // at 80 follows the day digits that start at 51.
    DrawText(c, 80, y + 50, "日", 14, inkWhite);
    DrawText(c, 122, y + 50, "Lv", 14, inkWhite);
    DrawText(c, 234, y + 50, "円", 14, inkWhite);
    DrawText(c, 311, y + 50, "20", 15, inkWhite);
    // A dot with a slash, a second slash at 371..375 and two stacked dots at 423 are drawn as
    // separators within the date area from 327.
    FillRect(c, 346, y + 55, 2, 2, inkWhite), DrawLine(c, 350, y + 52, 346, y + 64, 1, inkWhite);
    DrawLine(c, 375, y + 52, 371, y + 64, 1, inkWhite);
    FillRect(c, 423, y + 55, 2, 2, inkWhite), FillRect(c, 423, y + 61, 2, 2, inkWhite);
    // A thin rule under the slot's data row.
    FillRect(c, 20, y + 72, 440, 1, 0x34486A);
  }
}

void PaintSlotSelection(Canvas &c) {
  // The selection frame is the same 482 x 87 as one slot panel, so it can be laid over either
  // slot.
  FrameRect(c, 0, 0, 482, 87, 3, inkYellow);
  FrameRect(c, 3, 3, 476, 81, 1, 0xFFF4B0);
}

void PaintSaveButton(Canvas &c) { DrawButton(c, 0, 0, 80, 21, "セーブ", 0, 14); }

void PaintResultPanels(Canvas &c) {
  // Left: the result frame. The game places the digits at x 144.. (relative), the tries and the threshold from
  // x 187 and 196, rows from y 39, the experience row at y 241; the frame leaves room for five threshold digits.
  const PanelBox &result = *FindPanel("GDF/00-28.als", 0), &levelUp = *FindPanel("GDF/00-28.als", 1);
  // The whole canvas is reset to the key colour, so everything outside the two panels is
  // transparent whatever fill the canvas started with.
  FillRect(c, 0, 0, c.width, c.height, keyColour);
  DrawPanel(c, result.x, result.y, result.width, result.height, 0x14203A, 0x6A88B0);
  FillRoundRect(c, result.x + 2, result.y + 2, result.width - 4, 30, 7, 0x2E4C7A);
  // The rounded header band spans y + 2..y + 32. This 8-high rectangle from y + 24 covers the
  // band's lower rounded corners, which gives it a square bottom.
  FillRect(c, result.x + 2, result.y + 24, result.width - 4, 8, 0x2E4C7A);
  SetTextBox(result.x, result.y, result.width, result.height);
  // Text y values in this function are absolute canvas coordinates. Only x follows the panel
  // boxes.
  DrawTextCentred(c, result.x + result.width / 2, 8, "勝負の結果", 18, 0xF2CF3A);
  static const char *const rows[6] = {"経過ターン", "最大コンボ", "エリア１", "エリア２", "エリア３", "声"};
  // Six rows, 21 apart, from y 38: 38, 59, 80, 101, 122, 143.
  for (int k = 0; k < 6; ++k) DrawText(c, 14, 38 + 21 * k, rows[k], 14, inkWhite);
  // The slashes go on rows 2..5 only. For example, k = 0 gives y 80, the "エリア１" row.
  for (int k = 0; k < 4; ++k) DrawText(c, 179, 80 + 21 * k, "/", 14, 0xBFD4EA);
  DrawText(c, 14, 176, "ボーナス", 14, inkWhite);
  DrawText(c, 14, 202, "獲得経験値", 14, 0xF2CF3A);
  FillRect(c, 10, 230, result.width - 20, 1, 0x6A88B0);
  DrawText(c, 14, 240, "経験値", 14, inkWhite);
  DrawText(c, 188, 240, "/", 14, 0xBFD4EA);
  // Right: the level-up frame (old level at 68, new level at 136 on y 40; labels from y 69; rows 180, 220), keyed
  // outside its panel.
  const int x0 = levelUp.x;
  // A gold rim 2 pixels wide around a dark brown fill.
  FillRoundRect(c, x0, levelUp.y, levelUp.width, levelUp.height, 10, 0xF2CF3A);
  FillRoundRect(c, x0 + 2, levelUp.y + 2, levelUp.width - 4, levelUp.height - 4, 9, 0x2A1C10);
  SetTextBox(x0, levelUp.y, levelUp.width, levelUp.height);
  DrawTextCentred(c, x0 + levelUp.width / 2, 8, "レベルアップ！", 18, 0xF2CF3A);
  DrawText(c, x0 + 46, 39, "Lv", 14, inkWhite);
  DrawText(c, x0 + 114, 39, "Lv", 14, inkWhite);
  DrawText(c, x0 + 92, 38, "→", 16, 0xF2CF3A);
  DrawText(c, x0 + 10, 179, "経験値", 14, inkWhite);
  DrawText(c, x0 + 134, 179, "/", 14, inkWhite);
  DrawText(c, x0 + 10, 219, "次のレベルまで", 14, inkWhite);
}

void PaintRewardLabels(Canvas &c) {
  static const char *const labels[5] = {"最大HP  ＋５", "★×      獲得", "攻撃力  ＋１", "防御力  ＋１",
                                        "おこづかい ＋２"};
  // Five labels, 19 apart from y 2, each drawn with a dark outline.
  for (int k = 0; k < 5; ++k) DrawText(c, 4, 19 * k + 2, labels[k], 14, inkWhite, 1, 0x101010);
}

void PaintUseSortButtons(Canvas &c) {
  // Two buttons stacked 21 apart in one 55-wide strip.
  DrawButton(c, 0, 0, 55, 21, "使う", 0, 14);
  DrawButton(c, 0, 21, 55, 21, "整理", 0, 14);
}

void PaintItemPanels(Canvas &c) {
  for (int id = 1; id <= 12; ++id) {
    // Ids 1..6 fill the left column and ids 7..12 the right. For example, id 9 gives x 250 and y
    // 76 × 2 = 152.
    int x = id <= 6 ? 0 : 250, y = 76 * (id <= 6 ? id - 1 : id - 7);
    FillRect(c, x, y, 250, 76, 0x6A88B0);
    FillRect(c, x + 1, y + 1, 248, 74, 0x101828);
    DrawItemIcon(c, x + 6, y + 18, 40, id, 0);
    SetTextBox(x + 1, y + 1, 248, 74);
    DrawText(c, x + 54, y + 8, itemNames[id], 16, 0xF2CF3A);
    DrawText(c, x + 54, y + 34, itemTexts[id], 12, inkWhite);
  }
}

void PaintItemSelection(Canvas &c) {
  // A 40 x 40 frame, the size of one item icon cell, so it fits over a single item.
  FrameRect(c, 0, 0, 40, 40, 3, inkRed);
  FrameRect(c, 3, 3, 34, 34, 1, 0xFFB0A0);
}
