// The whole game in the real window (SDL's dummy video driver): a short session played with a finger and the
// keys, recorded with --record's recorder, replays in the headless runner to the same saved files.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell.h"
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "platform/kit_sdl.h"

namespace fs = std::filesystem;

namespace {

std::vector<char> Bytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder with the generated game data linked in and, when given, a system file in save/.
void MakeGameFolder(const fs::path &dir, const std::vector<char> &systemFile) {
  fs::create_directories(dir / "save");
  fs::create_directory_symlink(fs::path(GAME_DIR_PATH) / "GDF", dir / "GDF");
  fs::create_directory_symlink(fs::path(GAME_DIR_PATH) / "SE", dir / "SE");
  if (!systemFile.empty()) {
    std::ofstream(dir / "save" / "save0", std::ios::binary).write(systemFile.data(), systemFile.size());
  }
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = 0.5f;
  SDL_PushEvent(&event);
}

// The opening's first picture waits for any key in the window (the headless kit answers such waits at once): a
// key the game gives no meaning is pressed every 200 ms from a timer, as a player would.
Uint32 PressSomeKey(Uint32 interval, void *) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_z;
  SDL_PushEvent(&event);
  return interval;
}

void PushAltReturn() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_RETURN;
  event.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&event);
}

TEST(WindowRecording, ASessionPlayedInTheWindowReplaysHeadlessToTheSameFiles) {
  fs::path root = fs::temp_directory_path() / ("window-record-" + std::to_string(getpid()));
  fs::remove_all(root);
  // A game run before: the opening may be skipped with a right click (here a two-finger tap).
  const std::vector<char> systemFile = {0, 0, 0, 0, 0, 0, 3};
  MakeGameFolder(root / "played", systemFile);
  MakeGameFolder(root / "replayed", {});
  fs::path previous = fs::current_path();
  fs::current_path(root / "played");
  ASSERT_EQ(RecordSession((root / "session.play").string().c_str()), 0);
  ASSERT_EQ(StartGame(), 0);
  SDL_InitSubSystem(SDL_INIT_TIMER);
  SDL_TimerID timer = SDL_AddTimer(200, PressSomeKey, nullptr);
  int skipped = 0, toggled = 0;
  for (int frame = 0; frame < 2000 && RunLoopPass(); frame++) {
    if (currentScene == kSceneOpening && sceneStep >= 5 && !skipped) {
      PushFinger(SDL_FINGERDOWN, 1, 0.5f);
      PushFinger(SDL_FINGERDOWN, 2, 0.55f);
      PushFinger(SDL_FINGERUP, 1, 0.5f);
      PushFinger(SDL_FINGERUP, 2, 0.55f);
      skipped = 1;
    } else if (currentScene == kSceneTitle && !toggled) {
      PushAltReturn(); // full screen, stored in the system file
      toggled = 1;
    } else if (toggled && toggled++ > 30) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
  SDL_RemoveTimer(timer);
  ShutDownGame();
  fs::current_path(previous);
  EXPECT_GT(toggled, 1) << "the title was never reached";
  std::vector<char> played = Bytes(root / "played" / "save" / "save0");
  EXPECT_NE(played, systemFile); // the toggle was stored

  std::string command = std::string(AUTOPLAY_PATH) + " --data " + (root / "replayed").string() + " " +
                        (root / "session.play").string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Bytes(root / "replayed" / "save" / "save0"), played);
  if (!HasFailure()) fs::remove_all(root);
}

} // namespace
