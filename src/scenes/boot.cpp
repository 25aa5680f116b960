// Scene 0, the boot scene: runs once, in the very first frame.
#include "app/scene_ids.h"
#include "app/shell.h"
#include "platform/kit.h"
#include "scenes/scenes.h"
#include "scenes/system_file.h"

void UpdateBoot() {
  ReadSystemFile();
  if (fullScreen == 1) {
    // A change of screen mode resets the draw target and the key colour, and full screen hides the cursor.
    SetWindowedMode(0);
    SetDrawTargetBack();
    SetKeyColour(255, 0, 255);
    SetCursorVisible(1);
  }
  // Loaded once and kept for the whole run; the opening starts it. A failed load leaves -1 and the game is silent.
  musicSound = LoadSound(".\\SE\\s00", 3, -1);
  currentScene = kSceneOpening;
  LoadScene(kSceneOpening);
}
