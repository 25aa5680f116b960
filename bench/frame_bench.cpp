// CPU time of one frame of the game (RunFrame: clear, input, UpdateScene, RenderFrame, present) on the headless
// kit, for the heaviest frames, against a minimal SDL program making the same draw calls with the same textures,
// alpha and key colour through SDL's software renderer.
//
// Each case drives the game to its frame once, takes a snapshot of the game's state and then measures that same
// frame again and again, restoring the snapshot before each one. The game's frame and the minimal program's frame
// are measured alternately within one loop, so that both see the same machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "app/shell.h"
#include "bench_common.h"
#include "core/scene_ids.h"
#include "drive.h"
#include "floor.h"
#include "frame_cases.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "probe.h"
#include "render/renderer.h"
#include "runner.h"

namespace {

struct FrameResult {
  double game, floor;
  long long textures, allocs;
  int frames;
};
FrameResult frameResults[sizeof frameCaseTable / sizeof frameCaseTable[0]];
bool frameMeasured[sizeof frameCaseTable / sizeof frameCaseTable[0]];

double TimedGameFrame(int count) {
  double start = ThreadSeconds();
  countAllocations = count;
  RunFrame();
  countAllocations = 0;
  return ThreadSeconds() - start;
}

double TimedFloorFrame(const FloorScene &scene) {
  double start = ThreadSeconds();
  FloorFrame(scene);
  return ThreadSeconds() - start;
}

void BM_Frame(benchmark::State &state) {
  int index = static_cast<int>(state.range(0));
  const FrameCase &c = frameCaseTable[index];
  std::string folder = EnterScratchGameFolder("bench-frame");
  StartFreshGame();
  keepImageBytes = 1;
  bool reached = c.setUp();
  keepImageBytes = 0;
  if (!reached || quitRequested) {
    state.SkipWithError("the frame could not be reached");
    RemoveFolder(folder);
    return;
  }
  GameSnapshot snapshot = TakeSnapshot();
  for (int i = 0; i < 3; i++) {
    RestoreSnapshot(snapshot);
    RunFrame();
  }
  RestoreSnapshot(snapshot);
  recordedDraws.clear();
  recordedTexts.clear();
  recording = 1;
  RunFrame();
  recording = 0;
  // BENCH_SHOTS=DIR keeps a picture of each measured frame, to see that it is the frame meant.
  if (const char *shots = std::getenv("BENCH_SHOTS"))
    HeadlessWriteScreenshot((std::string(shots) + "/" + c.name + ".png").c_str());
  FloorOpen();
  FloorScene scene = FloorPrepare(recordedDraws);
  for (int i = 0; i < 3; i++) FloorFrame(scene);

  std::vector<double> game, floor;
  long long texturesBefore = textureCalls;
  allocations = 0;
  int iteration = 0;
  for (auto _ : state) {
    RestoreSnapshot(snapshot);
    if (iteration++ % 2 == 0) {
      game.push_back(TimedGameFrame(1));
      floor.push_back(TimedFloorFrame(scene));
    } else {
      floor.push_back(TimedFloorFrame(scene));
      game.push_back(TimedGameFrame(1));
    }
  }
  FrameResult &result = frameResults[index];
  result.game = Median(game);
  result.floor = Median(floor);
  result.textures = textureCalls - texturesBefore;
  result.allocs = allocations;
  result.frames = static_cast<int>(game.size());
  frameMeasured[index] = true;
  state.counters["game_ms"] = result.game * 1e3;
  state.counters["floor_ms"] = result.floor * 1e3;
  state.counters["ratio"] = result.game / result.floor;
  state.counters["draws"] = static_cast<double>(recordedDraws.size());
  state.counters["textures"] = static_cast<double>(result.textures);
  state.counters["allocs"] = static_cast<double>(result.allocs);
  FloorRelease(scene);
  FloorClose();
  ShutDownGame();
  RemoveFolder(folder);
}

} // namespace

int main(int argc, char **argv) {
  for (size_t i = 0; i < sizeof frameCaseTable / sizeof frameCaseTable[0]; i++) {
    benchmark::RegisterBenchmark((std::string("frame/") + frameCaseTable[i].name).c_str(), BM_Frame)
        ->Arg(static_cast<int>(i))
        ->Iterations(Repetitions(400))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (size_t i = 0; i < sizeof frameCaseTable / sizeof frameCaseTable[0]; i++) {
    if (!frameMeasured[i]) continue;
    const FrameResult &r = frameResults[i];
    double ratio = r.game / r.floor;
    ReportRow(frameCaseTable[i].figure, Format("%.3f ms", r.floor * 1e3),
              Format("%.3f ms; %lld textures, %lld allocations in %d frames", r.game * 1e3, r.textures, r.allocs,
                     r.frames),
              Format("%.2f", ratio), "<= 1.10; no texture made", ratio <= 1.10 && r.textures == 0 ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
