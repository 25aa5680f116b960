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

// The get-off question of step 16: "yes" leaves the train at step 18 under the dialog's veil, which the lesson
// lifts; "no" comes back to step 15 with the prompt and its pointer mark.
static void AcceptGetOff() {
  CloseDialogKeepVeil();
  sceneStep = 18;
}
static void DeclineGetOff() {
  tutorialTable[1].mode = 1;
  messageLineCount = 2;
  sceneStep = 15;
}
const DialogActions car2QuestionActions = {AcceptGetOff, DeclineGetOff, nullptr};
const int kButtonUnlit = 150;

static SpriteSlot &trainMarker = sceneTable[17];
static SpriteSlot &getOffButton = sceneTable[kGetOffButton];
static SpriteSlot &veil = overlayTable[0];

const LessonPage car2PageTable[] = {
    {3, 1, 0, "～車内 ②～", nullptr, nullptr},
    {5, 2, 0, "対戦が終わると車内の画面に戻り、下の電車が", "対戦にかかった時間の分だけ進みます。", nullptr},
    {10, 1, 0, "電車が右端に着いたら、降りなければなりません。", nullptr, nullptr},
    {12, 0, 0, "その前に降りるときは、右下の下車ボタンを押します。", nullptr, nullptr},
    {14, 2, 1, "では、ここで降りましょう。", "　　　　 ＜下車ボタンをクリックして下さい＞", nullptr},
};
const int car2PageCount = sizeof(car2PageTable) / sizeof(car2PageTable[0]);

// The tutorial layer over the car screen, added by the shared car-screen load for scene 72.
int LoadLessonCar2Layer() {
  if (LoadSlotImage(tutorialTable[0], ".\\GDF\\msw2.als", 70, 380, 500, 80, 0) < 0) return -1;
  if (LoadSlotImage(tutorialTable[1], ".\\GDF\\t00.als", 80, 412, 34, 34, 0) < 0) return -1;
  tutorialTable[1].srcX = kMarkRight;
  return 0;
}

// Step 18: the dialog's veil darkens one step a frame to black while the music fades out, then the arrival.
static void LeaveTrain() {
  if (veil.mode == 1) {
    StopSound(musicSound);
    musicPlaying = 0;
    WaitMs(2300);
    currentScene = kSceneLessonArrival;
    LoadScene(kSceneMidday);
    return;
  }
  veil.mode = veil.mode > 1 ? veil.mode - 1 : 1;
  if (musicFadeLevel > 0) {
    musicFadeLevel -= 80;
    SetMusicVolume(kMusicVolumeQuiet + musicFadeLevel);
  }
  if (veil.mode == 15) PlayEffect(kSoundBrakes);
}

void UpdateLessonCar2() {
  UpdateDialogButtons();
  switch (sceneStep) {
    case 0:
      musicFadeLevel = 0;
      StartLessonMusic();
      sceneStep = 1;
      break;
    case 1:
      if (veil.mode < 256) RampLessonMusic(50);
      if (FadeFromBlack(2 + musicPlaying)) sceneStep = 2;
      break;
    case 2: sceneStep = 3; break;
    case 3:
      PlayEffect(kSoundLessonTitle);
      tutorialTable[0].y = 280;
      ShowLessonPage(car2PageTable, car2PageCount, 3);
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
    case 10:
      ShowMark(1, 483, 402, kMarkDown);
      ShowLessonPage(car2PageTable, car2PageCount, 10);
      break;
    case 12:
      ShowMark(1, 593, 392, kMarkDown);
      ShowLessonPage(car2PageTable, car2PageCount, 12);
      break;
    case 15: HighlightByMode(getOffButton, PointerOnSlot(getOffButton), kButtonUnlit, 0); break;
    case 16:
      messageLineCount = 0;
      HideMark(1);
      PlayEffect(kSoundConfirm);
      OpenDialog(kGetOffQuestion, 1, car2QuestionActions);
      sceneStep = 17;
      break;
    case 18:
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
// the generic advance counts from the title page's waiting step on. Step 15 takes only the lit get-off button.
void LeftClickLessonCar2() {
  if (sceneStep == 15) {
    if (getOffButton.mode == 1) sceneStep = 16;
    return;
  }
  LessonClick(4);
}
