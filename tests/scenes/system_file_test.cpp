// The system file: what the boot reads from every kind of file, and the bytes every write leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scene_harness.h"
#include "tutorial/engine.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

using Bytes = std::vector<unsigned char>;

class SystemFile : public SceneTest {};

struct ReadCase {
  const char *name;
  bool present;
  Bytes bytes;
  int fullScreen, delay, cleared, progress, spare;
};

TEST_F(SystemFile, ReadGivesSettingsInRangeWhateverTheFileHolds) {
  const ReadCase cases[] = {
      {"missing", false, {}, 0, 0, 0, 0, 0},
      {"empty", true, {}, 0, 0, 0, 0, 0},
      {"exact", true, {1, 2, 5, 0, 0, 7, 0}, 1, 25, 0, 7, 0},
      {"upper ends", true, {0, 3, 0, 1, 1, 2, 9}, 0, 30, 1, 12, 9},
      {"one byte", true, {1}, 1, 0, 0, 0, 0},
      {"delay cut in half", true, {1, 2}, 1, 0, 0, 0, 0},
      {"progress cut in half", true, {0, 1, 5, 1, 1}, 0, 15, 1, 0, 0},
      {"spare missing", true, {1, 0, 7, 1, 0, 4}, 1, 7, 1, 4, 0},
      {"longer than seven", true, {0, 1, 0, 0, 0, 3, 6, 9, 9, 9}, 0, 10, 0, 3, 6},
      {"out of range", true, {2, 3, 1, 2, 1, 3, 5}, 0, 0, 0, 0, 5},
      {"bytes far out of range", true, {255, 255, 255, 255, 255, 255, 255}, 0, 0, 0, 0, 255},
      {"digits above 9 within range", true, {0, 0, 15, 0, 0, 11, 0}, 0, 15, 0, 11, 0},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::remove("save/save0");
    if (c.present) WriteSaveFile(c.bytes);
    // Values left over from the previous case must not survive the read.
    fullScreen = frameDelayMs = tutorialCleared = tutorialProgress = systemSpare = 7;
    ReadSystemFile();
    EXPECT_EQ(fullScreen, c.fullScreen);
    EXPECT_EQ(frameDelayMs, c.delay);
    EXPECT_EQ(tutorialCleared, c.cleared);
    EXPECT_EQ(tutorialProgress, c.progress);
    EXPECT_EQ(systemSpare, c.spare);
    EXPECT_EQ(systemFileFound, c.present ? 1 : 0);
    // Reading never writes: a file stays as it was, and a missing one is not created.
    EXPECT_EQ(ReadBytes("save/save0"), c.bytes);
    EXPECT_EQ(Exists("save/save0"), c.present);
  }
}

TEST_F(SystemFile, MissingFileCreatesTheSaveFolderOnly) {
  ASSERT_FALSE(Exists("save"));
  ReadSystemFile();
  EXPECT_EQ(systemFileFound, 0);
  EXPECT_TRUE(Exists("save"));
  EXPECT_FALSE(Exists("save/save0"));
}

TEST_F(SystemFile, WriteStoresEachSettingAsRawDigitBytes) {
  ReadSystemFile();
  fullScreen = 1;
  frameDelayMs = 30;
  tutorialCleared = 1;
  tutorialProgress = 12;
  systemSpare = 4;
  WriteSystemFile();
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{1, 3, 0, 1, 1, 2, 4}));
  frameDelayMs = 25;
  tutorialProgress = 7;
  fullScreen = 0;
  tutorialCleared = 0;
  WriteSystemFile();
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 2, 5, 0, 0, 7, 4}));
}

TEST_F(SystemFile, SpareByteIsWrittenBackAsRead) {
  for (unsigned char spare = 0; spare <= 9; spare++) {
    SCOPED_TRACE(spare);
    WriteSaveFile({0, 1, 2, 1, 0, 6, spare, 8});
    ReadSystemFile();
    WriteSystemFile();
    // A longer file is replaced by exactly seven bytes.
    EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 1, 2, 1, 0, 6, spare}));
  }
}

TEST_F(SystemFile, FailedWriteSaysOneLineOnStandardErrorAndGoesOn) {
  // A plain file where the save folder should be: nothing can be written below it.
  FILE *blocker = std::fopen("save", "wb");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  frameDelayMs = 12;
  testing::internal::CaptureStderr();
  WriteSystemFile();
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_EQ(frameDelayMs, 12);
  EXPECT_EQ(ReadBytes("save"), Bytes{});
}

// Alt+Enter mid-lesson: "はじめから" over a stored progress of 07 has set the progress in memory to 00, and the
// switch must store the screen mode alone, leaving "続きから" and the other bytes as last written.
TEST_F(SystemFile, AltEnterStoresTheScreenModeByteAlone) {
  WriteSaveFile({0, 1, 5, 0, 0, 7, 3});
  ReadSystemFile();
  currentScene = kSceneTutorialStart;
  sceneTable[kStartRowCursor].mode = 1;
  sceneTable[kStartRowCursor].y = 196; // "はじめから"
  LeftClickTutorialStart();
  ASSERT_EQ(currentScene, kSceneLessonFlow);
  ASSERT_EQ(tutorialProgress, 0);
  HeadlessPressWindowModeToggle();
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{1, 1, 5, 0, 0, 7, 3}));
  HeadlessPressWindowModeToggle();
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 1, 5, 0, 0, 7, 3}));
}

// A damaged file cut short (0 to 6 bytes, as a crash of another program or a full disk leaves it): Alt+Enter keeps
// the bytes it holds, sets the mode and completes the rest from the values read at boot, so the file is whole.
TEST_F(SystemFile, AltEnterCompletesAShortFileToSevenBytes) {
  const Bytes stored = {0, 1, 5, 1, 1, 2, 3};
  for (size_t length = 0; length < stored.size(); length++) {
    SCOPED_TRACE(length);
    WriteSaveFile(Bytes(stored.begin(), stored.begin() + length));
    ReadSystemFile();
    currentScene = 1000; // a scene with no cases: only the switch acts
    HeadlessPressWindowModeToggle();
    ASSERT_TRUE(Frames(1));
    // What the boot read from the short file (missing fields are 0), with the mode switched on.
    Bytes expected = {1, 0, 0, 0, 0, 0, 0};
    for (size_t i = 1; i < length; i++) expected[i] = stored[i];
    if (length == 2 || length == 5) expected[length - 1] = 0; // half a pair reads as a missing field
    ASSERT_EQ(ReadBytes("save/save0"), expected);
    // The completed file reads back as what the game holds.
    int delay = frameDelayMs, progress = tutorialProgress;
    ReadSystemFile();
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(frameDelayMs, delay);
    EXPECT_EQ(tutorialProgress, progress);
  }
}

// During a first start there is no file yet: the choice waits in memory for the opening's own write, so the next
// start is still a first one.
TEST_F(SystemFile, AltEnterBeforeTheFileExistsWritesNothingUntilTheOpeningDoes) {
  ReadSystemFile();
  currentScene = 1000; // a scene with no cases: only the switch acts
  HeadlessPressWindowModeToggle();
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(fullScreen, 1);
  EXPECT_FALSE(Exists("save/save0"));
  WriteSystemFile(); // the end of the first opening
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{1, 0, 0, 0, 0, 0, 0}));
}

// The continue prompt is a resume point: the progress is stored as it opens, so a window closed on it keeps the
// lesson just finished.
TEST_F(SystemFile, TheProgressIsStoredWhenTheContinuePromptOpens) {
  WriteSaveFile({0, 0, 0, 0, 0, 4, 0});
  ReadSystemFile();
  currentScene = kSceneLessonEncounterEnd;
  EndLesson(2);
  ASSERT_EQ(currentScene, kSceneTutorialPrompt);
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 0, 0, 0, 0, 6, 0}));
  HeadlessCloseWindow();
  EXPECT_FALSE(Frames(1));
  ShutDownGame();
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 0, 0, 0, 0, 6, 0}));
}

// A stored progress that no lesson writes (a lesson's second half) reads as the start of its lesson, so that
// "続きから" opens a lesson at its beginning.
TEST_F(SystemFile, ContinueOpensTheLessonThatHoldsAStoredSecondHalf) {
  struct Case {
    unsigned char stored;
    int lessonStart;
  } cases[] = {{5, 4}, {8, 7}, {10, 9}, {7, 7}, {11, 11}};
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    WriteSaveFile(
        {0, 0, 0, 0, static_cast<unsigned char>(c.stored / 10), static_cast<unsigned char>(c.stored % 10), 0});
    ReadSystemFile();
    currentScene = kSceneTutorialStart;
    sceneTable[kStartRowCursor].mode = 1;
    sceneTable[kStartRowCursor].y = 226; // "続きから"
    LeftClickTutorialStart();
    EXPECT_EQ(tutorialProgress, c.lessonStart);
    EXPECT_EQ(currentScene, kSceneLessonFlow + c.lessonStart);
  }
}
