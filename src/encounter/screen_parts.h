// Pieces that the car screen and the encounter screen lay out alike.
#pragma once

// The gauges' sceneTable slots on both screens: the player's HP frame, its end, the HP bar, the power gauge's
// frame and bar; on the encounter screen also the opponent's HP frame, its end and bar, the escape gauge's frame
// and bar and the attention bar.
const int kHpFrame = 4;
const int kHpFrameEnd = 5;
const int kHpBar = 6;
const int kPowerFrame = 7;
const int kPowerBar = 8;
const int kOpponentHpFrame = 9;
const int kOpponentHpFrameEnd = 10;
const int kOpponentHpBar = 11;
const int kEscapeFrame = 12;
const int kEscapeBar = 13;
const int kAttentionBar = 14;

// The player's gauges, sized by maxHp, hpShown and powerGaugeShown. Returns -1 (quitRequested set) when a picture
// is missing.
int LoadPlayerGauges();
// overlayTable 0..3: the black veil (shown: both screens open under it), the dialog strip and its two buttons.
int LoadDialogPieces();
// Writes a two-place number with a leading zero into digitTable `tensSlot` and the slot after it.
void SetTwoDigits(int tensSlot, int value);
