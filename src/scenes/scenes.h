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

int LoadOpening();
void UpdateOpening();
void LeftClickOpening();
void RightClickOpening();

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
int LoadSaveSlots();
void UpdateSaveSlots();
void LeftClickSaveSlots();
void RightClickSaveSlots();
// Fills the three panels, their digits and clear marks from the slot files; called by the loader and after a save.
void ReadSlotList();
// What the notices after a save (dialog types 11 and 12) do when closed: a save ends the tutorial (the finale the
// first time, the title afterwards); a failed save goes back to choosing a slot.
extern const DialogActions savedNoticeActions;
extern const DialogActions saveFailedNoticeActions;

// Scene 12: the midday switch picture's image set (LoadScene case), run by the arrival lesson.
int LoadMidday();
