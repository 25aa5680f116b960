// The shell's own scenes: boot, opening, title, screen settings, game speed and the tutorial finale.
// Each Load* function is a LoadScene case (returns -1 when a picture is missing); Update*, LeftClick* and
// RightClick* are the cases of UpdateScene, OnLeftClick and OnRightClick.
#pragma once

#include "app/shell.h"
#include "render/renderer.h"

// The game's hit test, strict on all four sides: the mouse is over a slot while x < mouseX < x + width and
// y < mouseY < y + height.
inline bool MouseOver(const SpriteSlot &slot) {
  return mouseX > slot.x && mouseX < slot.x + slot.width && mouseY > slot.y && mouseY < slot.y + slot.height;
}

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
