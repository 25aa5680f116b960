// The car and encounter fields of the tutorial's starting states 0, 1 and 2 (ApplyPreset calls this).
#pragma once

void ApplyCarEncounterPreset(int preset);
