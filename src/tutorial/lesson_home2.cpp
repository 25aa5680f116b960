// Lesson: home 2 (scene 75), the last lesson's first scene. The home screen of the evening, then the status screen
// (scene 76) and the shop, options and sleep (scene 77).
#include "core/frame.h"
#include "core/scene_ids.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kHome2WindowMode = 40;
const int kEvening = 9; // dayPhase once the day has passed its midday switch

const LessonPage home2PageTable[] = {
    {2, 1, 0, "home2.2.1", nullptr, nullptr},
    {4, 0, 0, "home2.4.1", nullptr, nullptr},
    {6, 0, 0, "home2.6.1", nullptr, nullptr},
    {8, 0, 0, "home2.8.1", nullptr, nullptr, 157, 106, kMarkLeft}, // the status entry of the pictured screen
};
const int home2PageCount = sizeof(home2PageTable) / sizeof(home2PageTable[0]);

int LoadLessonHome2() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t11.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(157, 106, kMarkLeft) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}

void UpdateLessonHome2() {
  switch (sceneStep) {
    case 0:
    case 1:
    case 2:
      // The home's sound as the picture appears out of black; the day is in its evening from now on.
      if (sceneStep == 0 && overlayTable[0].mode == 1) dayPhase = kEvening;
      if (OpenLessonFromBlack(home2PageTable, home2PageCount, kSoundEvening, 1000)) returnScene = 0;
      break;
    case 10: SwitchScene(kSceneLessonStatus); return;
    default: ShowLessonPage(home2PageTable, home2PageCount, sceneStep); break;
  }
  ApplyWindowRule(kHome2WindowMode);
}

// A click during the fade would leave the veil half drawn, so clicks count from the title page's waiting step on.
void LeftClickLessonHome2() { LessonClick(3); }
