// Lesson: bonus mode (scene 70). Explanation pages over a picture of the bonus mode; the lesson goes on to the
// result screen (scene 71) with the music still playing.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kBonusWindowMode = 40;

const LessonPage bonusPageTable[] = {
    {2, 1, 0, "bonus.2.1", nullptr, nullptr},        {4, 2, 0, "bonus.4.1", "bonus.4.2", nullptr},
    {6, 1, 0, "bonus.6.1", nullptr, nullptr},        {8, 2, 0, "bonus.8.1", "bonus.8.2", nullptr},
    {10, 1, 0, "bonus.10.1", nullptr, nullptr},      {12, 2, 0, "bonus.12.1", "bonus.12.2", nullptr},
    {14, 1, 0, "bonus.14.1", nullptr, nullptr},      {16, 2, 0, "bonus.16.1", "bonus.16.2", nullptr},
    {18, 0, 0, "bonus.18.1", "bonus.18.2", nullptr}, {20, 0, 0, "bonus.20.1", "bonus.20.2", nullptr},
    {22, 0, 0, "bonus.22.1", "bonus.22.2", nullptr}, {24, 1, 0, "bonus.24.1", nullptr, nullptr},
    {26, 2, 0, "bonus.26.1", "bonus.26.2", nullptr},
};
const int bonusPageCount = sizeof(bonusPageTable) / sizeof(bonusPageTable[0]);

int LoadLessonBonus() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t09.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  return 0;
}

void UpdateLessonBonus() {
  switch (sceneStep) {
    case 0:
    case 1: RiseLessonMusic(); break;
    case 2: ShowLessonTitle(bonusPageTable, bonusPageCount, 2); break;
    case 28:
      // The music plays on into the result screen, which stops it at its end.
      messageLineCount = 0;
      SwitchScene(kSceneLessonResult);
      return;
    default: ShowLessonPage(bonusPageTable, bonusPageCount, sceneStep); break;
  }
  ApplyWindowRule(kBonusWindowMode);
}

// As in the simple-mode lesson, clicks count from the title page's waiting step on. The last click leads into the
// result screen, which opens with its own sound, so it advances silently.
void LeftClickLessonBonus() {
  if (sceneStep == 27) {
    if (clickLock != 0) return;
    clickLock = 1;
    sceneStep = 28;
    return;
  }
  LessonClick(3);
}
