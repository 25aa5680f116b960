// Scene 12's image set: the midday switch picture, a band across the middle of the screen with a two-frame
// picture on it, under a black veil that starts fully opaque and is faded by the arrival lesson.
#include "core/frame.h"
#include "render/images.h"
#include "render/renderer.h"
#include "scenes/scenes.h"

int LoadMidday() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg07.als", 0, 80, 640, 320, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\10-03.als", 253, 217, 134, 46, 1) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}
