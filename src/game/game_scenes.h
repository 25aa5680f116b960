// Scenes of the player-state subsystem: the save-slot screen (4) and the midday picture's image set (12).
#pragma once

int LoadSaveSlots();
void UpdateSaveSlots();
void LeftClickSaveSlots();
void RightClickSaveSlots();

int LoadMidday();
