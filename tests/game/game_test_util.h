// Helpers of the player-state tests: the record and sprite tables as at program start, and a scratch game folder.
#pragma once

#include <string>
#include <vector>

// Every field of the player record back to its program-start value (0, movie modes 1).
void ResetPlayerRecord();
// Every sprite slot zeroed, no dialog open, scene 0 step 0.
void ClearGameState();

// Names of every integer of the player record as the watch table knows them ("level", "stockItems[3]", ...).
std::vector<std::string> PlayerRecordNames();

// A fresh folder in the temporary directory with GDF and SE linked to the generated game data ($GAME_DIR) and an
// empty save/, made the working directory for the test's lifetime. The headless kit is reset and started.
class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  std::string path;  // the folder
  std::string SavePath(int n) const { return path + "/save/save" + std::to_string(n); }

 private:
  std::string oldDirectory;
};

std::vector<unsigned char> ReadFileBytes(const std::string &path);
void WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes);
// Runs one frame of the game; with `buttons` set (bit 0 left, bit 1 right) pressed at (x, y) and released after it
// (a second frame runs so that the next press is a new click).
void RunFrames(int count);
void Click(int x, int y, int buttons);
