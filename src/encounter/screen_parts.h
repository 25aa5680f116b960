// Pieces that the car screen and the encounter screen lay out alike.
#pragma once

// sceneTable 4..8: the player's HP frame, its end, the HP bar, the power gauge frame and the power bar, sized by
// maxHp, hpShown and powerGaugeShown. Returns -1 (quitRequested set) when a picture is missing.
int LoadPlayerGauges();
// overlayTable 0..3: the black veil (shown: both screens open under it), the dialog strip and its two buttons.
int LoadDialogPieces();
// Writes a two-place number with a leading zero into digitTable `tensSlot` and the slot after it.
void SetTwoDigits(int tensSlot, int value);
