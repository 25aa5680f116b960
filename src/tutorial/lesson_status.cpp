// Lesson: the status screen (scene 76). A tour of the status screen from the top left, the player places the free
// star on an action of their choice, and the stock is shown at work: an item selected, moved to another place,
// and the stock sorted. The star and the stock changes are real changes of the player's record.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "game/items.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/screen.h"
#include "ui/sounds.h"

const int kStatusWindowMode = 30;

static SpriteSlot &freeStarMark = sceneTable[kFreeStarMark];
static SpriteSlot &itemPanel = sceneTable[kItemPanel];
static SpriteSlot &useButton = sceneTable[kUseButton];
static SpriteSlot &sortButton = sceneTable[kSortButton];
static SpriteSlot &selectionFrame = sceneTable[kStockSelection];
static SpriteSlot &statusMark = tutorialTable[1];
static SpriteSlot &handItemPicture = tutorialTable[2];
const int kButtonDimmed = 180;

const LessonPage statusPageTable[] = {
    {0, 1, 0, "status.0.1", nullptr, nullptr},
    {2, 0, 0, "status.2.1", nullptr, nullptr},
    {4, 0, 0, "status.4.1", nullptr, nullptr},
    {6, 0, 0, "status.6.1", nullptr, nullptr},
    {8, 0, 0, "status.8.1", nullptr, nullptr},
    {10, 0, 0, "status.10.1", nullptr, nullptr},
    {12, 0, 0, "status.12.1", nullptr, nullptr},
    {14, 0, 0, "status.14.1", nullptr, nullptr},
    {16, 2, 0, "status.16.1", "status.16.2", nullptr},
    {18, 2, 1, "status.18.1", "status.18.2", nullptr, 0, 0, kMarkHidden},
    {22, 2, 0, "status.22.1", "status.22.2", nullptr},
    // The encounter-mode setting at the bottom left.
    {24, 0, 0, "status.24.1", "status.24.2", nullptr, 12, 410, kMarkRight},
    {26, 0, 0, "status.26.1", "status.26.2", nullptr},
    {28, 1, 0, "status.28.1", nullptr, nullptr},
    {30, 3, 0, "status.30.1", "status.30.2", "status.30.3"},
    {32, 2, 0, "status.32.1", "status.32.2", nullptr, 0, 0, kMarkHidden},
    {34, 3, 0, "status.34.1", "status.34.2", "status.34.3"},
    {36, 2, 0, "status.36.1", "status.36.2", nullptr},
    {41, 1, 0, "status.41.1", nullptr, nullptr},
    {45, 1, 0, "status.45.1", nullptr, nullptr},
    {47, 3, 0, "status.47.1", "status.47.2", "status.47.3"},
    {49, 1, 0, "status.49.1", nullptr, nullptr},
};
const int statusPageCount = sizeof(statusPageTable) / sizeof(statusPageTable[0]);

int LoadLessonStatus() {
  ResetSceneStep();
  for (int a = 0; a < 4; a++) actionStars[a] = 1;
  stockItems[0] = 1;
  for (int i = 1; i < 5; i++) stockItems[i] = 0;
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\t12.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(freeStarMark, ".\\GDF\\00-21.als", 70, 200, 17, 17, 1) < 0) return -1;
  freeStarMark.srcX = 90;
  if (LoadSlotImage(sceneTable[kFirstActionIcon], ".\\GDF\\00-20.als", 60, 240, 40, 40, 1) < 0) return -1;
  for (int k = 0; k < 4; k++) {
    SpriteSlot &icon = sceneTable[kFirstActionIcon + k];
    ShareSlotImage(icon, sceneTable[kFirstActionIcon], 60, 240 + 43 * k, 40, 40, 1);
    icon.srcX = 40 + 40 * k;
    SpriteSlot &bar = sceneTable[kFirstStarBar + k];
    ShareSlotImage(bar, freeStarMark, 102, 262 + 43 * k, 18, 17, 1);
    bar.srcX = 89;
  }
  if (LoadSlotImage(sceneTable[kFirstStockIcon], ".\\GDF\\35-01.als", 370, 141, 40, 40, 1) < 0) return -1;
  for (int k = 1; k < 5; k++)
    ShareSlotImage(sceneTable[kFirstStockIcon + k], sceneTable[kFirstStockIcon], 370 + 41 * k, 141, 40, 40, 1);
  if (LoadSlotImage(itemPanel, ".\\GDF\\30-06.als", 347, 230, 250, 76, 0) < 0) return -1;
  int buttonY = 193 + 41 * stockRows;
  if (LoadSlotImage(useButton, ".\\GDF\\30-04.als", 383, buttonY, 55, 21, kButtonDimmed) < 0) return -1;
  ShareSlotImage(sortButton, useButton, 506, buttonY, 55, 21, 1);
  sortButton.srcY = 21;
  if (LoadSlotImage(selectionFrame, ".\\GDF\\30-07.als", 0, 0, 40, 40, 0) < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(6, 42, kMarkRight) < 0) return -1;
  if (LoadSlotImage(handItemPicture, ".\\GDF\\t13.als", 29, 95, 582, 266, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 0) < 0) return -1;
  RefreshStockIcons();
  return 0;
}

// Down the status entries: how far the mark moves at each page of the tour (0: it stays).
static int MarkStepAt(int step) {
  switch (step) {
    case 6:
    case 8:
    case 10: return 19;
    case 12: return 29;
    case 14: return 30;
    case 16: return 32;
    default: return 0;
  }
}

void UpdateLessonStatus() {
  switch (sceneStep) {
    case 4:
      statusMark.mode = 1;
      ShowLessonPage(statusPageTable, statusPageCount, 4);
      break;
    case 6:
    case 8:
    case 10:
    case 12:
    case 14:
      statusMark.y += MarkStepAt(sceneStep);
      ShowLessonPage(statusPageTable, statusPageCount, sceneStep);
      break;
    case 16:
      tutorialTable[0].y = 100;
      statusMark.y += MarkStepAt(16);
      ShowLessonPage(statusPageTable, statusPageCount, 16);
      break;
    case 20:
      HideLessonPage();
      sceneStep = 21;
      break;
    case 21:
      WaitMs(300);
      sceneStep = 22;
      break;
    case 28:
      statusMark.x = 400;
      statusMark.y = 40;
      tutorialTable[0].y = 390;
      ShowLessonPage(statusPageTable, statusPageCount, 28);
      break;
    case 30:
      statusMark.srcX = kMarkDown;
      ShowLessonPage(statusPageTable, statusPageCount, 30);
      break;
    case 34:
      // The first stock place selected, as a player's click would leave it.
      PlayEffect(kSoundStar);
      selectionFrame.x = sceneTable[kFirstStockIcon].x;
      selectionFrame.y = sceneTable[kFirstStockIcon].y;
      selectionFrame.mode = 1;
      useButton.mode = 1;
      sortButton.mode = kButtonDimmed;
      ShowItemPanel(1);
      ShowLessonPage(statusPageTable, statusPageCount, 34);
      break;
    case 38:
      HideLessonPage();
      sceneStep = 39;
      break;
    case 39:
      WaitMs(500);
      sceneStep = 40;
      break;
    case 40:
      // The selected item moves to the third place, as a click on that place would move it.
      PlayEffect(kSoundSwap);
      stockItems[2] = stockItems[0];
      stockItems[0] = 0;
      selectionFrame.mode = 0;
      RefreshStockIcons();
      useButton.mode = 0;
      sortButton.mode = 1;
      itemPanel.mode = 0;
      sceneStep = 41;
      break;
    case 43:
      SortStock();
      sceneStep = 44;
      break;
    case 44:
      WaitMs(500);
      sceneStep = 45;
      break;
    case 47:
      handItemPicture.mode = 1;
      ShowLessonPage(statusPageTable, statusPageCount, 47);
      break;
    case 51:
      HideLessonPage();
      handItemPicture.mode = 0;
      sceneStep = 52;
      break;
    case 52: SwitchScene(kSceneLessonShop); return;
    default: ShowLessonPage(statusPageTable, statusPageCount, sceneStep); break;
  }
  // The icons the free star can go on are tested only when the click comes: pads and keys are shown them here.
  if (sceneStep == kFreeStarStep) {
    for (int k = 0; k < 4; k++) OfferClickPlace(sceneTable[kFirstActionIcon + k]);
  }
  ApplyWindowRule(kStatusWindowMode);
}

// kFreeStarStep: the free star goes on the action whose icon is clicked; a click beside the icons does nothing.
// The generic advance runs after it, and cannot fire at that step since its page left the lock on.
void LeftClickLessonStatus() {
  if (sceneStep == kFreeStarStep) {
    for (int k = 0; k < 4; k++) {
      if (!PointerOnSlot(sceneTable[kFirstActionIcon + k])) continue;
      PlayEffect(kSoundStar);
      freeStarMark.srcY = 17;
      SpriteSlot &bar = sceneTable[kFirstStarBar + k];
      bar.width = 36;
      bar.srcX = 71;
      actionStars[k]++;
      sceneStep = 20;
      return;
    }
  }
  LessonClick(0);
}
