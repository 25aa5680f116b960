// The car screen's layout, the hand items and the passengers.
#include "core/frame.h"
#include "encounter/car.h"
#include "encounter/screen_parts.h"
#include "game/items.h"
#include "game/numbers.h"
#include "game/player.h"
#include "game/progression.h"
#include "render/images.h"

// The scenery band, the three car panels and the translucent detail pieces that the panels carry.
static int LoadCar() {
  // Each load below stops the chain at its first failure and returns -1, which LoadCarScreen
  // passes up.
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\map_b1.als", 0, 155, 640, 92, 1) < 0) return -1;
  const char *panels[3] = {".\\GDF\\map_a1.als", ".\\GDF\\map_a2.als", ".\\GDF\\map_a3.als"};
  for (int i = 0; i < 3; i++) {
    // Panels start at the x values kept in savedCarView[1..3], so a reload shows the car scrolled
    // as it was left.
    if (LoadSlotImage(backgroundTable[1 + i], panels[i], savedCarView[1 + i], 80, 640, 300, 1) < 0) return -1;
  }
  // A quiet car shows its seats empty (the lower row of the piece pictures).
  int pieceRow = crowdLevel < 5 ? 140 : 0;
  if (LoadSlotImage(backgroundTable[4], ".\\GDF\\map_c1.als", 0, 196, 179, 140, 0) < 0) return -1;
  if (LoadSlotImage(backgroundTable[5], ".\\GDF\\map_c2.als", 0, 196, 391, 140, 0) < 0) return -1;
  // The third piece uses the second piece's picture without a second load.
  ShareSlotImage(backgroundTable[6], backgroundTable[5], 0, 196, 391, 140, 0);
  for (int i = 4; i < 7; i++) backgroundTable[i].srcY = pieceRow;
  return 0;
}

static int LoadFigures() {
  // One sheet serves all six passenger places; the other five share it, and PlaceTargets later
  // sets their mode and source cells.
  if (LoadSlotImage(actorTable[0], ".\\GDF\\t07.als", 0, 167, 80, 170, 0) < 0) return -1;
  for (int k = 1; k < kCarTargets; k++) ShareSlotImage(actorTable[k], actorTable[0], 0, 167, 80, 170, 0);
  SpriteSlot &figure = actorTable[kPlayerFigure];
  if (LoadSlotImage(figure, ".\\GDF\\c-00.als", savedCarView[0], 157, 155, 192, 1) < 0) return -1;
  // Facing left selects the cell at srcX 2325, srcY 192, the same standing cell PickUpFrame
  // returns to.
  figure.srcX = facingLeft ? 2325 : 0;
  figure.srcY = facingLeft ? 192 : 0;
  if (LoadSlotImage(shadowTable[0], ".\\GDF\\c-98.als", 0, 329, 82, 14, 0) < 0) return -1;
  for (int k = 1; k < kCarTargets; k++) ShareSlotImage(shadowTable[k], shadowTable[0], 0, 329, 82, 14, 0);
  // The player's shadow is placed from figure.x, so the figure has to be loaded before it.
  return LoadSlotImage(shadowTable[kPlayerShadow], ".\\GDF\\c-99.als", figure.x + 19, 335, 116, 16, 1);
}

static int LoadPanels() {
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\bg10.als", 0, 380, 640, 100, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[1], ".\\GDF\\00-10.als", 113, 398, 62, 19, 1) < 0) return -1;
  // rideKind is row + 1: rideKind 1 gives srcY 0 and rideKind 2 gives 19.
  sceneTable[1].srcY = 19 * rideKind - 19;
  if (LoadSlotImage(sceneTable[2], ".\\GDF\\00-06.als", 10, 5, 167, 16, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[3], ".\\GDF\\10-00.als", 208, 6, 41, 15, 1) < 0) return -1;
  if (LoadPlayerGauges() < 0) return -1;
  if (LoadSlotImage(sceneTable[9], ".\\GDF\\00-07.als", 580, 5, 28, 16, 1) < 0) return -1;
  ShareSlotImage(sceneTable[kTargetLevelLabel], sceneTable[2], 0, 152, 18, 15, 0);
  sceneTable[kTargetLevelLabel].srcY = 1;
  if (LoadSlotImage(sceneTable[kHandItemIcons], ".\\GDF\\35-01.als", 500, 23, 40, 40, 1) < 0) return -1;
  for (int j = 0; j < 3; j++) {
    // The icons sit 41 pixels apart at x 500, 541 and 582; ShowHandItem picks each icon's cell
    // from handItems.
    ShareSlotImage(sceneTable[kHandItemIcons + j], sceneTable[kHandItemIcons], 500 + 41 * j, 23, 40, 40, 1);
    ShowHandItem(j, handItems[j]);
  }
  if (LoadSlotImage(sceneTable[kPickupMarker], ".\\GDF\\30-08.als", 0, 0, 29, 29, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[16], ".\\GDF\\00-08.als", 133, 440, 374, 15, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[17], ".\\GDF\\00-09.als", 126, 422, 29, 21, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[kGetOffButton], ".\\GDF\\00-11.als", 590, 430, 40, 40, 150) < 0) return -1;
  if (LoadSlotImage(sceneTable[kNextCarArrow], ".\\GDF\\00-12.als", 0, 230, 34, 39, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[20], ".\\GDF\\00-13.als", 264, 59, 112, 21, 1) < 0) return -1;
  sceneTable[20].srcX = 16;
  if (LoadSlotImage(sceneTable[kCarCrowding], ".\\GDF\\00-14.als", 323, 63, 18, 14, 1) < 0) return -1;
  // One row of 14 pixels per crowding level: crowdLevel 1 gives 0 and crowdLevel 3 gives 28.
  sceneTable[kCarCrowding].srcY = 14 * crowdLevel - 14;
  if (LoadSlotImage(sceneTable[22], ".\\GDF\\00-19.als", 113, 42, 30, 30, 1) < 0) return -1;
  sceneTable[22].srcX = powerGaugeShown == 100 ? 30 : 0;
  if (LoadSlotImage(sceneTable[kCarNumber], ".\\GDF\\00-36.als", 584, 82, 53, 22, 1) < 0) return -1;
  // Car 0 uses cell (0, 12) and car 1 uses (54, 46), the same values EnterNextCar sets.
  sceneTable[kCarNumber].srcX = 54 * carIndex;
  sceneTable[kCarNumber].srcY = 34 * carIndex + 12;
  return 0;
}

// The player's level, experience, next threshold and money, and the passenger level digits (hidden).
static int LoadDigits() {
  if (LoadSlotImage(digitTable[0], ".\\GDF\\00-00.als", 31, 6, 8, 15, 1) < 0) return -1;
  ShareSlotImage(digitTable[1], digitTable[0], 40, 6, 8, 15, 1);
  // The player's level fills digitTable 0 and 1.
  SetTwoDigits(0, level);
  const int rowX[3] = {98, 151, 535};
  for (int row = 0; row < 3; row++) {
    // Three rows of five digits at x 98, 151 and 535, 9 pixels apart, fill digitTable 2..16, so
    // the passenger digits at 17 and 18 follow them.
    for (int i = 0; i < 5; i++)
      ShareSlotImage(digitTable[2 + 5 * row + i], digitTable[0], rowX[row] + 9 * i, 6, 8, 15, 1);
  }
  ShareSlotImage(digitTable[kTargetLevelDigits], digitTable[0], 0, 152, 8, 15, 0);
  ShareSlotImage(digitTable[kTargetLevelDigits + 1], digitTable[0], 0, 152, 8, 15, 0);
  return 0;
}

int LoadCarScreen() {
  if (LoadCar() < 0) return -1;
  if (LoadFigures() < 0) return -1;
  if (LoadPanels() < 0) return -1;
  if (LoadDigits() < 0) return -1;
  if (LoadDialogPieces() < 0) return -1;
  // ShowNumber(0), (1) and (2) run only once every digit slot has been loaded.
  ShowNumber(0);
  ShowNumber(1);
  ShowNumber(2);
  return 0;
}

void ShowHandItem(int j, int id) {
  // handItems is stored first, so the table and the shown icon always hold the same id.
  handItems[j] = id;
  ItemIconCell(id, &sceneTable[kHandItemIcons + j].srcX, &sceneTable[kHandItemIcons + j].srcY);
}

// Passenger place k stands in panel k / 2, so passengers move with the panels.
void PlaceTargets(int car) {
  for (int k = 0; k < kCarTargets; k++) {
    const TargetSlot &r = targetSlots[car * kCarTargets + k];
    SpriteSlot &s = actorTable[k];
    s.mode = r.present;
    // Places 0 and 1 follow panel 1, places 2 and 3 panel 2, and places 4 and 5 panel 3.
    s.x = backgroundTable[1 + k / 2].x + r.offsetX;
    s.y = r.y;
    if (r.present == 1) {
      // kind 12 gives column 1 * 3 + 2 = 5, so srcX 400; pose 2 gives srcY 340. An empty place
      // keeps its old cell and is hidden by mode 0.
      s.srcX = (r.kind / 10 * 3 + r.kind % 10) * 80;
      s.srcY = r.pose * 170;
    }
  }
}

void ShowTargetInfo(int slot) {
  selectedTarget = slot;
  SpriteSlot &label = sceneTable[kTargetLevelLabel];
  label.mode = 1;
  label.x = actorTable[slot].x + 22;
  label.y = actorTable[slot].y - 18;
  // The level is read from the current car, carIndex, not from a car passed in.
  int targetLevel = targetSlots[carIndex * kCarTargets + slot].level;
  for (int i = 0; i < 2; i++) {
    SpriteSlot &digit = digitTable[kTargetLevelDigits + i];
    digit.mode = 1;
    // The two digits sit 19 and 28 pixels right of the label, on its line.
    digit.x = label.x + 19 + 9 * i;
    digit.y = label.y;
  }
  SetTwoDigits(kTargetLevelDigits, targetLevel);
}
