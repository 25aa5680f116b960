/*
 * Gives each scene test a working folder of its own. It is a new temporary folder whose GDF and SE
 * are symlinks to the generated data named by GAME_DIR, and it becomes the current directory.
 * SetUp then resets the headless platform and every shell global, sends the trace to an in-memory
 * stream and starts the game; TearDown shuts the game down and undoes each step. The helpers drive
 * whole frames through the headless mouse and read the trace back by event name. Because they rely
 * on the trace stream and the folder, they work only between SetUp and TearDown.
 */
#include "game_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/shell.h"
#include "game/player.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scenes/dialog.h"
#include "scenes/scenes.h"
#include "scenes/system_file.h"
#include "tutorial/tutorial.h"

namespace fs = std::filesystem;

// Puts back every global that the shell's scenes read or write to its value at program start.
static void ResetGameState() {
  currentScene = 0;
  sceneStep = 0;
  quitRequested = 0;
  frameDelayMs = 0;
  mouseX = mouseY = 0;
  mouseLatch = 0;
  escapeLatch = 0;
  SpriteSlot *tables[] = {backgroundTable, shadowTable,  actorTable,   sceneTable,
                          digitTable,      overlayTable, tutorialTable};
  int sizes[] = {kBackgroundSlots, kShadowSlots,  kActorSlots,   kSceneSlots,
                 kDigitSlots,      kOverlaySlots, kTutorialSlots};
  // The slots are zeroed byte by byte, so each handle starts at 0 and not at -1.
  for (int t = 0; t < 7; t++) std::memset(tables[t], 0, sizeof(SpriteSlot) * sizes[t]);
  messageLine1[0] = messageLine2[0] = messageLine3[0] = '\0';
  messageLineCount = 0;
  dialogState = 0;
  dialogType = 0;
  fullScreen = 0;
  systemSpare = 0;
  systemFileFound = 0;
  // musicSound is the only value here that starts at -1 rather than 0.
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

// A failed ASSERT returns from SetUp early, which is why TearDown checks each resource before
// undoing it.
void GameFolder::SetUp() {
  const char *data = std::getenv("GAME_DIR");
  ASSERT_NE(data, nullptr) << "GAME_DIR must name the generated game data";
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/scenes-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder = pattern;
  // The data is linked rather than copied, while anything the game writes, such as save/, lands in
  // the temporary folder.
  fs::create_directory_symlink(fs::path(data) / "GDF", fs::path(folder) / "GDF");
  fs::create_directory_symlink(fs::path(data) / "SE", fs::path(folder) / "SE");
  previousDir = fs::current_path().string();
  fs::current_path(folder);
  HeadlessReset();
  // open_memstream updates traceText and traceSize only on fflush or fclose, so readers must flush
  // first.
  trace = open_memstream(&traceText, &traceSize);
  HeadlessSetTrace(trace);
  ResetGameState();
  ASSERT_EQ(StartGame(), 0);
}

void GameFolder::TearDown() {
  ShutDownGame();
  HeadlessSetTrace(nullptr);
  if (trace != nullptr) std::fclose(trace);
  // The buffer belongs to the caller once the stream is closed, so it is freed after the fclose.
  std::free(traceText);
  if (!previousDir.empty()) fs::current_path(previousDir);
  std::error_code ignored;
  // The error_code overload keeps a failed delete from throwing out of TearDown.
  if (!folder.empty()) fs::remove_all(folder, ignored);
}

void GameFolder::WriteSaveFile(const std::vector<unsigned char> &bytes) {
  fs::create_directories("save");
  FILE *file = std::fopen("save/save0", "wb");
  ASSERT_NE(file, nullptr);
  // An empty vector leaves an empty save file.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<unsigned char> GameFolder::ReadFileBytes(const char *path) {
  std::vector<unsigned char> bytes;
  FILE *file = std::fopen(path, "rb");
  // A file that cannot be opened reads the same as an empty one.
  if (file == nullptr) return bytes;
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
  std::fclose(file);
  return bytes;
}

bool GameFolder::Exists(const char *path) { return fs::exists(path); }

// Stops at the first pass that reports the game has ended and returns false; it returns true only
// if all `count` passes ran.
bool GameFolder::Frames(int count) {
  for (int i = 0; i < count; i++)
    if (!RunLoopPass()) return false;
  return true;
}

// The button is held for one frame and released on the next, so each click takes two frames.
void GameFolder::LeftClick(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(1);
  Frames(1);
  HeadlessSetButtons(0);
  Frames(1);
}

void GameFolder::RightClick(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(2);
  Frames(1);
  HeadlessSetButtons(0);
  Frames(1);
}

std::vector<std::string> GameFolder::Traced(const char *event) {
  std::fflush(trace);
  std::vector<std::string> found;
  std::istringstream lines(std::string(traceText, traceSize));
  std::string line;
  while (std::getline(lines, line)) {
    // "FRAME EVENT ARGS"
    std::istringstream words(line);
    std::string frame, name;
    words >> frame >> name;
    if (name != event) continue;
    std::string args;
    std::getline(words, args);
    // Only the single space after the event name is dropped, so a line "12 sound X" yields "X".
    if (!args.empty() && args[0] == ' ') args.erase(0, 1);
    found.push_back(args);
  }
  return found;
}
