// Lesson: simple mode (scene 69). Explanation pages over a picture of the simple-mode screen, with the lesson
// music rising first.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

const int kSimpleWindowMode = 40;

static SpriteSlot &simplePicture = tutorialTable[1];

const LessonPage simplePageTable[] = {
    {2, 1, 0, "simple.2.1", nullptr, nullptr},
    {4, 2, 0, "simple.4.1", "simple.4.2", nullptr},
    {6, 0, 0, "simple.6.1", "simple.6.2", nullptr},
    {8, 1, 0, "simple.8.1", nullptr, nullptr},
    {10, 2, 0, "simple.10.1", "simple.10.2", nullptr},
    {12, 0, 0, "simple.12.1", "simple.12.2", nullptr},
    {14, 3, 0, "simple.14.1", "simple.14.2", "simple.14.3"},
};
const int simplePageCount = sizeof(simplePageTable) / sizeof(simplePageTable[0]);

int LoadLessonSimple() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t06.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadSlotImage(simplePicture, ".\\GDF\\t08.als", 29, 107, 582, 266, 0) < 0) return -1;
  return 0;
}

void UpdateLessonSimple() {
  switch (sceneStep) {
    case 0:
    case 1: RiseLessonMusic(); break;
    case 2: ShowLessonTitle(simplePageTable, simplePageCount, 2); break;
    case 14:
      simplePicture.mode = 1;
      ShowLessonPage(simplePageTable, simplePageCount, 14);
      break;
    case 16: EndLesson(1); return;
    default: ShowLessonPage(simplePageTable, simplePageCount, sceneStep); break;
  }
  ApplyWindowRule(kSimpleWindowMode);
}

// A click while the music still rises would leave it quiet for the whole lesson, and one in the title page's own
// frame would skip the title, so clicks count from the title page's waiting step on.
void LeftClickLessonSimple() { LessonClick(3); }
