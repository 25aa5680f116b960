// Interrupted saves: a process killed at random moments while it saves again and again leaves the slot file and
// the system file either as they were or as the new save made them, never cut short; and a disk that is full
// while the save-slot screen saves leaves the old slot whole and shows the failure notice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/shell.h"
#include "game/player.h"
#include "game/save_file.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "support/game_folder.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Two versions of each file, told apart by their contents.
void SetSlotVersion(int version) {
  dayNumber = version == 0 ? 1 : 12;
  level = version == 0 ? 2 : 7;
  money = version == 0 ? 100 : 4321;
  stockItems[0] = version == 0 ? 1 : 10; // version 1 holds a 13, 10 pair on disk
}

void SaveSlotVersion(int version) {
  SetSlotVersion(version);
  selectedSlot = 0;
  SaveSlot();
}

void WriteSystemVersion(int version) {
  frameDelayMs = version == 0 ? 0 : 25;
  tutorialProgress = version == 0 ? 3 : 12;
  WriteSystemFile();
}

struct Outcome {
  int cycles = 0;
  int asVersion[2] = {0, 0};
  int changed = 0;      // cycles whose kill came after the child had replaced the file at least once
  long long saveUs = 0; // the time of one save, measured before the kills
  int leftovers = 0;    // temporary files left behind by killed saves
};

// `cycles` times: a child process writes version 0, 1, 0, 1, ... of the file as fast as it can and is killed with
// SIGKILL at a random moment within the time of about three saves (every tenth time once it has replaced the
// file); each time the file must hold one version whole.
Outcome KillWhileSaving(int cycles, const std::string &path, void (*save)(int), const Bytes versions[2]) {
  Outcome outcome;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 6; i++) save(i % 2);
  outcome.saveUs =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 6;
  std::mt19937 random(20120203);
  std::uniform_int_distribution<long long> delayUs(0,
                                                   3 * outcome.saveUs + 1000); // a fork takes about a millisecond
  Bytes before = ReadBytes(path);
  for (int cycle = 0; cycle < cycles; cycle++) {
    int first = before == versions[0] ? 1 : 0; // start with the version that is not on disk
    pid_t child = fork();
    if (child == 0) {
      for (int i = first;; i++) save(i % 2);
    }
    if (cycle % 10 == 9) {
      // Every tenth kill waits until the child has replaced the file, so that some kills land after whole saves
      // however loaded the machine is.
      for (int waited = 0; waited < 2000 && ReadBytes(path) == before; waited++) usleep(1000);
    } else {
      usleep(static_cast<useconds_t>(delayUs(random)));
    }
    kill(child, SIGKILL);
    int status;
    waitpid(child, &status, 0);
    Bytes after = ReadBytes(path);
    outcome.cycles++;
    if (after == versions[0]) {
      outcome.asVersion[0]++;
    } else if (after == versions[1]) {
      outcome.asVersion[1]++;
    } else {
      ADD_FAILURE() << "cycle " << cycle << ": the file holds " << after.size() << " bytes of neither version";
      break;
    }
    if (after != before) outcome.changed++;
    before = after;
  }
  std::string prefix = fs::path(path).filename().string() + ".";
  for (const auto &entry : fs::directory_iterator(fs::path(path).parent_path())) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) outcome.leftovers++;
  }
  return outcome;
}

class InterruptedSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessSetDateTime(2012, 2, 3, 9, 5, 0);
    MakeSaveDirectory();
    for (int v = 0; v < 2; v++) {
      SaveSlotVersion(v);
      slotVersions[v] = ReadBytes("save/save1");
      WriteSystemVersion(v);
      systemVersions[v] = ReadBytes("save/save0");
    }
    ASSERT_NE(slotVersions[0], slotVersions[1]);
    ASSERT_NE(systemVersions[0], systemVersions[1]);
  }
  void TearDown() override { HeadlessReset(); }

  void Check(int cycles) {
    for (int file = 0; file < 2; file++) {
      Outcome o = file == 0 ? KillWhileSaving(cycles, "save/save1", SaveSlotVersion, slotVersions)
                            : KillWhileSaving(cycles, "save/save0", WriteSystemVersion, systemVersions);
      EXPECT_EQ(o.cycles, cycles);
      // Some kills came after the child had replaced the file, so they fell at many points of its saves.
      EXPECT_GT(o.changed, 0);
      std::printf(
          "%s: a save takes %lld us; %d kills, %d left the old version, %d the new one; version 0 %d, "
          "version 1 %d; %d temporary files left behind\n",
          file == 0 ? "slot file" : "system file", o.saveUs, o.cycles, o.cycles - o.changed, o.changed,
          o.asVersion[0], o.asVersion[1], o.leftovers);
    }
  }

  TempGameFolder folder;
  Bytes slotVersions[2], systemVersions[2];
};

TEST_F(InterruptedSaves, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileWhole) { Check(100); }

// The long run (tools/reliability/long.sh).
TEST_F(InterruptedSaves, DISABLED_AThousandKilledSaves) { Check(1000); }

// The save-slot screen with slot 1 occupied saves into it. Without a limit the save succeeds (notice 11); with
// the file-size limit of a full disk it fails (notice 12), slot 1 keeps its old bytes, and the notice's click
// leads back to the choice of a panel.
TEST(FullDisk, AFailedSaveKeepsTheOldSlotAndShowsTheFailureNotice) {
  TempGameFolder folder(true);
  const Bytes old = {0, 0, 5, 0, 2, 0, 0, 0, 7, 0, 1, 1, 0, 1, 0, 1, 0, 8, 3, 0, 0};
  WriteBytes("save/save1", old);
  auto script = [&](int notice, bool kept) {
    std::string text =
        "set returnScene 99\nscene 4\nframes 1\nleft 300 140\nleft 320 410\n"
        "until dialogState == 2 within 10\nexpect dialogType == " +
        std::to_string(notice) + "\n";
    if (kept) {
      text += "bytes save/save1";
      for (unsigned char b : old) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", b);
        text += hex;
      }
      text += "\nleft 320 240\nexpect currentScene == 4 and sceneStep == 0 and dialogState == 0\n";
    }
    return text;
  };
  // Plays the script in the game folder, with the file-size limit (in bytes) in the child that runs the game.
  auto play = [&](const std::string &text, rlim_t limit) {
    {
      std::ofstream out("full_disk.play");
      out << text;
    }
    pid_t child = fork();
    if (child == 0) {
      if (limit != RLIM_INFINITY) {
        // A write past the limit fails with EFBIG, as one on a full disk fails with ENOSPC; the signal that would
        // otherwise end the process is ignored (and stays ignored in the program executed).
        signal(SIGXFSZ, SIG_IGN);
        rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
      }
      freopen("errors.txt", "w", stderr);
      execl(AUTOPLAY_PATH, AUTOPLAY_PATH, "--data", ".", "full_disk.play", static_cast<char *>(nullptr));
      _exit(127);
    }
    int status;
    waitpid(child, &status, 0);
    std::ifstream errors("errors.txt");
    std::string line;
    std::getline(errors, line);
    return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, line);
  };
  // 50 bytes: room for the system file and the error lines, not for a slot record of 89.
  auto full = play(script(12, true), 50);
  EXPECT_EQ(full.first, 0) << full.second;
  EXPECT_EQ(ReadBytes("save/save1"), old);
  auto room = play(script(11, false), RLIM_INFINITY);
  EXPECT_EQ(room.first, 0) << room.second;
  EXPECT_EQ(ReadBytes("save/save1").size(), 89u);
}

} // namespace
