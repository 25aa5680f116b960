// Lesson: game flow (scene 63). Explanation pages over a diagram of the day cycle; no live buttons.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kFlowWindowMode = 100;

const LessonPage flowPageTable[] = {
    {0, 1, 0, "flow.0.1", nullptr, nullptr}, {2, 3, 0, "flow.2.1", "flow.2.2", "flow.2.3"},
    {4, 1, 0, "flow.4.1", nullptr, nullptr}, {6, 2, 0, "flow.6.1", "flow.6.2", nullptr},
    {8, 1, 0, "flow.8.1", nullptr, nullptr}, {10, 1, 0, "flow.10.1", nullptr, nullptr},
};
const int flowPageCount = sizeof(flowPageTable) / sizeof(flowPageTable[0]);

int LoadLessonFlow() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t01.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  return 0;
}

void UpdateLessonFlow() {
  switch (sceneStep) {
    case 0: ShowLessonTitle(flowPageTable, flowPageCount, 0); break;
    case 12:
      // The diagram stays on screen for the pause before the prompt.
      WaitMs(200);
      HideLessonPage();
      sceneStep = 13;
      break;
    case 13:
      WaitMs(300);
      EndLesson(1);
      return;
    default: ShowLessonPage(flowPageTable, flowPageCount, sceneStep); break;
  }
  ApplyWindowRule(kFlowWindowMode);
}

void LeftClickLessonFlow() { LessonClick(1); }
