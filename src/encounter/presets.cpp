// The car and encounter fields of the tutorial's starting states.
#include "encounter/presets.h"

void ApplyCarEncounterPreset(int preset) {}
