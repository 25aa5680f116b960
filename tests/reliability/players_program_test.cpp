// The player's program at start: a second copy on the same saves ends and leaves the first one running, and the
// temporary files a killed save left behind are removed. The program runs on the window back end under SDL's
// dummy drivers (no window is shown), from a shell line; tools/windows/ci.sh checks the same under Wine.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "reliability/trial_run.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

static std::string PlayersProgram() { return (fs::path(AUTOPLAY_PATH).parent_path() / "tolven2").string(); }

static const std::string kDummyDrivers = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";

// Waits up to ten seconds for the file to appear.
static bool AppearsWithin(const fs::path &path) {
  for (int i = 0; i < 200 && !fs::exists(path); i++) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fs::exists(path);
}

TEST(PlayersProgram, ASecondCopyOnTheSameSavesEndsAndTheFirstRunsOn) {
  TempGameFolder folder;
  fs::path dir = fs::u8path(folder.path + u8"/ゲーム/tolven2");
  MakeGameCopy(dir, {});
  // The first copy waits in the opening for clicks that never come; the boot makes save/ after the copy has
  // claimed its saves.
  RunCommand("cd '" + dir.string() + "' && " + kDummyDrivers + "timeout 60 " + PlayersProgram() +
             " 2> first.txt & echo $! > '" + dir.string() + "/first.pid'");
  ASSERT_TRUE(AppearsWithin(dir / "save"));
  int first = std::stoi(ReadText(dir / "first.pid"));
  int second = RunCommand("cd '" + dir.string() + "' && " + kDummyDrivers + "timeout 20 " + PlayersProgram() +
                          " 2> second.txt");
  bool firstRuns = kill(first, 0) == 0;
  kill(first, SIGTERM);
  EXPECT_EQ(second, 0);
  EXPECT_NE(ReadText(dir / "second.txt")
                .find("tolven2: the game is already running with the saves in " + dir.string() +
                      "/save; this copy ends."),
            std::string::npos)
      << ReadText(dir / "second.txt");
  EXPECT_TRUE(firstRuns);
}

// A save killed between writing its temporary file and renaming it leaves "save0.XXXXXX.tmp" (Windows:
// "save0.PID-N.tmp"); the next start removes such files and nothing else.
TEST(PlayersProgram, TheNextStartRemovesTheTemporaryFilesOfAKilledSave) {
  TempGameFolder folder;
  fs::path dir = fs::u8path(folder.path + u8"/Jeux/Séance/tolven2");
  // Without its opening picture (in either language) the program ends in its first frame.
  MakeGameCopy(dir, {"GDF/oc0.als", "GDF/en/oc0.als"});
  const std::vector<unsigned char> junk(5, 1);
  for (const char *name : {"save0.a1B2c3.tmp", "save2.4711-0.tmp", "save1.bak", "save3", "notes.tmp"})
    WriteBytes((dir / "save" / name).u8string(), junk);
  int status = RunCommand("cd '" + dir.string() + "' && " + kDummyDrivers + "timeout 60 " + PlayersProgram() +
                          " 2> errors.txt");
  EXPECT_EQ(status, 0) << ReadText(dir / "errors.txt");
  EXPECT_FALSE(fs::exists(dir / "save/save0.a1B2c3.tmp"));
  EXPECT_FALSE(fs::exists(dir / "save/save2.4711-0.tmp"));
  for (const char *kept : {"save1.bak", "save3", "notes.tmp"}) EXPECT_TRUE(fs::exists(dir / "save" / kept)) << kept;
  // The picture's path is named whole, in its own letters.
  EXPECT_NE(ReadText(dir / "errors.txt").find("the picture " + dir.string() + "/GDF/oc0.als cannot be loaded"),
            std::string::npos);
}
