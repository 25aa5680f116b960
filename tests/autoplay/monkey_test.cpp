// The monkey (autoplay --monkey SEED FRAMES): a seed plays the same run every time, so a run that found a fault
// can be replayed from its seed.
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

// One monkey run in a fresh folder `name` under the current one (GDF/ and SE/ linked from it): its exit status,
// with the trace and stderr left in the folder.
int Monkey(const std::string &name, const std::string &seedAndFrames) {
  fs::create_directory(name);
  for (const char *data : {"GDF", "SE"}) LinkOrCopy(fs::absolute(data), fs::path(name) / data);
  std::string command = std::string(AUTOPLAY_PATH) + " --data " + name + " --hash-every 30 --trace " + name +
                        "/trace.txt --monkey " + seedAndFrames + " 2> " + name + "/errors.txt";
  return ExitStatus(std::system(command.c_str()));
}

TEST(Monkey, ASeedPlaysTheSameRunEveryTimeAndAnotherSeedAnother) {
  TempGameFolder folder(true);
  // Seed 12 starts at the opening of a first run, seed 16 in the fifth lesson.
  for (const char *seed : {"12", "16"}) {
    SCOPED_TRACE(seed);
    std::string first = std::string("first") + seed, second = std::string("second") + seed;
    ASSERT_EQ(Monkey(first, std::string(seed) + " 1500"), 0) << ReadAll(first + "/errors.txt");
    ASSERT_EQ(Monkey(second, std::string(seed) + " 1500"), 0) << ReadAll(second + "/errors.txt");
    std::string trace = ReadAll(first + "/trace.txt");
    EXPECT_NE(trace.find(" monkey left"), std::string::npos);
    EXPECT_NE(trace.find(" hash "), std::string::npos);
    EXPECT_EQ(trace, ReadAll(second + "/trace.txt"));
    for (int file = 0; file < 4; file++) {
      std::string save = "/save/save" + std::to_string(file);
      EXPECT_EQ(fs::exists(first + save), fs::exists(second + save)) << save;
      EXPECT_EQ(ReadAll(first + save), ReadAll(second + save)) << save;
    }
  }
  EXPECT_NE(ReadAll("first12/trace.txt"), ReadAll("first16/trace.txt"));
}

TEST(Monkey, NeedsAGameFolderOfItsOwnAndFrames) {
  TempGameFolder folder(true);
  for (const char *arguments :
       {" --monkey 1 100", " --data . --monkey 1 0", " --data . --monkey 1 100 x.play", " --data . --monkey 1"}) {
    std::string command = std::string(AUTOPLAY_PATH) + arguments + " 2> errors.txt";
    EXPECT_EQ(ExitStatus(std::system(command.c_str())), 2) << arguments;
  }
}

} // namespace
