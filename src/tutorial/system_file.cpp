// The system file save\save0: seven raw bytes (screen mode, game speed in tens and units, tutorial cleared,
// tutorial progress in tens and units, a spare byte kept as read).
#include "tutorial/system_file.h"

#include <cstdio>
#include <string>

#include "core/frame.h"
#include "platform/kit.h"
#include "tutorial/tutorial.h"

int fullScreen = 0;
int systemSpare = 0;
int systemFileFound = 0;
int screenModeOverride = -1;

// The screen mode as the file holds it, written back while the run's own mode is the command line's.
static int storedFullScreen = 0;

static const char *const systemFilePath = ".\\save\\save0";
const int kSystemFileBytes = 7;

// A pair of digit bytes as one number, or -1 when either byte is missing.
static int PairValue(const int *bytes, int first) {
  if (bytes[first] < 0 || bytes[first + 1] < 0) return -1;
  return bytes[first] * 10 + bytes[first + 1];
}

// Only a value inside 0..highest is taken; a missing or damaged field keeps its default of 0, so that no file can
// make the game sleep for minutes before each frame or show a screen mode that does not exist.
static int FieldValue(int value, int highest) { return value >= 0 && value <= highest ? value : 0; }

// After a read: the run's own screen mode, the stored one kept aside.
static void ApplyScreenModeOverride() {
  storedFullScreen = fullScreen;
  if (screenModeOverride >= 0) fullScreen = screenModeOverride;
}

// Called by the boot scene, once, in the first frame.
void ReadSystemFile() {
  fullScreen = 0;
  frameDelayMs = 0;
  tutorialCleared = 0;
  tutorialProgress = 0;
  systemSpare = 0;
  systemFileFound = 0;
  FILE *file = KitOpenFile(KitPath(systemFilePath), "rb");
  if (file == nullptr) {
    // The file itself is created by the first write.
    MakeSaveDirectory();
    ApplyScreenModeOverride();
    return;
  }
  int bytes[kSystemFileBytes];
  for (int i = 0; i < kSystemFileBytes; i++) bytes[i] = std::fgetc(file); // EOF (-1) marks a missing byte
  std::fclose(file);
  fullScreen = FieldValue(bytes[0], 1);
  frameDelayMs = FieldValue(PairValue(bytes, 1), 30);
  tutorialCleared = FieldValue(bytes[3], 1);
  tutorialProgress = LessonStartAtOrBelow(FieldValue(PairValue(bytes, 4), 12));
  if (bytes[6] >= 0) systemSpare = bytes[6];
  systemFileFound = 1;
  ApplyScreenModeOverride();
}

// The seven bytes the file holds for the values in memory, with this screen mode.
static void SystemFileBytes(int screenMode, unsigned char *bytes) {
  const int values[kSystemFileBytes] = {screenMode,      frameDelayMs / 10,     frameDelayMs % 10,
                                        tutorialCleared, tutorialProgress / 10, tutorialProgress % 10,
                                        systemSpare};
  for (int i = 0; i < kSystemFileBytes; i++) bytes[i] = static_cast<unsigned char>(values[i]);
}

// Called at the end of a first opening, when the game-speed screen is left, by the tutorial finale and when the
// tutorial's continue prompt opens. The file is replaced whole (a temporary file renamed over
// it), so a crash or a full disk leaves the previous settings intact. The player is told nothing on failure.
void WriteSystemFile() {
  // Once the player switches the mode in the game, that choice is theirs and is stored like any other.
  if (screenModeOverride >= 0 && fullScreen != screenModeOverride) screenModeOverride = -1;
  unsigned char bytes[kSystemFileBytes];
  SystemFileBytes(screenModeOverride >= 0 ? storedFullScreen : fullScreen, bytes);
  if (WriteFileAtomically(systemFilePath, bytes, kSystemFileBytes) != 0)
    std::fprintf(stderr, "tolven2: could not write the system file %s\n", KitPath(systemFilePath).c_str());
}

// Called after Alt+Enter: only the screen-mode byte changes, every other byte stays as last written (the tutorial
// progress in memory may be ahead of or behind the stored one mid-lesson). A damaged file shorter than seven bytes
// is completed from the values in memory, so the file written is always whole. Before the file exists (a first
// start) nothing is written: the choice stays in memory and goes out with the opening's own write, so the next
// start is still a first one.
void WriteScreenModeByte() {
  std::string path = KitPath(systemFilePath);
  FILE *file = KitOpenFile(path, "rb");
  if (file == nullptr) return;
  // A longer file is kept whole up to a sane size.
  unsigned char bytes[256];
  int size = static_cast<int>(std::fread(bytes, 1, sizeof bytes, file));
  std::fclose(file);
  unsigned char whole[kSystemFileBytes];
  SystemFileBytes(fullScreen, whole);
  // From the first field the file does not hold whole: half a pair would join a stored digit to a remembered one.
  static const int fieldStart[kSystemFileBytes] = {0, 1, 1, 3, 4, 4, 6};
  for (int i = size < kSystemFileBytes ? fieldStart[size] : size; i < kSystemFileBytes; i++) bytes[i] = whole[i];
  if (size < kSystemFileBytes) size = kSystemFileBytes;
  bytes[0] = whole[0];
  if (WriteFileAtomically(systemFilePath, bytes, size) != 0)
    std::fprintf(stderr, "tolven2: could not write the system file %s\n", path.c_str());
}
