// The system file save\save0: seven raw bytes with the screen mode, the game speed and the tutorial's progress.
#pragma once

extern int fullScreen;      // 0 windowed, 1 full screen
extern int systemSpare;     // the seventh byte, kept as read and written back unchanged
extern int systemFileFound; // 1 when the file existed at boot (the opening may then be skipped)
// The command line's screen mode for this run (0 windowed, 1 full screen), or -1 for the stored one. The file
// keeps the stored mode until the player switches the mode in the game.
extern int screenModeOverride;

void ReadSystemFile();
void WriteSystemFile();
void WriteScreenModeByte(); // after Alt+Enter: the first byte alone, once the file exists
