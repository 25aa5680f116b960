// Files, time and random numbers: the parts of the kit that need no window.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/common/record.h"
#include "platform/kit.h"

void (*kitWriteHook)(const char *gamePath) = nullptr;
int (*kitDateTimeHook)(KitDateTime *out) = nullptr;

int MakeSaveDirectory() {
  std::string folder = KitPath(".\\save");
  if (folder.empty()) return -1; // no folder for saves on this machine
  std::error_code error;
  std::filesystem::path path = std::filesystem::u8path(folder); // UTF-8, whatever the system's code page
  std::filesystem::create_directory(path, error);
  return std::filesystem::is_directory(path, error) ? 0 : -1;
}

// A temporary file of WriteFileAtomically: the game's file name, a dot, a unique part and ".tmp"
// ("save0.x1Y2z3.tmp", "save0.1234-0.tmp"). save/ holds nothing else of that form, so a copy the player keeps
// under another name ("save1.bak") stays.
static bool IsTemporaryName(const std::string &name) {
  std::string::size_type dot = name.find('.');
  return name.compare(0, 4, "save") == 0 && dot != std::string::npos && name.size() > dot + 5 &&
         name.compare(name.size() - 4, 4, ".tmp") == 0;
}

void RemoveStaleTemporaryFiles() {
  std::string folder = KitSaveFolder();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::directory_iterator it(std::filesystem::u8path(folder), error), end;
  for (; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && IsTemporaryName(it->path().filename().u8string()))
      std::filesystem::remove(it->path(), ignored);
  }
}

static int ReadLocalDateTime(KitDateTime *out);

// Every reading is told to the recorder, so a replay answers the same dates (they go into the saves).
int GetLocalDateTime(KitDateTime *out) {
  int result = ReadLocalDateTime(out);
  if (result == 0) KitRecordDate(*out);
  return result;
}

static int ReadLocalDateTime(KitDateTime *out) {
  if (kitDateTimeHook != nullptr) return kitDateTimeHook(out);
  std::tm local;
  if (KitLocalTime(std::time(nullptr), &local) != 0) return -1;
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
static uint32_t randomSeed = 1;

uint32_t KitRandomSeed() { return randomSeed; }

void KitSeedRandom(uint32_t seed) {
  randomSeeded = 1;
  randomSeed = seed;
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

int kitWindowCascade = 0;
int kitLastWriteFault = kitFaultOther;

int LastWriteFault() { return kitLastWriteFault; }

std::string KitSaveFolderKey() {
  std::string folder = KitSaveFolder();
  if (folder.empty()) folder = KitDataFolder();
  // FNV-1a: a short, stable name; two save folders that collide would only share the one-copy rule.
  uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : folder) hash = (hash ^ c) * 1099511628211ULL;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
