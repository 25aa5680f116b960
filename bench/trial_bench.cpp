// The whole trial played headless (tests/scripts/full_trial.play on the game, as build/autoplay plays it) against
// its own virtual duration, the peak memory of that run against the minimal program's, and the memory after many
// scene changes. Every run is a process of its own (bench_trial_child, bench_floor_rss), so that each memory
// figure is that process's alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_common.h"

namespace {

// Reading a name that the child did not print through operator[] inserts it and yields 0.
typedef std::map<std::string, double> Values;

// The folder of this program, taken from /proc/self/exe in main; the child programs are looked up
// there.
std::string programDir;

// Runs a program of the bench folder and reads the name=value pairs of its last line.
bool RunChild(const std::string &arguments, Values &values) {
  // Only the opening quote is written here: callers close it after the program name and quote
  // their own words. "bench_floor_rss'" becomes '/dir/bench_floor_rss' 2>&1. Stderr is merged, so
  // a stderr line containing '=' can also become the last line.
  std::string command = "'" + programDir + "/" + arguments + " 2>&1";
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char line[1024];
  std::string last;
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    // Only the last line containing '=' is kept; a line longer than 1023 characters arrives in
    // pieces.
    if (std::string(line).find('=') != std::string::npos) last = line;
  }
  int status = pclose(pipe);
  std::istringstream words(last);
  std::string word;
  // Words without '=' are ignored; "status=0 cpu_s=1.25" gives status 0 and cpu_s 1.25. The pairs
  // are added into the caller's map.
  while (words >> word) {
    size_t equals = word.find('=');
    if (equals != std::string::npos) values[word.substr(0, equals)] = std::atof(word.c_str() + equals + 1);
  }
  // pclose's status is 0 only when the child exited with 0.
  return status == 0 && !values.empty();
}

struct TrialResult {
  double cpu, wall, virtualSeconds, peakRss, peakDecoded;
  bool measured;
} trial;

struct MemoryResult {
  double floorRss, after10, afterAll, changes;
  bool measured;
} memory;

void BM_FullTrial(benchmark::State &state) {
  std::string script = TRIAL_SCRIPT;
  if (access(script.c_str(), R_OK) != 0) {
    state.SkipWithError("tests/scripts/full_trial.play is not there yet");
    return;
  }
  std::vector<double> cpu, wall, rss;
  Values values;
  for (auto _ : state) {
    // Each run gets a fresh scratch folder, removed before the result is checked so that a failed
    // run leaves nothing behind.
    std::string folder = EnterScratchGameFolder("bench-trial");
    // Cleared so that a name printed by an earlier run cannot stand in for one missing now.
    values.clear();
    double start = WallSeconds();
    bool ran = RunChild("bench_trial_child' play '" + folder + "' '" + script + "'", values);
    wall.push_back(WallSeconds() - start);
    RemoveFolder(folder);
    if (!ran || values["status"] != 0) {
      state.SkipWithError("the full trial did not run to its end (bench_trial_child play shows why)");
      return;
    }
    cpu.push_back(values["cpu_s"]);
    rss.push_back(values["peak_rss"]);
  }
  // CPU and wall time are medians over the runs and peak RSS is the worst run (1.0 percentile);
  // the virtual duration and peak decoded bytes come from the last run alone.
  trial = TrialResult{Median(cpu),          Median(wall),           values["clock_ms"] / 1000.0,
                      Percentile(rss, 1.0), values["peak_decoded"], true};
  state.counters["virtual_s"] = trial.virtualSeconds;
  state.counters["cpu_s"] = trial.cpu;
  state.counters["speed"] = trial.virtualSeconds / trial.cpu;
  state.counters["peak_rss_mb"] = trial.peakRss / 1048576.0;
}

void BM_Memory(benchmark::State &state) {
  Values floor, scenes;
  for (auto _ : state) {
    // The floor program and the scene changer each run as a separate process; the maps keep the
    // figures of the last iteration.
    if (!RunChild("bench_floor_rss'", floor) ||
        !RunChild("bench_trial_child' scenes " + std::to_string(state.range(0)), scenes)) {
      state.SkipWithError("a memory run failed");
      return;
    }
  }
  memory = MemoryResult{floor["peak_rss"], scenes["rss_10"], scenes["rss_all"], scenes["changes"], true};
  state.counters["floor_rss_mb"] = memory.floorRss / 1048576.0;
  // The growth between the 10th change and the last, which both hold the same scene's pictures.
  state.counters["growth_kb"] = (memory.afterAll - memory.after10) / 1024.0;
}

double Megabytes(double bytes) { return bytes / 1048576.0; }

} // namespace

int main(int argc, char **argv) {
  char self[4096];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  self[length > 0 ? length : 0] = '\0';
  programDir = self;
  programDir = programDir.substr(0, programDir.rfind('/'));
  benchmark::RegisterBenchmark("trial/full", BM_FullTrial)->Iterations(Repetitions(5))->Unit(benchmark::kSecond);
  // 1000 is the number of scene changes asked for; the child rounds it up so that the last change
  // enters the same scene as the 10th.
  benchmark::RegisterBenchmark("memory/scene_changes", BM_Memory)->Arg(1000)->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (trial.measured) {
    double speed = trial.virtualSeconds / trial.cpu;
    ReportRow("full trial headless (autoplay)", Format("%.0f s of play (virtual)", trial.virtualSeconds),
              Format("%.2f s CPU (%.2f s wall)", trial.cpu, trial.wall), Format("%.0f x real time", speed),
              ">= 50 x", speed >= 50 ? 1 : 0);
  }
  if (trial.measured && memory.measured) {
    // The allowance is the decoded peak plus 48 MiB: a 20 MiB decoded peak allows the trial 68 MiB
    // over the minimal program.
    double over = trial.peakRss - memory.floorRss, allowed = trial.peakDecoded + 48.0 * 1048576.0;
    ReportRow("peak RSS over the full trial", Format("%.1f MB (minimal program)", Megabytes(memory.floorRss)),
              Format("%.1f MB; pictures and sounds decoded at once: at most %.1f MB", Megabytes(trial.peakRss),
                     Megabytes(trial.peakDecoded)),
              Format("+%.1f MB", Megabytes(over)), Format("<= +%.1f MB (decoded + 48)", Megabytes(allowed)),
              over <= allowed ? 1 : 0);
  }
  if (memory.measured) {
    double growth = memory.afterAll - memory.after10;
    // Changes is the rounded-up count the child reports, not the 1000 asked for.
    ReportRow(Format("RSS after %.0f scene changes", memory.changes),
              Format("%.1f MB after 10", Megabytes(memory.after10)), Format("%.1f MB", Megabytes(memory.afterAll)),
              Format("%+.2f MB", Megabytes(growth)), "growth < 1 MB", growth < 1048576.0 ? 1 : 0);
  }
  benchmark::Shutdown();
  return 0;
}
