// Input edges and the frame loop: one event per press, one latch for both buttons, Escape, the game-speed sleep.
// Clicks are observed through the opening, whose left click advances its step and whose right click leaves for
// the title once the game has been run before.
#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "scenes/dialog.h"
#include "scenes/system_file.h"
#include "support/game_folder.h"
#include "tutorial/tutorial.h"

namespace {

struct Counts {
  int left = 0, right = 0;
};

// Plays one button state per frame ('L' left, 'R' right, 'B' both, '.' none) through PollInput.
Counts PlayButtons(const std::string &frames) {
  Counts counts;
  for (char f : frames) {
    currentScene = 1;
    sceneStep = 1;
    clickLock = 0;
    systemFileFound = 1;
    HeadlessSetButtons(f == 'L' ? 1 : f == 'R' ? 2 : f == 'B' ? 3 : 0);
    PollInput();
    if (sceneStep == 2) counts.left++;
    if (currentScene == 2) counts.right++;
    quitRequested = 0; // the title's pictures are missing here; only the scene change matters
  }
  return counts;
}

TEST(Input, OneEventPerPressAndOneLatchForBothButtons) {
  TempGameFolder folder;
  FreshGame();
  struct Case {
    const char *frames;
    int left, right;
  } cases[] = {
      {"LLLLL.", 1, 0}, // a held click fires once
      {"L.L.L.", 3, 0}, // each new press fires
      {"LBBR.", 1, 0},  // right pressed while left is held does nothing
      {"LBR.R.", 1, 1}, // a new right click needs both buttons released for a frame
      {"B.", 1, 0},     // both in one frame: left only
      {"RRR.R", 0, 2},
  };
  for (const Case &c : cases) {
    HeadlessSetButtons(0);
    PollInput();
    Counts got = PlayButtons(c.frames);
    EXPECT_EQ(got.left, c.left) << c.frames;
    EXPECT_EQ(got.right, c.right) << c.frames;
  }
}

TEST(Input, EscapeQuitsOnceAfterItsFrameIsDrawnEvenWithADialogOpen) {
  TempGameFolder folder;
  FreshGame();
  currentScene = 3; // a scene without cases
  dialogState = 1;
  HeadlessSetKey(kitKeyEscape, 1);
  long long before = HeadlessFrames();
  EXPECT_EQ(RunLoopPass(), 1);
  EXPECT_EQ(quitRequested, 1);
  EXPECT_EQ(HeadlessFrames(), before + 1); // that frame was still presented
  EXPECT_EQ(RunLoopPass(), 0);             // and the loop ends before the next one
  dialogState = 0;
  HeadlessSetKey(kitKeyEscape, 0);
}

TEST(Input, TheGameSpeedDelaySleepsBeforeEveryFrame) {
  TempGameFolder folder;
  FreshGame();
  currentScene = 3;
  for (int delay : {0, 30}) {
    frameDelayMs = delay;
    long long start = HeadlessClockMs();
    for (int i = 0; i < 6; i++) ASSERT_EQ(RunLoopPass(), 1);
    EXPECT_NEAR(HeadlessClockMs() - start, 100 + 6 * delay, 1) << "delay " << delay; // six frames plus sleeps
  }
  frameDelayMs = 0;
}

} // namespace
