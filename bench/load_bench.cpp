// LoadScene of every scene that has an image set, on the headless kit, against a minimal SDL program loading the
// same files with SDL_LoadBMP and making textures of them with the magenta key colour. Both free the previous
// load's pictures first, as a scene change does. The two are measured alternately within one loop.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench_common.h"
#include "drive.h"
#include "floor.h"
#include "platform/kit.h"
#include "probe.h"

namespace {

struct SceneName {
  int scene;
  const char *name;
};
const SceneName sceneNameTable[] = {
    {1, "opening"},
    {2, "title"},
    {4, "save slots"},
    {12, "midday picture"},
    {60, "tutorial start"},
    {61, "tutorial menu"},
    {62, "tutorial prompt"},
    {63, "lesson: flow"},
    {64, "lesson: home 1"},
    {65, "lesson: station 1"},
    {66, "train car"},
    {67, "encounter"},
    {69, "lesson: simple"},
    {70, "lesson: bonus"},
    {71, "lesson: result"},
    {72, "train car 2"},
    {74, "lesson: station 2"},
    {75, "lesson: home 2"},
    {76, "lesson: status"},
    {77, "lesson: shop"},
    {78, "finale"},
    {97, "screen settings"},
    {99, "game speed"},
};
const int kScenes = sizeof sceneNameTable / sizeof sceneNameTable[0];

struct LoadResult {
  double game, floor;
  int pictures;
  bool measured;
};
LoadResult loadResults[kScenes];
std::string folder;

long MinorFaults() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The BMP files of a scene's image set, as the game loaded them, written where SDL_LoadBMP can read them.
std::vector<std::string> WriteSceneFiles(int scene) {
  std::vector<std::string> paths;
  for (size_t i = 0; i < loadedHandles.size(); i++) {
    const std::vector<unsigned char> &bytes = imageBytes[loadedHandles[i]];
    std::string path = folder + "/floor-" + std::to_string(scene) + "-" + std::to_string(i) + ".bmp";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    paths.push_back(path);
  }
  imageBytes.clear();
  return paths;
}

void BM_Load(benchmark::State &state) {
  int index = static_cast<int>(state.range(0));
  int scene = sceneNameTable[index].scene;
  keepImageBytes = 1;
  ForgetLoads();
  EnterScene(scene);
  keepImageBytes = 0;
  if (quitRequested) {
    state.SkipWithError("a picture of the scene is missing");
    return;
  }
  if (loadedHandles.empty()) {
    state.SkipWithError("the scene loads no pictures");
    return;
  }
  std::vector<std::string> paths = WriteSceneFiles(scene);
  std::vector<SDL_Texture *> textures;
  FloorLoadFiles(paths, textures);
  std::vector<double> game, floor, gameFaults, floorFaults;
  int iteration = 0;
  for (auto _ : state) {
    bool gameFirst = iteration++ % 2 == 0;
    for (int side = 0; side < 2; side++) {
      bool gameSide = (side == 0) == gameFirst;
      long faults = MinorFaults();
      double start = ThreadSeconds();
      if (gameSide) {
        EnterScene(scene);
      } else {
        FloorLoadFiles(paths, textures);
      }
      (gameSide ? game : floor).push_back(ThreadSeconds() - start);
      (gameSide ? gameFaults : floorFaults).push_back(static_cast<double>(MinorFaults() - faults));
    }
  }
  FloorFreeTextures(textures);
  LoadResult &result = loadResults[index];
  result.game = Median(game);
  result.floor = Median(floor);
  result.pictures = static_cast<int>(paths.size());
  result.measured = true;
  state.counters["game_ms"] = result.game * 1e3;
  state.counters["floor_ms"] = result.floor * 1e3;
  state.counters["ratio"] = result.game / result.floor;
  state.counters["pictures"] = result.pictures;
  // Fresh pages the process had to fault in during one load: each costs several microseconds on a virtual
  // machine, so memory handed back to the system and taken again shows here.
  state.counters["game_faults"] = Median(gameFaults);
  state.counters["floor_faults"] = Median(floorFaults);
  for (const std::string &path : paths) std::remove(path.c_str());
}

} // namespace

int main(int argc, char **argv) {
  for (int i = 0; i < kScenes; i++) {
    benchmark::RegisterBenchmark(("load/scene" + std::to_string(sceneNameTable[i].scene)).c_str(), BM_Load)
        ->Arg(i)
        ->Iterations(Repetitions(60))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  folder = EnterScratchGameFolder("bench-load");
  StartFreshGame();
  FloorOpen();
  benchmark::RunSpecifiedBenchmarks();
  FloorClose();
  ShutDownGame();
  RemoveFolder(folder);
  const double frame = 1.0 / 60.0;
  for (int i = 0; i < kScenes; i++) {
    const LoadResult &r = loadResults[i];
    if (!r.measured) continue;
    double ratio = r.game / r.floor;
    ReportRow(
        Format("load: scene %d (%s), %d pictures", sceneNameTable[i].scene, sceneNameTable[i].name, r.pictures),
        Format("%.2f ms", r.floor * 1e3), Format("%.2f ms", r.game * 1e3), Format("%.2f", ratio),
        "<= 1.20; < 16.67 ms", ratio <= 1.20 && r.game < frame ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
