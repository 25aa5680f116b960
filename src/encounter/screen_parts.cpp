// Pieces that the car screen and the encounter screen lay out alike.
#include "encounter/screen_parts.h"

#include "game/player.h"
#include "render/images.h"

int LoadPlayerGauges() {
  // The HP frame is maxHp + 6 wide from x 6, and its end piece starts where the frame ends: with
  // maxHp 100 the frame ends at 112, where the end piece begins.
  if (LoadSlotImage(sceneTable[kHpFrame], ".\\GDF\\00-02.als", 6, 23, maxHp + 6, 19, 1) < 0) return -1;
  ShareSlotImage(sceneTable[kHpFrameEnd], sceneTable[kHpFrame], maxHp + 12, 23, 6, 19, 1);
  sceneTable[kHpFrameEnd].srcX = 206;
  // The bars start at their shown values, so a screen load does not animate gauges that are
  // already displayed.
  if (LoadSlotImage(sceneTable[kHpBar], ".\\GDF\\00-03.als", 12, 27, hpShown, 11, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[kPowerFrame], ".\\GDF\\00-04.als", 6, 42, 112, 19, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[kPowerBar], ".\\GDF\\00-05.als", 12, 46, powerGaugeShown, 11, 1) < 0) return -1;
  // A full gauge is drawn in its second colour.
  sceneTable[kPowerBar].srcY = powerGaugeShown == 100 ? 11 : 0;
  return 0;
}

int LoadDialogPieces() {
  // These dialog pieces are a full-screen backdrop, a message strip and two buttons that share one
  // picture, with the second on row 18.
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(overlayTable[1], ".\\GDF\\99-01.als", 217, 180, 206, 19, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[2], ".\\GDF\\99-02.als", 197, 230, 49, 18, 0) < 0) return -1;
  ShareSlotImage(overlayTable[3], overlayTable[2], 394, 230, 49, 18, 0);
  overlayTable[3].srcY = 18;
  return 0;
}

// Valid for values 0..99. For example, 47 puts cell 32 in the tens slot and cell 56 in the ones
// slot.
void SetTwoDigits(int tensSlot, int value) {
  digitTable[tensSlot].srcX = value / 10 * 8;
  digitTable[tensSlot + 1].srcX = value % 10 * 8;
}
