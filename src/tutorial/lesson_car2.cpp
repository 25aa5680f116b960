// Lesson: train car 2 (scene 72). Back on the car screen after an encounter: the train marker advances by the
// time the encounter took, and the player gets off with the get-off button and its question. The player cannot
// walk here; the scenery and the car panels keep moving.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/car.h"
#include "encounter/encounter.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"
#include "ui/sounds.h"

const int kCar2WindowMode = 40;
const int kGetOffQuestion = 61;

// The get-off question: "yes" leaves the train under the dialog's veil, which the lesson lifts; "no" comes back to
// the get-off button's step with the prompt and its pointer mark.
static void AcceptGetOff() {
  CloseDialogKeepVeil();
  sceneStep = kCar2LeavingTrain;
}
static void DeclineGetOff() {
  tutorialTable[1].mode = 1;
  messageLineCount = 2;
  sceneStep = kCar2GetOffButton;
}
const DialogActions car2QuestionActions = {AcceptGetOff, DeclineGetOff, nullptr};
const int kButtonUnlit = 150;

static SpriteSlot &trainMarker = sceneTable[kTrainMarker];
static SpriteSlot &getOffButton = sceneTable[kGetOffButton];
static SpriteSlot &veil = overlayTable[0];

const LessonPage car2PageTable[] = {
    {3, 1, 0, "car2.3.1", nullptr, nullptr},
    {5, 2, 0, "car2.5.1", "car2.5.2", nullptr},
    {10, 1, 0, "car2.10.1", nullptr, nullptr, 483, 402, kMarkDown},
    {12, 0, 0, "car2.12.1", nullptr, nullptr, 593, 392, kMarkDown},
    {14, 2, 1, "car2.14.1", "car2.14.2", nullptr},
};
const int car2PageCount = sizeof(car2PageTable) / sizeof(car2PageTable[0]);

// The tutorial layer over the car screen, added by the shared car-screen load for scene 72.
int LoadLessonCar2Layer() {
  if (LoadLessonWindow(380) < 0) return -1;
  if (LoadPointerMark(80, 412, kMarkRight) < 0) return -1;
  return 0;
}

// kCar2LeavingTrain: the dialog's veil darkens one step a frame to black while the music fades out, then the
// arrival.
static void LeaveTrain() {
  if (veil.mode == 1) {
    StopMusic();
    WaitMs(2300);
    SwitchSceneWithImagesOf(kSceneLessonArrival, kSceneMidday);
    return;
  }
  veil.mode = veil.mode > 1 ? veil.mode - 1 : 1;
  LowerMusic(80);
  if (veil.mode == 15) PlayEffect(kSoundBrakes);
}

void UpdateLessonCar2() {
  UpdateDialogButtons();
  switch (sceneStep) {
    case 0:
    case 1:
    case 2: OpenLessonInMusic(); break;
    case 3:
      tutorialTable[0].y = 280;
      ShowLessonTitle(car2PageTable, car2PageCount, 3);
      break;
    case 5:
      tutorialTable[1].mode = 1; // at its loaded place, pointing at the train marker
      ShowLessonPage(car2PageTable, car2PageCount, 5);
      break;
    case 7:
      messageLineCount = 0;
      HideMark(1);
      elapsedTurns = 70; // the distance still to run
      sceneStep = 8;
      break;
    case 8:
      if (elapsedTurns > 0) {
        elapsedTurns--;
        trainMarker.x++;
      } else {
        sceneStep = 9;
      }
      break;
    case 9: sceneStep = 10; break;
    case kCar2GetOffButton: HighlightByMode(getOffButton, PointerOnSlot(getOffButton), kButtonUnlit, 0); break;
    case kCar2AskGetOff:
      messageLineCount = 0;
      HideMark(1);
      PlayEffect(kSoundConfirm);
      OpenDialog(kGetOffQuestion, 1, car2QuestionActions);
      sceneStep = 17;
      break;
    case kCar2LeavingTrain:
      LeaveTrain();
      if (currentScene != kSceneLessonCar2) return;
      break;
    default: ShowLessonPage(car2PageTable, car2PageCount, sceneStep); break;
  }
  ScrollScenery();
  if (dialogState == 0) ScrollCar();
  ApplyWindowRule(kCar2WindowMode);
}

// Clicks during the fade from black would leave the veil half drawn and the music quiet for the whole lesson, so
// the generic advance counts from the title page's waiting step on. The get-off button's step takes only the lit
// button.
void LeftClickLessonCar2() {
  if (sceneStep == kCar2GetOffButton) {
    if (getOffButton.mode == 1) sceneStep = kCar2AskGetOff;
    return;
  }
  LessonClick(4);
}
