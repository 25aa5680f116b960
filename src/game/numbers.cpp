// Numbers drawn as rows of digit sprites, and the level-up panel.
#include "game/numbers.h"

void ShowNumber(int type) {}
void ShowLevelUp() {}
