// Scene 4, the save-slot screen: three panels showing what each slot holds, a selection frame and a save button.
// Its steps (scenes/scenes.h) run from choosing a panel to waiting for the click that closes the notice after the
// save (the dialog layer then leaves the screen).
#include "core/frame.h"
#include "core/scene_ids.h"
#include "game/player.h"
#include "game/save_file.h"
#include "platform/kit.h"
#include "render/images.h"
#include "render/renderer.h"
#include "scenes/scenes.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/sounds.h"

static const int panelX = 79;
static const int panelY[3] = {100, 187, 274};
static const int emptyPanelSrcY = 87;
const int kButtonDimmed = 150;

// The 20 digits of a panel in groups: slot bytes and x of the group's first digit from the panel's left edge.
static const int digitGroupSizeTable[8] = {3, 2, 5, 2, 2, 2, 2, 2}; // day, level, money, yy, mm, dd, hh, mi
static const int digitGroupXTable[8] = {51, 146, 187, 327, 353, 379, 404, 429};

static const int kNoticeSaved = 11;
static const int kNoticeSaveFailed = 12;
static bool saveWritten = false; // whether the last save reached its file

// The notice ends the save. Reached from the tutorial's end, it leads to the finale the first time and to the
// title afterwards; reached any other way, there is no finale to show, so it leads to the title.
static void LeaveAfterSave() {
  int fromTutorialEnd = returnScene == kReturnFromTutorialEnd;
  SwitchScene(fromTutorialEnd && tutorialCleared == 0 ? kSceneFinale : kSceneTitle);
}
// A failed save stays on the screen, so the player can choose again: the frame is hidden and the button dimmed
// since the save step, so the panels are simply open to a new choice (or a right click leaves for the finale).
static void ChooseAgain() { sceneStep = kSaveChoosing; }
const DialogActions savedNoticeActions = {nullptr, nullptr, LeaveAfterSave};
const DialogActions saveFailedNoticeActions = {nullptr, nullptr, ChooseAgain};

int LoadSaveSlots() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg08.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[kFirstSlotPanel], ".\\GDF\\02-03.als", panelX, panelY[0], 482, 87, 1) < 0) return -1;
  ShareSlotImage(sceneTable[kFirstSlotPanel + 1], sceneTable[kFirstSlotPanel], panelX, panelY[1], 482, 87, 1);
  ShareSlotImage(sceneTable[kFirstSlotPanel + 2], sceneTable[kFirstSlotPanel], panelX, panelY[2], 482, 87, 1);
  if (LoadSlotImage(sceneTable[kSelectionFrame], ".\\GDF\\02-04.als", panelX, 0, 482, 87, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[kSaveButton], ".\\GDF\\02-05.als", 280, 400, 80, 21, kButtonDimmed) < 0) return -1;
  if (LoadSlotImage(sceneTable[kFirstClearMark], ".\\GDF\\00-21.als", panelX + 55, panelY[0] + 10, 17, 17, 0) < 0)
    return -1;
  for (int k = 1; k < 3; k++)
    ShareSlotImage(sceneTable[kFirstClearMark + k], sceneTable[kFirstClearMark], panelX + 55, panelY[k] + 10, 17,
                   17, 0);
  // One digit strip for the panels' digits and the slot numbers.
  const SpriteSlot *strip = nullptr;
  for (int k = 0; k < 3; k++) {
    int slot = kFirstSlotDigit + 20 * k;
    for (int g = 0; g < 8; g++) {
      for (int j = 0; j < digitGroupSizeTable[g]; j++, slot++) {
        int x = panelX + digitGroupXTable[g] + 9 * j;
        int y = panelY[k] + 51;
        if (strip == nullptr) {
          if (LoadSlotImage(sceneTable[slot], ".\\GDF\\00-00.als", x, y, 8, 15, 1) < 0) return -1;
          strip = &sceneTable[slot];
        } else {
          ShareSlotImage(sceneTable[slot], *strip, x, y, 8, 15, 1);
        }
      }
    }
  }
  for (int k = 0; k < 3; k++) {
    ShareSlotImage(digitTable[k], *strip, panelX + 38, panelY[k] + 12, 8, 15, 1);
    digitTable[k].srcX = 8 * (k + 1);
  }
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[1], ".\\GDF\\99-01.als", 217, 180, 206, 19, 0) < 0) return -1;
  ReadSlotList();
  return 0;
}

static void ShowEmptyPanel(int k) {
  sceneTable[kFirstSlotPanel + k].srcY = emptyPanelSrcY;
  for (int i = 0; i < 20; i++) sceneTable[kFirstSlotDigit + 20 * k + i].mode = 0;
}

// A missing file, one too short to hold the 21 bytes shown, and one whose level digits are both 0 all show as
// empty panels; the clear mark then keeps its mode.
void ReadSlotList() {
  for (int k = 0; k < 3; k++) {
    unsigned char bytes[kSlotListBytes];
    int count = ReadSlotBytes(k, bytes, kSlotListBytes);
    if (count < kSlotListBytes || (bytes[3] == 0 && bytes[4] == 0)) {
      ShowEmptyPanel(k);
      continue;
    }
    sceneTable[kFirstSlotPanel + k].srcY = 0;
    SpriteSlot *digit = &sceneTable[kFirstSlotDigit + 20 * k];
    for (int i = 0; i < 20; i++) {
      digit[i].mode = 1;
      digit[i].srcX = 8 * bytes[i];
    }
    // Day: up to two leading zeros hidden. Money: every leading zero hidden, so 0 shows no digit at all.
    if (bytes[0] == 0) {
      digit[0].mode = 0;
      if (bytes[1] == 0) digit[1].mode = 0;
    }
    for (int i = 5; i < 10 && bytes[i] == 0; i++) digit[i].mode = 0;
    sceneTable[kFirstClearMark + k].mode = bytes[20] != 0 ? 1 : 0;
  }
}

void UpdateSaveSlots() {
  // The panels and the save button are tested only when a click comes: pads and keys are shown them here.
  if (sceneStep == kSaveChoosing) {
    for (int k = 0; k < 3; k++) OfferClickPlace(sceneTable[kFirstSlotPanel + k]);
  }
  if (sceneStep == kSaveChosen) OfferClickPlace(sceneTable[kSaveButton]);
  switch (sceneStep) {
    case kSavePressed:
      sceneTable[kSaveButton].mode = 0;
      sceneStep = kSaving;
      break;
    case kSaving:
      // A failed save is told as such; its notice sends the player back to the panels.
      saveWritten = SaveSlot() == 0;
      if (saveWritten) {
        OpenDialog(kNoticeSaved, 0, savedNoticeActions);
      } else {
        OpenDialog(kNoticeSaveFailed, 0, saveFailedNoticeActions);
      }
      sceneTable[kSelectionFrame].mode = 0;
      sceneTable[kSaveButton].mode = kButtonDimmed;
      sceneStep = kSaveRereading;
      break;
    case kSaveRereading:
      // A failed save left the files as they were, and so the panels: one whose file another program holds open
      // could not be read again and would show as empty.
      if (saveWritten) ReadSlotList();
      sceneStep = kSaveNoticeWaiting;
      break;
    default: break;
  }
}

// Empty and occupied panels are picked alike: an occupied slot is overwritten without a question.
void LeftClickSaveSlots() {
  if (sceneStep == kSaveChoosing) {
    for (int k = 0; k < 3; k++) {
      if (!PointerOnSlot(sceneTable[kFirstSlotPanel + k])) continue;
      PlayEffect(kSoundPick);
      sceneTable[kSelectionFrame].mode = 1;
      sceneTable[kSelectionFrame].y = sceneTable[kFirstSlotPanel + k].y;
      selectedSlot = k;
      sceneTable[kSaveButton].mode = 1;
      sceneStep = kSaveChosen;
      return;
    }
  } else if (sceneStep == kSaveChosen) {
    if (PointerOnSlot(sceneTable[kSaveButton]) && sceneTable[kSaveButton].mode == 1) {
      PlayEffect(kSoundLessonTitle);
      sceneStep = kSavePressed;
    }
  }
}

void RightClickSaveSlots() {
  switch (sceneStep) {
    case kSaveChoosing:
      // Leaving before a slot is chosen saves nothing and always goes to the finale.
      SwitchScene(kSceneFinale);
      break;
    case kSaveChosen:
      sceneTable[kSelectionFrame].mode = 0;
      sceneTable[kSaveButton].mode = kButtonDimmed;
      sceneStep = kSaveChoosing;
      break;
    default: break;
  }
  PlayEffect(kSoundBack);
}
