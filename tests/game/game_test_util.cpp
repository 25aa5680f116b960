/*
 * Builds the player record's integer names from the watch table, zeroes them for a program-start
 * record, and sets up a game folder and clicks for the player-state tests. PlayerRecordNames looks
 * each name in recordNames up in watchTable, and ResetPlayerRecord writes through FindWatched for
 * each name it returns. GameFolder relies on both, running ResetPlayerRecord after FreshGame.
 */
#include "game_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/shell.h"
#include "app/watch.h"
#include "game/player.h"
#include "game/save_file.h"
#include "platform/kit_headless.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"

namespace fs = std::filesystem;

static const char *const recordNames[] = {
    "dayNumber",
    "level",
    "money",
    "gameCleared",
    "goalNumber",
    "goalKind",
    "goalCount",
    "goalPeriod",
    "goalState",
    "experience",
    "maxHp",
    "dayPhase",
    "encounterWins",
    "encounterCount",
    "attack",
    "defence",
    "allowance",
    "totalStars",
    "actionStars",
    "alwaysEasyMode",
    "handItems",
    "stockItems",
    "stockRows",
    "itemGrades",
    "junkPickups",
    "exFlags",
    "normalMovieMode",
    "easyMovieMode",
    "stockItemData",
    "nextLevelExperience",
    "gainedExperience",
    "hp",
    "hpShown",
    "powerGauge",
    "powerGaugeShown",
    "freeStars",
    "levelUpRewards",
    "returnScene",
};

std::vector<std::string> PlayerRecordNames() {
  std::vector<std::string> names;
  for (const char *name : recordNames) {
    // Each name is searched linearly over all watchCount entries, and a later match replaces an
    // earlier one. A name not in the table adds a non-fatal failure and is skipped rather than
    // stopping the list.
    const WatchEntry *entry = nullptr;
    for (int i = 0; i < watchCount; i++)
      if (std::strcmp(watchTable[i].name, name) == 0) entry = &watchTable[i];
    EXPECT_NE(entry, nullptr) << name << " is not in the watch table";
    if (entry == nullptr) continue;
    if (entry->count == 1) {
      names.push_back(name);
    } else {
      // Arrays become one indexed name per element, so an entry with count 3 gives "name[0]",
      // "name[1]" and "name[2]".
      for (int i = 0; i < entry->count; i++) names.push_back(std::string(name) + "[" + std::to_string(i) + "]");
    }
  }
  return names;
}

void ResetPlayerRecord() {
  for (const std::string &name : PlayerRecordNames()) *FindWatched(name.c_str()) = 0;
  // The zeroing loop also covers both movie modes, so they must be set to 1 after it.
  normalMovieMode = 1;
  easyMovieMode = 1;
}

GameFolder::GameFolder() : TempGameFolder(true) {
  // The directory is made relative to the current working directory.
  fs::create_directory("save");
  FreshGame();
  // Running after FreshGame, the reset overrides whatever values FreshGame left in the record.
  ResetPlayerRecord();
  dialogState = 0;
  dialogType = 0;
  selectedSlot = 0;
  tutorialCleared = 0;
}

void RunFrames(int count) {
  for (int i = 0; i < count; i++) RunFrame();
}

void Click(int x, int y, int buttons) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(buttons);
  RunFrame();
  HeadlessSetButtons(0);
  RunFrame();
}
