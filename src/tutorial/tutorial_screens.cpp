// The screens around the lessons: the tutorial start screen (60), the menu (61) and the continue prompt (62).
// Their texts are fixed scene texts drawn by the renderer; these screens move the row cursor and change scene.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

int tutorialProgress = 0;
int tutorialCleared = 0;

// The menu rows in order of the cursor's y (136, 166, ... 406): the item each row starts. Items 5, 8 and 10 are
// second halves of lessons that go on in another scene and have no row.
static const int menuItemTable[10] = {0, 1, 2, 3, 4, 6, 7, 9, 11, 12};

static SpriteSlot &rowCursor = sceneTable[kStartRowCursor];

// The cursor follows the pointer over a column of rows: inside the box it stands at the row under the pointer
// (rows `rows` high from `top`, `pitch` apart, 22 pixels tall), between rows it stays, outside the box it hides.
// The hover sound plays as it appears or changes row.
static void UpdateRowCursor(int left, int right, int top, int bottom, int rows, int pitch) {
  if (!PointerInBox(left, top, right - left, bottom - top)) {
    rowCursor.mode = 0;
    return;
  }
  // Every row goes through the hit test, not only those up to the one under the pointer, so a pad or the keys
  // can jump to any of them.
  int under = -1;
  for (int r = 0; r < rows; r++) {
    if (PointerInBox(left, top + pitch * r, right - left, 22) && under < 0) under = r;
  }
  if (under < 0) return;
  int rowTop = top + pitch * under;
  if (rowCursor.mode == 0 || rowCursor.y != rowTop) PlayEffect(kSoundHover);
  rowCursor.mode = 1;
  rowCursor.y = rowTop;
}

// The three screens share one picture set: the background and the row cursor at x `cursorX`.
static int LoadTutorialScreen(int backgroundMode, int cursorX) {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bg02.als", 0, 0, 640, 480, backgroundMode) < 0) return -1;
  if (LoadSlotImage(rowCursor, ".\\GDF\\02-02.als", cursorX, 196, 34, 25, 0) < 0) return -1;
  return 0;
}

// Scenes 60 and 61, right click: back to the title after a short pause.
void RightClickTutorialStart() {
  PlayEffect(kSoundBack);
  WaitMs(200);
  SwitchScene(kSceneTitle);
}

// Scene 60: "はじめから" or "続きから", shown until the tutorial has been cleared once.
int LoadTutorialStart() { return LoadTutorialScreen(1, 230); }

void UpdateTutorialStart() { UpdateRowCursor(275, 365, 196, 256, 2, 30); }

void LeftClickTutorialStart() {
  if (rowCursor.mode == 0) return;
  if (rowCursor.y == 196) tutorialProgress = 0;
  SwitchScene(kSceneLessonFlow + tutorialProgress);
}

// Scene 61: every lesson to choose from, once the tutorial has been cleared.
int LoadTutorialMenu() { return LoadTutorialScreen(1, 225); }

void UpdateTutorialMenu() { UpdateRowCursor(270, 375, 136, 436, 10, 30); }

void LeftClickTutorialMenu() {
  if (rowCursor.mode == 0) return;
  int row = (rowCursor.y - 136) / 30;
  if (row < 0 || row >= 10) return;
  tutorialProgress = menuItemTable[row];
  SwitchScene(kSceneLessonFlow + tutorialProgress);
}

// The start of the lesson that holds `item`: a stored progress of 5, 8 or 10 (a lesson's second half, which no
// lesson writes) reads as the lesson start below it, so that "続きから" always opens a lesson at its beginning.
int LessonStartAtOrBelow(int item) {
  int start = 0;
  for (int first : menuItemTable) {
    if (first <= item) start = first;
  }
  return start;
}

// Scene 62: after each lesson, "続ける" or "中断する". The progress is written as the prompt opens (the only
// place the tutorial writes the system file), so it survives either answer and a window closed on the prompt.
int LoadTutorialPrompt() {
  WriteSystemFile();
  return LoadTutorialScreen(100, 225);
}

void UpdateTutorialPrompt() {
  switch (sceneStep) {
    case 0: UpdateRowCursor(275, 365, 196, 266, 2, 40); break;
    case 9:
      rowCursor.mode = 0;
      sceneStep = 10;
      break;
    case 10:
      WaitMs(500);
      SwitchScene(kSceneTitle);
      break;
    default: break;
  }
}

void LeftClickTutorialPrompt() {
  if (sceneStep != 0 || rowCursor.mode == 0) return;
  if (rowCursor.y == 196) {
    SwitchScene(kSceneLessonFlow + tutorialProgress);
    return;
  }
  PlayEffect(kSoundBack);
  sceneStep = 9;
}
