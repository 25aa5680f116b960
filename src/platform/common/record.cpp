// The session recorder: an autoplay script written while the game runs, so that `autoplay FILE` replays the
// session to the same trace. Lines are written only where the input changed; the frames in between become one
// "frames N". The file is flushed about once a second, so a session that ends in a crash keeps its recording.
#include "platform/common/record.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

namespace {

const int kFlushFrames = 60;

struct FrameInput {
  int x, y, buttons, escape, toggle, hasDate;
  KitDateTime date;
};

FILE *file = nullptr;
int frameOpen = 0;        // a frame has started and is not written yet
int pendingToggle = 0;    // taken before the next frame's start
int pendingDateValid = 0; // a reading of the clock before the first frame
KitDateTime pendingDate{};
FrameInput current{}, written{}; // this frame, and the input as the script leaves it so far
int lastDateValid = 0;
KitDateTime lastDate{};
long long idleFrames = 0; // frames without a change, not yet written
int framesSinceFlush = 0;

bool SameDate(const KitDateTime &a, const KitDateTime &b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

void WriteIdle() {
  if (idleFrames > 0) std::fprintf(file, "frames %lld\n", idleFrames);
  idleFrames = 0;
}

// The save files as they are when the session starts, so the replay starts from them.
void WriteSaves() {
  std::string folder = KitSaveFolder();
  std::error_code error;
  // Host paths are UTF-8 (u8path: on Windows a plain string would go through the ANSI code page).
  if (folder.empty() || !std::filesystem::is_directory(std::filesystem::u8path(folder), error)) return;
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder), error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().u8string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string &name : names) {
    std::ifstream in(std::filesystem::u8path(folder + "/" + name), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(file, "write save/%s ", name.c_str());
    for (unsigned char b : bytes) std::fprintf(file, "%02x", b);
    std::fprintf(file, "\n");
  }
}

void WriteFrame(const FrameInput &f) {
  std::string lines;
  char line[96];
  if (f.x != written.x || f.y != written.y) {
    std::snprintf(line, sizeof line, "move %d %d\n", f.x, f.y);
    lines += line;
  }
  const char *names[2] = {"left", "right"};
  for (int b = 0; b < 2; b++) {
    int bit = 1 << b;
    if ((f.buttons & bit) != (written.buttons & bit)) {
      lines += std::string((f.buttons & bit) ? "press " : "release ") + names[b] + "\n";
    }
  }
  if (f.escape != written.escape) lines += f.escape ? "press escape\n" : "release escape\n";
  if (f.hasDate && (!lastDateValid || !SameDate(f.date, lastDate))) {
    std::snprintf(line, sizeof line, "date %d %d %d %d %d %d\n", f.date.year, f.date.month, f.date.day, f.date.hour,
                  f.date.minute, f.date.second);
    lines += line;
    lastDate = f.date;
    lastDateValid = 1;
  }
  written = f;
  if (!lines.empty() || f.toggle) {
    WriteIdle();
    std::fputs(lines.c_str(), file);
  }
  // "key alt-return" runs its frame itself.
  if (f.toggle) {
    std::fputs("key alt-return\n", file);
  } else {
    idleFrames++;
  }
}

} // namespace

int RecordSession(const char *path) {
  if (file != nullptr) return -1;
  file = KitOpenFile(path, "wb");
  if (file == nullptr) {
    ShowErrorMessage(kitErrorRecord, path, KitSystemFault());
    return -1;
  }
  frameOpen = pendingToggle = pendingDateValid = lastDateValid = 0;
  idleFrames = framesSinceFlush = 0;
  written = FrameInput{};
  return 0;
}

void KitRecordFrameStart(int x, int y) {
  if (file == nullptr) return;
  if (frameOpen) {
    WriteFrame(current);
  } else {
    std::fprintf(file, "# a recorded session: autoplay replays it\n");
    WriteSaves();
    std::fprintf(file, "seed %u\n", KitRandomSeed());
  }
  frameOpen = 1;
  current = FrameInput{x, y, 0, 0, pendingToggle, pendingDateValid, pendingDate};
  pendingToggle = pendingDateValid = 0;
  if (++framesSinceFlush >= kFlushFrames) {
    framesSinceFlush = 0;
    std::fflush(file);
  }
}

void KitRecordButtons(int bits) {
  if (file != nullptr && frameOpen) current.buttons |= bits & 3;
}

void KitRecordEscape(int down) {
  if (file != nullptr && frameOpen && down) current.escape = 1;
}

void KitRecordWindowModeToggle() {
  if (file != nullptr) pendingToggle = 1;
}

void KitRecordDate(const KitDateTime &date) {
  if (file == nullptr) return;
  // The first reading in a frame stands for it: the replay answers it for the whole frame.
  if (frameOpen && !current.hasDate) {
    current.hasDate = 1;
    current.date = date;
  } else if (!frameOpen && !pendingDateValid) {
    pendingDateValid = 1;
    pendingDate = date;
  }
}

void KitRecordEnd() {
  if (file == nullptr) return;
  if (frameOpen) WriteFrame(current);
  WriteIdle();
  std::fclose(file);
  file = nullptr;
  frameOpen = 0;
}
