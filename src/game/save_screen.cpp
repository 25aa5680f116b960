// Scene 4, the save-slot screen.
#include "game/game_scenes.h"

int LoadSaveSlots() { return 0; }
void UpdateSaveSlots() {}
void LeftClickSaveSlots() {}
void RightClickSaveSlots() {}
