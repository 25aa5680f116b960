// Start-up on a display (run under Xvfb by bench/run.sh): from launching the program to its first presented frame,
// the game (bench_startup_game: the game's own entry point on the window back end) against a program that only
// initialises SDL's video, audio and events, opens the window and presents once (bench_startup_floor). The two
// are launched alternately. The game's first frame also decodes the pictures it shows, so the goal allows for
// loading those pictures the floor's way (SDL_LoadBMP and a texture each), measured here as well.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench_common.h"
#include "drive.h"
#include "floor.h"
#include "probe.h"

extern char **environ;

namespace {

std::string programDir, folder;
std::vector<std::string> firstFramePictures; // the files the game's first frame loads, as BMP files
double gameStartup = 0, floorStartup = 0, picturesLoad = 0;
bool measured = false;

// Launches a program of the bench folder in the game folder and returns the seconds until the moment it prints.
double Launch(const char *program) {
  std::string path = programDir + "/" + program;
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0); // the sound libraries' complaints
  char *argv[] = {&path[0], nullptr};
  double start = WallSeconds();
  pid_t child;
  int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed != 0) {
    close(out[0]);
    return -1;
  }
  char text[128] = {0};
  ssize_t got = 0, n;
  while (got < static_cast<ssize_t>(sizeof text) - 1 && (n = read(out[0], text + got, sizeof text - 1 - got)) > 0)
    got += n;
  close(out[0]);
  int status;
  waitpid(child, &status, 0);
  const char *value = std::strstr(text, "presented_ns=");
  if (value == nullptr) return -1;
  return std::atoll(value + 13) * 1e-9 - start;
}

// The pictures of the game's first frame: the boot frame played on the headless kit, its loads kept.
void FindFirstFramePictures() {
  StartFreshGame();
  keepImageBytes = 1;
  ForgetLoads();
  RunFrames(1);
  keepImageBytes = 0;
  for (size_t i = 0; i < loadedHandles.size(); i++) {
    const std::vector<unsigned char> &bytes = imageBytes[loadedHandles[i]];
    std::string path = folder + "/first-" + std::to_string(i) + ".bmp";
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) continue;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    firstFramePictures.push_back(path);
  }
  imageBytes.clear();
  ShutDownGame();
  std::remove("save/save0");
  rmdir("save");
}

void BM_Startup(benchmark::State &state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display (bench/run.sh runs this under Xvfb)");
    return;
  }
  FindFirstFramePictures();
  FloorOpen();
  std::vector<SDL_Texture *> textures;
  std::vector<double> game, floor, pictures;
  int iteration = 0;
  for (auto _ : state) {
    bool gameFirst = iteration++ % 2 == 0;
    for (int side = 0; side < 2; side++) {
      bool gameSide = (side == 0) == gameFirst;
      double seconds = Launch(gameSide ? "bench_startup_game" : "bench_startup_floor");
      if (seconds < 0) {
        state.SkipWithError("a program did not present a frame");
        return;
      }
      (gameSide ? game : floor).push_back(seconds);
    }
    double start = WallSeconds();
    FloorLoadFiles(firstFramePictures, textures);
    pictures.push_back(WallSeconds() - start);
  }
  FloorFreeTextures(textures);
  FloorClose();
  gameStartup = Median(game);
  floorStartup = Median(floor);
  picturesLoad = Median(pictures);
  measured = true;
  state.counters["game_ms"] = gameStartup * 1e3;
  state.counters["floor_ms"] = floorStartup * 1e3;
  state.counters["pictures_ms"] = picturesLoad * 1e3;
  state.counters["ratio"] = gameStartup / floorStartup;
}

} // namespace

int main(int argc, char **argv) {
  char self[4096];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  self[length > 0 ? length : 0] = '\0';
  programDir = self;
  programDir = programDir.substr(0, programDir.rfind('/'));
  benchmark::RegisterBenchmark("startup/first_frame", BM_Startup)
      ->Iterations(Repetitions(30))
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  folder = EnterScratchGameFolder("bench-startup");
  benchmark::RunSpecifiedBenchmarks();
  RemoveFolder(folder);
  if (measured) {
    double allowed = 1.3 * floorStartup + picturesLoad;
    ReportRow("start-up to the first presented frame (Xvfb, wall time)",
              Format("%.1f ms (SDL video, audio, events, window, one present)", floorStartup * 1e3),
              Format("%.1f ms", gameStartup * 1e3), Format("%.2f", gameStartup / floorStartup),
              Format("<= 1.3 x + %.1f ms for its %d pictures", picturesLoad * 1e3,
                     static_cast<int>(firstFramePictures.size())),
              gameStartup <= allowed ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
