// Presets, the level table and the level-up pass.
#include "game/progression.h"

#include "encounter/presets.h"
#include "game/player.h"

int LevelThreshold(int level) { return 99999; }
void ApplyPreset(int preset) { ApplyCarEncounterPreset(preset); }
void CountLevelRewards(int lvl) {}
void LevelUp() {}
