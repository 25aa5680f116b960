// The system file.
#include "scenes/system_file.h"

// Globals the system file keeps; fullScreen is 0 windowed, 1 full screen.
int fullScreen = 0;
int systemSpare = 0;
int systemFileFound = 0;
int musicSound = -1;

void ReadSystemFile() {}
void WriteSystemFile() {}
