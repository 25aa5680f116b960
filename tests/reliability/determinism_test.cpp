// Determinism: the whole trial played three times gives the same trace, the same picture hashes (one every 600
// frames), the same shots and the same files; and the game library calls no clock and no random number generator
// of its own, so nothing outside the kit's virtual clock and seeded generator can make two runs differ.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "trial_run.h"

namespace fs = std::filesystem;

namespace {

// Everything a run leaves that another run could differ in: the trace, every shot and the files in save/.
std::vector<std::pair<std::string, std::string>> RunOutputs(const fs::path &dir) {
  std::vector<std::pair<std::string, std::string>> outputs{{"trace.txt", ReadText(dir / "trace.txt")}};
  std::vector<fs::path> files;
  for (const auto &entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  for (const auto &entry : fs::directory_iterator(dir / "save")) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path &file : files) outputs.push_back({fs::relative(file, dir).string(), ReadText(file)});
  return outputs;
}

TEST(Determinism, ThreeRunsOfTheWholeTrialAreTheSameToTheBit) {
  TempGameFolder folder;
  std::vector<std::pair<std::string, std::string>> first;
  for (int run = 0; run < 3; run++) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    fs::path dir = folder.path + "/run" + std::to_string(run);
    MakeGameCopy(dir, {});
    TrialRun trial = PlayTrial(dir, "", "--hash-every 600");
    ASSERT_EQ(trial.status, 0) << trial.errors;
    std::vector<std::pair<std::string, std::string>> outputs = RunOutputs(dir);
    if (run == 0) {
      first = outputs;
      int hashes = 0;
      for (const std::string &line : trial.trace) hashes += line.find(" hash ") != std::string::npos;
      EXPECT_GE(hashes, 7); // the trial runs more than 4200 frames
      EXPECT_GE(first.size(), 10u);
      continue;
    }
    ASSERT_EQ(outputs.size(), first.size());
    for (size_t i = 0; i < outputs.size(); i++) {
      EXPECT_EQ(outputs[i].first, first[i].first);
      EXPECT_TRUE(outputs[i].second == first[i].second) << outputs[i].first << " differs from the first run's";
    }
  }
}

// The game library's calls into the C and C++ libraries: none reads a clock or draws a random number. (Game code
// takes the time only from the kit: GetLocalDateTime, WaitMs, SleepMs; and random numbers from RandomUpTo.)
TEST(Determinism, TheGameLibraryCallsNoClockAndNoRandomNumberGenerator) {
  std::string command = std::string("nm -u -C ") + GAMECORE_PATH;
  FILE *pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> symbols;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    size_t at = text.find(" U ");
    if (at != std::string::npos) symbols.push_back(text.substr(at + 3, text.find_last_not_of("\n") - at - 2));
  }
  ASSERT_EQ(pclose(pipe), 0);
  ASSERT_GT(symbols.size(), 10u);
  const char *const forbidden[] = {"time",        "clock",   "clock_gettime", "gettimeofday", "localtime",
                                   "localtime_r", "gmtime",  "rand",          "srand",        "random",
                                   "srandom",     "drand48", "lrand48",       "getrandom",    "arc4random"};
  for (const std::string &symbol : symbols) {
    for (const char *name : forbidden) EXPECT_NE(symbol, name) << "the game calls " << symbol;
    EXPECT_EQ(symbol.find("chrono"), std::string::npos) << "the game reads a clock: " << symbol;
    EXPECT_EQ(symbol.find("random_device"), std::string::npos) << "the game draws random numbers: " << symbol;
    EXPECT_NE(symbol.rfind("SDL_", 0), 0u) << "the game calls SDL past the kit: " << symbol;
  }
  // The kit's own operations are what the game uses instead.
  EXPECT_NE(std::find(symbols.begin(), symbols.end(), "RandomUpTo(int)"), symbols.end());
  EXPECT_NE(std::find(symbols.begin(), symbols.end(), "GetLocalDateTime(KitDateTime*)"), symbols.end());
}

} // namespace
