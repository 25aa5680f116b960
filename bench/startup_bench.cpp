// Start-up on a display (run under Xvfb by bench/run.sh): from launching the program to its first presented frame,
// the game (bench_startup_game: the game's own entry point on the window back end) against a program that only
// initialises SDL's video, audio and events, opens the window and presents once (bench_startup_floor). The game's
// first frame also decodes the pictures it shows, so the goal allows for what loading those pictures adds to the
// floor program (the same program given the pictures' files). The three are launched in turn.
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
#include "probe.h"

extern char **environ;

namespace {

std::string programDir, folder;
std::vector<std::string> firstFramePictures; // the files the game's first frame loads, as BMP files
double gameStartup = 0, floorStartup = 0, picturesLoad = 0;
bool measured = false;

// Launches a program of the bench folder in the game folder and returns the seconds until the moment it prints.
double Launch(const char *program, const std::vector<std::string> &arguments) {
  std::string path = programDir + "/" + program;
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0); // the sound libraries' complaints
  std::vector<std::string> words = arguments;
  std::vector<char *> argv = {&path[0]};
  for (std::string &word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  double start = WallSeconds();
  pid_t child;
  int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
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
  std::vector<double> times[3]; // the game, the floor, the floor with the pictures
  int iteration = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < 3; turn++) {
      int which = (iteration + turn) % 3;
      double seconds =
          which == 0 ? Launch("bench_startup_game", {})
                     : Launch("bench_startup_floor", which == 1 ? std::vector<std::string>() : firstFramePictures);
      if (seconds < 0) {
        state.SkipWithError("a program did not present a frame");
        return;
      }
      times[which].push_back(seconds);
    }
    iteration++;
  }
  gameStartup = Median(times[0]);
  floorStartup = Median(times[1]);
  picturesLoad = Median(times[2]) - floorStartup;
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
