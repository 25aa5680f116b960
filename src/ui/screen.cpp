// The screen toolkit: hit test, highlights and fades.
#include "ui/screen.h"

#include "core/frame.h"
#include "platform/kit.h"
#include "ui/sounds.h"

void PlayEffect(const char *sound) { PlaySoundFileOnce(sound, 1); }

// Every box tested is also a place a pad or the keys can jump the pointer to.
int PointerInBox(int x, int y, int width, int height) {
  AddClickTarget(x, y, width, height);
  return x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
}

int PointerOnSlot(const SpriteSlot &slot) { return PointerInBox(slot.x, slot.y, slot.width, slot.height); }

void OfferClickPlace(const SpriteSlot &slot) { AddClickTarget(slot.x, slot.y, slot.width, slot.height); }

void HighlightBySrcX(SpriteSlot &button, int inside) {
  if (!inside) {
    button.srcX = 0;
    return;
  }
  if (button.srcX == 0) PlayEffect(kSoundHover);
  button.srcX = 80;
}

void HighlightByMode(SpriteSlot &button, int inside, int offMode, int withSound) {
  if (!inside) {
    button.mode = offMode;
    return;
  }
  if (withSound && button.mode != 1) PlayEffect(kSoundHover);
  button.mode = 1;
}

// One frame of a fade-in: 1 once the slot is opaque (mode 1), else steps it and returns 0.
int FadeIn(SpriteSlot &slot, int stride) {
  if (slot.mode == 1) return 1;
  slot.mode = slot.mode - stride < 1 ? 1 : slot.mode - stride;
  return 0;
}

// One frame of a fade-out: 1 once the slot is invisible (mode 256), else steps it and returns 0.
int FadeOut(SpriteSlot &slot, int stride) {
  if (slot.mode >= 256) return 1;
  slot.mode = slot.mode + stride > 256 ? 256 : slot.mode + stride;
  return 0;
}

int FadeFromBlack(int amount) {
  SpriteSlot &veil = overlayTable[0];
  if (veil.mode < 256) {
    veil.mode += amount;
    return 0;
  }
  veil.mode = 0;
  return 1;
}

int FadeToBlack(int amount) {
  SpriteSlot &veil = overlayTable[0];
  if (veil.mode <= 1) {
    veil.mode = 1;
    return 1;
  }
  veil.mode -= amount;
  if (veil.mode < 1) veil.mode = 1;
  return 0;
}
