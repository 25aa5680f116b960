// Lesson: home 1 (scene 64). The home screen as a picture with one live button: the player presses "commute".
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kHome1WindowMode = 60;

static SpriteSlot &commuteButton = sceneTable[0];

const LessonPage home1PageTable[] = {
    {0, 1, 0, "home1.0.1", nullptr, nullptr},
    {2, 1, 0, "home1.2.1", nullptr, nullptr},
    {4, 2, 0, "home1.4.1", "home1.4.2", nullptr},
    // Under the status button of the pictured home screen.
    {6, 3, 0, "home1.6.1", "blank", "home1.6.3", 212, 26, kMarkUp},
    {8, 1, 0, "home1.8.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {10, 0, 0, "home1.10.1", nullptr, nullptr},
    {12, 0, 0, "home1.12.1", nullptr, nullptr},
    {14, 3, 0, "home1.14.1", "blank", "home1.14.3"},
    {16, 1, 0, "home1.16.1", nullptr, nullptr},
    {18, 2, 0, "home1.18.1", "home1.18.2", nullptr},
    {20, 0, 1, "blank", "home1.20.2", nullptr},
};
const int home1PageCount = sizeof(home1PageTable) / sizeof(home1PageTable[0]);

// Resets the step first, then loads in order and returns -1 at the first failed load, 0 once all
// have loaded.
int LoadLessonHome1() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t02.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(commuteButton, ".\\GDF\\09-01.als", 540, 360, 80, 21, 1) < 0) return -1;
  if (LoadLessonWindow(260) < 0) return -1;
  // The mark starts where page 6 points it, under the pictured status button.
  if (LoadPointerMark(212, 26, kMarkUp) < 0) return -1;
  return 0;
}

void UpdateLessonHome1() {
  switch (sceneStep) {
    case 0: ShowLessonTitle(home1PageTable, home1PageCount, 0); break;
    // The only live step: the commute button's srcX follows whether the pointer is inside its 80
    // by 21 box.
    case 21: HighlightBySrcX(commuteButton, PointerInBox(540, 360, 80, 21)); break;
    // Reached only from the click handler; the picture, the button and the page are hidden before
    // the long pause of step 23.
    case 22:
      PlayEffect(kSoundLeaveHome);
      backgroundTable[0].mode = 0;
      commuteButton.mode = 0;
      HideLessonPage();
      sceneStep = 23;
      break;
    case 23:
      WaitMs(2600);
      EndLesson(1);
      // Returns so that the window rule is not applied after the lesson has ended.
      return;
    default: ShowLessonPage(home1PageTable, home1PageCount, sceneStep); break;
  }
  ApplyWindowRule(kHome1WindowMode);
}

void LeftClickLessonHome1() {
  if (sceneStep == 21) {
    // A click counts only while srcX is 80, so a click off the button is dropped and never reaches
    // LessonClick.
    if (commuteButton.srcX == 80) sceneStep = 22;
    return;
  }
  LessonClick(1);
}
