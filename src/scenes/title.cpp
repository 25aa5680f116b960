// Scene 2, the title screen: a four-row menu with a hover cursor. sceneStep holds the code of the row the cursor
// was last put on (a kTitleRow* code); it is kept while the mouse is outside, but clicks act only while the cursor
// shows.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

int LoadTitle() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg01.als", 0, 0, 640, 480, 1) < 0) return -1;
  // The menu picture has two variants side by side: the second adds the movie row once the tutorial is cleared.
  if (LoadSlotImage(sceneTable[kTitleMenu], ".\\GDF\\02-01.als", 270, 320, 100, 110, 1) < 0) return -1;
  sceneTable[kTitleMenu].srcX = tutorialCleared == 1 ? 100 : 0;
  if (LoadSlotImage(sceneTable[kTitleCursor], ".\\GDF\\02-02.als", 230, 318, 34, 25, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[3], ".\\GDF\\02-00.als", 168, 30, 332, 142, 0) < 0) return -1;
  return 0;
}

// The menu rows, relative to the menu's top: the row is hit while top + low < mouseY < top + high over the menu's
// width; the cursor then goes to top + cursor. The 10-pixel gaps between rows belong to no row and leave the cursor
// where it is.
struct TitleRow {
  int low, high, cursor, code;
};
static const TitleRow titleRowTable[] = {
    {0, 20, -3, kTitleRowNone},
    {30, 50, 27, kTitleRowTutorial},
    {60, 80, 57, kTitleRowSettings},
    {90, 110, 87, kTitleRowMovie},
};

void UpdateTitle() {
  const SpriteSlot &menu = sceneTable[kTitleMenu];
  SpriteSlot &cursor = sceneTable[kTitleCursor];
  if (!PointerOnSlot(menu)) cursor.mode = 0;
  // Every row goes through the hit test, also while the pointer is elsewhere or on another row, so a pad or the
  // keys can jump to any of them.
  const TitleRow *under = nullptr;
  for (const TitleRow &row : titleRowTable) {
    if (PointerInBox(menu.x, menu.y + row.low, menu.width, row.high - row.low) && under == nullptr) under = &row;
  }
  if (under == nullptr) return;
  int cursorY = menu.y + under->cursor;
  // One hover sound per row entered: moving within the row plays nothing more.
  if (cursor.mode == 0 || cursor.y != cursorY) PlayEffect(kSoundHover);
  cursor.mode = 1;
  cursor.y = cursorY;
  sceneStep = under->code;
}

void LeftClickTitle() {
  if (sceneTable[kTitleCursor].mode != 1) return;
  switch (sceneStep) {
    case kTitleRowTutorial:
      PlayEffect(kSoundConfirm);
      WaitMs(200);
      SwitchScene(tutorialCleared == 0 ? kSceneTutorialStart : kSceneTutorialMenu);
      break;
    case kTitleRowSettings:
      PlayEffect(kSoundConfirm);
      SwitchScene(kSceneScreenSettings);
      break;
    case kTitleRowMovie:
      if (tutorialCleared == 1) PlayMovieFile(".\\GDF\\PV", 1, kitMovieWhole);
      break;
    default: break;
  }
}
