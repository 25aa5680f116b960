// ALS pictures (BMP files whose "BM" signature is replaced by two spaces) and loading them into sprite slots.
#pragma once

#include "render/renderer.h"

// Loads one ALS picture; -1 when the file is missing, not a file (a folder), unreadable or not a BMP, and then
// *fault (when given) says which: one of the kit's kitPicture... values. The signature is restored on a copy
// of the bytes in memory, so the file on disk is never written (read-only game folders work, and an interrupted
// run can never leave a damaged file). A file that already begins with "BM" loads as well.
int LoadAlsImage(const char *path, int *fault = nullptr);

// Loads a picture into a slot and places it: handle, x, y, width, height and mode are written, the source corner
// is left as it is (LoadScene has reset it). On failure tells the player which picture and why (ShowErrorMessage;
// only the first failure, as the game then ends), sets quitRequested and returns -1, so that a scene loader can
// write `if (LoadSlotImage(...) < 0) return -1;` for each picture of its set.
int LoadSlotImage(SpriteSlot &slot, const char *path, int x, int y, int width, int height, int mode);

// Places a slot that shows the picture of another slot (one load, two slots).
void ShareSlotImage(SpriteSlot &slot, const SpriteSlot &from, int x, int y, int width, int height, int mode);
