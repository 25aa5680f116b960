/*
 * Implements the SceneTest fixture. SetUp checks GAME_DIR, makes a temporary folder linked to the
 * game data, resets the game and the scene globals, then starts capturing the trace. TearDown
 * shuts the game down before it drops the trace and the folder. The other helpers drive the main
 * loop one pass at a time, through the headless mouse and buttons.
 */
#include "scene_harness.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/shell.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"

namespace fs = std::filesystem;

// The globals of the shell's scenes, and those of other subsystems that they touch, back to program start.
static void ResetSceneState() {
  dialogState = 0;
  dialogType = 0;
  fullScreen = 0;
  systemSpare = 0;
  systemFileFound = 0;
  musicSound = -1;
  walkFrameCounter = 0;
  tutorialProgress = 0;
  tutorialCleared = 0;
  clickLock = 0;
  musicPlaying = 0;
  musicFadeLevel = 0;
  junkPickups = 0;
  returnScene = 0;
}

// The folder comes first because its constructor changes into it, so the game's relative paths
// (GDF, SE, save) resolve inside it.
void SceneTest::SetUp() {
  ASSERT_NE(std::getenv("GAME_DIR"), nullptr) << "GAME_DIR must name the generated game data";
  folder = std::make_unique<TempGameFolder>(true);
  FreshGame();
  // This runs after StartGame, so these globals end at these values whatever the start set.
  ResetSceneState();
  trace = std::make_unique<TraceCapture>();
}

void SceneTest::TearDown() {
  // The game shuts down while the temporary folder is still current, so any write it makes lands
  // there before the folder is removed.
  ShutDownGame();
  trace.reset();
  folder.reset();
}

void SceneTest::WriteSaveFile(const std::vector<unsigned char> &bytes) { WriteBytes("save/save0", bytes); }

bool SceneTest::Exists(const char *path) { return fs::exists(path); }

bool SceneTest::Frames(int count) {
  // Stops at the first pass that ends the loop and skips the rest of the count.
  for (int i = 0; i < count; i++)
    if (!RunLoopPass()) return false;
  return true;
}

void SceneTest::LeftClick(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(1);
  Frames(1);
  HeadlessSetButtons(0);
  Frames(1);
}

void SceneTest::RightClick(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(2);
  Frames(1);
  HeadlessSetButtons(0);
  Frames(1);
}

std::vector<std::string> SceneTest::Traced(const char *event) { return trace->Events(event); }

bool EndsWith(const std::string &text, const std::string &end) {
  // The size check comes first, so the start offset cannot wrap below zero.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
