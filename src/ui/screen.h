// The screen toolkit every scene builds on: the game's one hit test, the hover highlights of buttons and the
// fades of the black veil (overlayTable[0]).
#pragma once

#include "render/renderer.h"

// Strict hit tests: x < mouseX < x + width and y < mouseY < y + height.
int PointerInBox(int x, int y, int width, int height);
int PointerOnSlot(const SpriteSlot &slot);
// A slot that is clicked on but tested only when the click comes (the car's pick-up marker): shown this frame as
// a place a pad or the keys can jump the pointer to, like every box the hit test looks at.
void OfferClickPlace(const SpriteSlot &slot);
// Hover highlights of the game screens' buttons, called every frame by a target step. The hover sound plays once
// as the highlight comes on. By srcX: the lit frame is srcX 80, the plain one 0. By mode: lit is mode 1, unlit
// offMode (the hover sound only when withSound is 1).
void HighlightBySrcX(SpriteSlot &button, int inside);
void HighlightByMode(SpriteSlot &button, int inside, int offMode, int withSound);

// Fades of any slot (the opening's pictures): FadeIn steps the mode down by `stride` to 1 and returns 1 once it is
// there; FadeOut steps it up to 256 (invisible) and returns 1 once it is there.
int FadeIn(SpriteSlot &slot, int stride);
int FadeOut(SpriteSlot &slot, int stride);
// Fades of the black veil overlayTable[0]. FadeFromBlack adds `amount` while the mode is below 256 and returns 1
// (veil hidden, mode 0) once it is past; FadeToBlack subtracts `amount` down to mode 1 and returns 1 once opaque.
int FadeFromBlack(int amount);
int FadeToBlack(int amount);
