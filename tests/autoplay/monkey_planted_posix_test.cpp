// The monkey against faults planted in a test build of the runner (autoplay_planted: every file write the game
// makes passes through a planted fault): a torn save file and a write that never returns are both found, and
// the same build without a fault passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path &path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

TEST(Monkey, FindsATornSaveAndAHangPlantedInTheGame) {
  TempGameFolder folder(true);
  struct Case {
    const char *fault;
    int status;
    const char *said;
  } cases[] = {
      {"", 0, ""},
      {"torn", 1, "monkey seed 77: save/save0: not a whole system file (3 bytes)"},
      {"hang", 1, "monkey seed 77: an action did not end within 5 s: stuck in frame"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fault);
    // Seed 77 starts at the opening of a first run, whose end (frame 2346) writes the system file.
    fs::remove("errors.txt");
    std::string command = std::string("TOLVEN2_PLANTED_FAULT=") + c.fault + " " + AUTOPLAY_PLANTED_PATH +
                          " --data . --time-limit 5 --monkey 77 2600 2> errors.txt";
    EXPECT_EQ(ExitStatus(std::system(command.c_str())), c.status);
    std::string said = ReadAll("errors.txt");
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

} // namespace
