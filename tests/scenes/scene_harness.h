// Harness of the shell's scene tests: each test runs in a fresh temporary game folder linked to the generated
// game data (no save folder), on a fresh game and headless kit, with the kit's trace captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/game_folder.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes save/save0 (creating save/) with these bytes, for the boot frame to read.
  void WriteSaveFile(const std::vector<unsigned char> &bytes);
  bool Exists(const char *path);

  // Runs passes of the main loop; false once the loop has ended.
  bool Frames(int count);
  // A click as a player makes it: the button down for one frame, then up for one frame.
  void LeftClick(int x, int y);
  void RightClick(int x, int y);

  // The arguments of every trace line of this event ("sound", "music", "stop", "volume", "movie", "write", ...),
  // in order, since the test began.
  std::vector<std::string> Traced(const char *event);

 private:
  std::unique_ptr<TempGameFolder> folder;
  std::unique_ptr<TraceCapture> trace;
};

bool EndsWith(const std::string &text, const std::string &end);
