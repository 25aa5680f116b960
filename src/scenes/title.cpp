// Scene 2, the title screen.
#include "app/shell.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/tutorial.h"

int LoadTitle() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg01.als", 0, 0, 640, 480, 1) < 0) return -1;
  // The menu picture has two variants side by side: the second adds the movie row once the tutorial is cleared.
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\02-01.als", 270, 320, 100, 110, 1) < 0) return -1;
  sceneTable[0].srcX = tutorialCleared == 1 ? 100 : 0;
  if (LoadSlotImage(sceneTable[1], ".\\GDF\\02-02.als", 230, 318, 34, 25, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[3], ".\\GDF\\02-00.als", 168, 30, 332, 142, 0) < 0) return -1;
  return 0;
}

void UpdateTitle() {}
void LeftClickTitle() {}
