// Fixture of the lesson tests: a fresh game on the headless kit in a temporary game folder linked to the
// generated game data, booted (so the music is loaded), with the kit's trace captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/game_folder.h"

class LessonTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Switches to a scene as the game does from the tutorial screens (sceneStep 0, currentScene, LoadScene).
  void Enter(int scene);
  // Runs passes of the main loop; false once the loop has ended.
  bool Frames(int count);
  // Runs frames until `done` holds (checked before each frame); false if it still fails after `limit` frames.
  bool RunUntil(const std::function<bool()> &done, int limit = 3000);
  // A click as a player makes it: the button down for one frame, then up for one frame.
  void LeftClick(int x, int y);
  // Left clicks at a neutral place until the scene reaches `step` (at most `limit` clicks); false if it does not.
  bool ClickTo(int step, int limit = 60);
  // The arguments of every trace line of this event ("sound", "volume", "stop", ...) since the test began.
  std::vector<std::string> Traced(const char *event);
  // How many one-shots of this sound (a kSound* name) were started since the test began.
  int SoundCount(const char *path);

 private:
  std::unique_ptr<TempGameFolder> folder;
  std::unique_ptr<TraceCapture> trace;
};
