// Test harness of the shell's scenes: every test runs in a fresh game folder (a new temporary directory whose GDF
// and SE link to the generated game data named by GAME_DIR, with no save folder), on a game and a headless kit
// reset to the state of a program start, with the kit's trace captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes save/save0 (creating save/) with these bytes, before the boot frame reads it.
  void WriteSaveFile(const std::vector<unsigned char> &bytes);
  // The bytes of a file in the game folder; an empty vector when it is missing.
  std::vector<unsigned char> ReadFileBytes(const char *path);
  bool Exists(const char *path);

  // Runs frames of the main loop; returns false once the loop has ended.
  bool Frames(int count);
  // A left or right click as a player makes it: the button down for one frame, then up for one frame.
  void LeftClick(int x, int y);
  void RightClick(int x, int y);
  // Runs frames until the condition holds (checked before each frame); false after `limit` frames.
  template <typename Condition>
  bool RunUntil(Condition condition, int limit = 20000) {
    for (int i = 0; i < limit; i++) {
      if (condition()) return true;
      if (!Frames(1)) return condition();
    }
    return condition();
  }

  // The arguments of every trace line with this event ("sound", "music", "stop", "volume", "movie", "write",
  // "windowed", ...), in order, since the test began.
  std::vector<std::string> Traced(const char *event);

  std::string folder;

 private:
  std::string previousDir;
  char *traceText = nullptr;
  size_t traceSize = 0;
  FILE *trace = nullptr;
};
