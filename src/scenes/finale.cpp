// Scene 78, the tutorial finale.
#include "scenes/scenes.h"

int LoadFinale() { return 0; }
void UpdateFinale() {}
