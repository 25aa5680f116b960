// Frame pacing of the window back end where there is no vsync (a virtual display: bench/run.sh runs this under
// Xvfb): the game's own main loop on a page that waits for the player (the title screen), 3600 frames timed at
// the moment each present returns, against the ideal 1/60 s; and the processor time that waiting costs the whole
// process. The linker routes the game's PresentFrame through the probe below (--wrap).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench_common.h"
#include "core/scene_ids.h"
#include "platform/kit.h"

namespace {

std::vector<double> presentTimes;
int recordPresents = 0;

struct PacingResult {
  double meanPeriod, p99Error, worstError, cpuShare;
  int frames;
  bool measured;
} pacing;

const double kIdeal = 1.0 / 60.0;

void BM_Pacing(benchmark::State &state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display (bench/run.sh runs this under Xvfb)");
    return;
  }
  int frames = static_cast<int>(state.range(0));
  std::string folder = EnterScratchGameFolder("bench-pacing");
  if (StartGame() != 0) {
    state.SkipWithError("the window back end could not start");
    RemoveFolder(folder);
    return;
  }
  currentScene = kSceneTitle;
  LoadScene(kSceneTitle);
  for (int i = 0; i < 60; i++) RunLoopPass();
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    presentTimes.clear();
    presentTimes.reserve(frames + 1);
    recordPresents = 1;
    double cpuStart = ProcessSeconds(), wallStart = WallSeconds();
    for (int i = 0; i <= frames; i++) RunLoopPass();
    cpu = ProcessSeconds() - cpuStart;
    wall = WallSeconds() - wallStart;
    recordPresents = 0;
  }
  ShutDownGame();
  RemoveFolder(folder);
  std::vector<double> errors;
  for (size_t i = 1; i < presentTimes.size(); i++)
    errors.push_back(std::fabs(presentTimes[i] - presentTimes[i - 1] - kIdeal));
  // BENCH_PERIODS=FILE keeps every period (milliseconds, one a line), to look at their spread.
  if (const char *periods = std::getenv("BENCH_PERIODS")) {
    if (FILE *file = std::fopen(periods, "w")) {
      for (size_t i = 1; i < presentTimes.size(); i++)
        std::fprintf(file, "%.3f\n", (presentTimes[i] - presentTimes[i - 1]) * 1e3);
      std::fclose(file);
    }
  }
  pacing.frames = static_cast<int>(errors.size());
  pacing.meanPeriod = (presentTimes.back() - presentTimes.front()) / pacing.frames;
  pacing.p99Error = Percentile(errors, 0.99);
  pacing.worstError = Percentile(errors, 1.0);
  pacing.cpuShare = cpu / wall;
  pacing.measured = true;
  state.counters["mean_ms"] = pacing.meanPeriod * 1e3;
  state.counters["p99_error_ms"] = pacing.p99Error * 1e3;
  state.counters["cpu_percent"] = pacing.cpuShare * 100;
}

} // namespace

extern "C" {
int __real__Z12PresentFramev();

int __wrap__Z12PresentFramev() {
  int result = __real__Z12PresentFramev();
  if (recordPresents) presentTimes.push_back(WallSeconds());
  return result;
}
}

int main(int argc, char **argv) {
  benchmark::RegisterBenchmark("pacing/title_screen", BM_Pacing)
      ->Arg(Repetitions(3600))
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (pacing.measured) {
    double drift = (pacing.meanPeriod - kIdeal) / kIdeal;
    ReportRow(Format("pacing without vsync, %d frames at 60 Hz (Xvfb)", pacing.frames), "16.667 ms a frame",
              Format("mean %.3f ms; p99 error %.2f ms, worst %.1f ms", pacing.meanPeriod * 1e3,
                     pacing.p99Error * 1e3, pacing.worstError * 1e3),
              Format("mean %+.2f %%", drift * 100), "mean within 0.5 %; p99 error <= 2 ms",
              std::fabs(drift) <= 0.005 && pacing.p99Error <= 0.002 ? 1 : 0);
    ReportRow("CPU of a page waiting for the player (title screen, 60 Hz)", "one core",
              Format("%.1f %% of one core (the whole process)", pacing.cpuShare * 100),
              Format("%.3f", pacing.cpuShare), "<= 10 %", pacing.cpuShare <= 0.10 ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
