// The tutorial's fixed states of the player record and of the car and encounter fields: preset 0 starts the first
// car lesson, 1 the encounter lesson, 2 the second car lesson, and 9 is the state stored at the end of the
// tutorial. The lessons apply them as they load.
#pragma once

// 0, 1, 2 or 9; any other number changes nothing.
void ApplyPreset(int preset);
// The car and encounter fields of presets 0, 1 and 2 (ApplyPreset calls this).
void ApplyCarEncounterPreset(int preset);
