// The programs that bench_trial starts, each in a process of its own so that its memory is its own:
//   bench_trial_child play DATA SCRIPT   plays an autoplay script on the game, as build/autoplay does
//   bench_trial_child scenes N           a fresh game changing scene N times, round the scenes with pictures
// Each prints one line of name=value pairs on stdout as it ends; memory is the process's own resident set.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench_common.h"
#include "drive.h"
#include "platform/kit_headless.h"
#include "probe.h"
#include "runner.h"

// The scenes that load an image set.
static const int sceneCycleTable[] = {1,  2,  4,  12, 60, 61, 62, 63, 64, 65, 66, 67,
                                      69, 70, 71, 72, 74, 75, 76, 77, 78, 97, 99};
static const int kCycle = sizeof sceneCycleTable / sizeof sceneCycleTable[0];

static int Play(const char *data, const char *script) {
  std::vector<std::string> words = {"autoplay", "--data", data, script};
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(&word[0]);
  double start = ProcessSeconds();
  int status = RunAutoplay(static_cast<int>(argv.size()), argv.data());
  std::printf("status=%d cpu_s=%.4f clock_ms=%lld frames=%lld peak_rss=%lld peak_decoded=%lld\n", status,
              ProcessSeconds() - start, HeadlessClockMs(), HeadlessFrames(), PeakResidentBytes(), peakDecodedBytes);
  return status;
}

// One pass round every scene first, so that each scene's pictures have been in memory once; then at least
// `changes` counted scene changes round the same cycle, with the resident set taken after the 10th and after the
// last, which is made a change into the same scene as the 10th so that both hold the same pictures.
static int ChangeScenes(int changes) {
  if (changes < 10) changes = 10;
  changes += (10 - changes % kCycle + kCycle) % kCycle;
  std::string folder = EnterScratchGameFolder("bench-scenes");
  StartFreshGame();
  for (int scene : sceneCycleTable) EnterScene(scene);
  long long after10 = 0, afterAll = 0;
  for (int change = 1; change <= changes; change++) {
    EnterScene(sceneCycleTable[change % kCycle]);
    if (change == 10) after10 = ResidentBytes();
    if (change == changes) afterAll = ResidentBytes();
  }
  std::printf("rss_10=%lld rss_all=%lld changes=%d quit=%d\n", after10, afterAll, changes, quitRequested);
  ShutDownGame();
  RemoveFolder(folder);
  return quitRequested ? 1 : 0;
}

int main(int argc, char **argv) {
  if (argc == 4 && std::strcmp(argv[1], "play") == 0) return Play(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "scenes") == 0) return ChangeScenes(std::atoi(argv[2]));
  std::fprintf(stderr, "usage: bench_trial_child play DATA SCRIPT | scenes N\n");
  return 2;
}
