// Files, time and random numbers: the parts of the kit that need no window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

void (*kitWriteHook)(const char *gamePath) = nullptr;
int (*kitDateTimeHook)(KitDateTime *out) = nullptr;

int MakeSaveDirectory() {
  std::string folder = KitPath(".\\save");
  if (folder.empty()) return -1;
  if (mkdir(folder.c_str(), 0777) == 0) return 0;
  struct stat info;
  if (errno == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return 0;
  return -1;
}

static int WriteAll(int fd, const unsigned char *bytes, int size) {
  int done = 0;
  while (done < size) {
    ssize_t wrote = write(fd, bytes + done, static_cast<size_t>(size - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return -1;
    done += static_cast<int>(wrote);
  }
  return 0;
}

int WriteFileAtomically(const char *gamePath, const unsigned char *bytes, int size) {
  if (size < 0 || (bytes == nullptr && size > 0)) return -1;
  std::string path = KitPath(gamePath);
  if (path.empty()) return -1; // no folder for saves on this machine
  std::string::size_type slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (folder.empty()) folder = "/";
  // The temporary file sits in the same folder, so the rename below replaces the old file in one step.
  std::string temporary = path + ".XXXXXX";
  int fd = mkstemp(&temporary[0]);
  if (fd < 0) return -1;
  fchmod(fd, 0644);
  bool good = WriteAll(fd, bytes, size) == 0 && fsync(fd) == 0;
  if (close(fd) != 0) good = false;
  if (!good || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return -1;
  }
  // The rename itself lives in the folder; syncing the folder makes it survive a crash.
  int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  if (kitWriteHook != nullptr) kitWriteHook(gamePath);
  return 0;
}

int GetLocalDateTime(KitDateTime *out) {
  if (kitDateTimeHook != nullptr) return kitDateTimeHook(out);
  std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  out->year = local.tm_year + 1900;
  out->month = local.tm_mon + 1;
  out->day = local.tm_mday;
  out->hour = local.tm_hour;
  out->minute = local.tm_min;
  out->second = local.tm_sec;
  return 0;
}

// A small permuted congruential generator: the same seed gives the same numbers on every machine, which the
// autoplay runs and tests rely on.
// Until a back end seeds it, the generator runs as if seeded with 1.
static uint64_t randomState = 0;
static int randomSeeded = 0;

void KitSeedRandom(uint32_t seed) {
  randomSeeded = 1;
  randomState = 0;
  randomState = randomState * 6364136223846793005ULL + 1442695040888963407ULL;
  randomState += seed;
  randomState = randomState * 6364136223846793005ULL + 1442695040888963407ULL;
}

static uint32_t NextRandom() {
  if (!randomSeeded) KitSeedRandom(1);
  uint64_t old = randomState;
  randomState = old * 6364136223846793005ULL + 1442695040888963407ULL;
  uint32_t shifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  uint32_t rotation = static_cast<uint32_t>(old >> 59);
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

static std::vector<int> scriptedRandom;
static size_t scriptedNext = 0;

void KitScriptRandom(const int *values, int count) {
  scriptedRandom.assign(values, values + count);
  scriptedNext = 0;
}

int RandomUpTo(int n) {
  if (scriptedNext < scriptedRandom.size()) {
    int value = scriptedRandom[scriptedNext++];
    return value < 0 ? 0 : (value > n ? n : value);
  }
  if (n <= 0) return 0;
  uint32_t range = static_cast<uint32_t>(n) + 1;
  // Values below the threshold would make the low results more likely; drawing again keeps it uniform.
  uint32_t threshold = (0u - range) % range;
  for (;;) {
    uint32_t value = NextRandom();
    if (value >= threshold) return static_cast<int>(value % range);
  }
}
