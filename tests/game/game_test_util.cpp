#include "game_test_util.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/shell.h"
#include "app/watch.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scenes/dialog.h"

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
    const WatchEntry *entry = nullptr;
    for (int i = 0; i < watchCount; i++)
      if (std::strcmp(watchTable[i].name, name) == 0) entry = &watchTable[i];
    EXPECT_NE(entry, nullptr) << name << " is not in the watch table";
    if (entry == nullptr) continue;
    if (entry->count == 1) {
      names.push_back(name);
    } else {
      for (int i = 0; i < entry->count; i++) names.push_back(std::string(name) + "[" + std::to_string(i) + "]");
    }
  }
  return names;
}

void ResetPlayerRecord() {
  for (const std::string &name : PlayerRecordNames()) *FindWatched(name.c_str()) = 0;
  normalMovieMode = 1;
  easyMovieMode = 1;
}

void ClearGameState() {
  std::memset(backgroundTable, 0, sizeof backgroundTable);
  std::memset(shadowTable, 0, sizeof shadowTable);
  std::memset(actorTable, 0, sizeof actorTable);
  std::memset(sceneTable, 0, sizeof sceneTable);
  std::memset(digitTable, 0, sizeof digitTable);
  std::memset(overlayTable, 0, sizeof overlayTable);
  std::memset(tutorialTable, 0, sizeof tutorialTable);
  dialogState = 0;
  dialogType = 0;
  currentScene = 0;
  sceneStep = 0;
  quitRequested = 0;
  mouseLatch = 0;
}

GameFolder::GameFolder() {
  const char *gameDir = std::getenv("GAME_DIR");
  EXPECT_NE(gameDir, nullptr) << "GAME_DIR must name the generated game data";
  char pattern[] = "/tmp/game_test_XXXXXX";
  path = mkdtemp(pattern);
  if (gameDir != nullptr) {
    fs::create_directory_symlink(fs::path(gameDir) / "GDF", fs::path(path) / "GDF");
    fs::create_directory_symlink(fs::path(gameDir) / "SE", fs::path(path) / "SE");
  }
  fs::create_directory(fs::path(path) / "save");
  oldDirectory = fs::current_path().string();
  fs::current_path(path);
  HeadlessReset();
  ClearGameState();
  ResetPlayerRecord();
  StartGame();
}

GameFolder::~GameFolder() {
  ShutDownGame();
  fs::current_path(oldDirectory);
  fs::permissions(fs::path(path) / "save", fs::perms::owner_all);
  fs::remove_all(path);
}

std::vector<unsigned char> ReadFileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
