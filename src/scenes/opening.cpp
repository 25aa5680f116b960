// Scene 1, the opening: pictures with cross-fades, narration lines, two movies and the start of the music.
#include "app/shell.h"
#include "render/images.h"
#include "scenes/scenes.h"

// Entered only from the boot scene, where sceneStep is still 0, so the step is not reset here.
int LoadOpening() {
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\oc0.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(backgroundTable[1], ".\\GDF\\oc1.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(backgroundTable[2], ".\\GDF\\ec05.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\msw.als", 70, 390, 500, 80, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[1], ".\\GDF\\bgw.als", 0, 0, 640, 480, 0) < 0) return -1;
  return 0;
}

void UpdateOpening() {}
void LeftClickOpening() {}
void RightClickOpening() {}
