// The game in folders named in other letters than English ones, as players unzip it (a Japanese folder, a French
// one, a Japanese user's desktop). The runner is started from inside the game folder without --data, so the kit
// finds the data by its own folder rule and keeps the saves there, by the folder's full path; the script and the
// trace are named in the same letters. Built for Windows, the same case runs under Wine, where those paths reach
// Windows as UTF-16 or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reliability/trial_run.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

// The first opening clicked through to the title: the boot makes save/, the opening's end writes save0.
static const char *const kFirstOpening =
    "frames 1\n"
    "until sceneStep == 5 within 400\n"
    "while currentScene == 1 within 20000\n"
    "  left 320 240\n"
    "end\n"
    "expect currentScene == 2\n"
    "bytes save/save0 00 00 00 00 00 00 00\n";

TEST(FolderNames, TheGameFindsItsDataAndKeepsItsSavesInAFolderOfAnyName) {
  for (const char *name : {u8"ゲーム/tolven2", u8"Jeux/Séance/tolven2", u8"Users/田中/Desktop/tolven2"}) {
    SCOPED_TRACE(name);
    TempGameFolder folder;
    fs::path dir = fs::u8path(folder.path + "/" + name);
    MakeGameCopy(dir, {});
    std::string text = kFirstOpening;
    WriteBytes((dir / fs::u8path(u8"はじめ.play")).u8string(),
               std::vector<unsigned char>(text.begin(), text.end()));
    fs::current_path(dir);
    int status = RunCommand(std::string(AUTOPLAY_PATH) + u8" --trace 記録.txt はじめ.play 2> errors.txt");
    fs::current_path(fs::u8path(folder.path));
    EXPECT_EQ(status, 0) << ReadText(dir / "errors.txt");
    EXPECT_EQ(ReadBytes((dir / "save" / "save0").u8string()), std::vector<unsigned char>(7, 0));
    EXPECT_NE(ReadText(dir / fs::u8path(u8"記録.txt")).find("write .\\save\\save0"), std::string::npos);
  }
}
