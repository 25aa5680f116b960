// Slot save files on disk: the byte layout, the newline pairs, replacing a slot and failing without damage.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/player.h"
#include "game/progression.h"
#include "game/save_file.h"
#include "game_test_util.h"
#include "platform/kit_headless.h"
#include "support/read_only_dir.h"
#include "tutorial/presets.h"

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// The tutorial-end record: preset 9 after the tutorial's level-up, with its star placed on the first action.
static void SetTutorialEndState() {
  ResetPlayerRecord();
  ApplyPreset(1);
  actionStars[0] = 2;
  ApplyPreset(9);
}

TEST(SlotFile, TutorialEndStateByteForByte) {
  GameFolder folder;
  SetTutorialEndState();
  HeadlessSetDateTime(2012, 2, 3, 9, 5, 41);
  selectedSlot = 0;
  ASSERT_EQ(SaveSlot(), 0);
  const Bytes expected = {
      0,  0,  1,                                     // day
      0,  2,                                         // level
      0,  0,  1, 0, 0,                               // money
      1,  2,  0, 2, 0, 3, 0, 9, 0, 5,                // 12-02-03 09:05
      0,                                             // cleared
      1,  3,  1, 3, 0,                               // goal
      0,  0,  0, 2, 0,                               // experience
      50, 0,                                         // max HP, day phase
      0,  0,  0, 0, 0, 0, 0, 0,                      // wins, encounters
      32, 31,                                        // attack + 30, defence + 30
      0,  3,  2,                                     // allowance
      1,                                             // total stars
      2,  1,  1, 1,                                  // action stars
      0,                                             // always easy
      0,  0,  0,                                     // hand
      1,  1,  2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // stock
      0,                                             // stock rows
      0,  0,  0,                                     // grades
      0,  0,  1,                                     // junk pick-ups
      0,  0,  0, 0, 0,                               // ex flags
      1,  1,                                         // movie modes
      0,  0,  0, 0, 0,
  };
  ASSERT_EQ(expected.size(), 89u);
  EXPECT_EQ(ReadBytes(folder.SavePath(1)), expected);
}

// A byte 10 is stored as the pair 13, 10 and read back as 10; a 13 of its own is stored and read unchanged, even
// right before a 10.
TEST(SlotFile, NewlinePairsOnDiskAndBack) {
  GameFolder folder;
  SetTutorialEndState();
  HeadlessSetDateTime(2012, 2, 3, 9, 5, 0);
  stockItems[3] = 10;
  stockItems[6] = 13;
  stockItems[7] = 10;
  selectedSlot = 1;
  ASSERT_EQ(SaveSlot(), 0);
  Bytes disk = ReadBytes(folder.SavePath(2));
  ASSERT_EQ(disk.size(), 91u);
  EXPECT_EQ(Bytes(disk.begin() + 58, disk.begin() + 60), (Bytes{13, 10}));
  EXPECT_EQ(Bytes(disk.begin() + 62, disk.begin() + 66), (Bytes{13, 13, 10, 0}));

  unsigned char record[kSlotRecordBytes];
  KitDateTime when = {2012, 2, 3, 9, 5, 0};
  BuildSlotRecord(record, when);
  unsigned char back[kSlotRecordBytes];
  ASSERT_EQ(ReadSlotBytes(1, back, kSlotRecordBytes), kSlotRecordBytes);
  EXPECT_EQ(Bytes(back, back + kSlotRecordBytes), Bytes(record, record + kSlotRecordBytes));
  EXPECT_EQ(back[58], 10);
  EXPECT_EQ(back[61], 13);
  EXPECT_EQ(back[62], 10);
}

TEST(SlotFile, SavingTwiceKeepsOnlyTheSecondState) {
  GameFolder folder;
  SetTutorialEndState();
  HeadlessSetDateTime(2012, 2, 3, 9, 5, 0);
  selectedSlot = 2;
  stockItems[4] = 10; // the first file is the longer one
  ASSERT_EQ(SaveSlot(), 0);
  ASSERT_EQ(ReadBytes(folder.SavePath(3)).size(), 90u);
  stockItems[4] = 0;
  money = 70;
  HeadlessSetDateTime(2013, 11, 30, 23, 59, 0);
  ASSERT_EQ(SaveSlot(), 0);
  Bytes disk = ReadBytes(folder.SavePath(3));
  ASSERT_EQ(disk.size(), 89u);
  EXPECT_EQ(Bytes(disk.begin() + 5, disk.begin() + 20), (Bytes{0, 0, 0, 7, 0, 1, 3, 1, 1, 3, 0, 2, 3, 5, 9}));
  EXPECT_EQ(disk[59], 0);
  // Nothing but the slot file is left in save/.
  int entries = 0;
  for (const auto &entry : fs::directory_iterator(fs::path(folder.path) / "save")) {
    EXPECT_EQ(entry.path().filename(), "save3");
    entries++;
  }
  EXPECT_EQ(entries, 1);
}

TEST(SlotFile, FailedSaveReportsFailureAndKeepsTheOldFile) {
  GameFolder folder;
  const Bytes old = {0, 0, 5, 0, 2, 0, 0, 0, 7, 0, 1, 1, 0, 1, 0, 1, 0, 8, 3, 0, 0};
  WriteBytes(folder.SavePath(1), old);
  ReadOnlyDirectory readOnly(folder.path + "/save");
  if (!readOnly.works) GTEST_SKIP() << "cannot make a read-only folder here";
  SetTutorialEndState();
  selectedSlot = 0;
  EXPECT_EQ(SaveSlot(), -1);
  EXPECT_EQ(ReadBytes(folder.SavePath(1)), old);
  selectedSlot = 1;
  EXPECT_EQ(SaveSlot(), -1);
  EXPECT_FALSE(fs::exists(folder.SavePath(2)));
}
