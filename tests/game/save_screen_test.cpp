// The save-slot screen (scene 4) driven through the frame loop on the headless kit with the generated pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "game/player.h"
#include "game/progression.h"
#include "game/save_file.h"
#include "game_test_util.h"
#include "platform/common/kit_common.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scenes/scenes.h"
#include "support/held_file.h"
#include "support/read_only_dir.h"
#include "tutorial/presets.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// The screen as the end of the tutorial enters it: scene 4 loaded, then the tutorial-end state applied.
static void EnterSaveScreen() {
  currentScene = kSceneSaveSlots;
  ASSERT_EQ(LoadScene(kSceneSaveSlots), 0);
  ApplyPreset(9);
  RunFrames(1);
}

static void ClickSlot(const SpriteSlot &s, int buttons = 1) {
  Click(s.x + s.width / 2, s.y + s.height / 2, buttons);
}

static int DigitMode(int slot, int digit) { return sceneTable[kFirstSlotDigit + 20 * slot + digit].mode; }
static int DigitGlyph(int slot, int digit) { return sceneTable[kFirstSlotDigit + 20 * slot + digit].srcX / 8; }

TEST(SaveScreen, NoFilesShowsThreeEmptyPanelsWithTheirNumbers) {
  GameFolder folder;
  EnterSaveScreen();
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(sceneTable[kFirstSlotPanel + k].srcY, 87) << "panel " << k;
    EXPECT_EQ(sceneTable[kFirstSlotPanel + k].mode, 1);
    EXPECT_EQ(sceneTable[kFirstSlotPanel + k].y, 100 + 87 * k);
    for (int d = 0; d < 20; d++) EXPECT_EQ(DigitMode(k, d), 0) << "panel " << k << " digit " << d;
    EXPECT_EQ(sceneTable[kFirstClearMark + k].mode, 0);
    EXPECT_EQ(digitTable[k].mode, 1);
    EXPECT_EQ(digitTable[k].srcX, 8 * (k + 1));
    EXPECT_EQ(digitTable[k].x, 117);
    EXPECT_EQ(digitTable[k].y, 112 + 87 * k);
  }
  EXPECT_EQ(sceneTable[kSaveButton].mode, 150);
  EXPECT_EQ(sceneStep, kSaveChoosing);
}

// Day 5, level 2, money 70, saved 2012-02-03 09:05, cleared: leading zeros of the day and the money are hidden.
TEST(SaveScreen, OccupiedPanelHidesLeadingZeros) {
  GameFolder folder;
  WriteBytes(folder.SavePath(2), {0, 0, 5, 0, 2, 0, 0, 0, 7, 0, 1, 2, 0, 2, 0, 3, 0, 9, 0, 5, 1, 1, 3});
  EnterSaveScreen();
  EXPECT_EQ(sceneTable[kFirstSlotPanel + 1].srcY, 0);
  const int glyphs[20] = {0, 0, 5, 0, 2, 0, 0, 0, 7, 0, 1, 2, 0, 2, 0, 3, 0, 9, 0, 5};
  const int shown[20] = {0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const int xs[20] = {130, 139, 148, 225, 234, 266, 275, 284, 293, 302,
                      406, 415, 432, 441, 458, 467, 483, 492, 508, 517};
  for (int d = 0; d < 20; d++) {
    EXPECT_EQ(DigitMode(1, d), shown[d]) << "digit " << d;
    if (shown[d]) {
      EXPECT_EQ(DigitGlyph(1, d), glyphs[d]) << "digit " << d;
    }
    const SpriteSlot &digit = sceneTable[kFirstSlotDigit + 20 * 1 + d];
    EXPECT_EQ(digit.x, xs[d]) << "digit " << d;
    EXPECT_EQ(digit.y, 238) << "digit " << d;
  }
  EXPECT_EQ(sceneTable[kFirstClearMark + 1].mode, 1);
  EXPECT_EQ(sceneTable[kFirstSlotPanel].srcY, 87);
  EXPECT_EQ(sceneTable[kFirstSlotPanel + 2].srcY, 87);
}

// Files too short for the panel, and files whose level digits are both 0, show as empty panels.
TEST(SaveScreen, ShortAndLevelZeroFilesShowEmptyPanels) {
  GameFolder folder;
  WriteBytes(folder.SavePath(1), {0, 0, 5, 0, 2, 0, 0, 0, 7, 0});
  WriteBytes(folder.SavePath(2), {0, 0, 5, 0, 0, 0, 0, 0, 7, 0, 1, 2, 0, 2, 0, 3, 0, 9, 0, 5, 1});
  WriteBytes(folder.SavePath(3), {});
  EnterSaveScreen();
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(sceneTable[kFirstSlotPanel + k].srcY, 87) << "panel " << k;
    for (int d = 0; d < 20; d++) EXPECT_EQ(DigitMode(k, d), 0) << "panel " << k << " digit " << d;
    EXPECT_EQ(sceneTable[kFirstClearMark + k].mode, 0) << "panel " << k;
  }
}

TEST(SaveScreen, PickThenBackTwiceLeavesForTheFinaleWithoutSaving) {
  GameFolder folder;
  EnterSaveScreen();
  ClickSlot(sceneTable[kFirstSlotPanel + 1]);
  EXPECT_EQ(sceneStep, kSaveChosen);
  EXPECT_EQ(selectedSlot, 1);
  EXPECT_EQ(sceneTable[kSelectionFrame].mode, 1);
  EXPECT_EQ(sceneTable[kSelectionFrame].y, 187);
  EXPECT_EQ(sceneTable[kSaveButton].mode, 1);

  // A click on another panel while one is chosen changes nothing.
  ClickSlot(sceneTable[kFirstSlotPanel + 2]);
  EXPECT_EQ(sceneStep, kSaveChosen);
  EXPECT_EQ(selectedSlot, 1);
  EXPECT_EQ(sceneTable[kSelectionFrame].y, 187);

  ClickSlot(sceneTable[kFirstSlotPanel + 1], 2);
  EXPECT_EQ(sceneStep, kSaveChoosing);
  EXPECT_EQ(sceneTable[kSelectionFrame].mode, 0);
  EXPECT_EQ(sceneTable[kSaveButton].mode, 150);
  EXPECT_EQ(currentScene, kSceneSaveSlots);

  // The finale plays its movie, unlocks and returns to the title within the frame that entered it.
  ClickSlot(sceneTable[kFirstSlotPanel + 1], 2);
  EXPECT_GT(HeadlessMovieFrames(), 0);
  EXPECT_EQ(tutorialCleared, 1);
  EXPECT_EQ(currentScene, kSceneTitle);
  for (int n = 1; n <= 3; n++) EXPECT_FALSE(fs::exists(folder.SavePath(n)));
}

TEST(SaveScreen, SavingIntoSlotThreeWritesItAndShowsItBehindTheNotice) {
  GameFolder folder;
  HeadlessSetDateTime(2012, 2, 3, 9, 5, 0);
  EnterSaveScreen();
  ClickSlot(sceneTable[kFirstSlotPanel + 2]);
  ASSERT_EQ(sceneTable[kSaveButton].mode, 1);
  // The press frame hides the button and saves nothing yet.
  HeadlessSetMouse(320, 410);
  HeadlessSetButtons(1);
  RunFrame();
  EXPECT_EQ(sceneTable[kSaveButton].mode, 0);
  EXPECT_EQ(sceneStep, kSaving);
  EXPECT_FALSE(fs::exists(folder.SavePath(3)));
  // The next frame saves and opens the notice; the one after re-reads the panels.
  HeadlessSetButtons(0);
  RunFrame();
  EXPECT_EQ(sceneStep, kSaveRereading);
  EXPECT_EQ(dialogState, 2);
  EXPECT_EQ(dialogType, 11);
  EXPECT_EQ(overlayTable[1].srcY, 171);
  EXPECT_EQ(sceneTable[kSelectionFrame].mode, 0);
  EXPECT_EQ(sceneTable[kSaveButton].mode, 150);
  ASSERT_TRUE(fs::exists(folder.SavePath(3)));
  EXPECT_FALSE(fs::exists(folder.SavePath(1)));
  EXPECT_EQ(sceneTable[kFirstSlotPanel + 2].srcY, 87);
  RunFrames(1);
  EXPECT_EQ(sceneStep, kSaveNoticeWaiting);
  EXPECT_EQ(sceneTable[kFirstSlotPanel + 2].srcY, 0);
  EXPECT_EQ(DigitGlyph(2, 4), 2); // level 02
  EXPECT_EQ(DigitMode(2, 7), 1);  // money 100: digits 5 and 6 hidden
  EXPECT_EQ(DigitMode(2, 6), 0);
  EXPECT_EQ(DigitGlyph(2, 11), 2); // year 12

  // A right click behind the notice only sounds; the notice's click leaves for the finale the first time.
  ClickSlot(sceneTable[kFirstSlotPanel], 2);
  EXPECT_EQ(currentScene, kSceneSaveSlots);
  tutorialCleared = 0;
  Click(320, 240, 1);
  EXPECT_EQ(dialogState, 0);
  EXPECT_GT(HeadlessMovieFrames(), 0);
  EXPECT_EQ(tutorialCleared, 1);
  EXPECT_EQ(currentScene, kSceneTitle);
}

// Reached any other way than from the tutorial's end, the saved notice leads to the title: there is no finale to
// show.
TEST(SaveScreen, SavedNoticeLeadsToTheTitleWhenTheScreenWasNotReachedFromTheTutorialEnd) {
  GameFolder folder;
  EnterSaveScreen();
  returnScene = 0;
  tutorialCleared = 0;
  ClickSlot(sceneTable[kFirstSlotPanel]);
  ClickSlot(sceneTable[kSaveButton]);
  RunFrames(3);
  ASSERT_EQ(dialogType, 11);
  Click(320, 240, 1);
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(currentScene, kSceneTitle);
  EXPECT_EQ(HeadlessMovieFrames(), 0);
  EXPECT_EQ(tutorialCleared, 0);
}

// A save that cannot be written opens the "could not be saved" notice, keeps the old file, and closing the
// notice lets the player choose again.
TEST(SaveScreen, FailedSaveShowsItsNoticeAndReturnsToTheChoice) {
  GameFolder folder;
  fs::create_directory(fs::path(folder.path) / "save" / "save1"); // a slot that cannot be replaced
  EnterSaveScreen();
  ClickSlot(sceneTable[kFirstSlotPanel]);
  ClickSlot(sceneTable[kSaveButton]);
  RunFrames(3);
  EXPECT_EQ(dialogState, 2);
  EXPECT_EQ(dialogType, 12);
  EXPECT_EQ(overlayTable[1].srcY, 209);
  Click(320, 240, 1);
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(currentScene, kSceneSaveSlots);
  EXPECT_EQ(sceneStep, kSaveChoosing);
  EXPECT_EQ(sceneTable[kSelectionFrame].mode, 0);
  EXPECT_EQ(sceneTable[kSaveButton].mode, 150);
  ClickSlot(sceneTable[kFirstSlotPanel + 1]);
  EXPECT_EQ(sceneStep, kSaveChosen);
  EXPECT_EQ(selectedSlot, 1);
}

// A failed save names the cause the system gave (not a guess such as a full disk) and leaves the files as they
// were, so the panels stay as they were read: slot 1's file, which another program holds open and so cannot be
// read again, still shows its record, and is intact once let go.
TEST(SaveScreen, FailedSaveSaysWhyAndKeepsThePanels) {
  const Bytes record = {0, 0, 5, 0, 2, 0, 0, 0, 7, 0, 1, 2, 0, 2, 0, 3, 0, 9, 0, 5, 1, 1, 3};
  struct Case {
    const char *fault;
    int slot;  // the panel saved to
    bool kept; // the file of slot 1 is still there afterwards
  } cases[] = {{"another program is using the file", 0, true},
               {"there is no permission to write there", 0, true},
               {"the folder does not exist", 0, false},
               {"the system refused the write", 1, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fault);
    GameFolder folder;
    WriteBytes(folder.SavePath(1), record);
    EnterSaveScreen();
    ASSERT_EQ(sceneTable[kFirstSlotPanel].srcY, 0);
    std::unique_ptr<HeldFile> held;
    std::unique_ptr<ReadOnlyDirectory> readOnly;
    std::string fault = c.fault;
    if (fault == "another program is using the file") {
      held = std::make_unique<HeldFile>(folder.SavePath(1));
      if (!held->works) {
        std::cout << "skipped: no program can hold a file against others on this system\n";
        continue;
      }
    } else if (fault == "there is no permission to write there") {
      readOnly = std::make_unique<ReadOnlyDirectory>(folder.path + "/save");
      if (!readOnly->works) {
        std::cout << "skipped: the save folder cannot be made read-only here\n";
        continue;
      }
    } else if (fault == "the folder does not exist") {
      fs::remove_all(fs::path(folder.path) / "save");
    } else {
      fs::create_directory(fs::path(folder.path) / "save" / "save2"); // a folder where slot 2's file goes
    }
    testing::internal::CaptureStderr();
    ClickSlot(sceneTable[kFirstSlotPanel + c.slot]);
    ClickSlot(sceneTable[kSaveButton]);
    RunFrames(3);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialogType, 12);
    std::string path = KitShownPath("save/save" + std::to_string(c.slot + 1));
    EXPECT_NE(said.find("could not be saved to " + path + " (" + fault + ")"), std::string::npos) << said;
    held.reset();
    readOnly.reset();
    if (!c.kept) continue;
    EXPECT_EQ(sceneTable[kFirstSlotPanel].srcY, 0);
    EXPECT_EQ(DigitMode(0, 2), 1);
    EXPECT_EQ(DigitGlyph(0, 2), 5);
    EXPECT_EQ(ReadBytes(folder.SavePath(1)), record);
  }
}

// The cause of a failed write comes from the system's own error.
TEST(SaveFile, AFailedWriteNamesTheSystemsReason) {
  GameFolder folder;
  fs::remove_all(fs::path(folder.path) / "save");
  const unsigned char bytes[1] = {1};
  ASSERT_EQ(WriteFileAtomically(".\\save\\save1", bytes, 1), -1);
  EXPECT_EQ(LastWriteFault(), kitFaultNoFolder);
  fs::create_directories(fs::path(folder.path) / "save" / "save1");
  ASSERT_EQ(WriteFileAtomically(".\\save\\save1", bytes, 1), -1);
  EXPECT_EQ(LastWriteFault(), kitFaultOther); // a folder stands where the file goes
}
