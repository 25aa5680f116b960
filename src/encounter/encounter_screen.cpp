// The encounter screen's layout: status bars on top, the player's actions on the left, the opponent's on the
// right, and the centre panel with the picks of both sides.
#include "encounter/encounter_screen.h"

#include "core/frame.h"
#include "encounter/car.h"
#include "encounter/encounter.h"
#include "encounter/screen_parts.h"
#include "game/items.h"
#include "game/player.h"
#include "game/progression.h"
#include "render/images.h"

// Icon cells of the action sheet 00-20 for the opponent's six actions (her voice has its own cell).
static const int opponentIconTable[6] = {40, 80, 120, 320, 200, 240};

// Each picture is loaded in turn and the first missing one returns -1 at once, so later slots stay
// unloaded. ShareSlotImage reuses an already loaded picture at a new place, and the srcX or srcY
// set after it picks another cell of that sheet.
static int LoadStatusBars() {
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\00-13.als", 248, 0, 144, 40, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[1], ".\\GDF\\00-14.als", 323, 4, 18, 14, 1) < 0) return -1;
  // The crowd indicator picks its row from crowdLevel: level 1 gives row 0, level 3 gives row 28.
  sceneTable[1].srcY = 14 * crowdLevel - 14;
  if (LoadSlotImage(sceneTable[2], ".\\GDF\\00-06.als", 10, 5, 18, 16, 1) < 0) return -1;
  ShareSlotImage(sceneTable[3], sceneTable[2], 592, 5, 18, 16, 1);
  if (LoadPlayerGauges() < 0) return -1;
  // The opponent's HP frame and bar mirror the player's, anchored on the right edge.
  ShareSlotImage(sceneTable[kOpponentHpFrame], sceneTable[kHpFrame], 622 - opponentMaxHp, 23, opponentMaxHp + 6, 19,
                 1);
  // The end piece uses the same cell 206 of the HP frame sheet as the player's frame end.
  ShareSlotImage(sceneTable[kOpponentHpFrameEnd], sceneTable[kHpFrame], 628, 23, 6, 19, 1);
  sceneTable[kOpponentHpFrameEnd].srcX = 206;
  // The bar is loaded at full length; StepOpponentHpShown later sets its width and x. With
  // opponentMaxHp 100 the frame starts at 522 and the bar at 528, which matches the stepper's 522
  // + 6 + 100 - 100.
  ShareSlotImage(sceneTable[kOpponentHpBar], sceneTable[kHpBar], 628 - opponentMaxHp, 27, opponentMaxHp, 11, 1);
  ShareSlotImage(sceneTable[kEscapeFrame], sceneTable[kPowerFrame], 522, 42, 112, 19, 1);
  sceneTable[kEscapeFrame].srcY = 19;
  // The escape bar starts with width 0 at 528. StepEscapeShown moves x to 628 - escapeGaugeShown,
  // so a value of 100 reaches back to 528.
  ShareSlotImage(sceneTable[kEscapeBar], sceneTable[kPowerBar], 528, 46, 0, 11, 1);
  sceneTable[kEscapeBar].srcY = 22;
  return LoadSlotImage(sceneTable[kAttentionBar], ".\\GDF\\00-15.als", 292, 24, attentionShown, 13, 1);
}

// The centre panel is sized by actionsPerTurn and centred in the band between the status bars and the bottom.
static int LoadCentre(int px, int py, int panelHeight) {
  // The panel gives each pick 53 pixels. The start and cancel buttons sit 20 pixels below it and
  // share one picture, with cancel on row 21.
  if (LoadSlotImage(sceneTable[kCentrePanel], ".\\GDF\\00-16.als", px, py, 150, panelHeight, 0) < 0) return -1;
  int buttonY = py + panelHeight + 20;
  if (LoadSlotImage(sceneTable[kStartButton], ".\\GDF\\00-17.als", px + 10, buttonY, 40, 21, 0) < 0) return -1;
  ShareSlotImage(sceneTable[kCancelButton], sceneTable[kStartButton], px + 100, buttonY, 40, 21, 0);
  sceneTable[kCancelButton].srcY = 21;
  if (LoadSlotImage(sceneTable[kComboLabelSlot], ".\\GDF\\00-18.als", 300, py - 30, 53, 15, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[kPowerButton], ".\\GDF\\00-19.als", 113, 42, 30, 30, 1) < 0) return -1;
  // powerMode is 0 or kPowerModeOn, and either value is used directly as the button's cell.
  sceneTable[kPowerButton].srcX = powerMode;
  return 0;
}

static int LoadActions() {
  SpriteSlot &first = sceneTable[kPlayerActionIcons];
  // The loop also re-places slot 20 itself, so every action icon, including the first, gets cell
  // 40 * (row + 1). This is the same cell that PickAction gives a pick.
  if (LoadSlotImage(first, ".\\GDF\\00-20.als", 25, 100, 40, 40, 1) < 0) return -1;
  for (int i = 0; i < 4; i++) {
    ShareSlotImage(sceneTable[kPlayerActionIcons + i], first, 25, 100 + 45 * i, 40, 40, 1);
    sceneTable[kPlayerActionIcons + i].srcX = 40 * (i + 1);
  }
  // The three hand items come from sheet 35-01 at slots 24..26. ItemIconCell writes each item's
  // cell into srcX and srcY.
  if (LoadSlotImage(sceneTable[24], ".\\GDF\\35-01.als", 25, 280, 40, 40, 1) < 0) return -1;
  for (int j = 0; j < 3; j++) {
    ShareSlotImage(sceneTable[24 + j], sceneTable[24], 25 + 40 * j, 280, 40, 40, 1);
    ItemIconCell(handItems[j], &sceneTable[24 + j].srcX, &sceneTable[24 + j].srcY);
  }
  for (int i = 0; i < 6; i++) {
    ShareSlotImage(sceneTable[kOpponentActionIcons + i], first, 575, 100 + 45 * i, 40, 40, 1);
    sceneTable[kOpponentActionIcons + i].srcX = opponentIconTable[i];
  }
  // An opponent with no item stars shows no item icon.
  if (opponentStars[OpponentItem] == 0) sceneTable[kOpponentActionIcons + OpponentItem].mode = 0;
  // Star bars: one 18-pixel star per star owned; the player's come from the right end of their sheet.
  if (LoadSlotImage(sceneTable[kPlayerStarBars], ".\\GDF\\00-21.als", 67, 122, 18, 17, 1) < 0) return -1;
  for (int i = 0; i < 4; i++) {
    int s = actionStars[i];
    ShareSlotImage(sceneTable[kPlayerStarBars + i], sceneTable[kPlayerStarBars], 67, 122 + 45 * i, 18 * s, 17, 1);
    // With s = 2 stars the bar is 36 wide and starts at sheet x 71, so the stars end at sheet x
    // 107.
    sceneTable[kPlayerStarBars + i].srcX = 107 - 18 * s;
  }
  if (LoadSlotImage(sceneTable[kOpponentStarBars], ".\\GDF\\00-22.als", 573, 122, 0, 17, 1) < 0) return -1;
  for (int i = 0; i < 6; i++) {
    int s = opponentStars[i];
    // The opponent's bars grow to the left from x 573: with 3 stars the bar is at 519 and 54 wide.
    // Their srcY starts at 0, and each star used moves it down one row.
    ShareSlotImage(sceneTable[kOpponentStarBars + i], sceneTable[kOpponentStarBars], 573 - 18 * s, 122 + 45 * i,
                   18 * s, 17, 1);
  }
  // The end button uses cell 200 of the action sheet.
  ShareSlotImage(sceneTable[kEndButton], first, 10, 430, 40, 40, 100);
  sceneTable[kEndButton].srcX = 200;
  return 0;
}

static int LoadPickPlaces(int px, int py) {
  if (LoadSlotImage(sceneTable[kPromptStrip], ".\\GDF\\00-23.als", 35, 360, 146, 17, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[kStartBanner], ".\\GDF\\00-24.als", 193, 210, 254, 61, 0) < 0) return -1;
  const SpriteSlot &icons = sceneTable[kPlayerActionIcons];
  for (int k = 0; k < kMaxPicks; k++)
    ShareSlotImage(sceneTable[kPickSlots + k], icons, px + 1, py + 1 + 53 * k, 40, 40, 0);
  // The opponent panels share the action icon sheet, so cell 40 * (action + 1) shows her action
  // and cell 0 is face down.
  for (int k = 0; k < 7; k++) {
    ShareSlotImage(sceneTable[kOpponentPanels + k], icons, px + 109, py + 1 + 53 * k, 40, 40, 0);
  }
  // A mark's srcX is 50 * ResolvePair's result: cell 0 for a success, 50 for a failure.
  if (LoadSlotImage(sceneTable[kResultMarks], ".\\GDF\\00-25.als", px + 50, py - 5, 50, 50, 0) < 0) return -1;
  for (int k = 0; k < kMaxPicks; k++) {
    ShareSlotImage(sceneTable[kResultMarks + k], sceneTable[kResultMarks], px + 50, py - 5 + 53 * k, 50, 50, 0);
  }
  if (LoadSlotImage(sceneTable[kMovieModeButton], ".\\GDF\\00-37.als", 301, 445, 38, 24, 0) < 0) return -1;
  sceneTable[kMovieModeButton].srcY = 24 * normalMovieMode;
  return 0;
}

static int LoadDigits(int py) {
  if (LoadSlotImage(digitTable[0], ".\\GDF\\00-00.als", 31, 6, 8, 15, 1) < 0) return -1;
  // The digits come in pairs: 0-1 the player's level, 2-3 the opponent's, 4-5 elapsed turns, and
  // 6-7 the combo count. The combo pair starts hidden, at py - 30 beside the combo label.
  const int x[8] = {31, 40, 613, 622, 269, 278, 281, 290};
  const int y[8] = {6, 6, 6, 6, 23, 23, py - 30, py - 30};
  for (int i = 0; i < 8; i++) ShareSlotImage(digitTable[i], digitTable[0], x[i], y[i], 8, 15, i < 6 ? 1 : 0);
  SetTwoDigits(0, level);
  SetTwoDigits(2, opponentLevel);
  SetTwoDigits(4, elapsedTurns);
  return 0;
}

int LoadEncounterScreen() {
  ResetSceneStep();
  // A gauge that shows full starts the encounter powered up; nothing else switches power mode.
  powerMode = powerGaugeShown == 100 ? kPowerModeOn : 0;
  int px = 245;
  // With actionsPerTurn 3 the panel starts at y 159 and is 148 high. With 6 it starts at 80 and is
  // 307 high.
  int py = (318 - 53 * actionsPerTurn) / 2 + 80;
  int panelHeight = 53 * actionsPerTurn - 11;
  // The full-screen background is loaded first, and the screen parts are drawn over it.
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bgz11000.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadStatusBars() < 0) return -1;
  if (LoadCentre(px, py, panelHeight) < 0) return -1;
  if (LoadActions() < 0) return -1;
  if (LoadPickPlaces(px, py) < 0) return -1;
  if (LoadDigits(py) < 0) return -1;
  return LoadDialogPieces();
}
