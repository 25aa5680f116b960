// The window closed, or Escape pressed, while the game blocks inside a frame: during a pause (WaitMs), a wait for a
// press (WaitAnyInput) and a movie. The call returns as the window back end's does, the frame runs to its end, and
// the game ends in order right after it, writing nothing. (Closes between frames, during a fade and with a
// dialog open, are autoplay scripts: tests/scripts/window_closed_*.play.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "scenes/scenes.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

class WindowClosed : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    trace = std::fopen("trace.txt", "w");
    HeadlessSetTrace(trace);
  }
  void TearDown() override {
    HeadlessSetTrace(nullptr);
    std::fclose(trace);
  }

  // Runs passes of the main loop until it ends; returns how many frames ran (-1 if it did not end).
  int RunUntilEnd() {
    for (int frames = 0; frames < 5000; frames++) {
      if (RunLoopPass() == 0) return frames;
    }
    return -1;
  }

  void Click(int x, int y, int bits) {
    HeadlessSetMouse(x, y);
    HeadlessSetButtons(bits);
    RunLoopPass();
    HeadlessSetButtons(0);
    RunLoopPass();
  }

  // The frame whose blocking call saw the close or Escape (the trace's "close" or "escape" line), or -1.
  long long CloseFrame(const char *input) {
    std::fflush(trace);
    std::ifstream in("trace.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.find(std::string(" ") + input + " ") != std::string::npos) return std::atoll(line.c_str());
    }
    return -1;
  }

  // The game ended in the frame that the close (or Escape) came in, and shuts down in order.
  void ExpectEndedRightAfterTheClose(const char *input = "close") {
    ASSERT_GE(RunUntilEnd(), 0) << "the game did not end";
    long long closed = CloseFrame(input);
    ASSERT_GE(closed, 0) << "the window was never closed";
    // Frames are counted as they are presented: the frame during which the close came was the last one.
    EXPECT_EQ(HeadlessFrames(), closed + 1);
    ShutDownGame();
  }

  TempGameFolder folder{true};
  FILE *trace = nullptr;
};

TEST_F(WindowClosed, OrEscapeDuringTheOpeningsPausesWaitForAPressAndMovie) {
  struct Case {
    const char *kind;
    int n;
    const char *moment;
  } cases[] = {
      {"wait", 1, "the pause on the first picture"},
      {"waitinput", 1, "the wait for a press on the first picture"},
      {"wait", 2, "the pause before the music starts"},
      {"movie", 1, "the first movie"},
      {"wait", 3, "the pause after the first movie"},
  };
  for (const char *input : {"close", "escape"}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(input) + " during " + c.moment);
      TearDown();
      SetUp();
      HeadlessInputDuring(c.kind, c.n, input);
      ExpectEndedRightAfterTheClose(input);
      // The opening writes the system file only at its end; the boot made save/ for it.
      EXPECT_TRUE(fs::is_empty("save"));
    }
  }
}

TEST_F(WindowClosed, DuringThePauseOfATitleRowThatChangesTheScene) {
  const std::vector<unsigned char> settings = {0, 0, 0, 0, 0, 0, 3};
  WriteBytes("save/save0", settings);
  RunLoopPass();
  // A right click skips the opening of a second start; the title's tutorial row pauses, then loads scene 60.
  for (int i = 0; i < 400 && sceneStep != kOpeningFirstLine; i++) RunLoopPass();
  Click(320, 240, 2);
  ASSERT_EQ(currentScene, 2);
  HeadlessSetMouse(320, 360);
  RunLoopPass();
  HeadlessCloseWindowDuring("wait", 1);
  HeadlessSetButtons(1);
  ExpectEndedRightAfterTheClose();
  EXPECT_EQ(currentScene, 60); // the rest of the frame ran: the scene change was made
  EXPECT_EQ(ReadBytes("save/save0"), settings);
}

} // namespace
