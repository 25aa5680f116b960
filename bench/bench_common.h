// Helpers shared by the benchmark programs: clocks, medians, memory readings, a scratch game folder and the rows
// of the results table.
//
// Every figure is written as one row to the file named by the environment variable BENCH_ROWS (tab-separated:
// figure, baseline, measured, ratio, goal, verdict); bench/run.sh gathers the rows of all programs into one table.
// Run by hand, a program prints its rows to stdout as well.
#pragma once

#include <string>
#include <vector>

// CPU time of the calling thread (user and system), in seconds: what a frame costs, whatever else the machine runs.
double ThreadSeconds();
// CPU time of the whole process (every thread), in seconds.
double ProcessSeconds();
// Monotonic wall-clock time in seconds.
double WallSeconds();

double Median(std::vector<double> values);
double Percentile(std::vector<double> values, double fraction);

// The number of repetitions of a measurement: `full`, or a twentieth of it (at least 3) when the environment
// variable BENCH_QUICK is set, for a quick look or a run under a profiler.
int Repetitions(int full);

// Resident set size now, and the peak so far, in bytes (from /proc/self/status).
long long ResidentBytes();
long long PeakResidentBytes();

// The generated game data: the environment variable GAME_DIR, else build/game beside the bench's build folder.
std::string GameDataDir();
// Makes a fresh game folder (GDF and SE linked to the generated data, no save/) and enters it; returns its path.
std::string EnterScratchGameFolder(const char *name);
// Removes a folder made by EnterScratchGameFolder (after leaving it).
void RemoveFolder(const std::string &path);

// One row of the results table. ok: 1 the goal is met, 0 it is missed, -1 no goal to judge.
void ReportRow(const std::string &figure, const std::string &baseline, const std::string &measured,
               const std::string &ratio, const std::string &goal, int ok);
std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
