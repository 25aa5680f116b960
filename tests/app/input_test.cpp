// Input edges and the frame loop: one event per press, one latch for both buttons, Escape, the game-speed sleep.
// Clicks are observed through the opening, whose left click advances its step and whose right click leaves for
// the title once the game has been run before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "support/game_folder.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"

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

// Presses made and let go between two frames (a touchpad's tap, a quick click) are latched by the kit. Each frame
// is the button states set in order before that frame's PollInput ('L', 'R', '.' as above).
TEST(Input, PressesLetGoBetweenTwoFramesStillClickOnce) {
  TempGameFolder folder;
  FreshGame();
  struct Case {
    std::vector<std::string> frames;
    int left, right;
  } cases[] = {
      {{"L.", "."}, 1, 0},               // pressed and released within one frame
      {{"R.", "."}, 0, 1},               // the same with the right button
      {{"L.L.", "."}, 1, 0},             // two quick clicks in one frame: one edge
      {{"L", "L", "L", "L", "."}, 1, 0}, // held for many frames: one edge
      {{"L.", ".", "L.", "."}, 2, 0},    // taps with a frame between them both count
  };
  for (const Case &c : cases) {
    std::string shown;
    Counts counts;
    for (const std::string &frame : c.frames) {
      shown += frame + " ";
      for (size_t i = 0; i + 1 < frame.size(); i++)
        HeadlessSetButtons(frame[i] == 'L' ? 1 : frame[i] == 'R' ? 2 : 0);
      Counts got = PlayButtons(frame.substr(frame.size() - 1));
      counts.left += got.left;
      counts.right += got.right;
    }
    EXPECT_EQ(counts.left, c.left) << shown;
    EXPECT_EQ(counts.right, c.right) << shown;
  }
}

// An Escape tapped between two frames quits as a held one does. (Escape during a pause or a movie:
// tests/reliability/window_close_test.cpp.)
TEST(Input, AnEscapeTapBetweenTwoFramesQuitsAfterTheNext) {
  TempGameFolder folder;
  FreshGame();
  currentScene = 3; // a scene without cases
  HeadlessSetKey(kitKeyEscape, 1);
  HeadlessSetKey(kitKeyEscape, 0);
  EXPECT_EQ(RunLoopPass(), 1);
  EXPECT_EQ(quitRequested, 1);
  EXPECT_EQ(RunLoopPass(), 0);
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
