// Lesson: shop, options and sleep (scene 77), the end of the tutorial. The home screen's remaining entries are
// shown one by one (the shop and option screens as pictures, freed again once shown), and the sleep button leads
// into the game proper: the save-slot screen with the tutorial-end state of the player.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "game/progression.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/presets.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kShopWindowMode = 50;
const int kTutorialEndPreset = 9;

static SpriteSlot &shopPicture = sceneTable[kShopPicture];
static SpriteSlot &sleepButton = sceneTable[kSleepButton];
static SpriteSlot &shopMark = tutorialTable[1];
static SpriteSlot &veil = overlayTable[0];

const LessonPage shopPageTable[] = {
    {1, 1, 0, "shop.1.1", nullptr, nullptr, 157, 127, kMarkLeft},
    {4, 1, 0, "shop.4.1", nullptr, nullptr},
    {6, 2, 0, "shop.6.1", "shop.6.2", nullptr},
    {8, 3, 0, "shop.8.1", "shop.8.2", "shop.8.3"},
    {10, 1, 0, "shop.10.1", nullptr, nullptr},
    {15, 1, 0, "shop.15.1", nullptr, nullptr},
    {17, 2, 0, "shop.17.1", "shop.17.2", nullptr},
    {19, 1, 0, "shop.19.1", nullptr, nullptr},
    {21, 3, 0, "shop.21.1", "shop.21.2", "shop.21.3"},
    {23, 2, 0, "shop.23.1", "shop.23.2", nullptr},
    {25, 1, 0, "shop.25.1", nullptr, nullptr},
    // The game-speed setting of the pictured option screen.
    {28, 1, 0, "shop.28.1", nullptr, nullptr, 303, 170, kMarkDown},
    {30, 0, 0, "shop.30.1", nullptr, nullptr},
    {32, 3, 0, "shop.32.1", "shop.32.2", "shop.32.3"},
    {34, 1, 0, "shop.34.1", nullptr, nullptr},
    {36, 1, 0, "shop.36.1", nullptr, nullptr},
    {38, 3, 0, "shop.38.1", "shop.38.2", "shop.38.3"},
    {40, 2, 0, "shop.40.1", "shop.40.2", nullptr},
    {42, 0, 0, "shop.42.1", "shop.42.2", nullptr},
    {46, 1, 0, "shop.46.1", nullptr, nullptr, 157, 211, kMarkLeft},
    {48, 2, 0, "shop.48.1", "shop.48.2", nullptr},
    {50, 1, 0, "shop.50.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {52, 2, 0, "shop.52.1", "shop.52.2", nullptr},
    {54, 3, 1, "shop.54.1", "shop.54.2", "shop.54.3", 563, 320, kMarkDown},
};
const int shopPageCount = sizeof(shopPageTable) / sizeof(shopPageTable[0]);

int LoadLessonShop() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t11.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(shopPicture, ".\\GDF\\t14.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(sleepButton, ".\\GDF\\09-01.als", 540, 360, 80, 21, 0) < 0) return -1;
  sleepButton.srcY = 21;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(157, 127, kMarkLeft) < 0) return -1;
  if (LoadSlotImage(veil, ".\\GDF\\bg00.als", 0, 0, 640, 480, 1) < 0) return -1;
  return 0;
}

// The shop and option pictures are large and shown once each: hidden, they are freed at once.
static void FreeShopPicture() {
  shopPicture.mode = 0;
  DeleteImage(shopPicture.handle, 0);
}

// The entries of the home screen's menu column, one row (21 px) below the other.
static void NextMenuEntry() { shopMark.y += 21; }

void UpdateLessonShop() {
  switch (sceneStep) {
    case 0:
      if (FadeFromBlack(5)) sceneStep = 1;
      break;
    case 1:
      PlayEffect(kSoundConfirm);
      ShowLessonPage(shopPageTable, shopPageCount, 1);
      break;
    case 3:
      shopPicture.mode = 1;
      messageLineCount = 0;
      HideMark(1);
      tutorialTable[0].mode = 0;
      sceneStep = 4;
      break;
    case 4:
      WaitMs(500);
      ShowLessonPage(shopPageTable, shopPageCount, 4);
      break;
    case 12:
      messageLineCount = 0;
      veil.mode = 1;
      FreeShopPicture();
      sceneStep = kShopClosing;
      break;
    case kShopClosing:
      if (FadeFromBlack(5)) sceneStep = 14;
      break;
    case 14:
      WaitMs(300);
      sceneStep = 15;
      break;
    case 15:
      PlayEffect(kSoundConfirm);
      shopMark.mode = 1;
      NextMenuEntry();
      ShowLessonPage(shopPageTable, shopPageCount, 15);
      break;
    case 19:
    case 25:
      NextMenuEntry();
      ShowLessonPage(shopPageTable, shopPageCount, sceneStep);
      break;
    case 27:
      if (LoadSlotImage(shopPicture, ".\\GDF\\t15.als", 0, 0, 640, 480, 1) < 0) return;
      sceneStep = 28;
      break;
    case 34:
      shopMark.y = 295;
      tutorialTable[0].y = 200;
      ShowLessonPage(shopPageTable, shopPageCount, 34);
      break;
    case 44:
      messageLineCount = 0;
      HideMark(1);
      veil.mode = 1;
      FreeShopPicture();
      sceneStep = kOptionClosing;
      break;
    case kOptionClosing:
      if (FadeFromBlack(10)) sceneStep = 46;
      break;
    case 46:
      PlayEffect(kSoundConfirm);
      tutorialTable[0].y = 390;
      ShowLessonPage(shopPageTable, shopPageCount, 46);
      break;
    case 50: ShowLessonTitle(shopPageTable, shopPageCount, 50); break;
    case 54:
      sleepButton.mode = 1;
      tutorialTable[0].y = 200;
      ShowLessonPage(shopPageTable, shopPageCount, 54);
      break;
    case kSleepButtonStep: HighlightBySrcX(sleepButton, PointerInBox(540, 360, 80, 21)); break;
    case kFallAsleep:
      messageLineCount = 0;
      HideMark(1);
      veil.mode = 256;
      PlayEffect(kSoundSleep);
      sceneStep = kSleepFade;
      break;
    case kSleepFade:
      // One alpha step a frame, 255 frames to black, then the save-slot screen with the state to be saved.
      if (FadeToBlack(1)) {
        WaitMs(1000);
        SwitchScene(kSceneSaveSlots);
        ApplyPreset(kTutorialEndPreset);
        return;
      }
      break;
    default: ShowLessonPage(shopPageTable, shopPageCount, sceneStep); break;
  }
  ApplyWindowRule(kShopWindowMode);
}

// The sleep button's step takes only the lit button; every other step has the generic advance.
void LeftClickLessonShop() {
  if (sceneStep == kSleepButtonStep) {
    if (sleepButton.srcX == 80) sceneStep = kFallAsleep;
    return;
  }
  LessonClick(0);
}
