// Helpers of the player-state tests: the record as at program start, and a game folder with the generated data.
#pragma once

#include <string>
#include <vector>

#include "support/game_folder.h"

// Every field of the player record back to its program-start value (0, movie modes 1).
void ResetPlayerRecord();
// Names of every integer of the player record as the watch table knows them ("level", "stockItems[3]", ...).
std::vector<std::string> PlayerRecordNames();

// A fresh game folder linked to the generated data, with an empty save/, the game freshly started on the headless
// kit, the record at its start values and no dialog open.
struct GameFolder : TempGameFolder {
  GameFolder();
  std::string SavePath(int n) const { return path + "/save/save" + std::to_string(n); }
};

// Runs frames of the game; Click presses `buttons` (bit 0 left, bit 1 right) at (x, y) for one frame and releases
// them for the next, so that a following press is a new click.
void RunFrames(int count);
void Click(int x, int y, int buttons);
