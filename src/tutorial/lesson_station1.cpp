// Lesson: station 1 (scene 65). The station screen as a picture with one live entry: the 7:00 train.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

// Runs the first station lesson. Load sets up the picture, a hidden time-slot bar, the lesson
// window, two pointer marks and a veil, and stops with -1 at the first failed load. Each frame,
// Update either handles a step with its own case or passes it to ShowLessonPage, then applies
// window mode 30. At step 17 the bar lights under the pointer, and a click on it ends the lesson.
const int kStation1WindowMode = 30;

static SpriteSlot &timeSlotBar = sceneTable[27];

const LessonPage station1PageTable[] = {
    {2, 1, 0, "station1.2.1", nullptr, nullptr},
    {4, 0, 0, "station1.4.1", nullptr, nullptr},
    {6, 0, 0, "station1.6.1", nullptr, nullptr, 212, 26, kMarkUp},
    {8, 0, 0, "station1.8.1", nullptr, nullptr},
    {10, 2, 0, "station1.10.1", "station1.10.2", nullptr},
    {12, 3, 0, "station1.12.1", "blank", "station1.12.3"},
    {14, 1, 0, "station1.14.1", nullptr, nullptr},
    {16, 2, 1, "blank", "station1.16.2", nullptr, 115, 235, kMarkLeft},
};
const int station1PageCount = sizeof(station1PageTable) / sizeof(station1PageTable[0]);

int LoadLessonStation1() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t03.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(timeSlotBar, ".\\GDF\\00-32.als", 30, 240, 80, 21, 0) < 0) return -1;
  timeSlotBar.srcY = 84;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(115, 220, kMarkLeft) < 0) return -1;
  // The second mark copies the first mark's image, so it must come after LoadPointerMark. Its srcX
  // turns it to point down; step 4 shows it.
  ShareSlotImage(tutorialTable[2], tutorialTable[1], 303, 280, 34, 34, 0);
  tutorialTable[2].srcX = kMarkDown;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}

void UpdateLessonStation1() {
  switch (sceneStep) {
    case 0:
    case 1:
    case 2:
      // The station's sound as the picture appears out of black.
      OpenLessonFromBlack(station1PageTable, station1PageCount, kSoundStation, 2700);
      break;
    case 4:
      // The boarding positions and the departure times of the picture.
      tutorialTable[1].mode = 1;
      tutorialTable[2].mode = 1;
      ShowLessonPage(station1PageTable, station1PageCount, 4);
      break;
    case 6:
      // The status and shop buttons.
      ShowMark(2, 563, 320, kMarkDown);
      ShowLessonPage(station1PageTable, station1PageCount, 6);
      break;
    case 8:
      HideMark(1);
      HideMark(2);
      ShowLessonPage(station1PageTable, station1PageCount, 8);
      break;
    case 17:
      // The fixed box of the 7:00 entry; the bar itself stays invisible until hovered.
      HighlightByMode(timeSlotBar, PointerInBox(30, 240, 80, 21), 0, 1);
      break;
    case 18:
      PlayEffect(kSoundStart);
      backgroundTable[0].mode = 0;
      timeSlotBar.mode = 0;
      HideMark(1);
      HideLessonPage();
      sceneStep = 19;
      break;
    case 19:
      WaitMs(1000);
      // It returns before ApplyWindowRule, so the last frame leaves the window rule unapplied.
      EndLesson(1);
      return;
    default: ShowLessonPage(station1PageTable, station1PageCount, sceneStep); break;
  }
  ApplyWindowRule(kStation1WindowMode);
}

void LeftClickLessonStation1() {
  if (sceneStep == 17) {
    // The mode was set by the hover test of that same step, so only a click inside the box
    // advances. Any other click at step 17 is ignored.
    if (timeSlotBar.mode == 1) sceneStep = 18;
    return;
  }
  // The generic advance takes clicks from the title page's waiting step on.
  LessonClick(3);
}
