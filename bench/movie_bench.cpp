// Decoding of the kit's movies on one thread, as the window back end decodes them (pictures brought to YUV 4:2:0,
// sound converted to the mixer's 44.1 kHz stereo), against their running time. Also the difference between where
// the pictures end and where the sound ends, which is what the player would see drift at the end of a movie.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_common.h"
#include "platform/common/kit_common.h"

namespace {

struct MovieResult {
  std::string name;
  double length, decode, drift;
  int pictures;
  bool measured;
};
std::vector<MovieResult> movieResults;

// The movies of the game folder: the files of GDF without an extension.
std::vector<std::string> MovieNames(const std::string &gdf) {
  std::vector<std::string> names;
  DIR *dir = opendir(gdf.c_str());
  if (dir == nullptr) return names;
  while (dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name[0] != '.' && name.find('.') == std::string::npos) names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

void BM_Movie(benchmark::State &state) {
  MovieResult &result = movieResults[state.range(0)];
  std::string path = GameDataDir() + "/GDF/" + result.name;
  std::vector<double> times;
  for (auto _ : state) {
    // The process's CPU time, so that a decoder that used more threads than one would show all of its work.
    double start = ProcessSeconds();
    KitMovie movie;
    if (KitMovieOpen(&movie, path.c_str(), 44100, 2) != 0) {
      state.SkipWithError("the movie cannot be opened");
      return;
    }
    double lastPicture = -1.0, soundEnd = 0.0, seconds;
    int bytes, item, pictures = 0;
    while ((item = KitMovieNext(&movie, &seconds, &bytes)) != kitMovieEnd) {
      if (item == kitMovieVideo) {
        pictures++;
        lastPicture = std::max(lastPicture, seconds);
      } else {
        soundEnd = std::max(soundEnd, seconds + bytes / (2.0 * movie.audioChannels * movie.audioRate));
      }
    }
    double pictureEnd = lastPicture + movie.frameSeconds;
    result.length = std::max(pictureEnd, soundEnd);
    result.drift = movie.audio != nullptr ? pictureEnd - soundEnd : 0.0;
    result.pictures = pictures;
    KitMovieClose(&movie);
    times.push_back(ProcessSeconds() - start);
  }
  result.decode = Median(times);
  result.measured = true;
  state.counters["length_s"] = result.length;
  state.counters["decode_s"] = result.decode;
  state.counters["speed"] = result.length / result.decode;
  state.counters["drift_ms"] = result.drift * 1e3;
}

} // namespace

int main(int argc, char **argv) {
  for (const std::string &name : MovieNames(GameDataDir() + "/GDF")) {
    movieResults.push_back(MovieResult{name, 0, 0, 0, 0, false});
    benchmark::RegisterBenchmark(("movie/" + name).c_str(), BM_Movie)
        ->Arg(static_cast<int>(movieResults.size()) - 1)
        ->Iterations(Repetitions(20))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const MovieResult &r : movieResults) {
    if (!r.measured) continue;
    double speed = r.length / r.decode;
    bool inStep = r.drift < 0.040 && r.drift > -0.040;
    ReportRow(Format("movie decode: %s, one thread (%d pictures)", r.name.c_str(), r.pictures),
              Format("%.2f s (real time)", r.length),
              Format("%.3f s; pictures end %+.0f ms from the sound", r.decode, r.drift * 1e3),
              Format("%.0f x real time", speed), ">= 10 x; within 40 ms", speed >= 10 && inStep ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
