// Scene 97, the screen-settings screen: a button to the game-speed screen and one that switches between window
// and full screen. Each button shows srcY 19 while the mouse is over it; a click acts on the lit button.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "ui/screen_mode.h"
#include "ui/sounds.h"

int LoadScreenSettings() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg09.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\41.als", 252, 190, 135, 19, 1) < 0) return -1;
  // The mode button's frames: 135 windowed, 270 full screen.
  ShareSlotImage(sceneTable[1], sceneTable[0], 252, 290, 135, 19, 1);
  sceneTable[1].srcX = 135 * (fullScreen + 1);
  return 0;
}

void UpdateScreenSettings() {
  if (sceneStep != 0) return;
  for (int i = 0; i < 2; i++) sceneTable[i].srcY = PointerOnSlot(sceneTable[i]) ? 19 : 0;
}

// The screen is reloaded so that its mode button shows the new mode; the choice is stored at once.
static void SwitchScreenMode() {
  fullScreen = fullScreen == 0 ? 1 : 0;
  ApplyScreenMode(fullScreen);
  LoadScene(kSceneScreenSettings);
  WriteSystemFile();
}

void LeftClickScreenSettings() {
  if (sceneStep != 0) return;
  if (sceneTable[0].srcY == 19) {
    PlayEffect(kSoundConfirm);
    returnScene = 0;
    SwitchScene(kSceneGameSpeed);
  } else if (sceneTable[1].srcY == 19) {
    SwitchScreenMode();
  }
}

void RightClickScreenSettings() {
  PlayEffect(kSoundBack);
  WaitMs(200);
  SwitchScene(kSceneTitle);
}
