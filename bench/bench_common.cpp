// Helpers shared by the benchmark programs.
#include "bench_common.h"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

static double ClockSeconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

double ThreadSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessSeconds() { return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double WallSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }

// Of four values this gives the third, the upper of the two middle ones (see Percentile).
double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Rounds the fraction of the last index half up: 5 values at 0.5 give 0.5 * 4 + 0.5 = 2.5, so
  // index 2; anything past the end is clamped to the last value.
  size_t at = static_cast<size_t>(fraction * (values.size() - 1) + 0.5);
  return values[at < values.size() ? at : values.size() - 1];
}

int Repetitions(int full) {
  const char *quick = std::getenv("BENCH_QUICK");
  if (quick == nullptr || quick[0] == '\0') return full;
  // For 400 this gives 20; for 60, 60 / 20 = 3 is not above 3, so 3.
  return full / 20 > 3 ? full / 20 : 3;
}

static long long StatusKilobytes(const char *field) {
  FILE *file = std::fopen("/proc/self/status", "r");
  if (file == nullptr) return -1;
  char line[256];
  long long value = -1;
  size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, file) != nullptr) {
    // The name must be followed directly by a colon; atoll skips the blanks after it and stops at
    // the unit kB. A missing file or field gives -1.
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      value = std::atoll(line + length + 1);
      break;
    }
  }
  std::fclose(file);
  return value;
}

long long ResidentBytes() { return StatusKilobytes("VmRSS") * 1024; }
long long PeakResidentBytes() { return StatusKilobytes("VmHWM") * 1024; }

std::string GameDataDir() {
  const char *game = std::getenv("GAME_DIR");
  if (game != nullptr && game[0] != '\0') return fs::absolute(game).string();
  // The programs live in build/bench/; the data in build/game/.
  char self[4096];
  // readlink writes no terminator, hence the byte kept free here and the one set below.
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return fs::absolute("game").string();
  self[length] = '\0';
  return (fs::path(self).parent_path().parent_path() / "game").string();
}

std::string EnterScratchGameFolder(const char *name) {
  std::string data = GameDataDir();
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, terminated copy of the
  // pattern.
  std::string pattern = (fs::temp_directory_path() / (std::string("tolven2-") + name + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  std::string path = mkdtemp(buffer.data());
  fs::create_directory_symlink(fs::path(data) / "GDF", fs::path(path) / "GDF");
  fs::create_directory_symlink(fs::path(data) / "SE", fs::path(path) / "SE");
  // Relative paths the game opens now resolve here, beside the two links.
  fs::current_path(path);
  return path;
}

void RemoveFolder(const std::string &path) {
  std::error_code ignored;
  // The error_code form keeps failures from throwing; they are ignored.
  fs::remove_all(path, ignored);
}

std::string Format(const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Text past 511 characters is cut off.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

void ReportRow(const std::string &figure, const std::string &baseline, const std::string &measured,
               const std::string &ratio, const std::string &goal, int ok) {
  // Any negative ok prints -.
  const char *verdict = ok > 0 ? "yes" : ok == 0 ? "NO" : "-";
  std::string row = figure + "\t" + baseline + "\t" + measured + "\t" + ratio + "\t" + goal + "\t" + verdict + "\n";
  std::fputs(row.c_str(), stdout);
  std::fflush(stdout);
  const char *rows = std::getenv("BENCH_ROWS");
  if (rows == nullptr || rows[0] == '\0') return;
  // Appended, and the file opened and closed for each row, so the rows of several programs gather
  // in one file.
  FILE *file = std::fopen(rows, "a");
  if (file == nullptr) return;
  std::fputs(row.c_str(), file);
  std::fclose(file);
}
