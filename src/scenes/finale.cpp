// Scene 78, the tutorial finale: the promotional movie once, then the movie row is unlocked on the title.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

int LoadFinale() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}

// Runs in the finale's first frame and leaves it at once. A missing movie shows nothing; the unlock still happens.
void UpdateFinale() {
  PlayMovieFile(".\\GDF\\PV", 1, kitMovieWhole);
  tutorialCleared = 1;
  WriteSystemFile();
  SwitchScene(kSceneTitle);
}
