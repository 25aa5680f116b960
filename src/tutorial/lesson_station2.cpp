// Lesson: station 2 (scene 74). The evening station as a picture with one live button: the player goes home.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kStation2WindowMode = 40;

static SpriteSlot &goHomeButton = sceneTable[16];

const LessonPage station2PageTable[] = {
    {2, 1, 0, "station2.2.1", nullptr, nullptr},   {4, 0, 0, "station2.4.1", nullptr, nullptr},
    {6, 0, 0, "station2.6.1", nullptr, nullptr},   {8, 2, 0, "station2.8.1", "station2.8.2", nullptr},
    {10, 1, 0, "station2.10.1", nullptr, nullptr}, {12, 2, 1, "station2.12.1", "station2.12.2", nullptr},
};
const int station2PageCount = sizeof(station2PageTable) / sizeof(station2PageTable[0]);

int LoadLessonStation2() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t10.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(goHomeButton, ".\\GDF\\10-01.als", 20, 360, 80, 20, 1) < 0) return -1;
  goHomeButton.srcY = 20;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}

void UpdateLessonStation2() {
  switch (sceneStep) {
    case 0:
    case 1:
    case 2:
      // The station's sound as the picture appears out of black.
      OpenLessonFromBlack(station2PageTable, station2PageCount, kSoundStation, 1800);
      break;
    case 13: HighlightBySrcX(goHomeButton, PointerInBox(20, 360, 80, 20)); break;
    case 14:
      messageLineCount = 0;
      tutorialProgress += 1;
      SwitchScene(kSceneTutorialPrompt);
      return;
    default: ShowLessonPage(station2PageTable, station2PageCount, sceneStep); break;
  }
  ApplyWindowRule(kStation2WindowMode);
}

// A click during the fade would leave the veil half drawn, so the generic advance counts from the title page's
// waiting step on. Step 13 takes only the lit go-home button.
void LeftClickLessonStation2() {
  if (sceneStep == 13) {
    if (goHomeButton.srcX == 80) sceneStep = 14;
    return;
  }
  LessonClick(3);
}
