// Scene 99, the game-speed screen: a walking figure shows the speed while the slider sets the frame delay.
#include "app/shell.h"
#include "render/images.h"
#include "scenes/scenes.h"

int LoadGameSpeed() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\map_a2.als", 0, 80, 640, 300, 1) < 0) return -1;
  if (LoadSlotImage(actorTable[0], ".\\GDF\\c-00.als", 0, 157, 155, 192, 1) < 0) return -1;
  if (LoadSlotImage(shadowTable[6], ".\\GDF\\c-99.als", 19, 335, 116, 16, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\40.als", 243, 430, 155, 10, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[1], ".\\GDF\\00-09.als", 381 - 5 * frameDelayMs, 410, 29, 21, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[2], ".\\GDF\\00-12.als", 195, 415, 34, 39, 1) < 0) return -1;
  sceneTable[2].srcX = 34;
  ShareSlotImage(sceneTable[3], sceneTable[2], 412, 415, 34, 39, 1);
  return 0;
}

void UpdateGameSpeed() {}
void LeftClickGameSpeed() {}
void RightClickGameSpeed() {}
