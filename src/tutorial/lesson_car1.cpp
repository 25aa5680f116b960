// Lesson: train car 1 (scene 66), the first lesson on live game logic: the real car screen, on which the player
// walks, picks up an item, moves into the next car and approaches the one passenger who can be chosen. The load
// below is shared with the second car lesson (scene 72).
#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/car.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/presets.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"
#include "ui/sounds.h"

const int kCarWindowMode = 40;
const int kCarLessonLastStep = kCar1GettingOff; // the car's per-frame work runs up to here; step 50 leaves

static SpriteSlot &walkBand = tutorialTable[1];
static SpriteSlot &player = actorTable[kPlayerFigure];

const LessonPage car1PageTable[] = {
    {3, 1, 0, "car1.3.1", nullptr, nullptr},           {5, 0, 0, "car1.5.1", nullptr, nullptr},
    {7, 0, 0, "car1.7.1", nullptr, nullptr},           {9, 2, 0, "car1.9.1", "car1.9.2", nullptr},
    {11, 3, 1, "blank", "car1.11.2", "car1.11.3"},     {13, 2, 0, "car1.13.1", "car1.13.2", nullptr},
    {15, 1, 0, "car1.15.1", nullptr, nullptr},         {17, 0, 0, "car1.17.1", nullptr, nullptr},
    {19, 2, 0, "car1.19.1", "car1.19.2", nullptr},     {21, 0, 0, "car1.21.1", "car1.21.2", nullptr},
    {23, 3, 1, "blank", "car1.23.2", "blank"},         {25, 1, 0, "car1.25.1", nullptr, nullptr},
    {27, 0, 0, "car1.27.1", nullptr, nullptr},         {29, 2, 0, "car1.29.1", "car1.29.2", nullptr},
    {31, 3, 0, "car1.31.1", "car1.31.2", "car1.31.3"}, {33, 3, 1, "blank", "car1.33.2", "blank"},
    {37, 2, 0, "car1.37.1", "car1.37.2", nullptr},     {39, 1, 0, "car1.39.1", nullptr, nullptr},
    {41, 0, 0, "car1.41.1", nullptr, nullptr},         {43, 0, 0, "car1.43.1", nullptr, nullptr},
    {45, 2, 0, "car1.45.1", "car1.45.2", nullptr},     {47, 3, 1, "blank", "car1.47.2", "car1.47.3"},
};
const int car1PageCount = sizeof(car1PageTable) / sizeof(car1PageTable[0]);

// Scenes 66 and 72: the lesson's preset (0 for the first car lesson, 2 for the second), the car screen, then the
// lesson's tutorial layer on top. Entered only from scenes 60, 61 and 62, whose step is 0, so the step is not
// reset here.
int LoadLessonCar() {
  ApplyPreset(currentScene == kSceneLessonCar2 ? 2 : 0);
  if (LoadCarScreen() < 0) return -1;
  if (currentScene == kSceneLessonCar2) return LoadLessonCar2Layer();
  if (LoadLessonWindow(380) < 0) return -1;
  // The band that shows where the pointer walks the figure.
  if (LoadSlotImage(walkBand, ".\\GDF\\t04.als", 0, 157, 640, 180, 0) < 0) return -1;
  return 0;
}

// The get-off question of kCar1ChooseTarget: "yes" ends the lesson, "no" brings its page back.
static void AcceptGetOff() {
  PlayEffect(kSoundYes);
  CloseDialog();
  sceneStep = kCar1GettingOff;
}
static void DeclineGetOff() { messageLineCount = 3; }
const DialogActions car1QuestionActions = {AcceptGetOff, DeclineGetOff, nullptr};

static int IsWalkingStep() {
  return sceneStep == 12 || sceneStep == 24 || sceneStep == 34 || sceneStep == kCar1ChooseTarget;
}

// The pointer steers the figure: inside the band from the figure's top down 180
// pixels, at the right side of the screen it walks right, at the left side
// left, in between it stands.
static void SteerPlayer() {
  walkDirection = 0;
  if (!(player.y < mouseY && mouseY < player.y + 180)) return;
  if (mouseX >= 501) {
    walkDirection = 1;
  } else if (mouseX < 140) {
    walkDirection = 2;
  }
}

// The car's own life every frame of the lesson: the figure walks only at the walking steps, steered by the
// pointer; the scenery runs; a car change under way holds the lesson at step 36 until it is over.
static void RunCarLessonFrame() {
  int walking = IsWalkingStep() && dialogState == 0;
  if (walking) SteerPlayer();
  ScrollScenery();
  if (carChangeState != 0) sceneStep = 36;
  RunCarFrame(walking, 1);
}

void UpdateLessonCar1() {
  if (dialogState == 1) UpdateDialogButtons();
  switch (sceneStep) {
    case 0:
    case 1:
    case 2: OpenLessonInMusic(); break;
    case 3: ShowLessonTitle(car1PageTable, car1PageCount, 3); break;
    case 9:
      walkBand.mode = 120;
      ShowLessonPage(car1PageTable, car1PageCount, 9);
      break;
    case 11:
      walkBand.mode = 0;
      ShowLessonPage(car1PageTable, car1PageCount, 11);
      break;
    case 24:
      // The click on the marker started the pick-up; the page gives way to it.
      if (dialogState != 0) {
        messageLineCount = 0;
        sceneStep = 25;
      }
      break;
    case 25:
      if (dialogState == 0) ShowLessonPage(car1PageTable, car1PageCount, 25);
      break;
    case 36:
      if (carChangeState == 0) sceneStep = 37;
      break;
    case 37: ShowLessonTitle(car1PageTable, car1PageCount, 37); break;
    case kCar1GettingOff:
      overlayTable[0].mode = 1;
      StopMusic();
      sceneStep = 50;
      break;
    case 50:
      WaitMs(1800);
      EndLesson(1);
      return;
    default: ShowLessonPage(car1PageTable, car1PageCount, sceneStep); break;
  }
  if (sceneStep <= kCarLessonLastStep) RunCarLessonFrame();
  ApplyWindowRule(kCarWindowMode);
}

void LeftClickLessonCar1() {
  switch (sceneStep) {
    case 24:
      if (sceneTable[kPickupMarker].mode == 1 && PointerOnSlot(sceneTable[kPickupMarker])) {
        stepFrames = 0;
        pickupStep = 1;
        dialogState = 9; // holds walking and scrolling until the pick-up's notice is closed
      }
      return;
    case 34:
      if (sceneTable[kNextCarArrow].mode == 1) {
        PlayEffect(kSoundCarDoor);
        messageLineCount = 0;
        carChangeState = 1;
        sceneStep = 35;
      }
      return;
    case kCar1ChooseTarget:
      // Only over the car itself: the status bar and the message window never
      // ask.
      if (selectedTarget != -1 && 80 < mouseY && mouseY < 380) {
        messageLineCount = 0;
        OpenDialog(60, 1, car1QuestionActions);
      }
      return;
    default:
      // From step 4 on: the title page is written at step 3, so a click in that frame must not advance (with the
      // lock still open from boot it would skip the title and leave the lesson on a step without a page).
      LessonClick(4);
      return;
  }
}

// Step 12 ends with a right click, but only while the figure stands.
void RightClickLessonCar1() {
  if (sceneStep != 12 || walkDirection != 0) return;
  PlayEffect(kSoundConfirm);
  sceneStep = 13;
}
