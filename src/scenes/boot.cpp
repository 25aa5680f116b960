// Scene 0, the boot scene.
#include "scenes/scenes.h"

void UpdateBoot() {}
