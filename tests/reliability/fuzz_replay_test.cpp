// Every seed and every regression input kept under fuzz/ goes through its harness again on each ordinary test run,
// so a fault a fuzzer once found stays fixed without a fuzzer at hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/targets.h"
#include "support/game_folder.h"

namespace fs = std::filesystem;

TEST(FuzzReplay, KeptInputsHoldEveryRuleOfTheirHarness) {
  TempGameFolder folder;
  FuzzMakeGameFolder();
  FreshGame();
  for (int t = 0; t < fuzzTargetCount; t++) {
    const FuzzTarget &target = fuzzTargetTable[t];
    int seeds = 0;
    for (const char *kind : {"seeds", "regressions"}) {
      fs::path dir = fs::path(FUZZ_DIR) / kind / target.name;
      if (!fs::is_directory(dir)) continue;
      for (const auto &entry : fs::directory_iterator(dir)) {
        std::vector<unsigned char> bytes = ReadBytes(entry.path().string());
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), "") << entry.path();
        if (std::string(kind) == "seeds") seeds++;
      }
    }
    EXPECT_GT(seeds, 0) << "no seeds for " << target.name;
  }
}
