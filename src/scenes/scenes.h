// The game's screens outside the lessons: boot, opening, title, screen settings, game speed, the save-slot screen,
// the midday picture's image set and the tutorial finale.
// Each Load* function is a LoadScene case (returns -1 when a picture is missing); Update*, LeftClick* and
// RightClick* are the cases of UpdateScene, OnLeftClick and OnRightClick.
#pragma once

#include "core/frame.h"
#include "render/renderer.h"
#include "ui/dialog.h"
#include "ui/screen.h"

void UpdateBoot();

// The opening's narration: 20 displays of single lines (display 10 repeats display 8), Shift-JIS, at most 58
// bytes each.
const int kOpeningNarrationDisplays = 20;
extern const char *const openingNarrationTable[kOpeningNarrationDisplays];

// The opening's step that waits on its first narration line.
const int kOpeningFirstLine = 5;
// The opening's step that fades in its third picture over the first two (its heaviest frame).
const int kOpeningThirdPictureFadeIn = 31;
int LoadOpening();
void UpdateOpening();
void LeftClickOpening();
void RightClickOpening();

// The title's menu and its cursor (sceneTable), and its steps: the code of the menu row the cursor was last put on.
const int kTitleMenu = 0;
const int kTitleCursor = 1;
const int kTitleRowNone = 0; // the top row, which has no function in this edition
const int kTitleRowTutorial = 1;
const int kTitleRowSettings = 2;
const int kTitleRowMovie = 9; // shown once the tutorial is cleared
int LoadTitle();
void UpdateTitle();
void LeftClickTitle();

int LoadScreenSettings();
void UpdateScreenSettings();
void LeftClickScreenSettings();
void RightClickScreenSettings();

extern int walkFrameCounter; // frames since the walker's last animation step; never reset by scene loads

int LoadGameSpeed();
void UpdateGameSpeed();
void LeftClickGameSpeed();
void RightClickGameSpeed();

int LoadFinale();
void UpdateFinale();

// Scene 4, the save-slot screen at the end of the tutorial: LoadScene, UpdateScene, OnLeftClick and OnRightClick
// cases.
// Its sceneTable slots: the three panels, the selection frame, the save button, a clear mark per panel and 20
// digits per panel (day, level, money, date and time of saving).
const int kFirstSlotPanel = 0;
const int kSelectionFrame = 3;
const int kSaveButton = 4;
const int kFirstClearMark = 5;
const int kFirstSlotDigit = 10;
// Its steps.
const int kSaveChoosing = 0;      // no panel chosen; a right click leaves for the finale
const int kSaveChosen = 1;        // a panel chosen, the save button lit
const int kSavePressed = 2;       // the button pressed: one frame drawn without it
const int kSaving = 3;            // the slot written and its notice opened
const int kSaveRereading = 4;     // the panels read again
const int kSaveNoticeWaiting = 5; // waiting for the click that closes the notice
int LoadSaveSlots();
void UpdateSaveSlots();
void LeftClickSaveSlots();
void RightClickSaveSlots();
// Fills the three panels, their digits and clear marks from the slot files; called by the loader and after a save.
void ReadSlotList();
// What the notices after a save (dialog types 11 and 12) do when closed: a save reached from the tutorial's end
// leads to the finale the first time, else to the title; a failed save goes back to choosing a slot.
extern const DialogActions savedNoticeActions;
extern const DialogActions saveFailedNoticeActions;

// Scene 12: the midday switch picture's image set (LoadScene case), run by the arrival lesson.
int LoadMidday();
