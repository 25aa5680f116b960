// Scene 97, the screen-settings screen.
#include "app/shell.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "scenes/system_file.h"

int LoadScreenSettings() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg09.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\41.als", 252, 190, 135, 19, 1) < 0) return -1;
  // The mode button's frames: 135 windowed, 270 full screen.
  ShareSlotImage(sceneTable[1], sceneTable[0], 252, 290, 135, 19, 1);
  sceneTable[1].srcX = 135 * (fullScreen + 1);
  return 0;
}

void UpdateScreenSettings() {}
void LeftClickScreenSettings() {}
void RightClickScreenSettings() {}
