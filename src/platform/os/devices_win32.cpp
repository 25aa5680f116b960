// The window back end on Windows: no device probes. Every Windows machine reaches its sound and graphics through
// the system's own drivers, which SDL asks directly.
#include "platform/common/kit_common.h"

void KitLeaveOutSilentSoundDrivers() {}

int KitHasGraphicsDevice() { return 1; }
