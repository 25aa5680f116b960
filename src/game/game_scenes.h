// Scenes of the player-state subsystem: the save-slot screen (4) and the midday picture's image set (12).
#pragma once

// Scene 4, the save-slot screen at the end of the tutorial: LoadScene, UpdateScene, OnLeftClick and OnRightClick
// cases.
int LoadSaveSlots();
void UpdateSaveSlots();
void LeftClickSaveSlots();
void RightClickSaveSlots();
// Fills the three panels, their digits and clear marks from the slot files; called by the loader and after a save.
void ReadSlotList();
// Called by the dialog layer when the click that closes the "could not be saved" notice (dialog type 12) lands in
// scene 4, after it has closed the dialog: the screen goes back to choosing a slot instead of leaving.
void CloseSaveFailedNotice();

// Scene 12: the midday switch picture's image set (LoadScene case), run by the arrival lesson.
int LoadMidday();
