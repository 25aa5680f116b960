// The frame benchmark's frames timed by a plain loop, for builds without Google Benchmark: the same program runs
// natively and in WebAssembly (node), so the two can be compared on one machine (tools/web/ci.sh does).
// Each frame is reached once from a fresh game, then run again and again from a snapshot of that state; the
// median wall-clock time of one RunFrame is printed per frame, and the sum of the medians.
// usage: bench_frame_timing GAME_DATA_DIR [REPETITIONS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench_common.h"
#include "drive.h"
#include "frame_cases.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s GAME_DATA_DIR [REPETITIONS]\n", argv[0]);
    return 2;
  }
  // Absolute: every frame is run in a scratch folder of its own.
  setenv("GAME_DIR", std::filesystem::absolute(argv[1]).c_str(), 1);
  int repetitions = argc > 2 ? std::atoi(argv[2]) : 200;
  double total = 0;
  int failed = 0;
  for (const FrameCase &c : frameCaseTable) {
    std::string folder = EnterScratchGameFolder("frame-timing");
    StartFreshGame();
    if (!c.setUp() || quitRequested) {
      std::fprintf(stderr, "%s: the frame could not be reached\n", c.name);
      failed = 1;
    } else {
      GameSnapshot snapshot = TakeSnapshot();
      std::vector<double> times;
      for (int i = 0; i < repetitions + 3; i++) {
        RestoreSnapshot(snapshot);
        double start = WallSeconds();
        RunFrame();
        if (i >= 3) times.push_back(WallSeconds() - start); // the first runs warm the caches up
      }
      double median = Median(times);
      total += median;
      std::printf("%s: %.3f ms\n", c.name, median * 1e3);
    }
    ShutDownGame();
    RemoveFolder(folder);
  }
  std::printf("total: %.3f ms\n", total * 1e3);
  return failed;
}
