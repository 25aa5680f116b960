// Scene 12, the midday picture.
#include "game/game_scenes.h"

int LoadMidday() { return 0; }
