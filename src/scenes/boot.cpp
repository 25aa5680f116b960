// Scene 0, the boot scene: runs once, in the very first frame.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "ui/music.h"
#include "ui/screen_mode.h"
#include "ui/sounds.h"

void UpdateBoot() {
  ReadSystemFile();
  // The window always opens windowed (StartGame); the stored choice applies from here.
  if (fullScreen == 1) ApplyScreenMode(1);
  // Loaded once and kept for the whole run; the opening starts it. A failed load leaves -1 and the game is silent.
  musicSound = LoadSound(kSoundMusic, 3, -1);
  SwitchScene(kSceneOpening);
}
